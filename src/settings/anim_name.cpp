#include "settings/anim_name.h"

#include <cstring>

namespace kapu {

void StoreAnimName(std::string_view utf8, char* field)
{
    std::size_t length = utf8.size();
    if (length > kAnimNameMaxBytes) {
        length = kAnimNameMaxBytes;
        // Back over continuation bytes (10xxxxxx) to the start of the character that did not fit.
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(field, utf8.data(), length);
    field[length] = '\0';
}

}  // namespace kapu

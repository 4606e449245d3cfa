#include "settings/anim_name.h"

namespace kapu {

std::string StoreAnimName(std::string_view utf8)
{
    std::size_t length = utf8.size();
    if (length > kAnimNameMaxBytes) {
        length = kAnimNameMaxBytes;
        // Back over continuation bytes (10xxxxxx) to the start of the character that did not fit.
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
    }
    return std::string(utf8.substr(0, length));
}

}  // namespace kapu

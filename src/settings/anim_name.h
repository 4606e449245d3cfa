// The animation's common file name as the Settings dialog stores it: at most 62 bytes of UTF-8 in the
// view's 64-byte field, zero-terminated.
#pragma once

#include <cstddef>
#include <string_view>

namespace kapu {

inline constexpr std::size_t kAnimNameField = 64;
inline constexpr std::size_t kAnimNameMaxBytes = 62;

// Copies the name into a field of kAnimNameField bytes, cut at the last whole character that ends
// within 62 bytes (a character is never split, so the name still matches files).
void StoreAnimName(std::string_view utf8, char* field);

}  // namespace kapu

// The animation's common file name as the Settings dialog stores it: at most 62 bytes of UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kapu {

inline constexpr std::size_t kAnimNameMaxBytes = 62;

// The name cut at the last whole character that ends within 62 bytes (a character is never split, so the
// name still matches files).
std::string StoreAnimName(std::string_view utf8);

}  // namespace kapu

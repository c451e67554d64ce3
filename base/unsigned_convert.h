#pragma once
#include <cstdint>
#include <string_view>

/// The number a text denotes: leading spaces and tabs skipped, "0x" or "0X"
/// selects radix 16, then hexadecimal digits are taken (whatever the radix)
/// up to the first other byte, modulo 2^32. Text without digits gives 0.
std::uint32_t unsigned_convert(std::string_view text);

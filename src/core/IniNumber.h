#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// An INI value as a 32-bit integer: decimal with an optional sign, or hexadecimal after "0x",
// "0X" or "$" (up to eight digits, taken as the 32-bit pattern, so "$FFFFFFFF" is -1).
// Anything else, out-of-range decimals included, gives no value.
std::optional<int32_t> ParseIniInteger(std::string_view text);

}

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Appends the fields of text, cut at separator, to list. A final separator is harmless, and the
// first empty field ends the splitting: "a;b;" gives a and b, "a;;b" gives a, ";a" gives nothing.
void SplitString(std::string_view text, char separator, std::vector<std::string>& list);

// True when text is not empty and holds only the digits 0 to 9, except that a minus sign may stand
// first when allowMinus is set (so "-" alone passes).
bool IsInteger(std::string_view text, bool allowMinus);

// A decimal number with an optional leading minus, when it fits in 32 bits.
std::optional<int32_t> ToInt32(std::string_view text);

}

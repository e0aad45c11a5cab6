/*
 * Small parsers for spec text: splitting a string at a separator, testing a string for digits, and
 * reading a 32-bit decimal number.
 */
#include "core/SpecText.h"

#include <algorithm>
#include <climits>

namespace core {

void SplitString(std::string_view text, char separator, std::vector<std::string>& list)
{
    while (!text.empty()) {
        // npos becomes the length, so a last field without a separator is taken whole.
        const size_t end = std::min(text.find(separator), text.size());
        // An empty field, whether at the start or between two separators, ends the split.
        if (end == 0)
            return;
        list.emplace_back(text.substr(0, end));
        // Drops the field and its separator; the last field leaves the text empty, which ends the
        // loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

bool IsInteger(std::string_view text, bool allowMinus)
{
    if (allowMinus && !text.empty() && text.front() == '-')
        return std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int32_t> ToInt32(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // Only digits may follow the stripped minus, so "-" and "--1" both give nothing.
    if (!IsInteger(text, false))
        return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Stops once the value passes 2^31, so any number of digits stays within 64 bits; 2^31
        // itself still passes, since its negative fits.
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    // Thus "2147483648" gives nothing, while "-2147483648" passes.
    if (value > INT32_MAX)
        return std::nullopt;
    return int32_t(value);
}

}

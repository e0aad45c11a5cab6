/*
 * Parses INI integers by picking hex or decimal from the prefix, then feeding the digits to
 * Digits, which checks each digit and the range.
 */
#include "core/IniNumber.h"

namespace core {

namespace {

int DigitValue(char c, int base)
{
    // value starts at base, so a non-digit fails the test below, and so does a letter beyond the
    // base: in base 10, "a" gives 10 and fails.
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The digits as a number no larger than limit, or nothing.
std::optional<uint64_t> Digits(std::string_view digits, int base, uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // This is checked after every digit, and limit is at most 0xFFFFFFFF, so value * base
        // never overflows.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

}

std::optional<int32_t> ParseIniInteger(std::string_view text)
{
    for (std::string_view prefix : {"0x", "0X", "$"}) {
        if (text.substr(0, prefix.size()) == prefix) {
            const auto value = Digits(text.substr(prefix.size()), 16, 0xFFFFFFFFu);
            return value ? std::optional<int32_t>(static_cast<int32_t>(static_cast<uint32_t>(*value))) : std::nullopt;
        }
    }
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    // A minus widens the limit by one, so "-2147483648" parses but "2147483648" does not. A sign
    // before a hex prefix fails at the "x".
    const auto value = Digits(text, 10, negative ? 0x80000000u : 0x7FFFFFFFu);
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(*value) : static_cast<int64_t>(*value));
}

}

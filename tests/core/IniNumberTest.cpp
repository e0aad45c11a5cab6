/*
 * Checks which decimal and hexadecimal spellings of an INI integer parse to a 32-bit value.
 */
#include "core/IniNumber.h"

#include <gtest/gtest.h>

namespace {

// Decimal text may carry a sign, while hex text after 0x, 0X or $ may not. Hex values up to 32
// significant bits are taken as signed, so 0xFFFFFFFF is -1, and leading zeros such as
// 0x00000000FF don't count toward that width. Spaces, fractions and empty digits all give nullopt.
TEST(IniNumber, DecimalAndHexadecimalForms)
{
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0}, {"-5", -5}, {"+5", 5}, {"007", 7}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"0x1F", 31}, {"0X1f", 31}, {"$FF", 255}, {"$7fffffff", INT32_MAX}, {"0xFFFFFFFF", -1},
        {"0x00000000FF", 255},
        {"", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"0x", std::nullopt}, {"$", std::nullopt}, {"0x100000000", std::nullopt},
        {"12a", std::nullopt}, {" 12", std::nullopt}, {"1.5", std::nullopt}, {"-0x10", std::nullopt},
        {"$-1", std::nullopt}, {"x10", std::nullopt}, {"0xG", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
}

}

/*
 * Checks how font heights, style bits, accepted pixels-per-inch values and centred origins are
 * derived from skin values. Each test runs a table of inputs through one core function and prints
 * the inputs when a case fails.
 */
#include "core/FontRule.h"

#include <gtest/gtest.h>

#include "core/Centring.h"

namespace {

// The expected heights fit -(size × whole multiples of 72 in ppi + 1). For example, 10 at 144
// gives 10 × 2 + 1 = 21, so the height is -21, and 10 at 71 gives 0 + 1, so the height is -1.
// Heights whose magnitude would pass 2048 are expected at ±MaxFontHeight, even where the product
// overflows 32 bits.
TEST(FontRule, HeightFollowsSizeAndWholeInchesOf72)
{
    using core::MaxFontHeight;
    const struct {
        int size, ppi;
        std::optional<int> height;
    } cases[] = {
        {10, 96, -11}, {10, 144, -21}, {6, 96, -7}, {6, 144, -13},  // the version text's font
        {0, 96, std::nullopt}, {0, 144, std::nullopt},               // size 0 keeps the height
        {10, 71, -1}, {-4, 96, 3}, {12, 216, -37},
        // Absurd skin values stay within what text drawing can take, in either direction.
        {2047, 96, -2048}, {2048, 96, -MaxFontHeight}, {2117657487, 96, -MaxFontHeight},
        {2147483647, 2147483647, -MaxFontHeight}, {-2147483647 - 1, 2147483647, MaxFontHeight},
        {-2049, 96, 2048}, {-2050, 96, MaxFontHeight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::FontHeight(c.size, c.ppi), c.height) << c.size << " at " << c.ppi;
}

// A style name counts when it appears anywhere in the text, but only with its exact capitals.
// "Bold" and "[fsBold,fsItalic]" set bits, while "bold" and "STRIKEOUT" set nothing.
TEST(FontRule, StyleNamesCountAnywhereButOnlyInTheirOwnCase)
{
    using namespace core;
    const struct {
        const char* text;
        unsigned bits;
    } cases[] = {
        {"", 0}, {"fsBold", StyleBold}, {"Bold", StyleBold}, {"bold", 0}, {" ", 0},
        {"[fsBold,fsItalic]", StyleBold | StyleItalic}, {"ItalicUnderlineStrikeOut", StyleItalic | StyleUnderline | StyleStrikeOut},
        {"STRIKEOUT", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::FontStyleBits(c.text), c.bits) << c.text;
}

// A value of 0 takes the fallback passed as the second argument (120 here). Values of 36 or more
// are kept as they are, and every other value, negatives included, yields nullopt.
TEST(FontRule, PixelsPerInchIsTakenOnlyWhenZeroOrAtLeast36)
{
    const struct {
        int value;
        std::optional<int> taken;
    } cases[] = {{0, 120}, {36, 36}, {96, 96}, {144, 144}, {35, std::nullopt}, {20, std::nullopt}, {1, std::nullopt},
                 {-96, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(core::TakenPixelsPerInch(c.value, 120), c.taken) << c.value;
}

// Each half is cut toward zero before subtracting. For 801 × 601 with a 401 × 301 box, left is 400
// - 200 = 200. A box larger than the area gives a negative origin, and that origin is kept, not
// clamped.
TEST(Centring, HalvesRoundTowardZeroAndNegativePlacesStand)
{
    const struct {
        int right, bottom, width, height, left, top;
    } cases[] = {
        {800, 600, 400, 300, 200, 150},
        {801, 601, 401, 301, 200, 150},
        {300, 200, 401, 301, -50, -50},  // 150 - 200 and 100 - 150
        {0, 0, 3, 3, -1, -1},
    };
    for (const auto& c : cases) {
        const auto origin = core::CentredOrigin(0, 0, c.right, c.bottom, c.width, c.height);
        EXPECT_EQ(origin.left, c.left) << c.right << "x" << c.bottom;
        EXPECT_EQ(origin.top, c.top) << c.right << "x" << c.bottom;
    }
}

}

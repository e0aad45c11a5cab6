/*
 * Turns skin INI font settings into font values: a height from FontSize and pixels per inch, style
 * bits from FontStyle, and the pixels per inch a form accepts.
 */
#include "core/FontRule.h"

#include <algorithm>
#include <cstdint>

namespace core {

std::optional<int> FontHeight(int size, int pixelsPerInch)
{
    if (size == 0)
        return std::nullopt;
    // Example: size 10 at 96 PPI gives -1 - 10 * 1 = -11, and at 144 PPI gives -21. Below 72 PPI
    // the factor is 0, so any size gives -1.
    const std::int64_t height = -1 - std::int64_t(size) * (pixelsPerInch / 72);
    return int(std::clamp<std::int64_t>(height, -MaxFontHeight, MaxFontHeight));
}

unsigned FontStyleBits(std::string_view text)
{
    constexpr struct {
        std::string_view name;
        FontStyleBit bit;
    } Styles[] = {{"Bold", StyleBold}, {"Italic", StyleItalic}, {"Underline", StyleUnderline}, {"StrikeOut", StyleStrikeOut}};
    unsigned bits = 0;
    for (const auto& style : Styles)
        if (text.find(style.name) != std::string_view::npos)
            bits |= style.bit;
    return bits;
}

std::optional<int> TakenPixelsPerInch(int value, int screenPixelsPerInch)
{
    if (value == 0)
        return screenPixelsPerInch;
    if (value >= 36)
        return value;
    return std::nullopt;
}

}

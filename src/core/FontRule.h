#pragma once
#include <optional>
#include <string_view>

namespace core {

// Style bits of a skin font, in the order the INI texts name them.
enum FontStyleBit : unsigned { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };

// The largest font height, in pixels either way, that a skin can ask for. Far above any text
// that fits a dialog, and small enough for the system's text routines: a height of about two
// billion pixels makes them fault or never return.
constexpr int MaxFontHeight = 2048;

// The font height for an INI FontSize at the form's pixels per inch; none for size 0, which
// keeps the font's own height. "div 72" is whole-number division, so PPI 100 counts as 72.
// Computed without overflow, then held within MaxFontHeight either way.
std::optional<int> FontHeight(int size, int pixelsPerInch);

// The style bits of an INI FontStyle: each of "Bold", "Italic", "Underline" and "StrikeOut" found
// anywhere in the text, with exactly that case ("fsBold" is bold, "bold" is nothing).
unsigned FontStyleBits(std::string_view text);

// The pixels per inch a form takes from Window_PixelsPerInch: 0 stands for the screen's figure,
// 36 and more are taken as they are, anything else is ignored and the form keeps its own.
std::optional<int> TakenPixelsPerInch(int value, int screenPixelsPerInch);

}

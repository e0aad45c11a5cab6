/*
 * Colours are plain integers that hold either RGB values or system colour references, with named
 * constants and ColorToRgb to turn either kind into a COLORREF.
 */
#pragma once
#include <windows.h>

#include <cstdint>

namespace ui {

// 0x00BBGGRR, or a system colour: 0x80000000 plus a COLOR_* index.
using Color = std::int32_t;

struct Colors {
    static constexpr Color Black = 0x000000;
    static constexpr Color White = 0xFFFFFF;
    static constexpr Color Red = 0x0000FF;
    static constexpr Color Silver = 0xC0C0C0;
    static constexpr Color Gray = 0x808080;
    // System colours carry their COLOR_* index in the low byte, which ColorToRgb passes to
    // GetSysColor.
    static constexpr Color WindowText = Color(0x80000008u);
    static constexpr Color Window = Color(0x80000005u);
    static constexpr Color BtnFace = Color(0x8000000Fu);
    static constexpr Color BtnShadow = Color(0x80000010u);
    static constexpr Color BtnHighlight = Color(0x80000014u);
    static constexpr Color Highlight = Color(0x8000000Du);
    static constexpr Color HighlightText = Color(0x8000000Eu);
    static constexpr Color None = 0x1FFFFFFF;
};

COLORREF ColorToRgb(Color color);

}

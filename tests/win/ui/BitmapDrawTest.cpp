// A transparent bitmap drawn on another bitmap's canvas copies its pixels itself where it can; the
// result must be the one TransparentBlt gives, clipped, moved or stretched alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"

namespace {

constexpr int Size = 24;
constexpr std::uint32_t Key = 0x204060;

// 16 x 12 with a fixed scatter of key-coloured pixels (and its bottom-left one is not of the key).
ui::Bitmap Piece()
{
    ui::Bitmap piece(16, 12);
    std::uint32_t* bits = piece.Bits();
    for (int i = 0; i < 16 * 12; ++i)
        bits[i] = (i * 7919u) % 5 == 0 ? Key : (i * 2654435761u) & 0xFFFFFFu;
    piece.SetTransparent(true);
    piece.SetTransparentColor(ui::Color(RGB(0x20, 0x40, 0x60)));
    return piece;
}

// A surface with its own pattern, so that what the draw leaves untouched shows.
void Ground(std::uint32_t* bits)
{
    for (int i = 0; i < Size * Size; ++i)
        bits[i] = (i * 40503u) & 0xFFFFFFu;
}

std::vector<std::uint32_t> Pixels(const ui::Bitmap& bitmap)
{
    return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height()};
}

struct Case {
    const char* name;
    ui::Rect dest;
    std::function<void(HDC)> prepare;
};

const Case Cases[] = {
    {"inside", {3, 5, 19, 17}, [](HDC) {}},
    {"over the top-left corner", {-5, -4, 11, 8}, [](HDC) {}},
    {"over the bottom-right corner", {14, 18, 30, 30}, [](HDC) {}},
    {"wholly outside", {30, 2, 46, 14}, [](HDC) {}},
    {"clipped to a rectangle", {3, 5, 19, 17}, [](HDC dc) { IntersectClipRect(dc, 6, 7, 12, 30); }},
    {"clipped to two rectangles", {3, 5, 19, 17},
     [](HDC dc) {
         HRGN region = CreateRectRgn(0, 0, 8, 8);
         HRGN other = CreateRectRgn(10, 10, 20, 20);
         CombineRgn(region, region, other, RGN_OR);
         SelectClipRgn(dc, region);
         DeleteObject(other);
         DeleteObject(region);
     }},
    {"moved origin", {3, 5, 19, 17}, [](HDC dc) { SetViewportOrgEx(dc, 2, -3, nullptr); }},
    {"stretched", {3, 5, 23, 22}, [](HDC) {}},
};

TEST(BitmapDraw, TransparentDrawOntoABitmapMatchesTransparentBlt)
{
    const ui::Bitmap piece = Piece();
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        ui::Bitmap drawn(Size, Size), expected(Size, Size);
        Ground(drawn.Bits());
        Ground(expected.Bits());
        c.prepare(drawn.Dc());
        c.prepare(expected.Dc());
        drawn.Canvas().StretchDraw(c.dest, piece);
        TransparentBlt(expected.Dc(), c.dest.left, c.dest.top, c.dest.Width(), c.dest.Height(), piece.Dc(), 0, 0,
                       piece.Width(), piece.Height(), RGB(0x20, 0x40, 0x60));
        EXPECT_EQ(Pixels(drawn), Pixels(expected));
    }
}

}

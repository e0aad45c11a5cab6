// A cell of a strip shown as a picture of its own paints the cell's pixels as they are, the key
// colour of a transparent strip too, as the copy into a bitmap of its own did.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/Bitmap.h"
#include "ui/BitmapCell.h"
#include "ui/Canvas.h"

namespace {

// Three 4 x 4 cells stacked, each pixel telling its place; the key colour sits in the middle cell.
ui::Bitmap Strip()
{
    ui::Bitmap strip(4, 12);
    std::uint32_t* bits = strip.Bits();
    for (int i = 0; i < 4 * 12; ++i)
        bits[i] = 0x101010u * std::uint32_t(i % 13) + std::uint32_t(i);
    bits[4 * 5 + 1] = 0x00FF00u;
    strip.SetTransparent(true);
    strip.SetTransparentColor(ui::Color(RGB(0, 0xFF, 0)));
    return strip;
}

TEST(BitmapCellTest, DrawsTheCellsPixelsAsTheyAreWhereverItLands)
{
    ui::Bitmap strip = Strip();
    for (const int cell : {0, 1, 2}) {
        for (const ui::Point at : {ui::Point{0, 0}, ui::Point{3, 2}}) {
            ui::Bitmap target(8, 8);
            std::uint32_t* ground = target.Bits();
            for (int i = 0; i < 64; ++i)
                ground[i] = 0xABCDEFu;
            target.Canvas().Draw(at.x, at.y, ui::BitmapCell(strip, {0, 4 * cell, 4, 4 * cell + 4}));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const bool inside = x >= at.x && x < at.x + 4 && y >= at.y && y < at.y + 4;
                    const ui::Color want =
                        inside ? strip.Pixel(x - at.x, 4 * cell + y - at.y) : ui::Color(RGB(0xAB, 0xCD, 0xEF));
                    EXPECT_EQ(target.Pixel(x, y), want) << "cell " << cell << " at " << at.x << "," << at.y
                                                        << ", pixel " << x << "," << y;
                }
        }
    }
}

}

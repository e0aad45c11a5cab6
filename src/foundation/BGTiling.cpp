#include "foundation/SkinHelpers.h"

#include <array>
#include <vector>

#include "core/ErrorHead.h"
#include "foundation/LogError.h"
#include "foundation/PictureBatch.h"
#include "foundation/PixelColor.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"

namespace foundation {

namespace {

constexpr int Grid = 64;
constexpr int TileMissingLine = 107;
// Each border piece's own pixel here gives its transparent colour.
constexpr int KeyPixel = 20;

enum class Places { BottomEdge, TopEdge, LeftEdge, RightEdge, TopLeft, TopRight, BottomRight, BottomLeft };

struct BorderPiece {
    const char* name;
    const char* mode1Name;
    int line;
    Places places;
};

// In drawing order: the corners go last, over the ends of the edges.
constexpr std::array<BorderPiece, 8> Border{{
    {"BGD.bmp", "BGD=.bmp", 123, Places::BottomEdge},
    {"BGT.bmp", "BGT.bmp", 131, Places::TopEdge},
    {"BGL.bmp", "BGL.bmp", 139, Places::LeftEdge},
    {"BGR.bmp", "BGR.bmp", 148, Places::RightEdge},
    {"BGLT.bmp", "BGLT.bmp", 157, Places::TopLeft},
    {"BGRT.bmp", "BGRT.bmp", 164, Places::TopRight},
    {"BGRD.bmp", "BGRD=.bmp", 172, Places::BottomRight},
    {"BGLD.bmp", "BGLD=.bmp", 180, Places::BottomLeft},
}};

// Top-left corners of a piece's copies on a w x h control. The horizontal edges run one piece
// further than needed, up to the right corner; the vertical ones end just above the bottom corner.
std::vector<ui::Point> PlacesOf(Places places, int w, int h)
{
    std::vector<ui::Point> at;
    const int across = (w - 2 * Grid) / Grid + 1;
    const int down = (h - 2 * Grid) / Grid;
    switch (places) {
    case Places::BottomEdge:
    case Places::TopEdge:
        for (int i = 1; i <= across; ++i)
            at.push_back({Grid * i, places == Places::TopEdge ? 0 : h - Grid});
        break;
    case Places::LeftEdge:
    case Places::RightEdge: {
        const int x = places == Places::LeftEdge ? 0 : w - Grid;
        for (int i = 1; i <= down; ++i)
            at.push_back({x, Grid * i});
        at.push_back({x, h - 2 * Grid});
        break;
    }
    case Places::TopLeft:
        at.push_back({0, 0});
        break;
    case Places::TopRight:
        at.push_back({w - Grid, 0});
        break;
    case Places::BottomRight:
        at.push_back({w - Grid, h - Grid});
        break;
    case Places::BottomLeft:
        at.push_back({0, h - Grid});
        break;
    }
    return at;
}

// Stands in for a missing tile: 16 x 16 of dark brown with a black line along its top and left.
void MakeFallbackTile(ui::Bitmap& tile)
{
    tile.SetSize(16, 16);
    ui::Canvas& canvas = tile.Canvas();
    canvas.Pen() = {ui::Colors::Black, ui::PenStyle::Solid, 1};
    canvas.Brush() = {0x063F68, ui::BrushStyle::Solid};
    canvas.Rectangle(0, 0, Grid, Grid);
}

void LogMissing(uint8_t writeLog, const std::string& logPath, int line, const std::string& path)
{
    const std::string text = core::ErrorHead("Utils", "BGTiling", line) + "\tFile \"" + path + "\" not found.";
    LogError(writeLog, logPath.c_str(), text.c_str());
}

void Tile(ui::Canvas& canvas, const ui::Bitmap& tile, int w, int h)
{
    if (tile.Empty())
        return;
    for (int c = 0; c < w / tile.Width() + 1; ++c)
        for (int r = 0; r < h / tile.Height() + 1; ++r)
            canvas.Draw(c * tile.Width(), r * tile.Height(), tile);
}

}

void BGTiling(uint8_t writeLog, const std::string& tileName, int32_t mode, const std::string& logPath,
              ui::Image& control, const std::string& skinFolder)
{
    ui::Bitmap work;
    const std::string tilePath = skinFolder + "\\" + tileName;
    if (!LoadBitmapIfThere(tilePath, work)) {
        LogMissing(writeLog, logPath, TileMissingLine, tilePath);
        MakeFallbackTile(work);
    }
    const int w = control.Width();
    const int h = control.Height();
    ui::Canvas& canvas = control.Canvas();
    Tile(canvas, work, w, h);
    if (mode >= 2)
        return;

    for (const BorderPiece& piece : Border) {
        const std::string path = skinFolder + "\\" + (mode == 1 ? piece.mode1Name : piece.name);
        // A missing piece is stood in for by whatever the working bitmap last held.
        if (!LoadBitmapIfThere(path, work))
            LogMissing(writeLog, logPath, piece.line, path);
        work.SetTransparent(true);
        work.SetTransparentColor(PixelColor(work, KeyPixel, KeyPixel));
        for (const ui::Point& at : PlacesOf(piece.places, w, h))
            canvas.Draw(at.x, at.y, work);
    }
}

}

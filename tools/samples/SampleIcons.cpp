/*
 * Draws three small pictures in code and writes them into an icons folder. The scroll is a
 * 36-pixel 24-bit BMP built row by row with BmpWriter, and the gem is a 32-pixel icon whose pixels
 * come from GemPixel through IcoFile. The sun is recorded as GDI calls into an enhanced metafile.
 * WriteSampleIcons makes the folder, fills in the three paths and writes each file, reporting no
 * failures.
 */
#include "SampleIcons.h"

#include <windows.h>

#include <cmath>
#include <fstream>

#include "core/BmpWriter.h"
#include "fixtures/IcoFile.h"

namespace preview {

namespace {

// Open and write errors are not reported.
void Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

// A scroll: parchment with dark lines of writing.
std::vector<uint8_t> ScrollBitmap(int size)
{
    core::BmpWriter bmp({.Width = size, .Height = size, .BitsPerPixel = 24, .RowBytes = size * 3});
    for (int y = 0; y < size; ++y) {
        // BMP rows are stored bottom-up, so y counts from the top of the picture.
        uint8_t* row = bmp.Row(size - 1 - y);
        for (int x = 0; x < size; ++x, row += 3) {
            const bool roll = y < 5 || y >= size - 5;
            // Writing runs on every fifth row from row 8, inside a 6-pixel margin; (x·7 + y) % 11
            // > 2 breaks each line into words.
            const bool writing = !roll && x > 6 && x < size - 6 && (y - 8) % 5 == 0 && (x * 7 + y) % 11 > 2;
            const int shade = roll ? 150 : writing ? 60 : 225 - (x + y) / 3;
            // Bytes go blue, green, red; scaling blue and green below red tints the grey shade
            // toward parchment.
            row[0] = uint8_t(shade * 0.55);
            row[1] = uint8_t(shade * 0.85);
            row[2] = uint8_t(shade);
        }
    }
    return bmp.Take();
}

// A gem: a blue diamond whose corners the mask leaves open.
uint32_t GemPixel(int x, int y)
{
    // Manhattan distance from (16, 16); beyond 14 the pixel is all zero, alpha included.
    const int d = std::abs(x - 16) + std::abs(y - 16);
    if (d > 14)
        return 0;
    const uint32_t light = uint32_t(120 + (x < 16 ? 100 : 40) + (y < 16 ? 30 : 0)) & 0xFF;
    // Alpha is full; the low byte gets light, the next byte half of it and the next a quarter.
    // light is 250 in the upper-left quarter and 160 in the lower-right.
    return 0xFF000000u | (light / 4) << 16 | (light / 2) << 8 | light;
}

// A sun: a gold disc with rays, drawn as metafile records.
void WriteSun(const std::string& path)
{
    const RECT frame{0, 0, 1058, 1058};  // 40 pixels at 96 per inch, in hundredths of a millimetre
    const HDC dc = CreateEnhMetaFileA(nullptr, path.c_str(), &frame, nullptr);
    if (!dc)
        return;
    const HBRUSH gold = CreateSolidBrush(RGB(250, 200, 40));
    const HPEN rays = CreatePen(PS_SOLID, 3, RGB(240, 140, 20));
    const HGDIOBJ oldBrush = SelectObject(dc, gold);
    const HGDIOBJ oldPen = SelectObject(dc, rays);
    // Eight rays 45° apart, each 18 pixels long from (20, 20).
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        MoveToEx(dc, 20, 20, nullptr);
        LineTo(dc, 20 + int(18 * std::cos(a)), 20 + int(18 * std::sin(a)));
    }
    // The disc, radius 11, is drawn after the rays so its fill covers their inner parts.
    Ellipse(dc, 9, 9, 31, 31);
    // The old objects are selected back before DeleteObject, because GDI objects should not be
    // deleted while selected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(gold);
    DeleteObject(rays);
    // Closing finishes the file; deleting the handle frees it and leaves the file on disk.
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

}

SampleIconFiles WriteSampleIcons(const std::string& folder)
{
    const std::string icons = folder + "\\icons";
    CreateDirectoryA(icons.c_str(), nullptr);
    // The paths are returned whether or not their files get written.
    const SampleIconFiles files{icons + "\\scroll.bmp", icons + "\\gem.ico", icons + "\\sun.emf"};
    Write(files.bitmap, ScrollBitmap(36));
    Write(files.icon, fixtures::IcoFile(32, GemPixel));
    WriteSun(files.metafile);
    return files;
}

}

/*
 * Checks a PCX entry's header against the entry's length and copies its pixels into a BMP through
 * BmpWriter, reading the entry where it lies.
 */
#include "core/PcxPicture.h"

#include "core/BmpWriter.h"
#include "core/CoreError.h"


namespace core {

namespace {

constexpr int64_t HeaderSize = 12;
constexpr int64_t PaletteSize = 768;

}

PcxPicture::PcxPicture(std::span<const uint8_t> entry)
    : Entry(entry), PixelBytes(Entry.I32(0)), Width(Entry.I32(4)), Height(Entry.I32(8))
{
    const int64_t pixelsEnd = HeaderSize + PixelBytes;
    // The kind follows from the length: with PixelBytes 100, an entry of 112 bytes is Rgb24, a
    // longer one is Indexed8 with its palette after the pixels, and a shorter one is None.
    Type = Entry.Size() > pixelsEnd ? Kind::Indexed8 : Entry.Size() == pixelsEnd ? Kind::Rgb24 : Kind::None;
    if (Type == Kind::None)
        return;
    if (PixelBytes < 0 || Width < 0 || Height < 0)
        throw CoreError("PCX header holds a negative size.");
    // Every row must come from the entry's own pixel bytes, never from before or after them.
    const int64_t rowBytes = (Type == Kind::Rgb24 ? 3 : 1) * int64_t(Width);
    // In Rgb24 with width 10, a row is 30 bytes, so 100 pixel bytes allow at most 3 rows; width
    // zero skips the check because no row reads anything.
    if (rowBytes > 0 && Height > PixelBytes / rowBytes)
        throw CoreError("PCX pixel data is shorter than its picture.");
}

std::vector<uint8_t> PcxPicture::Bmp() const
{
    switch (Type) {
    case Kind::Indexed8:
        return Indexed8Bmp();
    case Kind::Rgb24:
        return Rgb24Bmp();
    default:
        return {};
    }
}

int32_t PcxPicture::ReadPosAfter() const
{
    return Type == Kind::Indexed8 ? int32_t(HeaderSize + PixelBytes + PaletteSize) : int32_t(HeaderSize);
}

std::vector<uint8_t> PcxPicture::Indexed8Bmp() const
{
    BmpWriter bmp({.Width = Width, .Height = Height, .BitsPerPixel = 8, .RowBytes = Width,
                   .ImageSizeField = true, .PixelsPerMetreX = 800, .PixelsPerMetreY = 600, .ColoursUsed = 0});
    // The palette follows the pixel bytes. Rows are taken back from the end of the pixel data, so
    // any extra bytes at its start are never read.
    bmp.Palette(Entry, HeaderSize + PixelBytes);
    if (Width > 0) {
        // BMP row r is the picture row that ends (r + 1) rows before the end of the pixel data.
        for (int64_t r = 0; r < Height; ++r)
            Entry.Copy(HeaderSize + PixelBytes - (r + 1) * Width, bmp.Row(r), size_t(Width));
    }
    return bmp.Take();
}

std::vector<uint8_t> PcxPicture::Rgb24Bmp() const
{
    const int64_t rowBytes = 3 * int64_t(Width);
    BmpWriter bmp({.Width = Width, .Height = Height, .BitsPerPixel = 24, .RowBytes = rowBytes,
                   .ImageSizeField = true, .PixelsPerMetreX = 800, .PixelsPerMetreY = 600, .ColoursUsed = 0});
    if (Width > 0) {
        for (int64_t r = 0; r < Height; ++r)
            Entry.Copy(HeaderSize + rowBytes * (Height - 1 - r), bmp.Row(r), size_t(rowBytes));
    }
    return bmp.Take();
}

}

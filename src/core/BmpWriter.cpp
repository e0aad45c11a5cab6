/*
 * Lays out a BMP in one buffer. The constructor sizes the buffer from the layout and writes the
 * 14-byte file header and the 40-byte info header. Palette fills the 1024-byte colour table that
 * only 8-bit layouts reserve, and callers then fill the rows through Row before taking the bytes.
 */
#include "core/BmpWriter.h"

#include "core/ByteReader.h"

namespace core {

namespace {

constexpr int64_t HeadersSize = 14 + 40;
constexpr int64_t PaletteSize = 256 * 4;

void Put16(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

void Put32(uint8_t* at, uint32_t value)
{
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

}

BmpWriter::BmpWriter(const BmpLayout& layout)
{
    RowStride = Stride(layout.RowBytes);
    // Example: an 8-bit picture 10 pixels wide has RowBytes 10 and a stride of 12, and its pixels
    // start at 54 + 1024 = 1078.
    PixelOffset = HeadersSize + (layout.BitsPerPixel == 8 ? PaletteSize : 0);
    const int64_t imageSize = RowStride * layout.Height;
    Bytes.resize(size_t(PixelOffset + imageSize));

    uint8_t* h = Bytes.data();
    h[0] = 'B';
    h[1] = 'M';
    Put32(h + 2, uint32_t(PixelOffset + imageSize));
    Put32(h + 10, uint32_t(PixelOffset));
    Put32(h + 14, 40);
    Put32(h + 18, uint32_t(layout.Width));
    Put32(h + 22, uint32_t(layout.Height));
    Put16(h + 26, 1);
    Put16(h + 28, layout.BitsPerPixel);
    // Bytes 6-9, 30-33 and 50-53 keep the zeros from resize: the reserved field, no compression,
    // and all colours important.
    Put32(h + 34, layout.ImageSizeField ? uint32_t(imageSize) : 0);
    Put32(h + 38, uint32_t(layout.PixelsPerMetreX));
    Put32(h + 42, uint32_t(layout.PixelsPerMetreY));
    Put32(h + 46, layout.ColoursUsed);
}

void BmpWriter::Palette(const ByteReader& source, int64_t pos)
{
    uint8_t* out = Bytes.data() + HeadersSize;
    // Each 3-byte source triple becomes a 4-byte entry whose fourth byte stays zero from the
    // constructor; source positions past the entry read as zero through ByteReader.
    for (int i = 0; i < 256; ++i, pos += 3, out += 4) {
        out[0] = source.U8(pos + 2);
        out[1] = source.U8(pos + 1);
        out[2] = source.U8(pos);
    }
}

}

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

class ByteReader;

// What differs between the BMP files the converters write.
struct BmpLayout {
    int32_t Width = 0;
    int32_t Height = 0;
    uint16_t BitsPerPixel = 8;
    int64_t RowBytes = 0;      // pixel bytes of one row, before the padding to a multiple of 4
    bool ImageSizeField = true;
    int32_t PixelsPerMetreX = 0;
    int32_t PixelsPerMetreY = 0;
    uint32_t ColoursUsed = 0;
};

// Builds a BMP file in memory: both headers, an optional palette, then the rows from the bottom one
// up, each padded with zeros to a multiple of 4 bytes.
class BmpWriter {
public:
    explicit BmpWriter(const BmpLayout& layout);

    static int64_t Stride(int64_t rowBytes) { return (rowBytes + 3) / 4 * 4; }

    // 256 palette entries from red, green, blue triples at pos, written as blue, green, red, 0.
    void Palette(const ByteReader& source, int64_t pos);
    // The pixel bytes of the row that is stored at position row (0 = the picture's bottom row).
    uint8_t* Row(int64_t row) { return Bytes.data() + PixelOffset + row * RowStride; }

    std::vector<uint8_t> Take() { return std::move(Bytes); }

private:
    std::vector<uint8_t> Bytes;
    int64_t PixelOffset = 0;
    int64_t RowStride = 0;
};

}

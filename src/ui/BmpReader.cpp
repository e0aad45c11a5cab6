/*
 * Turns the bytes of a BMP file into a Bitmap. ReadHeader checks the file and info headers and
 * gathers the size, row order, bit depth, compression, channel masks and palette into a Header.
 * DecodeBmp then sizes a Bitmap from it and passes the pixel data to DecodeRows for plain and
 * bit-field rows, or to DecodeRle for run-length data. Both decoders write through a PixelSink,
 * which turns file row order into the bitmap's top-down rows and drops pixels outside the picture.
 * Any failed check throws through Invalid.
 */
#include "ui/BmpReader.h"

#include <bit>
#include <cstdlib>
#include <vector>

#include "core/ByteReader.h"
#include "ui/Error.h"

namespace ui {

namespace {

// Compression codes as stored in the info header at offset 30.
constexpr std::uint32_t Rgb = 0;
constexpr std::uint32_t Rle8 = 1;
constexpr std::uint32_t Rle4 = 2;
constexpr std::uint32_t BitFields = 3;
// Upper limit on each side, which also keeps the width and height within int for the Bitmap
// constructor.
constexpr std::int64_t MaxSide = 32768;

// The header sizes that BMP writers use: the core header, the two OS/2 forms and the info
// header with its later extensions. Any other size means the file is damaged.
bool KnownInfoSize(std::int64_t size)
{
    for (std::int64_t known : {12, 16, 40, 52, 56, 64, 108, 124})
        if (size == known)
            return true;
    return false;
}

[[noreturn]] void Invalid()
{
    throw Error("Bitmap image is not valid");
}

struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = Rgb;
    std::vector<std::uint32_t> palette;
    // Without bit fields, 16-bit pixels use these masks, five bits per channel; 32-bit pixels are
    // given eight-bit masks below.
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    std::int64_t pixels = 0;  // offset of the pixel data
};

Header ReadHeader(const core::ByteReader& in)
{
    if (in.U8(0) != 'B' || in.U8(1) != 'M')
        Invalid();
    Header h;
    std::int64_t infoSize = in.U32(14);
    std::int64_t paletteEntry = 4;
    std::uint32_t colours = 0;
    int planes = 0;
    // The 12-byte core header has 16-bit sides and three-byte palette entries, and carries no
    // compression or colour count. Its height is read as signed, so a negative height still means
    // top-down rows.
    if (infoSize == 12) {
        h.width = in.U16(18);
        h.height = std::int16_t(in.U16(20));
        planes = in.U16(22);
        h.bits = in.U16(24);
        paletteEntry = 3;
    } else if (infoSize >= 40 && KnownInfoSize(infoSize) && in.Holds(14, infoSize)) {
        h.width = in.I32(18);
        h.height = in.I32(22);
        planes = in.U16(26);
        h.bits = in.U16(28);
        h.compression = in.U32(30);
        colours = in.U32(46);
    } else {
        Invalid();
    }
    if (planes != 1)
        Invalid();
    std::int64_t paletteAt = 14 + infoSize;
    // Masks start at offset 54, just past a 40-byte info header, so with that header they push the
    // palette 12 bytes further on; the longer headers hold the masks inside themselves.
    if (h.compression == BitFields) {
        for (int i = 0; i < 3; ++i)
            h.masks[i] = in.U32(54 + 4 * i);
        if (infoSize == 40)
            paletteAt += 12;
    } else if (h.bits == 32) {
        h.masks[0] = 0xFF0000;
        h.masks[1] = 0x00FF00;
        h.masks[2] = 0x0000FF;
    }
    // A negative height marks top-down rows: -20 gives topDown and a height of 20.
    h.topDown = h.height < 0;
    h.height = std::llabs(h.height);
    bool knownBits = h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32;
    // Run-length pictures are stored bottom-up only.
    bool rle = h.compression == Rle8 || h.compression == Rle4;
    // Each compression is accepted only with the depths it can carry: RLE8 with 8 bits, RLE4 with
    // 4 bits, and bit fields with 16 or 32 bits.
    bool knownCompression = h.compression == Rgb || (rle && !h.topDown && h.bits == (h.compression == Rle8 ? 8 : 4)) ||
                            (h.compression == BitFields && (h.bits == 16 || h.bits == 32));
    if (!knownBits || !knownCompression || h.width <= 0 || h.height <= 0 || h.width > MaxSide || h.height > MaxSide)
        Invalid();
    if (h.bits <= 8) {
        // A colour count of zero means a full palette, so 8 bits gives 256 entries of 4 bytes,
        // 1024 bytes in all; larger counts are capped at 256.
        std::int64_t count = colours ? std::min<std::int64_t>(colours, 256) : std::int64_t(1) << h.bits;
        if (!in.Holds(paletteAt, count * paletteEntry))
            Invalid();
        for (std::int64_t i = 0; i < count; ++i) {
            std::int64_t at = paletteAt + i * paletteEntry;
            // Entries are stored blue, green, red, so they are rearranged into 0x00RRGGBB.
            h.palette.push_back(std::uint32_t(in.U8(at + 2)) << 16 | std::uint32_t(in.U8(at + 1)) << 8 | in.U8(at));
        }
    }
    // Offset of the pixel data from the start of the file; DecodeRows and DecodeRle check their
    // own reads against the file.
    h.pixels = in.U32(10);
    return h;
}

// Scales the masked field of a 16- or 32-bit pixel to 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (!mask)
        return 0;
    // Shifts the field down and stretches it to 0..255. For the 5-bit mask 0x7C00, top is 31, and
    // a field of 16 gives 16 * 255 / 31 = 131.
    std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    std::uint32_t top = mask >> std::countr_zero(mask);
    return top ? value * 255 / top : 0;
}

class PixelSink {
public:
    PixelSink(Bitmap& bitmap, const Header& h) : bits_(bitmap.Bits()), h_(h) {}
    // Row counted as stored in the file.
    void Put(std::int64_t row, std::int64_t x, std::uint32_t colour)
    {
        // Pixels outside the picture are dropped without error, since run-length data can reach
        // them with long runs or deltas.
        if (row < 0 || row >= h_.height || x < 0 || x >= h_.width)
            return;
        // Bottom-up files store the last row first: with a height of 10, file row 0 lands in
        // bitmap row 9.
        std::int64_t y = h_.topDown ? row : h_.height - 1 - row;
        bits_[y * h_.width + x] = colour & 0xFFFFFF;
    }
    // An index beyond the palette gives black instead of reading past the palette.
    std::uint32_t Indexed(std::uint32_t index) const { return index < h_.palette.size() ? h_.palette[index] : 0; }

private:
    std::uint32_t* bits_;
    // The sink holds a reference, so the Header must outlive it.
    const Header& h_;
};

void DecodeRows(const core::ByteReader& in, const Header& h, PixelSink& sink)
{
    // Rows are padded to whole 32-bit words. Three pixels at 24 bits take 9 bytes, rounded up to
    // 12; at 1 bit they take 4 bytes.
    std::int64_t stride = (h.width * h.bits + 31) / 32 * 4;
    // The whole pixel area is checked once here, so the reads in the loop below stay inside the
    // file.
    if (!in.Holds(h.pixels, stride * h.height))
        Invalid();
    for (std::int64_t row = 0; row < h.height; ++row) {
        std::int64_t at = h.pixels + row * stride;
        for (std::int64_t x = 0; x < h.width; ++x) {
            std::uint32_t colour;
            if (h.bits <= 8) {
                std::int64_t bit = x * h.bits;
                // Pixels below 8 bits fill a byte from its top bit down. At 4 bits, x = 0 uses a
                // shift of 4 (the high nibble) and x = 1 a shift of 0.
                int shift = 8 - h.bits - int(bit % 8);
                colour = sink.Indexed((in.U8(at + bit / 8) >> shift) & ((1u << h.bits) - 1));
            } else if (h.bits == 24) {
                // Stored blue, green, red.
                colour = std::uint32_t(in.U8(at + x * 3 + 2)) << 16 | std::uint32_t(in.U8(at + x * 3 + 1)) << 8 |
                         in.U8(at + x * 3);
            } else {
                std::uint32_t pixel = h.bits == 16 ? in.U16(at + x * 2) : in.U32(at + x * 4);
                colour = Channel(pixel, h.masks[0]) << 16 | Channel(pixel, h.masks[1]) << 8 |
                         Channel(pixel, h.masks[2]);
            }
            sink.Put(row, x, colour);
        }
    }
}

// Run-length rows: pixels the runs never reach keep colour 0 of the palette.
void DecodeRle(const core::ByteReader& in, const Header& h, PixelSink& sink)
{
    // Every pixel starts at palette entry 0, because runs, line ends and deltas may skip pixels.
    for (std::int64_t row = 0; row < h.height; ++row) {
        for (std::int64_t x = 0; x < h.width; ++x)
            sink.Put(row, x, sink.Indexed(0));
    }
    bool four = h.compression == Rle4;
    // In 4-bit runs a byte holds two pixels, high nibble first, and i picks one of them, so a run
    // alternates between two colours.
    auto nibble = [&](std::uint32_t byte, std::int64_t i) { return four ? (i % 2 ? byte & 15 : byte >> 4) : byte; };
    std::int64_t pos = h.pixels, x = 0, row = 0;
    // Decoding stops at the end of the data or once the rows run past the picture; whatever was
    // decoded before running out of bytes is kept.
    while (in.Holds(pos, 2) && row < h.height) {
        std::uint32_t count = in.U8(pos), value = in.U8(pos + 1);
        pos += 2;
        // A nonzero count repeats value that many times.
        if (count > 0) {
            for (std::uint32_t i = 0; i < count; ++i)
                sink.Put(row, x++, sink.Indexed(nibble(value, i)));
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            // A delta moves right by x pixels and on by rows in file order.
            x += in.U8(pos);
            row += in.U8(pos + 1);
            pos += 2;
        } else {
            // Absolute runs take one byte per pixel, or one byte per two pixels at 4 bits, and are
            // padded to an even byte count: 5 pixels at 4 bits use 3 bytes and advance pos by 4.
            std::int64_t bytes = four ? (value + 1) / 2 : value;
            if (!in.Holds(pos, bytes))
                Invalid();
            for (std::uint32_t i = 0; i < value; ++i)
                sink.Put(row, x++, sink.Indexed(nibble(in.U8(pos + (four ? i / 2 : i)), i)));
            pos += (bytes + 1) / 2 * 2;
        }
    }
}

}

Bitmap DecodeBmp(std::span<const std::uint8_t> file)
{
    core::ByteReader in(file);
    Header h = ReadHeader(in);
    Bitmap bitmap(int(h.width), int(h.height));
    PixelSink sink(bitmap, h);
    if (h.compression == Rle8 || h.compression == Rle4)
        DecodeRle(in, h, sink);
    else
        DecodeRows(in, h, sink);
    return bitmap;
}

}

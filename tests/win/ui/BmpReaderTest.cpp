/*
 * Tests the BMP decoder against files built byte by byte. Bmp writes the 14-byte file header, an
 * info header of the chosen size, any bit-field masks and palette, then the given pixel bytes, all
 * little-endian through Le. One test decodes a single 2 x 2 picture from many depths, header
 * sizes, row orders and run-length encodings. The other expects ui::Error for files whose headers
 * promise what the file does not hold, then checks that runs reaching past the edges are cut off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/BmpReader.h"
#include "ui/Error.h"

namespace {

// COLORREF values, laid out as 0x00BBGGRR.
constexpr COLORREF Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255), White = RGB(255, 255, 255);

// Appends the low bytes of value, least significant first: Le(out, 0x0102, 2) appends 02 01.
void Le(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The defaults describe a 2 x 2, 24-bit, uncompressed picture with a 40-byte header. Each case
// uses designated initialisers to change only the fields it needs.
struct Layout {
    int infoSize = 40;
    int width = 2;
    int height = 2;
    int bits = 24;
    int planes = 1;
    std::uint32_t compression = 0;
    std::vector<COLORREF> palette{};
    std::vector<std::uint32_t> masks{};
    std::uint32_t coloursUsed = 0;
};

std::string Bmp(const Layout& l, const std::string& pixels)
{
    std::string info;
    Le(info, std::uint32_t(l.infoSize), 4);
    // The 12-byte core header has 16-bit width, height, planes and depth, and no compression or
    // palette-size fields.
    if (l.infoSize == 12) {
        Le(info, std::uint32_t(l.width), 2);
        Le(info, std::uint32_t(l.height), 2);
        Le(info, std::uint32_t(l.planes), 2);
        Le(info, std::uint32_t(l.bits), 2);
    } else {
        Le(info, std::uint32_t(l.width), 4);
        Le(info, std::uint32_t(l.height), 4);
        Le(info, std::uint32_t(l.planes), 2);
        Le(info, std::uint32_t(l.bits), 2);
        Le(info, l.compression, 4);
        // The image-size field is the number of pixel bytes actually given.
        Le(info, std::uint32_t(pixels.size()), 4);
        // Eight zero bytes fill the two resolution fields.
        Le(info, 0, 8);
        Le(info, l.coloursUsed, 4);
        // The important-colours count is written as zero.
        Le(info, 0, 4);
        // A header longer than 40 bytes is padded with zeros up to infoSize unless masks are
        // given, in which case the masks follow directly. A 108-byte header is thus 40 bytes plus
        // 68 zeros.
        if (l.masks.empty() && l.infoSize > 40)
            info.append(size_t(l.infoSize - 40), '\0');
    }
    for (std::uint32_t mask : l.masks)
        Le(info, mask, 4);
    // Palette entries are written blue, green, red, with a fourth reserved byte except in the core
    // header.
    for (COLORREF c : l.palette) {
        info += char(GetBValue(c));
        info += char(GetGValue(c));
        info += char(GetRValue(c));
        if (l.infoSize != 12)
            info += '\0';
    }
    std::string out = "BM";
    // Both the file size and the pixel offset count the 14-byte file header.
    Le(out, std::uint32_t(14 + info.size() + pixels.size()), 4);
    Le(out, 0, 4);
    Le(out, std::uint32_t(14 + info.size()), 4);
    return out + info + pixels;
}

ui::Bitmap Decode(const std::string& file)
{
    return ui::DecodeBmp({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(v);
    return out;
}

TEST(BmpReaderTest, DecodesEveryDepthAndRowOrder)
{
    // In the 24-bit rows each pixel takes 3 BGR bytes, padded to 8 bytes per row; bottom-up data
    // starts with blue, white. In the 4-bit case 0x23 holds index 2 in the high nibble, then 3. In
    // 5-5-5, 0x001F is blue and 0x7C00 is red. In RLE8, 1,2 is one pixel of index 2, 0,0 ends a
    // line and 0,1 ends the picture. The absolute run 0,3 carries indices 0, 1, 9 and a pad byte,
    // so its third pixel falls past the 2-pixel width.
    const std::vector<COLORREF> rgbw = {Red, Green, Blue, White};
    // Every case holds the picture: top row red, green; bottom row blue, white.
    struct {
        const char* name;
        std::string file;
    } const cases[] = {
        {"24 bits, bottom-up", Bmp({}, Bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}))},
        {"24 bits, top-down", Bmp({.height = -2}, Bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}))},
        {"24 bits, core header",
         Bmp({.infoSize = 12}, Bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}))},
        {"24 bits, 108-byte header",
         Bmp({.infoSize = 108}, Bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}))},
        {"24 bits, 124-byte header",
         Bmp({.infoSize = 124}, Bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}))},
        {"8 bits", Bmp({.bits = 8, .palette = rgbw, .coloursUsed = 4}, Bytes({2, 3, 0, 0, 0, 1, 0, 0}))},
        {"4 bits", Bmp({.bits = 4, .palette = rgbw, .coloursUsed = 4}, Bytes({0x23, 0, 0, 0, 0x01, 0, 0, 0}))},
        {"16 bits, 5-5-5", Bmp({.bits = 16}, Bytes({0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03}))},
        {"32 bits", Bmp({.bits = 32}, Bytes({255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0}))},
        {"32 bits, bit fields",
         Bmp({.bits = 32, .compression = 3, .masks = {0xFF00, 0xFF0000, 0xFF000000}},
             Bytes({0, 0, 0, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0, 0, 255, 0}))},
        {"RLE8", Bmp({.bits = 8, .compression = 1, .palette = rgbw, .coloursUsed = 4},
                     Bytes({1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1}))},
        {"RLE8, absolute run", Bmp({.bits = 8, .compression = 1, .palette = rgbw, .coloursUsed = 4},
                                   Bytes({1, 2, 1, 3, 0, 0, 0, 3, 0, 1, 9, 0, 0, 1}))},
        {"RLE4", Bmp({.bits = 4, .compression = 2, .palette = rgbw, .coloursUsed = 4},
                     Bytes({2, 0x23, 0, 0, 2, 0x01, 0, 1}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each decoding must give exactly 2 x 2 with the same four colours, whatever the layout.
        ui::Bitmap bitmap = Decode(c.file);
        ASSERT_EQ(bitmap.Width(), 2);
        ASSERT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(COLORREF(bitmap.Pixel(0, 0)), Red);
        EXPECT_EQ(COLORREF(bitmap.Pixel(1, 0)), Green);
        EXPECT_EQ(COLORREF(bitmap.Pixel(0, 1)), Blue);
        EXPECT_EQ(COLORREF(bitmap.Pixel(1, 1)), White);
    }
}

TEST(BmpReaderTest, RefusesFilesThatDoNotHoldWhatTheirHeadersSay)
{
    // A valid 2 x 2, 24-bit file with 16 zero pixel bytes; several cases below are cut or altered
    // copies of it.
    std::string good = Bmp({}, std::string(16, '\0'));
    struct {
        const char* name;
        std::string file;
    } const cases[] = {
        {"not a BMP", "XX" + good.substr(2)},
        {"pixels cut short", good.substr(0, good.size() - 1)},
        {"palette cut short", Bmp({.bits = 8, .coloursUsed = 256}, "").substr(0, 60)},
        {"no width", Bmp({.width = 0}, "")},
        {"too wide", Bmp({.width = 40000, .height = 1}, std::string(120000, '\0'))},
        {"unknown compression", Bmp({.compression = 4}, std::string(16, '\0'))},
        {"unknown depth", Bmp({.bits = 7}, std::string(16, '\0'))},
        {"RLE run past the data", Bmp({.bits = 8, .compression = 1, .palette = {Red}}, Bytes({0, 200, 1, 2}))},
        {"empty file", ""},
        {"two planes", Bmp({.planes = 2}, std::string(16, '\0'))},
        {"no planes", Bmp({.planes = 0}, std::string(16, '\0'))},
        {"two planes, core header", Bmp({.infoSize = 12, .planes = 2}, std::string(16, '\0'))},
        {"header of 66 bytes", Bmp({.infoSize = 66}, std::string(16, '\0'))},
        {"header of 41 bytes", Bmp({.infoSize = 41}, std::string(16, '\0'))},
        {"RLE8 top-down",
         Bmp({.height = -2, .bits = 8, .compression = 1, .palette = {Red}, .coloursUsed = 1}, Bytes({2, 0, 0, 1}))},
        {"RLE4 top-down",
         Bmp({.height = -2, .bits = 4, .compression = 2, .palette = {Red}, .coloursUsed = 1}, Bytes({2, 0, 0, 1}))},
    };
    // The cases include these: a 256-colour palette promised with none present, an absolute run of
    // 200 with only 2 bytes after it, a row 40000 wide, header sizes of 41 and 66 beside the
    // accepted 108 and 124, and top-down heights combined with RLE.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Decode(c.file), ui::Error);
    }
    // Runs that reach past the picture's edges are cut off, not written.
    ui::Bitmap clipped = Decode(Bmp({.bits = 8, .compression = 1, .palette = {Red, Blue}, .coloursUsed = 2},
                                    Bytes({255, 1, 0, 2, 9, 9, 255, 1, 0, 1})));
    // The run 255,1 fills the bottom row blue. The delta 0,2,9,9 then moves the position outside
    // the picture, and the second run of 255 must not reach the top row, which stays red.
    EXPECT_EQ(COLORREF(clipped.Pixel(1, 1)), Blue);
    EXPECT_EQ(COLORREF(clipped.Pixel(0, 0)), Red);
}

}

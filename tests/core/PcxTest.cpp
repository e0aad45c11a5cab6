/*
 * Checks how core::PcxPicture turns a PCX entry built by PcxEntry into BMP bytes. The entry's
 * length decides whether it is 8-bit indexed with a palette, 24-bit, or of no kind. Rows are
 * written bottom-up and padded to four bytes. Sizes that can't describe the entry raise CoreError.
 * TLOD::SavePCXAsBMP must write the same bytes to a file, or nothing when the entry has no kind.
 */
#include "core/CoreError.h"
#include "core/LOD.h"
#include "core/PcxPicture.h"

#include "fixtures/ByteWriter.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

namespace {

using core::PcxPicture;
using fixtures::ByteWriter;
using fixtures::Bytes;
using fixtures::PcxEntry;

// The headers of a BMP file as the table gives them, written out field by field.
Bytes BmpHeaders(uint32_t fileSize, uint32_t dataOffset, int32_t w, int32_t h, uint16_t bits, uint32_t imageSize,
                 uint32_t ppmX, uint32_t ppmY, uint32_t colours)
{
    // The 14-byte file header and the 40-byte info header follow, little-endian, with one plane,
    // no compression and zero important colours.
    ByteWriter out;
    out.U8('B').U8('M').U32(fileSize).U32(0).U32(dataOffset);
    out.U32(40).I32(w).I32(h).U16(1).U16(bits).U32(0).U32(imageSize).U32(ppmX).U32(ppmY).U32(colours).U32(0);
    return out.Take();
}

Bytes ToBmp(const Bytes& entry)
{
    // The helper builds a temporary picture, so each call converts the entry anew.
    return PcxPicture(entry).Bmp();
}

PcxPicture::Kind KindOf(const Bytes& entry)
{
    return PcxPicture(entry).Format();
}

Bytes Append(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Pcx, Indexed8FiveByTwoIsByteExact)
{
    const Bytes pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Bytes palette = PcxEntry::TestPalette();
    const Bytes entry = PcxEntry::Indexed8(5, 2, pixels, palette);
    const PcxPicture pcx(entry);
    ASSERT_EQ(pcx.Format(), PcxPicture::Kind::Indexed8);

    // 1094 is 54 header bytes, a 1024-byte palette and 16 pixel bytes, because each 5-byte row
    // pads to 8 and there are 2 rows.
    Bytes expected = BmpHeaders(1094, 1078, 5, 2, 8, 16, 800, 600, 0);
    for (int i = 0; i < 256; ++i)
        expected = Append(expected, {uint8_t(i / 2), uint8_t(255 - i), uint8_t(i), 0});
    // The bottom row holds the last five pixel bytes, first to last.
    expected = Append(expected, {6, 7, 8, 9, 10, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0});
    EXPECT_EQ(pcx.Bmp(), expected);
    // After conversion the reader position lies past the 12-byte header, the 10 pixel bytes and
    // the 768 palette bytes.
    EXPECT_EQ(pcx.ReadPosAfter(), 12 + 10 + 768);
}

TEST(Pcx, Indexed8RowsComeFromTheEndOfLongerPixelData)
{
    // 3 spare bytes in front: rows are counted back from the end of the pixel data.
    const Bytes pixels = {90, 91, 92, 1, 2, 3, 4};
    // Only the last 4 bytes form the picture, and the bottom row, 3 and 4, comes first, each row
    // padded to 4 bytes.
    const Bytes bmp = ToBmp(PcxEntry::Indexed8(2, 2, pixels, PcxEntry::TestPalette()));
    ASSERT_EQ(bmp.size(), 1078u + 8);
    EXPECT_EQ(Bytes(bmp.begin() + 1078, bmp.end()), (Bytes{3, 4, 0, 0, 1, 2, 0, 0}));
}

TEST(Pcx, Rgb24FiveWideIsByteExact)
{
    Bytes pixels(15 * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i + 1);
    const Bytes entry = PcxEntry::Rgb24(5, 3, pixels);
    const PcxPicture pcx(entry);
    ASSERT_EQ(pcx.Format(), PcxPicture::Kind::Rgb24);

    // With 5 pixels of 3 bytes, each row has 15 bytes plus 1 pad, and 3 rows give 48. There is no
    // palette, so the data starts at 54, and rows are copied bottom-up with their byte order
    // unchanged.
    Bytes expected = BmpHeaders(16 * 3 + 54, 54, 5, 3, 24, 48, 800, 600, 0);
    for (int r = 2; r >= 0; --r) {
        expected.insert(expected.end(), pixels.begin() + 15 * r, pixels.begin() + 15 * r + 15);
        expected.push_back(0);
    }
    EXPECT_EQ(pcx.Bmp(), expected);
    EXPECT_EQ(pcx.ReadPosAfter(), 12);
}

TEST(Pcx, EntryLengthTellsTheKind)
{
    const Bytes pixels(12, 7);
    Bytes exact = PcxEntry::Rgb24(2, 2, pixels);
    Bytes oneMore = exact;
    oneMore.push_back(0);
    Bytes oneLess = exact;
    oneLess.pop_back();

    // An entry exactly as long as the header plus 3 × w × h bytes is 24-bit, a longer one is
    // indexed, and a shorter one has no kind and converts to nothing.
    EXPECT_EQ(KindOf(exact), PcxPicture::Kind::Rgb24);
    EXPECT_EQ(KindOf(oneMore), PcxPicture::Kind::Indexed8);
    EXPECT_EQ(KindOf(oneLess), PcxPicture::Kind::None);
    EXPECT_TRUE(ToBmp(oneLess).empty());
    EXPECT_EQ(KindOf(Bytes{1, 2, 3}), PcxPicture::Kind::None);
}

TEST(Pcx, PaletteCutShortReadsAsZeros)
{
    const Bytes palette = {10, 20, 30, 40, 50};  // one whole entry and part of the next
    const Bytes bmp = ToBmp(PcxEntry::Indexed8(1, 1, {0}, palette));
    // Missing palette bytes read as zero: the partial triple 40,50 acts as 40,50,0 and is written
    // as 0,50,40,0, and every later entry is all zeros.
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 62), (Bytes{30, 20, 10, 0, 0, 50, 40, 0}));
    EXPECT_EQ(Bytes(bmp.begin() + 62, bmp.begin() + 1078), Bytes(1016, 0));
}

TEST(Pcx, EmptyPictureHasHeadersOnly)
{
    // A zero width gives headers only: 1078 bytes with a palette and 54 without, however large the
    // height.
    EXPECT_EQ(ToBmp(PcxEntry::Indexed8(0, 5, {1}, {0})).size(), 1078u);
    EXPECT_EQ(ToBmp(PcxEntry::Rgb24(0, 1000000, {})).size(), 54u);
}

TEST(Pcx, SizesThatCannotDescribeTheEntryRaise)
{
    const struct {
        const char* what;
        Bytes entry;
    } cases[] = {
        {"8-bit pixel data shorter than w x h", PcxEntry::Indexed8(5, 3, Bytes(14), Bytes(1))},
        {"24-bit pixel data shorter than 3 x w x h", PcxEntry::Rgb24(5, 3, Bytes(44))},
        {"negative width", PcxEntry::Indexed8(-1, 1, Bytes(4), Bytes(1))},
        {"negative height", PcxEntry::Rgb24(1, -1, Bytes(3))},
        {"huge width and height", PcxEntry::Indexed8(0x7FFFFFFF, 0x7FFFFFFF, Bytes(4), Bytes(1))},
        {"huge 24-bit", PcxEntry::Rgb24(0x7FFFFFFF, 0x7FFFFFFF, Bytes(3))},
    };
    for (const auto& c : cases)
        EXPECT_THROW(ToBmp(c.entry), core::CoreError) << c.what;

    // Writing -50 into the first header field must also raise CoreError.
    Bytes negativeSize = PcxEntry::Indexed8(1, 1, {}, Bytes(100));
    ByteWriter::PutU32(negativeSize, 0, uint32_t(-50));
    EXPECT_THROW(ToBmp(negativeSize), core::CoreError);
}

TEST(Pcx, SavedThroughTheReaderOrNotAtAll)
{
    fixtures::TempDir dir;
    const Bytes good = PcxEntry::Indexed8(5, 2, Bytes(10, 3), PcxEntry::TestPalette());
    Bytes tooShort = PcxEntry::Rgb24(2, 2, Bytes(12));
    tooShort.pop_back();
    core::TLOD reader;
    reader.FileName = dir.Write("p.lod", fixtures::LodBuilder().Add("GOOD.PCX", good).Add("SHORT.PCX", tooShort).Build());
    ASSERT_TRUE(reader.OpenLOD());

    ASSERT_TRUE(reader.ExtractSomeFile(0, 0, ""));
    const std::string out = dir.Write("out.bmp", Bytes(5000, 1));
    // The saved file replaces the 5000-byte one with the same 1094 bytes that PCXAsBMP returns,
    // and an unreachable folder throws FileError.
    reader.SavePCXAsBMP(out);
    EXPECT_EQ(fixtures::TempDir::Read(out), *reader.PCXAsBMP());
    EXPECT_EQ(fixtures::TempDir::Read(out).size(), 1094u);
    EXPECT_THROW(reader.SavePCXAsBMP(dir.Path("no/such/folder/x.bmp")), core::FileError);

    ASSERT_TRUE(reader.ExtractSomeFile(1, 0, ""));
    const std::string none = dir.Path("none.bmp");
    // An entry with no kind writes no file and leaves ReadPos just past the 12-byte header.
    reader.SavePCXAsBMP(none);
    EXPECT_FALSE(fixtures::TempDir::Exists(none));
    EXPECT_EQ(reader.ReadPos, 12);
}

}

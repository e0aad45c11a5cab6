/*
 * Tests the conversion of a frame of a DEF sprite into an 8-bit BMP, and its saving through the
 * LOD reader. Each test builds a sprite with the fixture builders (canvas size, palette, groups of
 * frames), decodes it with DefSprite and DefFrame, and compares either the whole BMP or just its
 * canvas. The cases cover the run codes of formats 1 to 3, the raw fill of format 0, frame
 * numbering across groups, index checks that raise an AssertionFailure carrying its line, and
 * malformed input that must throw CoreError.
 */
#include "core/CoreError.h"
#include "core/DefFrame.h"
#include "core/DefSprite.h"
#include "core/LOD.h"

#include "fixtures/ByteWriter.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

namespace {

using fixtures::ByteWriter;
using fixtures::Bytes;
using fixtures::DefBuilder;
using fixtures::DefEncoder;
using fixtures::DefFrameSpec;
using fixtures::PixelBlock;

Bytes Convert(const Bytes& entry, uint32_t frame)
{
    // Frame numbers start at 1 and run across groups; 0 or a number past the last frame throws
    // CoreError.
    const core::DefSprite sprite(entry);
    return core::DefFrame(sprite, frame).Bmp();
}

size_t FrameCount(const Bytes& entry)
{
    return core::DefSprite(entry).FrameCount();
}

// The canvas of a converted frame, top row first, without the rows' padding.
Bytes Canvas(const Bytes& bmp, int32_t w, int32_t h)
{
    // BMP rows are padded to a multiple of 4 and stored bottom row first after 1,078 bytes (14 +
    // 40 of headers, 256 x 4 of palette); a 3-wide row takes 4 bytes.
    const int32_t stride = (w + 3) / 4 * 4;
    Bytes pixels;
    for (int32_t y = 0; y < h; ++y) {
        const auto row = bmp.begin() + 1078 + (h - 1 - y) * stride;
        pixels.insert(pixels.end(), row, row + w);
    }
    return pixels;
}

// A u16 offset table of two rows, both starting right after it, then the codes.
Bytes SegmentData(const Bytes& codes)
{
    ByteWriter out;
    // Each offset is 4 because the two-entry table itself takes 4 bytes.
    return out.U16(4).U16(4).Raw(codes).Take();
}

Bytes RowData(const Bytes& codes)
{
    ByteWriter out;
    // One u32 offset of 4, the table's own size.
    return out.U32(4).Raw(codes).Take();
}

// Frame data for one row of codes. A format-3 block narrower than 32 has an empty offset table, so
// its rows start right at the data.
Bytes FrameData(int32_t format, int32_t width, const Bytes& codes)
{
    // Format 1 takes u32 row offsets; format 2 and wide format 3 take u16 ones.
    return format == 1 ? RowData(codes) : format == 2 || width >= 32 ? SegmentData(codes) : codes;
}

TEST(Def, RunCodesDrawTheirPixels)
{
    // In format 1 a pair is a colour and count - 1, and 0xFF starts count - 1 + 1 literal bytes:
    // {5, 2, 0xFF, 0, 0xEE} draws three 5s and one 0xEE. Formats 2 and 3 pack a byte as three bits
    // of index over five of count - 1, index 7 meaning literal bytes: 0x25 is six pixels, 0xE2
    // three literals, 0x1F thirty-two zeros. Format 3 draws the index itself; in format 2 index 0
    // draws 0 and the other non-literal indices shown draw 2.
    const struct {
        int32_t format;
        Bytes codes;
        Bytes row;
    } cases[] = {
        {1, {0xFF, 2, 7, 8, 9}, {7, 8, 9}},
        {1, {5, 0}, {5}},
        {1, {5, 2, 0xFF, 0, 0xEE}, {5, 5, 5, 0xEE}},
        {3, {0x25}, Bytes(6, 1)},
        {3, {0xE2, 11, 12, 13}, {11, 12, 13}},
        {3, {0x1F, 0xC1}, [] { Bytes r(32, 0); r.insert(r.end(), {6, 6}); return r; }()},
        {2, {0x25}, Bytes(6, 2)},
        {2, {0xC0}, {2}},
        {2, {0x80, 0x02, 0xE1, 40, 41}, {2, 0, 0, 0, 40, 41}},
    };
    for (const auto& c : cases) {
        const int32_t fw = int32_t(c.row.size());
        DefFrameSpec frame{c.format, fw, 1, 0, 0, FrameData(c.format, fw, c.codes)};
        // The 40 x 2 canvas is wider than every row here, so only the first row is drawn and the
        // rest of the 80 bytes stays 0.
        const Bytes canvas = Canvas(Convert(DefBuilder(0, 40, 2).Group({frame}).Build(), 1), 40, 2);
        Bytes expected(80, 0);
        std::copy(c.row.begin(), c.row.end(), expected.begin());
        EXPECT_EQ(canvas, expected) << "format " << c.format << ", first code " << int(c.codes[0]);
    }
}

TEST(Def, RunPastTheRowEndSpillsOverAndEndsTheRow)
{
    // Block of 2 x 2 at (1, 0) on an 8-wide canvas: row 0 is one run of 5, row 1 one pixel.
    DefFrameSpec frame{1, 2, 2, 1, 0, RowData({9, 4, 7, 1})};
    const Bytes canvas = Canvas(Convert(DefBuilder(0, 8, 2).Group({frame}).Build(), 1), 8, 2);
    // The run of 5 starts at x = 1 and passes the block's width of 2 with all five pixels drawn; 7
    // then lands at x = 1 and 2 of row 1.
    EXPECT_EQ(canvas, (Bytes{0, 9, 9, 9, 9, 9, 0, 0, 0, 7, 7, 0, 0, 0, 0, 0}));
}

TEST(Def, FlatTypePlacesFormat1AtTheOriginFullWidthThreeRowsShort)
{
    // The row offset 12 is taken 8 bytes early, so the codes begin at data offset 4.
    ByteWriter data;
    data.U32(12).Raw(Bytes{3, 2, 4, 2, 5, 2, 6, 2});
    DefFrameSpec frame{1, 1, 1, 2, 2, data.Take()};
    // Type 153 ignores the frame's 1 x 1 size and its (2, 2) place: each row takes the canvas
    // width of 3, and with a height of 5 only 5 - 3 = 2 rows are drawn, so the pairs for 5 and 6
    // are never reached.
    const Bytes canvas = Canvas(Convert(DefBuilder(153, 3, 5).Group({frame}).Build(), 1), 3, 5);
    Bytes expected(15, 0);
    std::fill(expected.begin(), expected.begin() + 3, 3);
    std::fill(expected.begin() + 3, expected.begin() + 6, 4);
    EXPECT_EQ(canvas, expected);
}

TEST(Def, EveryFormatRoundTripsAcrossGroups)
{
    auto block = [](int32_t w, int32_t h, int salt) {
        PixelBlock b{w, h, Bytes(size_t(w) * size_t(h))};
        for (size_t i = 0; i < b.Pixels.size(); ++i) {
            const size_t v = (i * 37 + size_t(salt)) % 23;
            // Each block mixes runs of 0, 2 and 0xFF with scattered other values, so the encoders
            // meet both runs and literal stretches.
            b.Pixels[i] = uint8_t(v < 8 ? 0 : v < 12 ? 2 : v < 14 ? 0xFF : v * 11);
        }
        return b;
    };
    const int32_t W = 70, H = 20;
    const PixelBlock b1 = block(20, 5, 1), b2 = block(30, 7, 2), b3 = block(64, 4, 3);
    Bytes whole(1024);
    for (size_t i = 0; i < whole.size(); ++i)
        whole[i] = uint8_t(i);
    DefBuilder def(0, W, H);
    // The 5 given with the second group is the count of junk bytes the frame search must skip; the
    // 70 x 20 canvas of 1,400 bytes is larger than format 0's 1,024.
    def.Group({{1, b1.Width, b1.Height, 3, 2, DefEncoder::Format1(b1)}, {0, 0, 0, 0, 0, whole}})
        .Group({{2, b2.Width, b2.Height, 40, 1, DefEncoder::Format2(b2)}}, 5)
        .Group({{3, b3.Width, b3.Height, 6, 5, DefEncoder::Format3(b3)}, {7, 0, 0, 0, 0, {}}});
    const Bytes entry = def.Build();

    const struct {
        uint32_t frame;
        const PixelBlock* block;
        int32_t left, top;
    } frames[] = {{1, &b1, 3, 2}, {3, &b2, 40, 1}, {4, &b3, 6, 5}};
    for (const auto& f : frames) {
        Bytes expected(size_t(W) * H, 0);
        for (int32_t y = 0; y < f.block->Height; ++y)
            for (int32_t x = 0; x < f.block->Width; ++x)
                expected[size_t((f.top + y) * W + f.left + x)] = f.block->At(x, y);
        EXPECT_EQ(Canvas(Convert(entry, f.frame), W, H), expected) << "frame " << f.frame;
    }
    // Format 0 fills the canvas from its 1,024 bytes; pixels past them stay 0.
    const Bytes canvas = Canvas(Convert(entry, 2), W, H);
    EXPECT_TRUE(std::equal(canvas.begin(), canvas.begin() + 1024, whole.begin()));
    EXPECT_EQ(Bytes(canvas.begin() + 1024, canvas.end()), Bytes(size_t(W) * H - 1024, 0));
    // A format other than 0 to 3 draws nothing at all.
    EXPECT_TRUE(Convert(entry, 5).empty());
    EXPECT_THROW(Convert(entry, 6), core::CoreError);
    EXPECT_THROW(Convert(entry, 0), core::CoreError);
}

TEST(Def, FrameNumbersRunOnAcrossGroups)
{
    auto flat = [](uint8_t value) { return DefFrameSpec{0, 0, 0, 0, 0, Bytes(1024, value)}; };
    const Bytes entry =
        DefBuilder(0, 32, 32).Group({flat(1), flat(2), flat(3)}).Group({flat(4), flat(5), flat(6)}).Build();
    for (uint32_t frame = 1; frame <= 6; ++frame)
        EXPECT_EQ(Canvas(Convert(entry, frame), 32, 32), Bytes(1024, uint8_t(frame)));
    EXPECT_EQ(FrameCount(entry), 6u);
}

TEST(Def, FormatZeroBmpIsByteExact)
{
    Bytes palette(768);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = uint8_t(i * 3);
    const Bytes entry = DefBuilder(0, 3, 2).Palette(palette).Group({{0, 9, 9, 9, 9, {1, 2, 3, 4, 5, 6}}}).Build();

    ByteWriter expected;
    // File size is 1,078 + 4 x 2: two rows of 3 pixels, each padded to 4. The info header then
    // gives 3 x 2, one plane, 8 bits, no compression, the resolution and 256 colours.
    expected.U8('B').U8('M').U32(4 * 2 + 1078).U32(0).U32(1078);
    expected.U32(40).I32(3).I32(2).U16(1).U16(8).U32(0).U32(0).U32(65536).U32(65536).U32(256).U32(0);
    for (size_t i = 0; i < 256; ++i)
        expected.U8(palette[3 * i + 2]).U8(palette[3 * i + 1]).U8(palette[3 * i]).U8(0);
    // Bottom row first: {4, 5, 6} then {1, 2, 3}, each with one pad byte.
    expected.Raw(Bytes{4, 5, 6, 0, 1, 2, 3, 0});
    EXPECT_EQ(Convert(entry, 1), expected.Take());
}

TEST(Def, GroupCountUsesItsLowByteOnly)
{
    DefFrameSpec frame{0, 0, 0, 0, 0, Bytes(1024, 5)};
    // 256 has a low byte of 0, so no group is read and the count is 0; 257 gives 1.
    EXPECT_EQ(FrameCount(DefBuilder(0, 32, 32).Group({frame}).GroupCount(256).Build()), 0u);
    EXPECT_EQ(FrameCount(DefBuilder(0, 32, 32).Group({frame}).GroupCount(257).Build()), 1u);
}

TEST(Def, FrameOffsetSearchSkipsBytesThatNameNoFrame)
{
    DefFrameSpec frame{0, 0, 0, 0, 0, Bytes(1024, 8)};
    for (size_t junk : {0, 1, 3, 255})
        EXPECT_EQ(Canvas(Convert(DefBuilder(0, 32, 32).Group({frame}, junk).Build(), 1), 32, 32), Bytes(1024, 8));
    // A run of 256 junk bytes is not skipped, and counting the frames already throws.
    EXPECT_THROW(FrameCount(DefBuilder(0, 32, 32).Group({frame}, 256).Build()), core::CoreError);
}

// Each run kind tests its index against the canvas (W x H + 200 bytes) before writing.
TEST(Def, RunsOutsideTheCanvasRaiseTheirAssertion)
{
    const struct {
        int32_t format;
        Bytes codes;
        int32_t left;
        int line;  // 0: no assertion of its own, a plain failure instead
    } cases[] = {
        {1, {5, 0}, 4 * 2 + 200, 818},
        {1, {5, 0}, -1, 819},
        {1, {0xFF, 0, 1}, 4 * 2 + 200, 828},
        {1, {0xFF, 0, 1}, -1, 829},
        {2, {0x00}, 4 * 2 + 200, 1056},
        {2, {0x00}, -1, 1057},
        {2, {0xE0, 1}, 4 * 2 + 200, 1066},
        {2, {0xE0, 1}, -1, 1067},
        {3, {0x00}, 4 * 2 + 200, 938},
        {3, {0x00}, -1, 939},
        {3, {0xE0, 1}, 4 * 2 + 200, 948},
        {3, {0xE0, 1}, -1, 949},
        {2, {0x20}, -1, 0},
        {3, {0x40}, 4 * 2 + 200, 0},
    };
    // The canvas is 4 x 2, so the buffer holds 8 + 200 bytes: a left of 208 is one past its end
    // and -1 one before it. A caught AssertionFailure must carry the case's line in both its field
    // and its message; the two cases marked 0 must throw a plain CoreError instead.
    for (const auto& c : cases) {
        DefFrameSpec frame{c.format, 1, 1, c.left, 0, FrameData(c.format, 1, c.codes)};
        const Bytes entry = DefBuilder(0, 4, 2).Group({frame}).Build();
        try {
            Convert(entry, 1);
            ADD_FAILURE() << "no failure for line " << c.line;
        } catch (const core::AssertionFailure& e) {
            EXPECT_EQ(e.Line, c.line);
            EXPECT_EQ(std::string(e.what()), "Assertion failure (LOD, line " + std::to_string(c.line) + ")");
        } catch (const core::CoreError&) {
            EXPECT_EQ(c.line, 0) << "format " << c.format;
        }
    }
    // The last spare byte is still inside the canvas.
    DefFrameSpec edge{1, 1, 1, 4 * 2 + 199, 0, RowData({5, 0})};
    EXPECT_NO_THROW(Convert(DefBuilder(0, 4, 2).Group({edge}).Build(), 1));
}

TEST(Def, HostileSpritesFailCleanly)
{
    DefFrameSpec frame{0, 0, 0, 0, 0, Bytes(1024, 0)};
    Bytes farFrame = DefBuilder(0, 32, 32).Group({frame}).Build();
    // Sets a u32 in the header to an offset 31 bytes short of the end, too close for a whole frame
    // header.
    ByteWriter::PutU32(farFrame, 784 + 16 + 13, uint32_t(farFrame.size() - 31));
    Bytes manyFrames = DefBuilder(0, 32, 32).Group({frame}).Build();
    // Sets a u32 to 0x10000000 so the group claims far more than the entry holds.
    ByteWriter::PutU32(manyFrames, 784 + 4, 0x10000000);

    const struct {
        const char* what;
        Bytes entry;
    } cases[] = {
        {"negative width", DefBuilder(0, -1, 4).Group({frame}).Build()},
        {"negative height", DefBuilder(0, 4, -4).Group({frame}).Build()},
        {"canvas too large", DefBuilder(0, 0x7FFFFFFF, 0x7FFFFFFF).Group({frame}).Build()},
        {"frame header past the end", farFrame},
        {"group past the end", manyFrames},
        {"no groups", DefBuilder(0, 32, 32).Build()},
        {"codes run past the end", DefBuilder(0, 16, 2).Group({{1, 10, 1, 0, 0, RowData({5, 0})}}).Build()},
        {"literal past the end", DefBuilder(0, 16, 2).Group({{3, 3, 1, 0, 0, {0xE2, 1}}}).Build()},
        {"truncated header", Bytes(100, 1)},
    };
    // Each case must fail with CoreError, from impossible sizes to codes or literals that read
    // past the data.
    for (const auto& c : cases)
        EXPECT_THROW(Convert(c.entry, 1), core::CoreError) << c.what;
}

TEST(Def, EndlessRowsStopAtAWriteBudget)
{
    // A zero-wide canvas takes every row at the same place, so no index test ever fails.
    DefFrameSpec frame{2, 1, 0x7FFFFFFF, 0, 0, SegmentData({0x00})};
    // 0x7FFFFFFF rows exceed the write budget and throw.
    EXPECT_THROW(Convert(DefBuilder(0, 0, 5).Group({frame}).Build(), 1), core::CoreError);
    DefFrameSpec few{2, 1, 100, 0, 0, SegmentData({0x00})};
    // 100 rows stay under the budget, and the zero-pixel canvas leaves just the 1,078 header
    // bytes.
    EXPECT_EQ(Convert(DefBuilder(0, 0, 5).Group({few}).Build(), 1).size(), 1078u);
}

TEST(Def, SavedThroughTheReaderWithEmptyFilesForFailures)
{
    fixtures::TempDir dir;
    // Frame 1 is format 0, frame 2 the unknown format 4, and frame 3 a run at left -1 that trips
    // an index check.
    const Bytes entry = DefBuilder(0, 4, 2)
                            .Group({{0, 0, 0, 0, 0, Bytes(8, 3)},
                                    {4, 1, 1, 0, 0, RowData({5, 0})},
                                    {1, 1, 1, -1, 0, RowData({5, 0})}})
                            .Build();
    core::TLOD reader;
    reader.FileName = dir.Write("d.lod", fixtures::LodBuilder().Add("A.DEF", entry, true).Build());
    ASSERT_TRUE(reader.OpenLOD());
    // Extracts the first entry, so the DEF calls below use it.
    ASSERT_TRUE(reader.ExtractSomeFile(0, 0, ""));

    const std::string good = dir.Path("good.bmp"), unknown = dir.Path("unknown.bmp"), failed = dir.Path("failed.bmp");
    reader.SaveDEFFrameAsBMP(1, good);
    // The saved file holds the same bytes that DEFFrameAsBMP returns.
    EXPECT_EQ(fixtures::TempDir::Read(good), reader.DEFFrameAsBMP(1));
    reader.SaveDEFFrameAsBMP(2, unknown);
    EXPECT_TRUE(fixtures::TempDir::Exists(unknown));
    // An unknown format still creates the file, left empty.
    EXPECT_TRUE(fixtures::TempDir::Read(unknown).empty());
    dir.Write("failed.bmp", Bytes(10, 1));
    // The assertion escapes, and the file that held 10 bytes is left empty.
    EXPECT_THROW(reader.SaveDEFFrameAsBMP(3, failed), core::AssertionFailure);
    EXPECT_TRUE(fixtures::TempDir::Read(failed).empty());
    // ReadPos is back at 0 after the failure.
    EXPECT_EQ(reader.ReadPos, 0);

    const std::string missing = dir.Path("missing.bmp");
    // There is no frame 4: CoreError, and no file is made.
    EXPECT_THROW(reader.SaveDEFFrameAsBMP(4, missing), core::CoreError);
    EXPECT_FALSE(fixtures::TempDir::Exists(missing));
    // A path whose folder is missing raises FileError.
    EXPECT_THROW(reader.SaveDEFFrameAsBMP(1, dir.Path("no/such/folder/x.bmp")), core::FileError);
}

}

#include "core/DefFrame.h"

#include "core/BmpWriter.h"
#include "core/CoreError.h"
#include "core/DefCanvas.h"
#include "core/DefSprite.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace core {

namespace {

constexpr int64_t FrameHeaderSize = 32;
constexpr int64_t Format0Size = 1024;

// The index tests of the runs that carry one, by format.
constexpr IndexTest Format1Value{818, 819};
constexpr IndexTest Format1Literal{828, 829};
constexpr IndexTest Format2Zero{1056, 1057};
constexpr IndexTest Format2Literal{1066, 1067};
constexpr IndexTest Format3Zero{938, 939};
constexpr IndexTest Format3Literal{948, 949};
constexpr IndexTest Untested{};

// A byte of pixel codes. The offset tables may be read past the entry's end (only their first
// entries count), but codes never are: a frame whose codes run out is damaged.
uint8_t Code(const ByteReader& in, int64_t pos)
{
    if (pos < 0 || pos >= in.Size())
        throw CoreError("DEF frame data runs past the end of the entry.");
    return in.U8(pos);
}

}

DefFrame::DefFrame(const DefSprite& sprite, uint32_t frame) : Sprite(sprite)
{
    const int64_t at = sprite.FrameOffset(frame);
    const ByteReader& in = sprite.Bytes();
    if (!in.Holds(at, FrameHeaderSize))
        throw CoreError("DEF frame " + std::to_string(frame) + " lies outside the entry.");
    DataStart = at + FrameHeaderSize;
    FrameFormat = in.I32(at + 4);
    Placement = {in.I32(at + 24), in.I32(at + 28), in.I32(at + 16), in.I32(at + 20)};
}

std::vector<uint8_t> DefFrame::Bmp() const
{
    if (FrameFormat < 0 || FrameFormat > 3)
        return {};
    const int32_t w = Sprite.Width();
    const int32_t h = Sprite.Height();
    BmpWriter bmp({.Width = w, .Height = h, .BitsPerPixel = 8, .RowBytes = w, .ImageSizeField = false,
                   .PixelsPerMetreX = 65536, .PixelsPerMetreY = 65536, .ColoursUsed = 256});
    bmp.Palette(Sprite.Bytes(), DefSprite::PalettePos);
    if (FrameFormat == 0) {
        DrawFormat0(bmp);
        return bmp.Take();
    }
    DefCanvas canvas(w, h);
    if (FrameFormat == 1)
        DrawFormat1(canvas);
    else
        DrawSegments(canvas);
    if (w > 0) {
        for (int64_t y = 0; y < h; ++y)
            std::memcpy(bmp.Row(h - 1 - y), canvas.Row(y), size_t(w));
    }
    return bmp.Take();
}

// 1,024 bytes of the canvas's pixels, W per row; pixels beyond them stay 0.
void DefFrame::DrawFormat0(BmpWriter& bmp) const
{
    uint8_t pixels[Format0Size];
    Sprite.Bytes().Copy(DataStart, pixels, sizeof pixels);
    const int64_t w = Sprite.Width();
    const int64_t h = Sprite.Height();
    if (w <= 0)
        return;
    for (int64_t y = 0; y < h && y * w < Format0Size; ++y) {
        const int64_t count = std::min(w, Format0Size - y * w);
        std::memcpy(bmp.Row(h - 1 - y), pixels + y * w, size_t(count));
    }
}

// Pairs of (code, length): code 0xFF takes length + 1 literal bytes, any other code stands for
// length + 1 pixels of that index. Rows follow one another from the first row offset.
void DefFrame::DrawFormat1(DefCanvas& canvas) const
{
    const ByteReader& in = Sprite.Bytes();
    const int64_t w = Sprite.Width();
    const bool flat = Sprite.Type() == DefSprite::FlatType;
    const Block block = flat ? Block{0, 0, w, int64_t(Sprite.Height()) - 3} : Placement;
    // Only the first entry of the row table counts; an empty table reads as 0.
    int64_t pos = DataStart + (w > 0 ? in.U32(DataStart) : 0) - (flat ? 8 : 0);
    if (block.Width <= 0)
        return;
    for (int64_t r = 0; r < block.Height; ++r) {
        const int64_t rowStart = (block.Top + r) * w + block.Left;
        for (int64_t c = 0; c < block.Width;) {
            const uint8_t code = Code(in, pos);
            const int count = Code(in, pos + 1) + 1;
            pos += 2;
            for (int i = 0; i < count; ++i, ++c) {
                if (code == 0xFF) {
                    // The index is tested before the literal byte is read.
                    canvas.Test(rowStart + c, Format1Literal);
                    canvas.Set(rowStart + c, Code(in, pos++));
                } else {
                    canvas.Put(rowStart + c, code, Format1Value);
                }
            }
        }
    }
}

// Formats 2 and 3: one byte a run, value = byte >> 5 and count = (byte & 31) + 1. Value 0 is a run
// of index 0 and 7 a run of literal bytes; 1 to 6 give index 2 in format 2 and the value itself in
// format 3. Format 2 has one row offset a row, format 3 one per 32 columns.
void DefFrame::DrawSegments(DefCanvas& canvas) const
{
    const ByteReader& in = Sprite.Bytes();
    const bool format3 = FrameFormat == 3;
    const int64_t w = Sprite.Width();
    const Block& block = Placement;
    if (block.Width <= 0)
        return;
    const int64_t perRow = format3 ? block.Width / 32 : 1;
    const int64_t tableEntries = perRow * Sprite.Height();
    const IndexTest zeroTest = format3 ? Format3Zero : Format2Zero;
    const IndexTest literalTest = format3 ? Format3Literal : Format2Literal;
    for (int64_t r = 0; r < block.Height; ++r) {
        // Entries beyond the table read as 0, as in a table never filled.
        const int64_t entry = r * perRow;
        int64_t pos = DataStart + (entry < tableEntries ? in.U16(DataStart + 2 * entry) : 0);
        const int64_t rowStart = (block.Top + r) * w + block.Left;
        for (int64_t c = 0; c < block.Width;) {
            const uint8_t code = Code(in, pos++);
            const int value = code >> 5;
            const int count = (code & 31) + 1;
            for (int i = 0; i < count; ++i, ++c) {
                if (value == 0) {
                    canvas.Put(rowStart + c, 0, zeroTest);
                } else if (value == 7) {
                    canvas.Test(rowStart + c, literalTest);
                    canvas.Set(rowStart + c, Code(in, pos++));
                } else {
                    canvas.Put(rowStart + c, uint8_t(format3 ? value : 2), Untested);
                }
            }
        }
    }
}

}

/*
 * Parses a DEF entry into its canvas size, type and one flat list of frame-header offsets. The
 * constructor reads the type, width and height at bytes 0, 4 and 8 and the group count from byte
 * 12. It refuses a negative or oversized canvas before any group is read. It then walks the groups
 * from offset 784, with each ReadGroup returning where the next one begins. FrameOffset maps
 * 1-based frame numbers onto that list.
 */
#include "core/DefSprite.h"

#include "core/BmpWriter.h"
#include "core/CoreError.h"

#include <string>

namespace core {

namespace {

constexpr int64_t GroupHeaderSize = 16;
constexpr int64_t FrameNameSize = 13;
// The offset table is searched at each byte step from 0 to 255 past the frame names.
constexpr int SearchPositions = 256;

}

DefSprite::DefSprite(std::span<const uint8_t> entry)
    : Entry(entry), SpriteType(Entry.I32(0)), CanvasWidth(Entry.I32(4)), CanvasHeight(Entry.I32(8))
{
    if (CanvasWidth < 0 || CanvasHeight < 0)
        throw CoreError("DEF canvas has a negative size.");
    // The limit is tested on the BMP row size from BmpWriter::Stride times the height.
    if (BmpWriter::Stride(CanvasWidth) * CanvasHeight > MaxCanvasBytes)
        throw CoreError("DEF canvas is too large.");
    const int groups = Entry.U8(12);
    int64_t pos = HeaderSize;
    for (int group = 0; group < groups; ++group)
        pos = ReadGroup(pos, group);
}

uint32_t DefSprite::FrameOffset(uint32_t frame) const
{
    // Frame 0 and any number past the last group's frames both raise.
    if (frame < 1 || frame > FrameOffsets.size())
        throw CoreError("DEF has no frame " + std::to_string(frame) + ".");
    return FrameOffsets[frame - 1];
}

// Returns the position of the next group's header.
int64_t DefSprite::ReadGroup(int64_t pos, int group)
{
    // A group header is 16 bytes with the frame count at byte 4; a count of zero or below skips
    // the group and adds no offsets.
    const int32_t frames = Entry.I32(pos + 4);
    pos += GroupHeaderSize;
    if (frames <= 0)
        return pos;
    if (!Entry.Holds(pos, FrameNameSize * frames))
        throw CoreError("DEF group " + std::to_string(group) + " runs past the end of the entry.");
    // The names take 13 bytes each, so with 3 frames the search starts 39 bytes past the group
    // header.
    pos = FindFrameOffsets(pos + FrameNameSize * frames, group);
    if (!Entry.Holds(pos, 4 * int64_t(frames)))
        throw CoreError("DEF group " + std::to_string(group) + " runs past the end of the entry.");
    // The offsets are appended across groups in file order, so frame numbers continue from the
    // previous group.
    for (int32_t i = 0; i < frames; ++i, pos += 4)
        FrameOffsets.push_back(Entry.U32(pos));
    return pos;
}

// The offsets are taken to begin where the first one names a frame header with a known format;
// well-formed sprites have them right after the names.
int64_t DefSprite::FindFrameOffsets(int64_t pos, int group) const
{
    for (int k = 0; k < SearchPositions; ++k) {
        // The read steps one byte at a time, so the table may start unaligned. Any format value of
        // 3 or below is accepted, negative ones included.
        const uint32_t offset = Entry.U32(pos + k);
        if (offset < uint64_t(Entry.Size()) && Entry.I32(int64_t(offset) + 4) <= 3)
            return pos + k;
    }
    throw CoreError("DEF group " + std::to_string(group) + " has no frame offsets.");
}

}

#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/ByteReader.h"

namespace core {

// A DEF sprite of the host game's archives: a 784-byte header (type, canvas width and height, group
// count, palette), then group blocks of frame names and frame offsets.
class DefSprite {
public:
    static constexpr int64_t HeaderSize = 784;
    static constexpr int64_t PalettePos = 16;
    static constexpr int32_t FlatType = 153;
    // Larger canvases are refused rather than allocated.
    static constexpr int64_t MaxCanvasBytes = int64_t(1) << 24;

    // Reads the header and every group's frame offsets; raises CoreError for a sprite whose canvas
    // or group blocks do not fit.
    explicit DefSprite(std::span<const uint8_t> entry);
    // The sprite reads the entry where it lies: it must outlive the sprite.
    explicit DefSprite(std::vector<uint8_t>&&) = delete;

    const ByteReader& Bytes() const { return Entry; }
    int32_t Type() const { return SpriteType; }
    int32_t Width() const { return CanvasWidth; }
    int32_t Height() const { return CanvasHeight; }
    // Frames over all groups in file order.
    size_t FrameCount() const { return FrameOffsets.size(); }
    // Offset of the header of frame number frame (1-based); raises CoreError outside the frames.
    uint32_t FrameOffset(uint32_t frame) const;

private:
    int64_t ReadGroup(int64_t pos, int group);
    int64_t FindFrameOffsets(int64_t pos, int group) const;

    ByteReader Entry;
    int32_t SpriteType = 0;
    int32_t CanvasWidth = 0;
    int32_t CanvasHeight = 0;
    std::vector<uint32_t> FrameOffsets;
};

}

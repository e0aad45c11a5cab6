#pragma once
#include <cstdint>
#include <vector>

namespace core {

class BmpWriter;
class DefCanvas;
class DefSprite;

// One frame of a DEF sprite, drawn on a canvas of the sprite's full size.
class DefFrame {
public:
    // Reads the frame's 32-byte header; raises CoreError for a frame number the sprite lacks or a
    // header outside the entry.
    DefFrame(const DefSprite& sprite, uint32_t frame);

    int32_t Format() const { return FrameFormat; }
    // The 8-bit BMP file with the sprite's palette; empty for a format other than 0 to 3. Raises
    // AssertionFailure (or CoreError) when a run draws outside the canvas.
    std::vector<uint8_t> Bmp() const;

private:
    struct Block {
        int64_t Left, Top, Width, Height;
    };

    void DrawFormat0(BmpWriter& bmp) const;
    void DrawFormat1(DefCanvas& canvas) const;
    void DrawSegments(DefCanvas& canvas) const;

    const DefSprite& Sprite;
    int64_t DataStart = 0;
    int32_t FrameFormat = 0;
    Block Placement{};
};

}

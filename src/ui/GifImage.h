#pragma once
#include <memory>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Graphic.h"

namespace ui {

// A decoded GIF: its frames as whole pictures, ready to show one after the other. A GIF keeps its
// own transparency: pixels of its transparent colour are never painted.
class GifImage : public Graphic {
public:
    struct Frame {
        // Premultiplied 32-bit pixels whose alpha is 0 (transparent) or 255.
        std::shared_ptr<const Bitmap> pixels;
        unsigned delay;  // milliseconds this frame stays
    };

    GifImage(int width, int height, std::vector<Frame> frames, bool transparent);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int FrameCount() const { return int(frames_.size()); }
    int CurrentFrame() const { return current_; }
    bool Animated() const { return frames_.size() > 1; }
    unsigned FrameDelay() const { return frames_[current_].delay; }
    // Steps to the next frame, after the last back to the first.
    void NextFrame();

    bool Transparent() const override { return transparent_; }
    void SetTransparent(bool) override {}

    void Draw(HDC dc, const Rect& dest) const override;
    std::unique_ptr<Graphic> Clone() const override { return std::make_unique<GifImage>(*this); }

private:
    int width_;
    int height_;
    std::vector<Frame> frames_;
    bool transparent_;
    int current_ = 0;
};

}

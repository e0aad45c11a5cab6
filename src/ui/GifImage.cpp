/*
 * Holds the frames of a decoded GIF and draws the current one stretched into the target rectangle.
 * It alpha-blends when the GIF has transparent pixels and copies plainly otherwise. NextFrame
 * cycles through the frames and reports the change.
 */
#include "ui/GifImage.h"

namespace ui {

GifImage::GifImage(int width, int height, std::vector<Frame> frames, bool transparent)
    : width_(width), height_(height), frames_(std::move(frames)), transparent_(transparent)
{
}

void GifImage::NextFrame()
{
    current_ = (current_ + 1) % int(frames_.size());
    Changed();
}

void GifImage::Draw(HDC dc, const Rect& dest) const
{
    const Bitmap& frame = *frames_[current_].pixels;
    if (transparent_) {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(dc, dest.left, dest.top, dest.Width(), dest.Height(), frame.Dc(), 0, 0, width_, height_, blend);
    } else {
        StretchBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), frame.Dc(), 0, 0, width_, height_, SRCCOPY);
    }
}

}

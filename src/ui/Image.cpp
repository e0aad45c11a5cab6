/*
 * Image keeps one Graphic and paints it into its bounds. Every way of setting a picture ends in
 * SetPicture, which drops the old animation timer, routes the new picture's content changes to
 * PictureChanged and, for an animated GIF, starts a timer whose ticks go to NextFrame.
 * PictureChanged is the shared step after any change to the picture or its settings: it passes the
 * Transparent setting into the picture, applies AutoSize and repaints. Paint draws into DestRect,
 * which Stretch and Center decide.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cctype>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Error.h"
#include "ui/GifImage.h"
#include "ui/GifReader.h"
#include "ui/IconGraphic.h"
#include "ui/JpegReader.h"
#include "ui/MetafileGraphic.h"
#include "ui/Timer.h"

namespace ui {

std::string UpperPictureExt(const std::string& path)
{
    const size_t name = path.find_last_of("\\/:");
    const size_t dot = path.find_last_of('.');
    // A dot that comes before the last separator belongs to a folder name: "skins.v2\logo" gives
    // "", while "a\pic.jpeg" gives ".JPEG".
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return extension;
}

Image::Image() = default;

Image::~Image() = default;

Bitmap* Image::PictureBitmap()
{
    return dynamic_cast<Bitmap*>(picture_.get());
}

void Image::SetPicture(std::unique_ptr<Graphic> picture)
{
    // The old timer goes first, so a picture that is not an animated GIF leaves no timer ticking.
    animation_.reset();
    picture_ = std::move(picture);
    // The lambda captures this; the picture lives in picture_, so it cannot outlive the control
    // that owns it.
    if (picture_)
        picture_->OnChange = [this] { PictureChanged(); };
    auto* gif = dynamic_cast<GifImage*>(picture_.get());
    if (gif && gif->Animated()) {
        // The first interval is the delay of the frame the GIF shows now; NextFrame resets it on
        // every tick.
        animation_ = std::make_unique<Timer>(OwnerForm());
        animation_->SetInterval(gif->FrameDelay());
        animation_->OnTimer = [this](Component&) { NextFrame(); };
    }
    // This also runs for a null picture, so clearing the picture repaints the control.
    PictureChanged();
}

void Image::LoadFromFile(const std::string& path)
{
    const std::string extension = UpperPictureExt(path);
    // The extension is upper-cased, so "Photo.Jpg" matches ".JPG".
    if (extension == ".BMP") {
        auto bitmap = std::make_unique<Bitmap>();
        bitmap->LoadFromFile(path);
        SetPicture(std::move(bitmap));
    } else if (extension == ".GIF") {
        SetPicture(ReadGifFile(path));
    } else if (extension == ".JPG" || extension == ".JPEG") {
        // The decoded JPEG becomes a Bitmap picture, so Canvas works on it as it does on a loaded
        // ".bmp".
        SetPicture(std::make_unique<Bitmap>(ReadJpegFile(path)));
    } else if (extension == ".ICO") {
        SetPicture(IconGraphic::FromFile(path));
    } else if (extension == ".EMF") {
        SetPicture(MetafileGraphic::FromEnhancedFile(path));
    } else if (extension == ".WMF") {
        SetPicture(MetafileGraphic::FromWindowsFile(path));
    } else {
        throw Error("Unknown picture file extension (" + extension + ")");
    }
}

ui::Canvas& Image::Canvas()
{
    // A control with no picture gets a bitmap of its own current size. A GIF, icon or metafile
    // picture is not a Bitmap, so those throw.
    if (!picture_)
        SetPicture(std::make_unique<Bitmap>(Width(), Height()));
    Bitmap* bitmap = PictureBitmap();
    if (!bitmap)
        throw Error("Can only modify an image if it contains a bitmap");
    return bitmap->Canvas();
}

void Image::SetCenter(bool center)
{
    center_ = center;
    Invalidate();
}

void Image::SetStretch(bool stretch)
{
    stretch_ = stretch;
    Invalidate();
}

void Image::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    PictureChanged();
}

void Image::SetTransparent(bool transparent)
{
    // The early return skips a repaint when nothing changes; SetAutoSize has no such check and
    // always reapplies.
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    PictureChanged();
}

// Runs after every change of the picture or of the settings that apply to it.
void Image::PictureChanged()
{
    if (picture_) {
        picture_->SetTransparent(transparent_);
        // An empty picture does not resize the control, so it is never collapsed to zero size;
        // Left and Top stay where they are.
        if (autoSize_ && !picture_->Empty())
            SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    }
    Invalidate();
}

void Image::NextFrame()
{
    if (auto* gif = dynamic_cast<GifImage*>(picture_.get())) {
        gif->NextFrame();
        // Each frame can have its own delay, so the timer takes the new frame's delay after every
        // step.
        animation_->SetInterval(gif->FrameDelay());
    }
}

Rect Image::DestRect() const
{
    if (!picture_)
        return {};
    // Stretch takes precedence over Center.
    if (stretch_)
        return ClientRect();
    Rect dest{0, 0, picture_->Width(), picture_->Height()};
    // With a 100x60 control and a 40x20 picture, the offset is (30, 20), so the picture lands at
    // {30, 20, 70, 40}. A picture larger than the control gets a negative offset and is cut on
    // every side.
    if (center_)
        dest = dest.Offset((Width() - dest.right) / 2, (Height() - dest.bottom) / 2);
    return dest;
}

void Image::Paint(ui::Canvas& canvas)
{
    if (picture_ && !picture_->Empty())
        canvas.StretchDraw(DestRect(), *picture_);
}

void Image::Retiring()
{
    // Dropping the timer means no tick can reach NextFrame after the control retires.
    animation_.reset();
}

}

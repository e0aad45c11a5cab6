#pragma once
#include <memory>
#include <string>

#include "ui/Control.h"
#include "ui/Graphic.h"

namespace ui {

class Bitmap;
class Canvas;
class Timer;

// The extension that chooses a picture file's reader, in upper case: from the last "." of the
// file's name to the end ("\\", "/" and ":" all end the folder part); "" when the name has none.
std::string UpperPictureExt(const std::string& path);

// A windowless picture control: a bitmap or a GIF (an animated one animates on a timer of the
// form's thread). Transparent shows the picture's transparent colour as holes; AutoSize gives the
// control the picture's size whenever the picture changes.
class Image : public Control {
public:
    Image();
    ~Image() override;

    const Graphic* Picture() const { return picture_.get(); }
    // The picture when it is a bitmap, else null.
    Bitmap* PictureBitmap();
    void SetPicture(std::unique_ptr<Graphic> picture);
    void AssignPicture(const Graphic& picture) { SetPicture(picture.Clone()); }
    void ClearPicture() { SetPicture(nullptr); }
    // Loads a ".bmp", ".gif", ".jpg", ".jpeg", ".ico", ".emf" or ".wmf" file, chosen by the extension
    // in any letter case; any other extension raises ui::Error.
    void LoadFromFile(const std::string& path);

    // The picture's drawing surface. An empty image first gets a white bitmap of its own size; an
    // image holding a GIF has none (ui::Error).
    ui::Canvas& Canvas();

    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Where the picture lands in the control.
    Rect DestRect() const;
    void Paint(ui::Canvas& canvas) override;

protected:
    void Retiring() override;

private:
    void PictureChanged();
    void NextFrame();

    std::unique_ptr<Graphic> picture_;
    std::unique_ptr<Timer> animation_;
    bool center_ = false;
    bool stretch_ = false;
    bool autoSize_ = false;
    bool transparent_ = false;
};

}

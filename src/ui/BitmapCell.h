#pragma once
#include "ui/Graphic.h"

namespace ui {

class Bitmap;

// A rectangle of a bitmap that another owns and keeps for longer (a strip of state cells), shown as
// a picture of its own. It holds no GDI object: many images can show cells of one strip. Drawn as
// a plain copy of the pixels, whatever the strip's transparency.
class BitmapCell : public Graphic {
public:
    BitmapCell(const Bitmap& source, const Rect& cell) : source_(&source), cell_(cell) {}

    int Width() const override { return cell_.Width(); }
    int Height() const override { return cell_.Height(); }
    const Bitmap& Source() const { return *source_; }
    const Rect& Cell() const { return cell_; }

    void Draw(HDC dc, const Rect& dest) const override;

    bool Transparent() const override { return false; }
    void SetTransparent(bool) override {}

    std::unique_ptr<Graphic> Clone() const override { return std::make_unique<BitmapCell>(*this); }

private:
    const Bitmap* source_;
    Rect cell_;
};

}

#pragma once
#include <windows.h>

#include <functional>
#include <memory>

#include "ui/Geometry.h"

namespace ui {

// A picture an image control can hold: a bitmap or a GIF.
class Graphic {
public:
    virtual ~Graphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // Paints the picture scaled into dest.
    virtual void Draw(HDC dc, const Rect& dest) const = 0;

    virtual bool Transparent() const = 0;
    virtual void SetTransparent(bool transparent) = 0;

    virtual std::unique_ptr<Graphic> Clone() const = 0;

    // Called after the picture's content changed, so its holder repaints.
    std::function<void()> OnChange;

protected:
    void Changed() const
    {
        if (auto handler = OnChange)
            handler();
    }
};

}

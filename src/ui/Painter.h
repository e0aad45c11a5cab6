#pragma once
#include <windows.h>

#include "ui/Geometry.h"

namespace ui {

// Sets a device context up for one windowless control: the origin moves to the control's corner
// and drawing is clipped to its bounds; the context is restored on leaving.
class Painter {
public:
    Painter(HDC dc, const Rect& bounds);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

private:
    HDC dc_;
    int saved_;
};

}

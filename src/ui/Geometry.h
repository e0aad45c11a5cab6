#pragma once

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Right and bottom lie outside the rectangle, as in GDI.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool Intersects(const Rect& r) const
    {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// A control's place in its parent, as the stored descriptions give it.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    Rect ToRect() const { return {left, top, left + width, top + height}; }
};

}

#pragma once
#include <windows.h>

#include <functional>
#include <string_view>

#include "ui/Brush.h"
#include "ui/Font.h"
#include "ui/GdiHandle.h"
#include "ui/Geometry.h"
#include "ui/Pen.h"

namespace ui {

class Bitmap;
class Graphic;

// Drawing on a device context with a pen, a brush and a font. Changes to them take effect at the
// next drawing call; whatever the canvas selected is selected out again when it goes away.
class Canvas {
public:
    // surface is the bitmap selected into dc when the canvas belongs to one.
    explicit Canvas(HDC dc, Bitmap* surface = nullptr);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    HDC Handle() const { return dc_; }

    ui::Pen& Pen() { return pen_; }
    ui::Brush& Brush() { return brush_; }
    ui::Font& Font() { return font_; }
    void SetFont(const ui::Font& font) { font_ = font; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void FillRect(const Rect& r);
    // A text longer than core::MaxShownTextLength is drawn and measured by that much of it.
    void TextOut(int x, int y, std::string_view text);
    Size TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).width; }
    int TextHeight(std::string_view text) { return TextExtent(text).height; }

    void Draw(int x, int y, const Graphic& graphic);
    void StretchDraw(const Rect& dest, const Graphic& graphic);
    // Copies source's rectangle onto dest, stretching it where the sizes differ.
    void CopyRect(const Rect& dest, Canvas& source, const Rect& sourceRect);

    // CLR_INVALID (-1) where the point lies outside the surface.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // Called after every drawing call, so the owner of the surface can repaint.
    std::function<void()> OnChange;

private:
    void RealizePen();
    void RealizeBrush();
    void RealizeFont();
    void Changed();

    HDC dc_;
    Bitmap* surface_;
    ui::Pen pen_;
    ui::Brush brush_;
    ui::Font font_;

    GdiHandle<HPEN> penHandle_;
    GdiHandle<HBRUSH> brushHandle_;
    ui::Pen selectedPen_;
    ui::Brush selectedBrush_;
    ui::Font selectedFont_;
    bool penValid_ = false;
    bool brushValid_ = false;
    bool fontValid_ = false;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
};

}

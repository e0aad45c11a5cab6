/*
 * Draws on a device context through GDI, keeping the pen, brush and font as plain values. Before
 * drawing, each call realizes only what it needs: the Realize methods create and select a GDI
 * object only when the value differs from the one last selected. They also remember what the
 * context held before, so the destructor can put it back. After drawing, Changed runs OnChange.
 * StretchDraw lets bitmaps copy their pixels straight into a bitmap surface when they can.
 */
#include "ui/Canvas.h"

#include "core/ShownText.h"
#include "ui/Bitmap.h"
#include "ui/Graphic.h"

namespace ui {

namespace {

int PenStyleCode(PenStyle style)
{
    // Solid, and any value not listed, maps to PS_SOLID.
    switch (style) {
    case PenStyle::Dash: return PS_DASH;
    case PenStyle::Dot: return PS_DOT;
    case PenStyle::DashDot: return PS_DASHDOT;
    case PenStyle::DashDotDot: return PS_DASHDOTDOT;
    case PenStyle::Clear: return PS_NULL;
    case PenStyle::InsideFrame: return PS_INSIDEFRAME;
    case PenStyle::Solid: break;
    }
    return PS_SOLID;
}

int HatchCode(BrushStyle style)
{
    // Called only for hatch styles; DiagCross and any other value give HS_DIAGCROSS.
    switch (style) {
    case BrushStyle::Horizontal: return HS_HORIZONTAL;
    case BrushStyle::Vertical: return HS_VERTICAL;
    case BrushStyle::FDiagonal: return HS_FDIAGONAL;
    case BrushStyle::BDiagonal: return HS_BDIAGONAL;
    case BrushStyle::Cross: return HS_CROSS;
    default: return HS_DIAGCROSS;
    }
}

}

Canvas::Canvas(HDC dc, Bitmap* surface) : dc_(dc), surface_(surface) {}

Canvas::~Canvas()
{
    // Puts back the objects found at the first selection, so the pens and brushes this canvas made
    // are no longer selected when its members free them.
    if (originalPen_)
        SelectObject(dc_, originalPen_);
    if (originalBrush_)
        SelectObject(dc_, originalBrush_);
    if (originalFont_)
        SelectObject(dc_, originalFont_);
}

void Canvas::RealizePen()
{
    if (penValid_ && selectedPen_ == pen_)
        return;
    GdiHandle<HPEN> pen(CreatePen(PenStyleCode(pen_.style), pen_.width, ColorToRgb(pen_.color)));
    // The new pen is selected before penHandle_ takes it over, so the pen it replaces is already
    // out of the context.
    HGDIOBJ previous = SelectObject(dc_, pen.Get());
    // Only the object displaced by the first selection belongs to the context; later ones are this
    // canvas's own.
    if (!originalPen_)
        originalPen_ = previous;
    penHandle_ = std::move(pen);
    selectedPen_ = pen_;
    penValid_ = true;
}

void Canvas::RealizeBrush()
{
    if (brushValid_ && selectedBrush_ == brush_)
        return;
    GdiHandle<HBRUSH> brush;
    HGDIOBJ object;
    if (brush_.style == BrushStyle::Clear) {
        // A stock brush, so brushHandle_ ends up empty and owns nothing.
        object = GetStockObject(NULL_BRUSH);
    } else {
        brush.Reset(brush_.style == BrushStyle::Solid
                        ? CreateSolidBrush(ColorToRgb(brush_.color))
                        : CreateHatchBrush(HatchCode(brush_.style), ColorToRgb(brush_.color)));
        object = brush.Get();
    }
    HGDIOBJ previous = SelectObject(dc_, object);
    if (!originalBrush_)
        originalBrush_ = previous;
    brushHandle_ = std::move(brush);
    // Only a solid brush paints a background behind text, hatches and dotted lines.
    if (brush_.style == BrushStyle::Solid) {
        SetBkColor(dc_, ColorToRgb(brush_.color));
        SetBkMode(dc_, OPAQUE);
    } else {
        SetBkMode(dc_, TRANSPARENT);
    }
    selectedBrush_ = brush_;
    brushValid_ = true;
}

void Canvas::RealizeFont()
{
    if (!fontValid_ || !(selectedFont_ == font_)) {
        HGDIOBJ previous = SelectObject(dc_, font_.Handle());
        if (!originalFont_)
            originalFont_ = previous;
        selectedFont_ = font_;
        fontValid_ = true;
    }
    // The text colour is set on every call, even when the font is already selected.
    SetTextColor(dc_, ColorToRgb(font_.TextColor()));
}

void Canvas::Changed()
{
    // Called through a copy, so the handler may change or clear OnChange while it runs.
    if (auto handler = OnChange)
        handler();
}

void Canvas::MoveTo(int x, int y)
{
    MoveToEx(dc_, x, y, nullptr);
}

void Canvas::LineTo(int x, int y)
{
    RealizePen();
    // The brush also sets the background mode, which decides whether the gaps in dashed and dotted
    // pens are filled.
    RealizeBrush();
    ::LineTo(dc_, x, y);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    RealizePen();
    RealizeBrush();
    ::Rectangle(dc_, left, top, right, bottom);
    Changed();
}

void Canvas::FillRect(const Rect& r)
{
    RealizeBrush();
    RECT rect{r.left, r.top, r.right, r.bottom};
    ::FillRect(dc_, &rect, HBRUSH(GetCurrentObject(dc_, OBJ_BRUSH)));
    Changed();
}

void Canvas::TextOut(int x, int y, std::string_view text)
{
    text = core::ShownText(text);
    RealizeFont();
    RealizeBrush();
    ExtTextOutA(dc_, x, y, 0, nullptr, text.data(), UINT(text.size()), nullptr);
    // Leaves the current position at the end of the text, measured with the same font.
    MoveTo(x + TextWidth(text), y);
    Changed();
}

Size Canvas::TextExtent(std::string_view text)
{
    text = core::ShownText(text);
    RealizeFont();
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.data(), int(text.size()), &size);
    return {size.cx, size.cy};
}

void Canvas::Draw(int x, int y, const Graphic& graphic)
{
    // Unstretched: the destination takes the graphic's own size.
    StretchDraw({x, y, x + graphic.Width(), y + graphic.Height()}, graphic);
}

void Canvas::StretchDraw(const Rect& dest, const Graphic& graphic)
{
    if (graphic.Empty())
        return;
    const auto* bitmap = dynamic_cast<const Bitmap*>(&graphic);
    // A bitmap drawn onto a bitmap-backed canvas first tries a direct keyed pixel copy; when that
    // declines, the graphic draws itself.
    if (!(surface_ && bitmap && bitmap->DrawKeyedOnto(*surface_, dest)))
        graphic.Draw(dc_, dest);
    Changed();
}

void Canvas::CopyRect(const Rect& dest, Canvas& source, const Rect& sourceRect)
{
    // A blit draws no text and fills nothing, so it makes no font or brush: it only takes the two
    // colours that a monochrome source's pixels become.
    SetTextColor(dc_, ColorToRgb(font_.TextColor()));
    if (brush_.style == BrushStyle::Solid)
        SetBkColor(dc_, ColorToRgb(brush_.color));
    StretchBlt(dc_, dest.left, dest.top, dest.Width(), dest.Height(), source.dc_, sourceRect.left,
               sourceRect.top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
    Changed();
}

Color Canvas::Pixel(int x, int y) const
{
    // Outside the surface GetPixel returns CLR_INVALID, which becomes -1.
    return Color(GetPixel(dc_, x, y));
}

void Canvas::SetPixel(int x, int y, Color color)
{
    ::SetPixel(dc_, x, y, ColorToRgb(color));
    Changed();
}

}

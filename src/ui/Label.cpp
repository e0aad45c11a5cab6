#include "ui/Label.h"

#include "core/ShownText.h"
#include "ui/Canvas.h"
#include "ui/GdiHandle.h"

namespace ui {

Label::Label()
{
    SetColorDefault(Colors::BtnFace, true);
}

void Label::SetCaption(std::string caption)
{
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    AdjustBounds();
    Invalidate();
}

void Label::SetAlignment(ui::Alignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void Label::SetLayout(TextLayout layout)
{
    layout_ = layout;
    Invalidate();
}

void Label::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustBounds();
}

void Label::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    AdjustBounds();
    Invalidate();
}

void Label::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

void Label::SetShowAccelChar(bool showAccelChar)
{
    showAccelChar_ = showAccelChar;
    AdjustBounds();
    Invalidate();
}

void Label::NameChanged(const std::string& oldName)
{
    // A label that still shows its old name shows the new one.
    if (caption_ == oldName)
        SetCaption(Name());
}

void Label::FontChanged()
{
    AdjustBounds();
    Invalidate();
}

void Label::Attached()
{
    AdjustBounds();
}

UINT Label::Flags() const
{
    UINT flags = DT_EXPANDTABS;
    if (wordWrap_)
        flags |= DT_WORDBREAK;
    if (alignment_ == ui::Alignment::Right)
        flags |= DT_RIGHT;
    else if (alignment_ == ui::Alignment::Center)
        flags |= DT_CENTER;
    return flags;
}

// The one routine that both measures (DT_CALCRECT) and paints the caption.
void Label::DrawCaption(HDC dc, RECT& rect, UINT flags) const
{
    // Measured and drawn by the part a window can show: a caption of a megabyte costs no more.
    std::string text(core::ShownText(caption_));
    // An empty caption still measures one line high.
    if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&")))
        text += ' ';
    if (!showAccelChar_)
        flags |= DT_NOPREFIX;
    SelectedObject font(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    if (Enabled() || (flags & DT_CALCRECT)) {
        SetTextColor(dc, ColorToRgb(Font().TextColor()));
        DrawTextA(dc, text.c_str(), int(text.size()), &rect, flags);
        return;
    }
    OffsetRect(&rect, 1, 1);
    SetTextColor(dc, ColorToRgb(Colors::BtnHighlight));
    DrawTextA(dc, text.c_str(), int(text.size()), &rect, flags);
    OffsetRect(&rect, -1, -1);
    SetTextColor(dc, ColorToRgb(Colors::BtnShadow));
    DrawTextA(dc, text.c_str(), int(text.size()), &rect, flags);
}

void Label::AdjustBounds()
{
    if (!autoSize_)
        return;
    RECT rect{0, 0, Width(), Height()};
    // Measured on a memory context of the screen's kind: the same fonts and metrics as the
    // screen's own context, without the round trip to the window system that fetching that costs
    // (a dialog measures its labels dozens of times while it is built).
    const MemoryDc dc;
    DrawCaption(dc.Get(), rect, Flags() | DT_CALCRECT);
    int left = Left();
    if (alignment_ == ui::Alignment::Right)
        left += Width() - rect.right;
    SetBounds(left, Top(), rect.right, rect.bottom);
}

void Label::Paint(Canvas& canvas)
{
    if (!transparent_) {
        canvas.Brush() = {Color(), BrushStyle::Solid};
        canvas.FillRect(ClientRect());
    }
    RECT rect{0, 0, Width(), Height()};
    UINT flags = Flags();
    if (layout_ != TextLayout::Top) {
        RECT measured = rect;
        DrawCaption(canvas.Handle(), measured, flags | DT_CALCRECT);
        int offset = layout_ == TextLayout::Bottom ? Height() - measured.bottom : (Height() - measured.bottom) / 2;
        OffsetRect(&rect, 0, offset);
    }
    DrawCaption(canvas.Handle(), rect, flags);
}

}

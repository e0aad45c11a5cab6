#pragma once
#include <windows.h>

#include <string>

#include "ui/Control.h"

namespace ui {

enum class Alignment { Left, Right, Center };
enum class TextLayout { Top, Center, Bottom };

// A windowless caption. CR, LF and CR LF break lines; "&" marks an accelerator ("&&" is one "&").
// AutoSize measures with the same DrawText call that paints: without WordWrap the label takes the
// text's width and height, with it keeps its width and takes the height; a right-aligned label
// keeps its right edge. Only the first core::MaxShownTextLength characters are measured and drawn.
class Label : public Control {
public:
    Label();

    const std::string& Caption() const { return caption_; }
    // Repaints only when the text differs from the one shown.
    void SetCaption(std::string caption);

    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment alignment);
    TextLayout Layout() const { return layout_; }
    void SetLayout(TextLayout layout);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // A transparent label paints its text only; else it fills its bounds with its colour first.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool showAccelChar);

    void Paint(Canvas& canvas) override;

protected:
    void NameChanged(const std::string& oldName) override;
    void FontChanged() override;
    void Attached() override;

private:
    UINT Flags() const;
    void DrawCaption(HDC dc, RECT& rect, UINT flags) const;
    void AdjustBounds();

    std::string caption_;
    ui::Alignment alignment_ = ui::Alignment::Left;
    TextLayout layout_ = TextLayout::Top;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
};

}

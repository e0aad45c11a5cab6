#pragma once
#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/Component.h"
#include "ui/Events.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {

class Canvas;
class Container;
class Form;

// A visual element of a form. Windowless controls (images, labels) are painted and hit-tested by
// their parent; windowed ones (WinControl) have a window of their own.
class Control : public Component {
public:
    ~Control() override;

    Container* Parent() const { return parent_; }
    // The form at the root of the tree; null while the control belongs to none.
    Form* OwnerForm() const;
    virtual Form* AsForm() { return nullptr; }
    virtual bool Windowed() const { return false; }

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    Rect BoundsRect() const { return bounds_.ToRect(); }
    Rect ClientRect() const { return {0, 0, bounds_.width, bounds_.height}; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible together with every parent.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The control's own font, else its parent's.
    const ui::Font& Font() const;
    void SetFont(const ui::Font& font);
    bool ParentFont() const { return !font_; }
    void SetParentFont(bool parentFont);

    // The control's own colour, else (ParentColor) its parent's.
    ui::Color Color() const;
    void SetColor(ui::Color color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    // A cursor slot of the screen object; 0 leaves the choice to the parent.
    int Cursor() const { return cursor_; }
    void SetCursor(int cursor) { cursor_ = cursor; }
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint) { hint_ = std::move(hint); }

    virtual void Invalidate();
    virtual void Update();
    void Repaint();
    void BringToFront();
    void SendToBack();

    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;
    // The control's top-left corner in its form's client area.
    Point OriginInForm() const;

    // Retired controls are out of the tree and wait to be freed at the next loop pass.
    bool Retired() const;
    // This control is ancestor or lies inside it.
    bool IsInside(const Control& ancestor) const;

    // Paints a windowless control in its own coordinates; the parent calls it in z-order.
    virtual void Paint(Canvas& canvas) {}

    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    MouseMoveEvent OnMouseMove;
    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    // The mouse capture that a press gave this control ended without a release (another window
    // took it, or the form was disabled): repeating or dragging must stop.
    NotifyEvent OnCaptureLost;

protected:
    Control() = default;

    virtual void BoundsChanged(const Rect& oldBounds);
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    // The effective font or colour changed (the own one, or the parent's when inherited).
    virtual void FontChanged();
    virtual void ColorChanged();
    // The control joined a parent, or it is being retired.
    virtual void Attached() {}
    virtual void Retiring() {}

    void SetColorDefault(ui::Color color, bool parentColor);

private:
    friend class Container;
    friend class Form;

    Container* parent_ = nullptr;
    Bounds bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool retired_ = false;
    std::unique_ptr<ui::Font> font_;
    ui::Color color_ = Colors::BtnFace;
    bool parentColor_ = false;
    int cursor_ = 0;
    std::string hint_;
};

}

/*
 * Keeps a control's bounds, visibility, enablement, font, colour and z-order, each setter storing
 * the value and then calling a virtual hook whose base version asks the parent container to
 * repaint the affected area. Font and colour are resolved by walking up the parent chain, the font
 * ending at a shared default at the root. Coordinate conversion climbs the parents, adding each
 * control's offset, until it reaches a control whose window exists and can ask the system.
 * Controls without a parent, and retired ones, skip invalidation and restacking.
 */
#include "ui/Control.h"

#include "ui/Container.h"
#include "ui/Form.h"

namespace ui {

namespace {

// Shared by the forms of every thread: its GDI font is made once, with it, and only read after.
const ui::Font& DefaultFont()
{
    // The Handle() call makes the GDI font inside the static's one-time initialisation, so later
    // callers only read it.
    static const ui::Font font = [] {
        ui::Font made;
        made.Handle();
        return made;
    }();
    return font;
}

}

Control::~Control() = default;

Form* Control::OwnerForm() const
{
    const Control* root = this;
    while (root->parent_)
        root = root->parent_;
    // AsForm is null unless the root is a form, so a control in a detached subtree gets null.
    return const_cast<Control*>(root)->AsForm();
}

void Control::SetBounds(int left, int top, int width, int height)
{
    // Negative sizes become zero: SetBounds(5, 5, -3, 10) stores width 0. Equal bounds return
    // early, so no hook runs and nothing is repainted.
    Bounds next{left, top, width < 0 ? 0 : width, height < 0 ? 0 : height};
    if (next.left == bounds_.left && next.top == bounds_.top && next.width == bounds_.width &&
        next.height == bounds_.height)
        return;
    // The old rectangle is kept before the overwrite so that BoundsChanged can repaint both where
    // the control was and where it is now.
    Rect old = BoundsRect();
    bounds_ = next;
    BoundsChanged(old);
}

void Control::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    VisibleChanged();
}

bool Control::Retired() const
{
    return retired_ || (parent_ && parent_->Retired());
}

bool Control::IsInside(const Control& ancestor) const
{
    for (const Control* c = this; c; c = c->parent_) {
        if (c == &ancestor)
            return true;
    }
    return false;
}

bool Control::Showing() const
{
    return visible_ && !retired_ && (!parent_ || parent_->Showing());
}

void Control::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    EnabledChanged();
}

const ui::Font& Control::Font() const
{
    if (font_)
        return *font_;
    // An inherited font resolves up the chain to the first ancestor with its own font, else to
    // DefaultFont.
    return parent_ ? parent_->Font() : DefaultFont();
}

void Control::SetFont(const ui::Font& font)
{
    if (font_ && *font_ == font)
        return;
    font_ = std::make_unique<ui::Font>(font);
    FontChanged();
}

void Control::SetParentFont(bool parentFont)
{
    if (parentFont == ParentFont())
        return;
    if (parentFont) {
        font_.reset();
        FontChanged();
    } else {
        // The copy of the effective font keeps the look unchanged, so no FontChanged is raised.
        font_ = std::make_unique<ui::Font>(Font());
    }
}

ui::Color Control::Color() const
{
    // Inheritance needs a parent: a root with parentColor_ set shows its own color_.
    if (parentColor_ && parent_)
        return parent_->Color();
    return color_;
}

void Control::SetColor(ui::Color color)
{
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void Control::SetParentColor(bool parentColor)
{
    if (parentColor_ == parentColor)
        return;
    // Turning inheritance off stores the colour inherited so far, so the look does not jump.
    if (!parentColor)
        color_ = Color();
    parentColor_ = parentColor;
    ColorChanged();
}

void Control::SetColorDefault(ui::Color color, bool parentColor)
{
    // Sets the starting colour without ColorChanged, for use during construction.
    color_ = color;
    parentColor_ = parentColor;
}

void Control::Invalidate()
{
    if (parent_ && !retired_)
        parent_->InvalidateArea(BoundsRect());
}

void Control::Update()
{
    if (parent_)
        parent_->Update();
}

void Control::Repaint()
{
    Invalidate();
    Update();
}

void Control::BringToFront()
{
    if (parent_ && !retired_)
        parent_->Restack(*this, true);
}

void Control::SendToBack()
{
    if (parent_ && !retired_)
        parent_->Restack(*this, false);
}

Point Control::OriginInForm() const
{
    Point origin;
    // Sums the offsets of every control below the root, the root's own position left out: a child
    // at (10,5) in a panel at (20,30) on the form gives (30,35).
    for (const Control* c = this; c->parent_; c = c->parent_) {
        origin.x += c->Left();
        origin.y += c->Top();
    }
    return origin;
}

Point Control::ClientToScreen(Point p) const
{
    // A control whose window is not made yet lies where its parent puts it.
    if (Windowed() && static_cast<const WinControl*>(this)->HandleAllocated()) {
        POINT pt{p.x, p.y};
        ::ClientToScreen(static_cast<const WinControl*>(this)->Handle(), &pt);
        return {pt.x, pt.y};
    }
    if (!parent_)
        return p;
    // Shifts p by this control's place in the parent and converts it there: (2,3) in a control at
    // (10,5) becomes (12,8) in the parent.
    return parent_->ClientToScreen({p.x + Left(), p.y + Top()});
}

Point Control::ScreenToClient(Point p) const
{
    // The screen position of the client's (0,0) is subtracted to invert ClientToScreen.
    Point origin = ClientToScreen({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

void Control::BoundsChanged(const Rect& oldBounds)
{
    if (parent_ && !retired_) {
        // Both the old and the new rectangle are repainted, so a move leaves no trace behind.
        parent_->InvalidateArea(oldBounds);
        parent_->InvalidateArea(BoundsRect());
    }
}

void Control::VisibleChanged()
{
    if (parent_ && !retired_)
        parent_->InvalidateArea(BoundsRect());
}

void Control::EnabledChanged()
{
    Invalidate();
}

void Control::FontChanged()
{
    Invalidate();
}

void Control::ColorChanged()
{
    Invalidate();
}

}

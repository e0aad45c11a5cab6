/*
 * Manages a control's children, which it owns in children_ in stacking order, the last on top.
 * Windowed children get their windows lazily: MakeDueWindows creates a window when a child would
 * be seen or asks for one on joining. It runs again once this window is made and whenever a
 * windowed child is adopted, released or restacked. Windowless children are painted by PaintTo
 * into an off-screen buffer, then copied into this control's window. Mouse messages go to the
 * owner form's router in form coordinates, and notifications sent to this window are handed to the
 * child window that sent them.
 */
#include "ui/Container.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/Canvas.h"
#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/GdiHandle.h"
#include "ui/Painter.h"
#include "ui/Screen.h"

namespace ui {

namespace {

class PaintSession {
public:
    // BeginPaint in the initializer and EndPaint in the destructor pair up around one WM_PAINT,
    // even if painting throws.
    explicit PaintSession(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &ps_)) {}
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;
    ~PaintSession() { EndPaint(hwnd_, &ps_); }
    HDC Dc() const { return dc_; }
    Rect Area() const { return {ps_.rcPaint.left, ps_.rcPaint.top, ps_.rcPaint.right, ps_.rcPaint.bottom}; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

}

Container::~Container()
{
    // The window goes first, so that no message reaches children that are being freed.
    DestroyHandle();
}

void Container::Adopt(std::unique_ptr<Control> control)
{
    // Throws for a null control or one that already has a parent, before anything changes.
    if (!control || control->parent_)
        throw Error("A control can have one parent only");
    Control& child = *control;
    child.parent_ = this;
    children_.push_back(std::move(control));
    if (child.Windowed()) {
        // A windowed child that wants its window at once gets it before its siblings are checked.
        if (static_cast<WinControl&>(child).WindowOnJoining())
            static_cast<WinControl&>(child).HandleNeeded();
        MakeDueWindows();
    } else {
        child.Invalidate();
    }
    // Attached runs last, once the child has its parent and, where due, its window.
    child.Attached();
}

std::unique_ptr<Control> Container::Release(Control& control)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &control; });
    // Not a child: nothing changes, and the caller gets null back.
    if (it == children_.end())
        return nullptr;
    std::unique_ptr<Control> released = std::move(*it);
    children_.erase(it);
    // Ownership goes back to the caller, and the area the control covered is repainted.
    InvalidateArea(control.BoundsRect());
    // Gone, it covers nothing any more.
    if (control.Windowed())
        MakeDueWindows();
    return released;
}

void Container::Restack(Control& control, bool front)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &control; });
    if (it == children_.end())
        return;
    if (front)
        std::rotate(it, it + 1, children_.end());
    else
        std::rotate(children_.begin(), it, it + 1);
    if (control.Windowed()) {
        if (HWND hwnd = static_cast<WinControl&>(control).hwnd_)
            SetWindowPos(hwnd, front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Brought to the front, it may come into view for the first time.
        MakeDueWindows();
    } else {
        InvalidateArea(control.BoundsRect());
    }
}

void Container::InvalidateArea(const Rect& area)
{
    // A hidden window is painted whole when it shows; marking areas of it before costs a round
    // trip to the window system each, and a dialog's build makes hundreds.
    if (!HandleAllocated() || Retired())
        return;
    // While the owner form holds repaints, marking is skipped as well.
    if (const Form* form = OwnerForm(); form && form->RepaintsHeld())
        return;
    if (!IsWindowVisible(Handle()))
        return;
    RECT r{area.left, area.top, area.right, area.bottom};
    // FALSE: no background erase, since PaintTo fills the whole area itself.
    InvalidateRect(Handle(), &r, FALSE);
}

Control* Container::ControlAt(Point p)
{
    // Hidden or disabled controls never take the mouse.
    auto takesMouse = [&](const Control& c) { return c.Visible() && c.Enabled() && c.BoundsRect().Contains(p); };
    // Windowed children are searched first, topmost first, because their windows lie over anything
    // painted in this window. A container among them is searched in turn, with the point made
    // relative to its own corner.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control& child = **it;
        if (!child.Windowed() || !takesMouse(child))
            continue;
        if (auto* container = dynamic_cast<Container*>(&child))
            return container->ControlAt({p.x - child.Left(), p.y - child.Top()});
        return &child;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (!(*it)->Windowed() && takesMouse(**it))
            return it->get();
    }
    // No child lies under the point, so the container itself is returned.
    return this;
}

void Container::PaintTo(HDC dc, const Rect& area)
{
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    // Painted off screen first, so that layered controls do not flicker.
    MemoryDc buffer;
    GdiHandle<HBITMAP> bitmap(CreateCompatibleBitmap(dc, area.Width(), area.Height()));
    SelectedObject selected(buffer.Get(), bitmap.Get());
    // Shifting the origin lets children draw in this control's coordinates: with area.left at 100,
    // x = 100 lands on buffer column 0.
    SetViewportOrgEx(buffer.Get(), -area.left, -area.top, nullptr);
    {
        GdiHandle<HBRUSH> background(CreateSolidBrush(ColorToRgb(Color())));
        RECT r{area.left, area.top, area.right, area.bottom};
        FillRect(buffer.Get(), &r, background.Get());
    }
    for (auto& child : children_) {
        // Windowed children paint their own windows; the others are skipped when hidden or outside
        // the area.
        if (child->Windowed() || !child->Visible() || !child->BoundsRect().Intersects(area))
            continue;
        Painter painter(buffer.Get(), child->BoundsRect());
        Canvas canvas(buffer.Get());
        child->Paint(canvas);
    }
    // Source coordinates are logical, so the shifted origin maps them back to the buffer's corner.
    BitBlt(dc, area.left, area.top, area.Width(), area.Height(), buffer.Get(), area.left, area.top, SRCCOPY);
}

bool Container::RouteMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    Form* form = OwnerForm();
    // Without a form, the message goes to the default handling.
    if (!form)
        return false;
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (form != this)
        MapWindowPoints(Handle(), form->Handle(), &pt, 1);
    if (message == WM_MOUSEMOVE) {
        // Requested on every move, so that WM_MOUSELEAVE arrives once the pointer leaves this
        // window.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&track);
    }
    form->Router().Route(message, wParam, {pt.x, pt.y});
    return true;
}

bool Container::SetCursorFor(LPARAM lParam)
{
    // Only the client area is handled; borders and scroll bars keep the system cursor.
    if (LOWORD(lParam) != HTCLIENT)
        return false;
    Screen& screen = Screen::Instance();
    int cursor = screen.Cursor();
    // A nonzero screen cursor overrides every control. Otherwise the control under the pointer is
    // asked, then its parents, until one gives a nonzero cursor.
    if (cursor == 0) {
        POINT pt;
        GetCursorPos(&pt);
        ::ScreenToClient(Handle(), &pt);
        for (Control* c = ControlAt({pt.x, pt.y}); c && cursor == 0; c = c->Parent())
            cursor = c->Cursor();
    }
    // Zero everywhere, so the default handling picks the cursor.
    if (cursor == 0)
        return false;
    ::SetCursor(screen.CursorHandle(cursor));
    return true;
}

// Found among the children, not through a property of the window: a list box asks for colours and
// drawing of every entry it paints, and each property lookup is a round trip to the window server.
WinControl* Container::ChildWindow(HWND hwnd) const
{
    if (!hwnd)
        return nullptr;
    for (const auto& child : children_) {
        if (child->Windowed() && static_cast<const WinControl&>(*child).hwnd_ == hwnd)
            return static_cast<WinControl*>(child.get());
    }
    return nullptr;
}

bool Container::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message) {
    case WM_ERASEBKGND:
        // Erasing is skipped because PaintTo fills every area it paints, which avoids a flash of
        // background.
        result = 1;
        return true;
    case WM_PAINT: {
        PaintSession session(Handle());
        PaintTo(session.Dc(), session.Area());
        return true;
    }
    case WM_PRINTCLIENT:
        // Paints the whole client area into the context the caller passes.
        PaintTo(HDC(wParam), ClientRect());
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return RouteMouse(message, wParam, lParam);
    case WM_MOUSELEAVE:
        if (Form* form = OwnerForm())
            form->Router().PointerLeft();
        return true;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        if (Form* form = OwnerForm())
            form->Router().CaptureLost();
        // Returns false so the default handling of the message still runs.
        return false;
    case WM_SETCURSOR:
        // Only requests for this window itself are handled; requests for child windows go to the
        // default handling.
        if (HWND(wParam) == Handle() && SetCursorFor(lParam)) {
            result = TRUE;
            return true;
        }
        break;
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        // These messages carry the sender's window in lParam; senders that are not children fall
        // through to the default handling.
        if (WinControl* child = ChildWindow(HWND(lParam)))
            return child->HandleNotification(message, wParam, lParam, result);
        break;
    case WM_NOTIFY:
        if (WinControl* child = ChildWindow(reinterpret_cast<NMHDR*>(lParam)->hwndFrom))
            return child->HandleNotification(message, wParam, lParam, result);
        break;
    case WM_DRAWITEM:
        if (WinControl* child = ChildWindow(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem)) {
            // Preset to TRUE before the child's handler runs; the handler may change it.
            result = TRUE;
            return child->HandleNotification(message, wParam, lParam, result);
        }
        break;
    }
    return WinControl::HandleMessage(message, wParam, lParam, result);
}

void Container::HandleCreated()
{
    MakeDueWindows();
}

bool Container::WindowOnJoining() const
{
    // True when any windowed child asks for a window on joining, checked through the child's own
    // WindowOnJoining. A container without such children waits until it is seen.
    return std::any_of(children_.begin(), children_.end(), [](const auto& child) {
        return child->Windowed() && static_cast<const WinControl&>(*child).WindowOnJoining();
    });
}

void Container::MakeDueWindows()
{
    if (!HandleAllocated() || Retired())
        return;
    // Computed once for the whole pass.
    const bool showing = Showing();
    // By index: making a window runs code of the child's that may come back here.
    for (size_t i = 0; i < children_.size(); ++i) {
        Control& child = *children_[i];
        if (!child.Windowed())
            continue;
        auto& windowed = static_cast<WinControl&>(child);
        const bool seen = showing && child.Visible() && !Covered(child);
        // A child that already has a window only receives ShowingStarted, and only when it is
        // seen.
        if (!windowed.HandleAllocated() && (seen || windowed.WindowOnJoining()))
            windowed.CreateHandle(Handle());
        else if (seen)
            windowed.ShowingStarted();
    }
}

// Our panels paint all of their rectangle, so a visible one above hides whatever lies wholly
// beneath it.
bool Container::Covered(const Control& child) const
{
    const Rect area = child.BoundsRect();
    bool above = false;
    for (const auto& sibling : children_) {
        if (sibling.get() == &child) {
            above = true;
            continue;
        }
        // Only siblings later in children_, which lie above this child, count, and only when they
        // are visible containers.
        if (!above || !sibling->Visible() || !dynamic_cast<const Container*>(sibling.get()))
            continue;
        const Rect cover = sibling->BoundsRect();
        // The cover must hold the child's rectangle whole; shared edges still count.
        if (cover.left <= area.left && cover.top <= area.top && cover.right >= area.right &&
            cover.bottom >= area.bottom)
            return true;
    }
    return false;
}

void Container::FontChanged()
{
    WinControl::FontChanged();
    Invalidate();
    for (auto& child : children_) {
        // Only children that take their parent's font follow the change.
        if (child->ParentFont())
            child->FontChanged();
    }
}

void Container::ColorChanged()
{
    // Unlike FontChanged, no base handler runs before the repaint.
    Invalidate();
    for (auto& child : children_) {
        if (child->ParentColor())
            child->ColorChanged();
    }
}

void Container::EnabledChanged()
{
    WinControl::EnabledChanged();
    Invalidate();
}

}

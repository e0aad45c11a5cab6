/*
 * Implements the dialog form. It makes its window from a shared window class, shows and hides it,
 * tracks the active control, moves the focus in tab order, and runs the form's and the controls'
 * key handlers. DestroyControl detaches a control from its parent, the mouse router and the focus
 * at once, but keeps it in retired_ until FreeRetired, so a handler belonging to it can finish.
 * KeepError stores the first handler exception and RethrowHandlerError raises it once. Repaint
 * holds are counted, and only the last release redraws.
 */
#include "ui/Form.h"

#include <algorithm>
#include <functional>

#include "ui/HandlerGuard.h"
#include "ui/HeldKeys.h"
#include "ui/WindowClass.h"

namespace ui {

namespace {

// A negative GetKeyState means the key is down; it reflects the keyboard when the message was
// queued, not at the moment of the call.
ShiftState KeyShift(LPARAM keyData)
{
    ShiftState shift = ShiftState::None;
    if (GetKeyState(VK_SHIFT) < 0)
        shift = shift | ShiftState::Shift;
    if (GetKeyState(VK_CONTROL) < 0)
        shift = shift | ShiftState::Ctrl;
    // The key message itself says whether Alt was down (its context code).
    if (keyData & 0x20000000)
        shift = shift | ShiftState::Alt;
    return shift;
}

// Searches depth first in child order. A control's own name is checked before its children.
// Comparing lengths first makes _strnicmp compare whole names, so "Edit" does not match "Edit1".
Component* FindIn(const std::vector<std::unique_ptr<Control>>& controls, std::string_view name)
{
    for (auto& control : controls) {
        if (control->Name().size() == name.size() &&
            _strnicmp(control->Name().c_str(), name.data(), name.size()) == 0)
            return control.get();
        if (auto* container = dynamic_cast<Container*>(control.get())) {
            if (Component* found = FindIn(container->Children(), name))
                return found;
        }
    }
    return nullptr;
}

}

// The switch from Child to Popup happens in the initialiser, before CreateHandle reads kind_.
Form::Form(HWND parent, FormKind kind) : kind_(kind == FormKind::Child && !parent ? FormKind::Popup : kind)
{
    SetColorDefault(Colors::BtnFace, false);
    visible_ = false;
    // Must come before CreateHandle, because CreateWindowHandle takes the class name from
    // windowClass_.
    windowClass_ = WindowClass::Acquire("VudoVez1.Form", OwnWindowProc, CS_DBLCLKS);
    CreateHandle(parent);
}

Form::~Form()
{
    DestroyHandle();
}

HWND Form::CreateWindowHandle(HWND parent)
{
    DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    switch (kind_) {
    case FormKind::Child: style |= WS_CHILD; break;
    case FormKind::Popup: style |= WS_POPUP; break;
    }
    return CreateWindowExA(0, windowClass_->Name(), "", style, Left(), Top(), Width(), Height(), parent,
                           nullptr, WindowClass::Module(), this);
}

void Form::SetStayOnTop(bool stayOnTop)
{
    stayOnTop_ = stayOnTop;
    // For a Child form only the flag is stored; VisibleChanged also never makes a Child topmost.
    if (kind_ != FormKind::Child)
        SetWindowPos(Handle(), stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::VisibleChanged()
{
    if (!HandleAllocated())
        return;
    if (!Visible()) {
        // A hidden form keeps no press: the next click elsewhere must not reach it.
        if (GetCapture() == Handle())
            ReleaseCapture();
        ShowWindow(Handle(), SW_HIDE);
        return;
    }
    // Order matters: OnShow runs first, then held-key tracking restarts and pending control
    // windows are made, and only then is the window shown, so the first paint already sees the
    // controls.
    if (auto handler = OnShow)
        handler(*this);
    HeldKeys::Restart();
    // The controls' windows are made as the form first shows, before it paints.
    MakeDueWindows();
    ShowWindow(Handle(), SW_SHOW);
    // A Child form is raised above its siblings. A Popup is raised only when it stays on top, and
    // then as topmost.
    if (kind_ == FormKind::Child || stayOnTop_)
        SetWindowPos(Handle(), stayOnTop_ && kind_ != FormKind::Child ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE);
}

void Form::SetFocus()
{
    if (!HandleAllocated() || !Visible() || !Enabled())
        throw Error("Cannot focus a disabled or invisible window");
    HWND target = Handle();
    // The active control takes the focus only when its window exists, shows and is enabled;
    // otherwise the form's own window gets it.
    if (activeControl_ && activeControl_->HandleAllocated() && activeControl_->Showing() &&
        IsWindowEnabled(activeControl_->Handle()))
        target = activeControl_->Handle();
    if (GetFocus() != target)
        ::SetFocus(target);
}

void Form::SetActiveControl(WinControl* control)
{
    activeControl_ = control;
    HWND focus = GetFocus();
    // Focus moves only when the form or one of its windows already holds it, so another window
    // never loses focus to it. The choice is still kept for the form's next WM_SETFOCUS.
    if (!control || !focus || (focus != Handle() && !IsChild(Handle(), focus)))
        return;
    if (HWND hwnd = control->Handle())
        ::SetFocus(hwnd);
}

Component* Form::FindComponent(std::string_view name) const
{
    // Controls are searched before non-visual components, so a control wins over a component of
    // the same name.
    if (Component* found = FindIn(Children(), name))
        return found;
    for (auto& component : components_) {
        if (component->Name().size() == name.size() &&
            _strnicmp(component->Name().c_str(), name.data(), name.size()) == 0)
            return component.get();
    }
    return nullptr;
}

void Form::DestroyControl(Control& control)
{
    Container* parent = control.Parent();
    // The form itself, a control without a parent and a control that is already retired are left
    // alone, so repeated calls do nothing.
    if (&control == this || !parent || control.Retired())
        return;
    std::unique_ptr<Control> owned = parent->Release(control);
    if (!owned)
        return;
    control.retired_ = true;
    if (control.Windowed()) {
        HWND hwnd = static_cast<WinControl&>(control).Handle();
        HWND focus = GetFocus();
        // Focus on the control's window, or on any window inside it, moves to the form before the
        // control retires.
        if (hwnd && focus && (focus == hwnd || IsChild(hwnd, focus)))
            ::SetFocus(Handle());
    }
    control.Retiring();
    router_.Forget(control);
    // Cleared when the active control is the retired one or lies inside it.
    if (activeControl_ && activeControl_->IsInside(control))
        activeControl_ = nullptr;
    retired_.push_back(std::move(owned));
}

void Form::ReleaseRepaints()
{
    // Holds nest: with two holds, the first release returns at count 1 and the second redraws. A
    // missing or hidden window is not marked.
    if (--repaintHolds_ > 0 || !HandleAllocated() || !IsWindowVisible(Handle()))
        return;
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Form::FreeRetired()
{
    retired_.clear();
}

void Form::KeepError(std::exception_ptr error)
{
    // Later errors are dropped while one is kept.
    if (!error_)
        error_ = std::move(error);
}

void Form::RethrowHandlerError()
{
    // std::exchange empties the slot before the throw, so the same error is never raised twice. An
    // orphan error is looked at only when the form has none.
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
    if (std::exception_ptr orphan = TakeOrphanHandlerError())
        std::rethrow_exception(orphan);
}

bool Form::DispatchKey(WinControl& target, bool down, WPARAM& key, LPARAM keyData)
{
    // A key held down before the form had it was pressed for another window: it drives nothing here.
    if (!HeldKeys::Owned(down, key, keyData))
        return false;
    ShiftState shift = KeyShift(keyData);
    std::uint16_t code = std::uint16_t(key);
    // Preview is skipped when the target is the form itself, so the form's handler never runs
    // twice for one key.
    if (keyPreview_ && &target != this) {
        if (auto handler = down ? OnKeyDown : OnKeyUp)
            handler(*this, code, shift);
        // A preview handler that clears the key or retires the target stops the dispatch before
        // the target's handler.
        if (code == 0 || target.Retired())
            return false;
    }
    if (auto handler = down ? target.OnKeyDown : target.OnKeyUp)
        handler(target, code, shift);
    // Writes back any change a handler made, so the caller passes on the changed key.
    key = code;
    // With navigation on, plain Tab and Shift+Tab move the focus on key down, and both down and up
    // return false so the key goes no further. Ctrl+Tab and Alt+Tab pass through.
    if (code == VK_TAB && tabNavigation_ && !Has(shift, ShiftState::Ctrl) && !Has(shift, ShiftState::Alt)) {
        if (down)
            FocusNextControl(Has(shift, ShiftState::Shift));
        return false;
    }
    return code != 0;
}

namespace {

// A container is never a stop itself; its stops take its place in the list. A hidden, disabled or
// retired control is skipped together with everything inside it.
void CollectTabStops(const Container& container, std::vector<WinControl*>& stops)
{
    for (const auto& child : container.Children()) {
        if (!child->Windowed() || child->Retired() || !child->Visible() || !child->Enabled())
            continue;
        auto& windowed = static_cast<WinControl&>(*child);
        if (auto* inner = dynamic_cast<Container*>(&windowed))
            CollectTabStops(*inner, stops);
        else if (windowed.TabStop())
            stops.push_back(&windowed);
    }
}

}

bool Form::FocusNextControl(bool backwards)
{
    std::vector<WinControl*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty())
        return false;
    const HWND focus = GetFocus();
    const auto current = std::find_if(stops.begin(), stops.end(), [focus](WinControl* c) {
        return c->HandleAllocated() && (c->Handle() == focus || IsChild(c->Handle(), focus));
    });
    // With 3 stops and the focus on index 0, backwards gives (0+3-1)%3 = 2, and forwards from
    // index 2 gives 0. When no stop holds the focus, forward starts at the first stop and backward
    // at the last.
    size_t next = 0;
    if (current == stops.end())
        next = backwards ? stops.size() - 1 : 0;
    else if (backwards)
        next = (size_t(current - stops.begin()) + stops.size() - 1) % stops.size();
    else
        next = (size_t(current - stops.begin()) + 1) % stops.size();
    stops[next]->SetFocus();
    return true;
}

void Form::FocusArrived(WinControl& control, HWND previous)
{
    if (&control != this)
        activeControl_ = &control;
    // Focus arriving from nothing, or from a window outside the form, counts as activation. Moves
    // between the form's own windows neither mark held keys nor run OnActivate.
    bool fromOutside = !previous || (previous != Handle() && !IsChild(Handle(), previous));
    if (fromOutside) {
        HeldKeys::Mark();
        if (auto handler = OnActivate)
            handler(*this);
    }
}

bool Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_CLOSE:
        // Closing hides: the form's owner frees it, never the window manager.
        Hide();
        result = 0;
        return true;
    case WM_ENABLE:
        // Re-enabling marks the held keys as activation does, so keys already down do not drive
        // the form.
        if (wParam)
            HeldKeys::Mark();
        return Container::HandleMessage(message, wParam, lParam, result);
    case WM_SETFOCUS:
        // wParam is the window that lost the focus. The form then passes the focus on to its
        // active control when that control can take it.
        FocusArrived(*this, HWND(wParam));
        if (activeControl_ && activeControl_->HandleAllocated() && activeControl_->Showing())
            ::SetFocus(activeControl_->Handle());
        result = 0;
        return true;
    }
    return Container::HandleMessage(message, wParam, lParam, result);
}

}

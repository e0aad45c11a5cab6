#pragma once
#include <windows.h>

#include <functional>

#include "ui/Control.h"

namespace ui {

// A control with a window of its own: a container of ours (form, panel) or a system control
// (edit, list box, ...). The window is made when the control first shows (see
// Container::MakeDueWindows), or when its handle is asked for: a dialog's hidden panels, and the
// pages stacked under the one in front, cost no window while nobody sees them.
class WinControl : public Control {
public:
    ~WinControl() override;

    bool Windowed() const override { return true; }
    // The window, made now (with its parents') when the control has none yet; null only while the
    // control belongs to no form, or once it is retired.
    HWND Handle() const
    {
        // Making the window changes nothing the control's readers can see but the handle itself.
        if (!hwnd_)
            const_cast<WinControl*>(this)->HandleNeeded();
        return hwnd_;
    }
    bool HandleAllocated() const { return hwnd_ != nullptr; }
    // Makes the window now if it has none and its form has one.
    void HandleNeeded();

    // Whether Tab may stop here (see Form::SetTabNavigation); system controls are tab stops.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

    bool Focused() const;
    void SetFocus();

    void Invalidate() override;
    void Update() override;

    KeyEvent OnKeyDown;
    KeyEvent OnKeyUp;
    ContextPopupEvent OnContextPopup;

protected:
    WinControl() = default;

    // Makes the window (hidden, at the control's bounds) as a child of parent.
    virtual HWND CreateWindowHandle(HWND parent) = 0;
    // The system's name of the window class made for the control, for a failure to make it.
    virtual const char* WindowClassName() const { return "window"; }
    // The window exists and carries the control's bounds, state and font; it shows after this.
    virtual void HandleCreated() {}
    void CreateHandle(HWND parent);
    void DestroyHandle();

    // Handles a message of the control's window; false passes it on to the default handling.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Messages that the parent window receives about this control (WM_COMMAND, WM_DRAWITEM,
    // WM_CTLCOLOR...); false leaves them to the default handling.
    virtual bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    virtual LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

    // A window procedure for window classes of our own: creation passes the wrapper as lpParam.
    static LRESULT CALLBACK OwnWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Takes a system control's new window; it is hooked to the wrapper once made whole (CreateHandle).
    void Subclass(HWND hwnd);
    // Runs work with the window's messages going straight to the system control, for bulk work
    // whose messages need none of ours (filling a list sends a message per entry).
    void WithoutSubclass(const std::function<void()>& work);

    // Whether the window is made as the control joins its form, shown or not: system controls keep
    // state in their windows and measure themselves as they are made (a combo box its height), so
    // they, and the panels that hold them, keep the moment that a dialog's layout counts on.
    virtual bool WindowOnJoining() const { return false; }
    // The control shows now and has a window: what it holds and is due a window gets one.
    virtual void ShowingStarted() {}

    void BoundsChanged(const Rect& oldBounds) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    void Retiring() override;

private:
    friend class Container;

    static LRESULT CALLBACK HookedWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleKey(UINT message, WPARAM& wParam, LPARAM lParam);
    void HookIfPending();
    void Detach();
    HWND WindowAbove() const;

    HWND hwnd_ = nullptr;
    bool subclassed_ = false;
    bool hookPending_ = false;
    WNDPROC originalProc_ = nullptr;
    // Set while WithoutSubclass runs: the messages go straight to the system control.
    bool bypassed_ = false;
    ui::Font appliedFont_;
    bool tabStop_ = false;
};

}

#pragma once
#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Container.h"
#include "ui/Error.h"
#include "ui/MouseRouter.h"

namespace ui {

enum class FormKind {
    Child,  // child window of the host's window
    Popup,  // top-level window
};

// A form: the borderless window of one dialog and the owner of its controls, its capture and hover, its
// keyboard focus, its retired controls and the first exception that a handler of it raised.
class Form : public Container {
public:
    // The form starts hidden. A Child form with a null parent is made a Popup.
    explicit Form(HWND parent, FormKind kind = FormKind::Child);
    ~Form() override;

    Form* AsForm() override { return this; }

    // A form has no border: its client size is its outer size.
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    // A figure for font heights only: the form never rescales itself.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    void SetStayOnTop(bool stayOnTop);

    // With key preview the form's key handlers see every key aimed at any of its controls first.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }

    // With tab navigation Tab and Shift+Tab move the focus forwards and backwards through the
    // focusable controls (tab stops that show and are enabled), in tab order: a container's
    // windowed children in the order they joined it, each container's in its place. Off by default.
    bool TabNavigation() const { return tabNavigation_; }
    void SetTabNavigation(bool on) { tabNavigation_ = on; }
    // Moves the focus to the next (or previous) focusable control after the focused one, wrapping
    // round; false when there is none.
    bool FocusNextControl(bool backwards);

    // Focuses the active control, else the form; throws ui::Error when the form is hidden or disabled.
    void SetFocus();
    WinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(WinControl* control);

    // Non-visual components (timers) owned by the form.
    template <class T>
    T& AddComponent(std::unique_ptr<T> component)
    {
        T& added = *component;
        components_.push_back(std::move(component));
        return added;
    }
    // Any component of the form by name (letter case ignored); null when there is none.
    Component* FindComponent(std::string_view name) const;
    template <class T>
    T& Find(std::string_view name) const
    {
        T* found = dynamic_cast<T*>(FindComponent(name));
        if (!found)
            throw Error("No component \"" + std::string(name) + "\" of the wanted class");
        return *found;
    }

    // Takes a control out of the form at once (hidden, no longer hit, captured or focused) and
    // frees it at the next FreeRetired, so that a handler of its own may still be running.
    void DestroyControl(Control& control);
    // Called at the top of every loop pass.
    void FreeRetired();

    MouseRouter& Router() { return router_; }

    // While held, changes of the form's controls mark nothing for repainting; the last release
    // marks the whole form and its windows at once. For passes that move or remake hundreds of
    // controls, where each mark costs a round trip to the window system.
    void HoldRepaints() { ++repaintHolds_; }
    void ReleaseRepaints();
    bool RepaintsHeld() const { return repaintHolds_ > 0; }

    // Keeps the first exception a handler raised; the dialog loop rethrows it.
    void KeepError(std::exception_ptr error);
    // Rethrows a kept exception (the form's own, else one that no form owned); called by the loop.
    void RethrowHandlerError();

    // Runs the key handlers for a key aimed at target: the form's first when it previews keys.
    // Returns false when a handler cleared the key, or when the key was held down before the form
    // had it (HeldKeys): then no handler runs.
    bool DispatchKey(WinControl& target, bool down, WPARAM& key, LPARAM keyData);
    // Focus moved to one of the form's windows from previous.
    void FocusArrived(WinControl& control, HWND previous);

    NotifyEvent OnShow;
    NotifyEvent OnActivate;

protected:
    HWND CreateWindowHandle(HWND parent) override;
    const char* WindowClassName() const override { return "VudoVez1.Form"; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void VisibleChanged() override;

private:
    FormKind kind_;
    int pixelsPerInch_ = 96;
    bool keyPreview_ = false;
    bool stayOnTop_ = false;
    bool tabNavigation_ = false;
    int repaintHolds_ = 0;
    WinControl* activeControl_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Control>> retired_;
    MouseRouter router_{*this};
    std::exception_ptr error_;
    std::shared_ptr<class WindowClass> windowClass_;
};

// Holds a form's repaints for its lifetime.
class RepaintHold {
public:
    explicit RepaintHold(Form& form) : form_(form) { form_.HoldRepaints(); }
    ~RepaintHold() { form_.ReleaseRepaints(); }
    RepaintHold(const RepaintHold&) = delete;
    RepaintHold& operator=(const RepaintHold&) = delete;

private:
    Form& form_;
};

}

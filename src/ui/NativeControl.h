#pragma once
#include "ui/GdiHandle.h"
#include "ui/WinControl.h"

namespace ui {

// A system control (edit, list box, combo box, animation) hooked to its wrapper: it reports its
// mouse input to the wrapper's handlers and takes its colours from the wrapper.
class NativeControl : public WinControl {
protected:
    explicit NativeControl(const char* className) : className_(className) {}

    // Window styles the control is made with (beyond WS_CHILD).
    virtual DWORD Style() const = 0;
    virtual DWORD ExStyle() const { return 0; }

    bool WindowOnJoining() const override { return true; }
    HWND CreateWindowHandle(HWND parent) override;
    const char* WindowClassName() const override { return className_; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    const char* className_;
    GdiHandle<HBRUSH> brush_;
    ui::Color brushColor_ = 0;
};

}

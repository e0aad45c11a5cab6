#pragma once
#include <windows.h>

#include <memory>

#include "ui/Component.h"
#include "ui/Events.h"

namespace ui {

class Form;
class WindowClass;

// Ticks on the thread that made it, through that thread's message loop; no thread is started.
// An exception of OnTimer is kept for the owner form's dialog loop.
class Timer : public Component {
public:
    explicit Timer(Form* owner = nullptr);
    ~Timer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    // Milliseconds; a running timer starts counting anew.
    void SetInterval(unsigned interval);

    NotifyEvent OnTimer;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Restart();

    Form* owner_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::shared_ptr<WindowClass> windowClass_;
    HWND window_ = nullptr;
};

}

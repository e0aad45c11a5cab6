/*
 * Runs a system timer on a hidden message-only window. The window's procedure finds its Timer in
 * the window's user data and calls OnTimer under Guarded with the owner form. The constructor
 * starts the timer at once with the default settings, and every change of Enabled or Interval goes
 * through Restart.
 */
#include "ui/Timer.h"

#include "ui/Error.h"
#include "ui/HandlerGuard.h"
#include "ui/WindowClass.h"

namespace ui {

namespace {

constexpr UINT_PTR TimerId = 1;

}

Timer::Timer(Form* owner) : owner_(owner)
{
    windowClass_ = WindowClass::Acquire("VudoVez1.Timer", WindowProc, 0);
    window_ = CreateWindowExA(0, windowClass_->Name(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              WindowClass::Module(), this);
    if (!window_)
        throw Error("Cannot create a timer");
    Restart();
}

Timer::~Timer()
{
    // The user data is cleared first so that WindowProc, which skips a null Timer, hands no
    // message sent during DestroyWindow to a Timer being destroyed.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

LRESULT CALLBACK Timer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* timer = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(timer));
    }
    auto* timer = reinterpret_cast<Timer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_TIMER && timer) {
        Guarded(timer->owner_, [timer] {
            // The handler is called through a copy, so a handler that reassigns OnTimer does not
            // replace the one that is running.
            if (auto handler = timer->OnTimer)
                handler(*timer);
        });
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Restart();
}

void Timer::SetInterval(unsigned interval)
{
    if (interval_ == interval)
        return;
    interval_ = interval;
    Restart();
}

void Timer::Restart()
{
    KillTimer(window_, TimerId);
    // An interval of 0 leaves the timer stopped even while it is enabled.
    if (enabled_ && interval_ > 0)
        SetTimer(window_, TimerId, interval_, nullptr);
}

}

#pragma once
// Drives windows of this process the way a user would, from a second thread: finds them by class
// and caption, sends keys and clicks as window messages or as real input, reads the clipboard.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// True once done() answers true, asked every 20 ms; false once the timeout has passed. The timeout
// of this wait and of those below grows by the platform's time scale (testwatch::TimeScale).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s);
// A visible top-level window of this process with that class and caption, or null once the
// timeout has passed.
HWND WaitForWindow(const char* className, const std::string& caption, std::chrono::milliseconds timeout = 10s);
// True once the window no longer exists or is hidden.
bool WaitUntilGone(HWND window, std::chrono::milliseconds timeout = 5s);

void PressKey(HWND target, WPARAM key, bool alt = false);

// Real keyboard input, as a keyboard gives it: it reaches the focus window of the foreground
// thread and changes the keyboard state that the system keeps, which posted key messages leave
// alone. Keys still held when it ends are released.
class Keyboard {
public:
    Keyboard() = default;
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    void Down(WORD key);
    void Up(WORD key);

private:
    std::vector<WORD> held_;
};

// True once the focus of the window's thread is on the window or on one of its children.
bool WaitForFocus(HWND window, std::chrono::milliseconds timeout = 5s);
// A left click on the tool-bar button at that index.
void ClickToolButton(HWND toolBar, int index);

std::string WindowText(HWND window);
std::string ClipboardText();
void SetClipboardText(const std::string& text);

}

/*
 * Helpers for driving windows like a user. They poll with a scaled timeout, post key and mouse
 * messages or inject real keystrokes, read window and clipboard text, and write clipboard text.
 * Keyboard remembers the keys it holds down and lets them go when destroyed.
 */
#include "WindowDriver.h"

#include <commctrl.h>

#include "OwnWindows.h"
#include "TestWatchdog.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace e2e {

namespace {

bool OpenClipboardSoon()
{
    // At most 50 attempts 10 ms apart, about half a second, since another process may hold the
    // clipboard.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    // The timeout is multiplied by the watchdog's scale, so slow runs get proportionally longer.
    const auto end = std::chrono::steady_clock::now() + timeout * testwatch::TimeScale();
    for (;;) {
        // The condition is tested before the deadline, so even a zero timeout checks once.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

HWND WaitForWindow(const char* className, const std::string& caption, std::chrono::milliseconds timeout)
{
    HWND found = nullptr;
    // The assignment inside the condition keeps the last lookup, so a timeout returns null.
    WaitUntil([&] { return (found = testwatch::FindOwnWindow(className, caption.c_str())) != nullptr; }, timeout);
    return found;
}

bool WaitUntilGone(HWND window, std::chrono::milliseconds timeout)
{
    // A window that is hidden but not yet destroyed also counts as gone.
    return WaitUntil([window] { return !IsWindow(window) || !IsWindowVisible(window); }, timeout);
}

void PressKey(HWND target, WPARAM key, bool alt)
{
    const LPARAM repeat = 1;
    // Bit 29 of the key message's lParam is the context code, which is set while Alt is held.
    const LPARAM altDown = alt ? 1 << 29 : 0;
    const UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = alt ? WM_SYSKEYUP : WM_KEYUP;
    PostMessageA(target, down, key, repeat | altDown);
    // Bits 30 and 31 mark the key as previously down and now being released, as a real key-up
    // message carries them.
    PostMessageA(target, up, key, repeat | altDown | (LPARAM(3) << 30));
}

namespace {

void SendKey(WORD key, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // The scan code is derived from the virtual key so the receiver sees both, as it would from a
    // real keyboard.
    input.ki.wScan = WORD(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

}

Keyboard::~Keyboard()
{
    // Releases every key still held, so a failed test leaves no key stuck down for the tests after
    // it.
    for (const WORD key : held_)
        SendKey(key, false);
}

void Keyboard::Down(WORD key)
{
    SendKey(key, true);
    // A key pressed twice is stored once, so the destructor releases it only once.
    if (std::find(held_.begin(), held_.end(), key) == held_.end())
        held_.push_back(key);
}

void Keyboard::Up(WORD key)
{
    SendKey(key, false);
    std::erase(held_, key);
}

bool WaitForFocus(HWND window, std::chrono::milliseconds timeout)
{
    // Focus is per thread, so the query goes to the thread that owns the window.
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    return WaitUntil(
        [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            // Focus on the window itself or on any of its descendants counts as reached.
            return GetGUIThreadInfo(thread, &info) && info.hwndFocus &&
                   (info.hwndFocus == window || IsChild(window, info.hwndFocus));
        },
        timeout);
}

void ClickToolButton(HWND toolBar, int index)
{
    RECT button{};
    SendMessageA(toolBar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button));
    // Targets the centre of the button's rectangle; an invalid index leaves the rectangle at zero,
    // so the click lands at 0,0.
    const LPARAM at = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    // The mouse move comes before the press so the toolbar sees the pointer over the button first.
    PostMessageA(toolBar, WM_MOUSEMOVE, 0, at);
    PostMessageA(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(toolBar, WM_LBUTTONUP, 0, at);
}

std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    // One extra byte leaves room for the terminator that GetWindowTextA writes.
    std::string text(length + 1, '\0');
    // The string is trimmed to the count actually copied, which can be shorter than the length
    // reported earlier.
    text.resize(GetWindowTextA(window, text.data(), length + 1));
    return text;
}

std::string ClipboardText()
{
    if (!OpenClipboardSoon())
        return "<clipboard busy>";
    // Placeholder strings mark the failure cases so that a test assertion shows which case
    // occurred.
    std::string text = "<no text>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::string& text)
{
    if (!OpenClipboardSoon())
        return;
    EmptyClipboard();
    // The clipboard takes memory only from GMEM_MOVEABLE allocations; the size includes the
    // terminating zero.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // On success the system owns the memory; only on failure is it freed here.
    if (!SetClipboardData(CF_TEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

}

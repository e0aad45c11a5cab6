#include "FirstPaint.h"

#include <atomic>
#include <utility>

namespace bench {

namespace {

// Read by other threads, which wait for the paint before they act on the dialog.
std::atomic<LONGLONG> PaintEnd{0};
HWND Host = nullptr;
HHOOK CreationHook = nullptr;
WNDPROC DialogProc = nullptr;

// The dialog's own procedure with the time its first paint ends.
LRESULT CALLBACK PaintWatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcA(DialogProc, window, message, wParam, lParam);
    if (message == WM_PAINT && PaintEnd == 0)
        PaintEnd = Now().QuadPart;
    return result;
}

// Catches the creation of the dialog's window, the first window made on the host, puts the
// paint watch in front of its procedure and unhooks at once. A hook that stays would be called for
// every message of the build and would inflate the very time it measures.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA& create = *reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        if (create.hwndParent == Host) {
            const HWND window = reinterpret_cast<HWND>(wParam);
            DialogProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintWatch)));
            UnhookWindowsHookEx(std::exchange(CreationHook, nullptr));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}

LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

void WatchFirstPaint(HWND host)
{
    Host = host;
    PaintEnd = 0;
    CreationHook = SetWindowsHookExA(WH_CBT, &WatchCreation, nullptr, GetCurrentThreadId());
}

LARGE_INTEGER FirstPaintEnd()
{
    if (CreationHook)
        UnhookWindowsHookEx(std::exchange(CreationHook, nullptr));
    LARGE_INTEGER end;
    end.QuadPart = PaintEnd;
    return end;
}

bool FirstPaintSeen()
{
    return PaintEnd != 0;
}

}

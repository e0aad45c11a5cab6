/*
 * Gives the UI tests one shared host window, child forms shown in it, message pumping, snapshots
 * of painted containers, sent mouse messages and temporary folders. HostWindow::Shared builds the
 * host on first use and clears its close count on each call, so each test starts from zero. The
 * window procedure finds the host through the pointer passed at creation and kept in
 * GWLP_USERDATA. Helpers that create or destroy windows call Pump, so the messages those steps
 * queue are handled before a test looks.
 */
#include "UiTestSupport.h"

#include <windowsx.h>

#include <atomic>
#include <fstream>

#include "ui/MessagePump.h"

namespace uitest {

HostWindow& HostWindow::Shared()
{
    // A function-local static, built by the first call and destroyed at program exit.
    static HostWindow host;
    host.ResetCloseRequests();
    return host;
}

HostWindow::HostWindow()
{
    // The lambda runs only once, so the class is registered once; its result is kept only to make
    // that happen.
    static ATOM atom = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "UiTestHost";
        wc.hbrBackground = HBRUSH(GetStockObject(GRAY_BRUSH));
        return RegisterClassA(&wc);
    }();
    (void)atom;
    // this goes in as the creation parameter, which Proc stores at WM_NCCREATE so later messages
    // reach this object.
    hwnd_ = CreateWindowExA(0, "UiTestHost", "host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 20, 20,
                            700, 560, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    Pump();
}

HostWindow::~HostWindow()
{
    // The stored pointer is cleared first, so messages sent during DestroyWindow find no host to
    // count on.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    Pump();
}

LRESULT CALLBACK HostWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before WM_NCCREATE find a null pointer and go straight to
    // DefWindowProcA.
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // The mask 0xFFF0 drops the low four bits of the system command code. Returning 0 without
    // DefWindowProcA keeps the window open.
    if (host && ((message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) || message == WM_CLOSE)) {
        ++host->closeRequests_;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

std::unique_ptr<ui::Form> ShownForm(const HostWindow& host, int width, int height)
{
    auto form = std::make_unique<ui::Form>(host.Handle());
    form->SetBounds(0, 0, width, height);
    form->Show();
    Pump();
    return form;
}

void Pump(int milliseconds)
{
    // The tick arithmetic is unsigned and may wrap. The difference cast to LONG stays negative
    // until the deadline passes: until = 10 after a wrap and now = 0xFFFFFFF0 give 0xFFFFFFE6,
    // which is -26, so pumping goes on.
    DWORD until = GetTickCount() + DWORD(milliseconds);
    // With 0 milliseconds the loop dispatches once and never sleeps.
    do {
        ui::ProcessMessages();
        if (milliseconds > 0)
            Sleep(5);
    } while (milliseconds > 0 && LONG(GetTickCount() - until) < 0);
}

ui::Bitmap Snapshot(ui::Container& container)
{
    ui::Bitmap bitmap(container.Width(), container.Height());
    container.PaintTo(bitmap.Canvas().Handle(), container.ClientRect());
    return bitmap;
}

void SendMouse(HWND hwnd, UINT message, int x, int y, WPARAM keys)
{
    SendMessageA(hwnd, message, keys, MAKELPARAM(x, y));
}

TempFolder::TempFolder()
{
    // The process id and a per-process counter keep folders apart, both within one run and across
    // runs side by side.
    static std::atomic<int> counter{0};
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    path_ = std::string(base) + "vudo-ui-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    WIN32_FIND_DATAA found;
    // The search also returns . and ..; DeleteFileA fails on them and nothing else follows from
    // that.
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            DeleteFileA(Path(found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    std::ofstream(Path(name), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}

/*
 * Supplies what the dialog tests share: a host window on the test's thread, a skin folder of
 * coloured strips, screen snapshots, the error log, and drivers that open a dialog on the test's
 * thread while a second thread works it. The drivers put the terminate flag back to 0 once the
 * call is over. They set it to 1 only when the dialog or box did not show or stayed open, so that
 * the opening call returns and the test goes on.
 */
#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "HostLibrary.h"
#include "core/BmpWriter.h"
#include "ReportBox.h"
#include "TestWatchdog.h"
#include "WindowDriver.h"

namespace e2e {

namespace {

constexpr COLORREF TileColour = RGB(40, 44, 52);

// Waits for the child window of host with that caption to show and to have painted itself: a
// loaded machine may show the window a while before its first paint.
HWND WaitForChild(HWND host, const char* caption, std::chrono::milliseconds timeout)
{
    HWND found = nullptr;
    const bool painted = WaitUntil(
        [&] {
            // GetUpdateRect returns zero once the window has no region left to paint, which marks
            // its first paint as done.
            found = FindWindowExA(host, nullptr, "VudoVez1.Form", caption);
            return found && IsWindowVisible(found) && !GetUpdateRect(found, nullptr, FALSE);
        },
        timeout);
    return painted ? found : nullptr;
}

}

volatile int32_t& TerminateFlag()
{
    // Registered at every use: another test may have registered a flag of its own since.
    static volatile int32_t flag = 0;
    HOST_EXPORT(_RegGlobalTerminate)(&flag);
    testwatch::WatchFlag(&flag);
    return flag;
}

HostWindow::HostWindow()
{
    window_ = CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, nullptr, nullptr, nullptr,
                              nullptr);
}

HostWindow::~HostWindow()
{
    DestroyWindow(window_);
}

TestSkin::TestSkin()
{
    WriteWholeFile(File("VudoVez1.Ini"), "[Common]\r\n");
    WriteBmpFile(File("BG1.bmp"), 64, 64, [](int, int) { return TileColour; });
    // Normal, pressed and disabled cells, stacked.
    for (const auto& [file, normal] : {std::pair{"Btn1.bmp", NormalCell}, std::pair{"Btn2.bmp", SecondNormalCell}})
        WriteBmpFile(File(file), 64, 90, [normal](int, int y) {
            const COLORREF cells[] = {normal, PressedCell, RGB(30, 30, 200)};
            // Each cell is 30 rows of the 90: y 45 gives 45 / 30 = 1, the pressed cell.
            return cells[y / 30];
        });
}

void WriteBmpFile(const std::string& path, int width, int height, const std::function<COLORREF(int x, int y)>& colour)
{
    core::BmpWriter bmp({.Width = width, .Height = height, .BitsPerPixel = 24, .RowBytes = width * 3});
    for (int y = 0; y < height; ++y) {
        // BMP rows are stored bottom-up, so picture row y, counted from the top, goes to
        // Row(height - 1 - y).
        uint8_t* row = bmp.Row(height - 1 - y);
        for (int x = 0; x < width; ++x, row += 3) {
            const COLORREF c = colour(x, y);
            row[0] = GetBValue(c);
            row[1] = GetGValue(c);
            row[2] = GetRValue(c);
        }
    }
    const std::vector<uint8_t> bytes = bmp.Take();
    WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

Snapshot::Snapshot(HWND window)
{
    const SIZE size = ClientSize(window);
    width_ = size.cx;
    height_ = size.cy;
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so bits index row y from the top, as the client
    // area does.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
    // The BitBlt may still be queued, so the bits are read only after GDI has finished it.
    GdiFlush();
    const auto* quads = static_cast<const uint32_t*>(bits);
    for (int i = 0; i < width_ * height_; ++i)
        pixels_.push_back(RGB((quads[i] >> 16) & 0xFF, (quads[i] >> 8) & 0xFF, quads[i] & 0xFF));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
}

COLORREF Snapshot::At(int x, int y) const
{
    // Points outside the client area read as CLR_INVALID, which no pixel made by RGB can equal.
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[size_t(y) * width_ + x] : CLR_INVALID;
}

RECT Snapshot::Find(COLORREF colour) const
{
    // Starts inverted so that the first match sets every edge; pixels (3, 4) and (5, 6) alone give
    // {3, 4, 6, 7}.
    RECT found{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixels_[size_t(y) * width_ + x] == colour) {
                found.left = std::min<LONG>(found.left, x);
                found.top = std::min<LONG>(found.top, y);
                found.right = std::max<LONG>(found.right, x + 1);
                found.bottom = std::max<LONG>(found.bottom, y + 1);
            }
    return found.right ? found : RECT{};
}

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

std::string LogPath()
{
    return ProgramFolder() + "VudoVez1.dll_Errors.log";
}

std::string ReadLog()
{
    return ReadWholeFile(LogPath());
}

void ClearLog()
{
    DeleteFileA(LogPath().c_str());
}

void DriveDialog(HWND host, const char* caption, const std::function<void()>& open,
                 const std::function<void(HWND dialog)>& drive)
{
    volatile int32_t& flag = TerminateFlag();
    // A flag left at 1 by an earlier test would close the new dialog at once.
    flag = 0;
    std::thread driver([&] {
        const HWND dialog = WaitForChild(host, caption, 20s);
        if (!dialog) {
            ADD_FAILURE() << "the dialog \"" << caption << "\" did not show";
        } else {
            drive(dialog);
            if (WaitUntilGone(dialog, 5s))
                return;
            ADD_FAILURE() << "the dialog is still open";
        }
        // Closes the dialog so that open returns and the join below can finish.
        flag = 1;
    });
    // open must run on this thread, which owns the host window, while the driver waits on the
    // other.
    open();
    driver.join();
    // Back to 0 so that the next call's dialog is not ended at once.
    flag = 0;
}

namespace {

// The host window's key-down that opens the dialog, put in front of its own window procedure.
struct KeyOpening {
    WNDPROC previous;
    WORD key;
    const std::function<void()>* open;
    bool opened = false;
};

constexpr char KeyOpeningProperty[] = "e2e.KeyOpening";

LRESULT CALLBACK KeyOpeningProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* opening = static_cast<KeyOpening*>(GetPropA(window, KeyOpeningProperty));
    // Only the key's first press: its repeats while the dialog is being opened are the host's.
    if (message == WM_KEYDOWN && wParam == opening->key && !(lParam & (LPARAM(1) << 30)) && !opening->opened) {
        opening->opened = true;
        (*opening->open)();
        return 0;
    }
    return CallWindowProcA(opening->previous, window, message, wParam, lParam);
}

void HandleQueuedMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}

void DriveDialogOpenedByKey(HWND host, const char* caption, WORD key, const std::function<void()>& open,
                            const std::function<void(HWND dialog, Keyboard& keyboard)>& drive)
{
    volatile int32_t& flag = TerminateFlag();
    flag = 0;
    // opening lives on this stack frame, so the procedure must be put back before the function
    // returns.
    KeyOpening opening{reinterpret_cast<WNDPROC>(GetWindowLongPtrA(host, GWLP_WNDPROC)), key, &open};
    SetPropA(host, KeyOpeningProperty, &opening);
    SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyOpeningProc));
    // Puts the focus on the host so that the press reaches its window procedure.
    SetForegroundWindow(host);
    SetFocus(host);
    std::atomic<bool> finished{false};
    std::thread driver([&] {
        {
            // The inner block ends keyboard's life before finished is set, so whatever its end
            // posts is queued before the loop stops.
            Keyboard keyboard;
            if (!WaitForFocus(host)) {
                ADD_FAILURE() << "the host window has no focus";
            } else {
                // Wine brings its keyboard state in line with the X server's as the focus moves
                // there, and real input never reaches the X server: a key pressed before that has
                // happened would read as up again at once.
                std::this_thread::sleep_for(300ms);
                keyboard.Down(key);
                const HWND dialog = WaitForChild(host, caption, 20s);
                if (!dialog) {
                    ADD_FAILURE() << "the dialog \"" << caption << "\" did not show";
                } else {
                    drive(dialog, keyboard);
                    if (!WaitUntilGone(dialog, 5s)) {
                        ADD_FAILURE() << "the dialog is still open";
                        flag = 1;
                    }
                }
            }
        }
        finished = true;
    });
    while (!finished) {
        // Sleeps until input arrives or 20 ms pass. open runs inside HandleQueuedMessages when the
        // key-down is dispatched, and the loop goes on only after open has returned.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        HandleQueuedMessages();
    }
    driver.join();
    // The releases of the keys the driver left held, so that the next test finds them up.
    HandleQueuedMessages();
    // The procedure goes back before the property is removed; otherwise KeyOpeningProc would read
    // a null pointer from GetPropA.
    SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(opening.previous));
    RemovePropA(host, KeyOpeningProperty);
    flag = 0;
}

std::string FailureReportOf(const std::function<void()>& open)
{
    volatile int32_t& flag = TerminateFlag();
    std::string text = "(no report box)";
    std::thread driver([&] {
        const HWND box = WaitForWindow(ReportBoxClass, "VudoVez1.dll: Error!", 20s);
        if (!box) {
            // With no box, the flag ends open so that the join returns.
            flag = 1;
            return;
        }
        text = WindowText(FindWindowExA(box, nullptr, "Edit", nullptr));
        PressKey(box, VK_RETURN);
    });
    open();
    driver.join();
    flag = 0;
    return text;
}

std::string ReportAfterPlaysnd(const std::string& report)
{
    // The kept part begins with the comma and CR LF before Playsnd; a report without that line
    // comes back whole.
    const size_t at = report.find(",\r\nPlaysnd: ");
    return at == std::string::npos ? report : report.substr(at);
}

void ExpectInOrder(const std::string& log, const std::vector<std::string>& texts)
{
    size_t at = 0;
    for (const std::string& text : texts) {
        // The search starts where the previous text was found, not after it, so two equal texts in
        // a row match the same occurrence.
        const size_t found = log.find(text, at);
        EXPECT_NE(found, std::string::npos) << text << "\n" << log;
        if (found != std::string::npos)
            at = found;
    }
}

void PostKey(HWND window, WPARAM key, bool down)
{
    // A repeat count of 1; a key-up also sets bits 30 and 31, the previous-state and transition
    // bits.
    PostMessageA(window, down ? WM_KEYDOWN : WM_KEYUP, key, down ? 1 : 1 | (LPARAM(3) << 30));
}

void PostMouse(HWND window, int x, int y, bool down, bool right)
{
    const LPARAM at = MAKELPARAM(x, y);
    if (down) {
        // The move comes first, so the window sees the pointer at that point before the button
        // goes down.
        PostMessageA(window, WM_MOUSEMOVE, 0, at);
        PostMessageA(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, at);
    } else {
        PostMessageA(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
    }
}

void PostClick(HWND window, int x, int y)
{
    PostMouse(window, x, y, true);
    PostMouse(window, x, y, false);
}

}

// The report box driven by real window messages: found by its caption, closed with Enter or its
// "Close" button, never by Alt+F4 or Esc; "Copy" fills the clipboard.
#include "BadHostMemory.h"
#include "HostLibrary.h"
#include "ReportBox.h"
#include "WindowDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using e2e::ReportBox;
using namespace std::chrono_literals;

// A visible top-level window of the test's thread, standing in for the host's main window.
class HostWindow {
public:
    // A STATIC popup is enough: it is visible, top-level and belongs to the thread that creates
    // it.
    HostWindow()
    {
        window_ = CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    }
    ~HostWindow() { DestroyWindow(window_); }
    HWND Handle() const { return window_; }

private:
    HWND window_;
};

// Looks up the button by its command id. The text is empty if no button has that id.
std::string ToolButtonText(HWND toolBar, int command)
{
    char text[64] = {};
    SendMessageA(toolBar, TB_GETBUTTONTEXTA, command, reinterpret_cast<LPARAM>(text));
    return text;
}

// The box is checked while it is open, and Enter in the memo must close it. The host must be
// enabled again once the box has closed.
TEST(MesBox, IsAFixedModalTopmostToolWindowThatEnterCloses)
{
    HostWindow host;
    e2e::DriveReportBox(reinterpret_cast<intptr_t>(host.Handle()), "Report: looks", "first line\r\nsecond\tline",
                        [&](const ReportBox& box) {
        EXPECT_FALSE(IsWindowEnabled(host.Handle())) << "the host's window is disabled while the box is open";
        const LONG style = GetWindowLongA(box.window, GWL_STYLE);
        const LONG exStyle = GetWindowLongA(box.window, GWL_EXSTYLE);
        EXPECT_TRUE(style & WS_CAPTION);
        EXPECT_FALSE(style & (WS_SYSMENU | WS_THICKFRAME)) << "no close box, not resizable";
        EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
        EXPECT_TRUE(exStyle & WS_EX_TOPMOST);

        RECT client, frame;
        GetClientRect(box.window, &client);
        GetWindowRect(box.window, &frame);
        EXPECT_EQ(client.right, 500);
        EXPECT_EQ(client.bottom, 350);
        // Checks that the frame is centred on the screen, allowing one pixel for rounding of the
        // halves.
        EXPECT_NEAR(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2, 1);
        EXPECT_NEAR(frame.top, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2, 1);

        ASSERT_NE(box.memo, nullptr);
        EXPECT_EQ(e2e::WindowText(box.memo), "first line\r\nsecond\tline");
        const LONG memoStyle = GetWindowLongA(box.memo, GWL_STYLE);
        for (LONG bit : {ES_MULTILINE, ES_READONLY, ES_AUTOHSCROLL, WS_HSCROLL, WS_VSCROLL})
            EXPECT_TRUE(memoStyle & bit) << std::hex << bit;
        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(box.memo, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_STREQ(font.lfFaceName, "Fixedsys");

        ASSERT_NE(box.toolBar, nullptr);
        // Command id 1 is "Close" and id 2 is "Copy".
        EXPECT_EQ(SendMessageA(box.toolBar, TB_BUTTONCOUNT, 0, 0), 2);
        EXPECT_EQ(ToolButtonText(box.toolBar, 1), "Close");
        EXPECT_EQ(ToolButtonText(box.toolBar, 2), "Copy");

        e2e::PressKey(box.memo, VK_RETURN);
    });
    EXPECT_TRUE(IsWindowEnabled(host.Handle())) << "enabled again afterwards";
}

// Parent 0 is passed, yet every shown window of the thread must be disabled: 70 plain ones plus
// the host, all coming after 80 hidden topmost windows. Afterwards all 71 are enabled and the
// hidden ones are left as they were.
TEST(MesBox, DisablesEveryShownWindowOfTheThreadHoweverManyComeFirst)
{
    // Hidden topmost windows stand first in the thread's list; the shown ones follow, the host last.
    std::vector<HWND> hidden, shown;
    for (int i = 0; i < 80; ++i)
        hidden.push_back(CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                         nullptr));
    for (int i = 0; i < 70; ++i)
        shown.push_back(CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                        nullptr));
    HostWindow host;
    shown.push_back(host.Handle());
    auto enabled = [](const std::vector<HWND>& windows) {
        return std::ranges::count_if(windows, [](HWND window) { return IsWindowEnabled(window) != FALSE; });
    };
    e2e::DriveReportBox(0, "Report: modal", "text", [&](const ReportBox& box) {
        EXPECT_FALSE(IsWindowEnabled(host.Handle()));
        EXPECT_EQ(enabled(shown), 0);
        EXPECT_EQ(enabled(hidden), 80) << "hidden windows are left as they are";
        e2e::PressKey(box.memo, VK_RETURN);
    });
    EXPECT_EQ(enabled(shown), 71) << "enabled again afterwards";
    for (HWND window : hidden)
        DestroyWindow(window);
    // The host is skipped because its own destructor destroys it.
    for (HWND window : shown)
        if (window != host.Handle())
            DestroyWindow(window);
}

// Alt+F4 goes to both the memo and the frame, then Esc to the memo. The 300 ms pause gives any
// close time to happen before visibility is checked.
TEST(MesBox, AltF4AndEscLeaveItOpenCloseButtonCloses)
{
    e2e::DriveReportBox(0, "Report: keys", "text", [](const ReportBox& box) {
        e2e::PressKey(box.memo, VK_F4, true);
        e2e::PressKey(box.window, VK_F4, true);
        e2e::PressKey(box.memo, VK_ESCAPE);
        std::this_thread::sleep_for(300ms);
        EXPECT_TRUE(IsWindowVisible(box.window)) << "closed by Alt+F4 or Esc";
        e2e::ClickToolButton(box.toolBar, 0);
    });
}

// 3000 terminated lines plus one unterminated 2000-character line must count as 3001 lines, so the
// long line must not wrap.
TEST(MesBox, CopyPutsTheWholeTextOnTheClipboard)
{
    std::string text;
    for (int line = 0; line < 3000; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    text += std::string(2000, 'w');  // longer than the box is wide
    e2e::DriveReportBox(0, "Report: copy", text.c_str(), [&](const ReportBox& box) {
        EXPECT_EQ(SendMessageA(box.memo, EM_GETLINECOUNT, 0, 0), 3001) << "a long line wraps";
        e2e::SetClipboardText("stale");
        e2e::ClickToolButton(box.toolBar, 1);
        std::string copied;
        // Waits up to about 2 seconds, in steps of 20 ms, for the clipboard to stop holding
        // "stale".
        for (int attempt = 0; attempt < 100 && (copied = e2e::ClipboardText()) == "stale"; ++attempt)
            std::this_thread::sleep_for(20ms);
        // EXPECT_TRUE with only the size keeps a failure from printing the whole text.
        EXPECT_TRUE(copied == text) << "clipboard holds " << copied.size() << " bytes";
        EXPECT_TRUE(IsWindowVisible(box.window)) << "Copy keeps the box open";
        e2e::PressKey(box.window, VK_RETURN);
    });
}

// A null caption and null text still give the full 500 x 350 box, and Copy replaces "stale" with
// an empty clipboard.
TEST(MesBox, NullCaptionAndTextShowAnEmptyBox)
{
    e2e::DriveReportBox(12345, nullptr, nullptr, [](const ReportBox& box) {
        EXPECT_EQ(e2e::WindowText(box.memo), "");
        RECT client;
        GetClientRect(box.window, &client);
        EXPECT_EQ(client.right, 500);
        EXPECT_EQ(client.bottom, 350);
        e2e::SetClipboardText("stale");
        e2e::ClickToolButton(box.toolBar, 1);
        std::string copied;
        for (int attempt = 0; attempt < 100 && (copied = e2e::ClipboardText()) == "stale"; ++attempt)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(copied, "");
        e2e::PressKey(box.memo, VK_RETURN);
    });
}

// A WM_QUIT posted while the box is open closes it. The quit must still be in the thread's queue
// after the export returns, with its exit code 7 intact.
TEST(MesBox, QuitMessageClosesTheBoxAndReachesTheHost)
{
    const DWORD hostThread = GetCurrentThreadId();
    e2e::DriveReportBox(0, "Report: quit", "text", [&](const ReportBox&) {
        PostThreadMessageA(hostThread, WM_QUIT, 7, 0);
    });
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

// The export runs on the test thread. The watchdog polls every 20 ms for a box with this caption
// until the export returns; any box it finds is a failure and is closed so the export can return.
TEST(MesBox, UnreadableTextShowsNothing)
{
    e2e::BadHostMemory bad;
    std::atomic<bool> returned{false};
    std::thread watchdog([&] {
        while (!returned) {
            if (HWND box = e2e::WaitForWindow(e2e::ReportBoxClass, "Report: bad", 20ms)) {
                ADD_FAILURE() << "a box was shown";
                PostMessageA(box, WM_CLOSE, 0, 0);
            }
        }
    });
    HOST_EXPORT(_InvokeMesBox)(0, "Report: bad", bad.RunawayText());
    returned = true;
    watchdog.join();
}

}

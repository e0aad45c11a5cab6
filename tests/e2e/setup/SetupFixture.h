#pragma once
// The setup dialog's end-to-end fixture: a host window, a skin with distinct border colours and a
// sample record, opened through the export.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "ReportBox.h"
#include "WindowDriver.h"
#include "SetupTree.h"
#include "TestFiles.h"

namespace setup_test {

using namespace std::chrono_literals;

constexpr char Caption[] = "Vorn: Setup Dialogue";
constexpr COLORREF Outer = RGB(250, 0, 0);
constexpr COLORREF Middle = RGB(0, 250, 0);
constexpr COLORREF Plate = RGB(10, 120, 230);

constexpr COLORREF Other = RGB(0, 0, 250);
constexpr COLORREF ListBorder = RGB(250, 0, 250);
constexpr COLORREF DisabledInk = RGB(0, 250, 250);
constexpr COLORREF Tile = RGB(40, 44, 52);

constexpr const char* StripFiles[11] = {"Panel3-1.bmp", "Btn1.bmp",  "Btn14.bmp", "Btn13.bmp", "Btn15.bmp", "Btn16.bmp",
                                        "Btn17.bmp",    "Btn18.bmp", "Btn19.bmp", "Btn20.bmp", "Btn21.bmp"};

// Cell 0 normal, 1 pressed, 2 disabled of button n's strip.
constexpr COLORREF ButtonCell(int n, int cell)
{
    return RGB(20 * n, 60 + 60 * cell, 90);
}

// Cell s of the check-box (type 1) or radio (type 2) strip.
constexpr COLORREF StateCell(int type, int s)
{
    return type == 1 ? RGB(90 + 30 * s, 200, 10) : RGB(10, 200, 90 + 30 * s);
}

// What the host's Listener heard, and how it answers; it runs on the dialog's thread while the
// test drives from another.
struct ListenerCall {
    int32_t type, page, list, item;
    bool operator==(const ListenerCall&) const = default;
};

class HostListener {
public:
    static HostListener& Instance()
    {
        static HostListener listener;
        return listener;
    }
    // The function the record points at.
    static int32_t __cdecl Call(int32_t type, int32_t page, int32_t list, int32_t item)
    {
        HostListener& self = Instance();
        std::function<int32_t(const ListenerCall&)> answer;
        {
            std::lock_guard lock(self.mutex_);
            self.calls_.push_back({type, page, list, item});
            answer = self.answer_;
        }
        return answer ? answer({type, page, list, item}) : 0;
    }
    void Reset(std::function<int32_t(const ListenerCall&)> answer = {})
    {
        std::lock_guard lock(mutex_);
        calls_.clear();
        answer_ = std::move(answer);
    }
    std::vector<ListenerCall> Calls()
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::vector<ListenerCall> calls_;
    std::function<int32_t(const ListenerCall&)> answer_;
};

// The deepest visible window at a point of top's client area; p becomes that window's own.
inline HWND WindowAt(HWND top, POINT& p)
{
    HWND current = top;
    for (;;) {
        HWND child = ChildWindowFromPointEx(current, p, CWP_SKIPINVISIBLE);
        if (!child || child == current)
            return current;
        MapWindowPoints(current, child, &p, 1);
        current = child;
    }
}

// Mouse input at a point of the dialog, sent where the system would send it.
inline void Mouse(HWND dialog, int x, int y, bool down, bool right = false)
{
    POINT p{x, y};
    const HWND window = WindowAt(dialog, p);
    e2e::PostMouse(window, p.x, p.y, down, right);
}

inline void Click(HWND dialog, int x, int y, bool right = false)
{
    Mouse(dialog, x, y, true, right);
    Mouse(dialog, x, y, false, right);
}

// Page 1's lists start 26 pixels below the page's top at (215, 47); row j's picture centre and
// label of the left column.
constexpr int PageLeft = 215;
constexpr int PageTop = 47;
inline POINT LeftRow(int j) { return {PageLeft + 10 + 3 + 8, PageTop + 26 + 19 * j + 3 + 8}; }
inline POINT LeftLabel(int j) { return {PageLeft + 10 + 24 + 6, PageTop + 26 + 19 * j + 3 + 8}; }
inline POINT RightRow(int j) { return {PageLeft + 285 + 3 + 8, PageTop + 26 + 19 * j + 3 + 8}; }
// Tab N's middle, and button N's middle at its left.
inline POINT Tab(int n) { return {117, 47 + 60 * (n - 1) + 27}; }
inline POINT ButtonAt(int left) { return {left + 32, 526 + 15}; }

// A report box of this process: its text read, then closed by its "Close" button (a key would
// close it too, but the key's release would then reach the dialog behind it).
inline std::string CloseReportBox()
{
    const HWND box = e2e::WaitForWindow(e2e::ReportBoxClass, "VudoVez1.dll: Error!", 10s);
    if (!box)
        return "(no report box)";
    const std::string text = e2e::WindowText(FindWindowExA(box, nullptr, "Edit", nullptr));
    e2e::ClickToolButton(FindWindowExA(box, nullptr, "ToolbarWindow32", nullptr), 0);
    e2e::WaitUntilGone(box);
    return text;
}

inline void Settle()
{
    std::this_thread::sleep_for(300ms);
}

// A record with a few rows on two pages, one page disabled and one missing.
inline void FillSample(e2e::SetupTree& tree)
{
    tree.Root().Hint = tree.Text("root hint");
    tree.Root().Intro = tree.Text("Intro text");
    tree.AddPage(1, "General");
    tree.AddList(1, 0, "Sound", 1, {{"Music", 1, "music hint"}, {"Effects", 0}, {"Speech", 2}});
    tree.AddList(1, 2, "Speed", 2, {{"Slow", 0}, {"Fast", 1, "", "fast pop-up"}});
    tree.AddPage(2, "Graphics");
    tree.AddPage(3, "Hidden", 0);
    tree.Root().NextButtonHint = tree.Text("next");
}

class SetupExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteIni("");
        e2e::ClearLog();
        FillSample(tree);
    }

    // Keys added to "Common" and to the dialog's own section.
    void WriteIni(const std::string& common, const std::string& own = "")
    {
        e2e::WriteWholeFile(skin.File("VudoVez1.Ini"),
                            "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n" + common +
                                "[SetupDialogue]\r\nBorderColor1=" + std::to_string(Outer) +
                                "\r\nBorderColor2=" + std::to_string(Middle) + "\r\n" + own);
    }

    void Open(const std::function<void(HWND)>& drive, char playsnd = 0)
    {
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            HOST_EXPORT(_InvokeSetupDialogue)(host.Handle(), tree.Record(), skin.Path(), playsnd);
        }, drive);
    }

    // The numbers of the log lines of one function of the setup dialog, in the order written.
    static std::vector<int> LinesOf(const std::string& function)
    {
        std::vector<int> lines;
        const std::string log = e2e::ReadLog();
        const std::string head = "<Setup_Dlg; " + function + "; line ";
        for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
            lines.push_back(std::stoi(log.substr(at + head.size())));
        return lines;
    }
    static std::vector<int> SetupLines() { return LinesOf("InvokeSetupDialogue"); }

    // Strips, state cells and colours that tell every part of the layout apart by its pixels.
    void WriteLayoutSkin()
    {
        WriteIni("", "BorderColor0=" + std::to_string(Other) + "\r\nBorderColor3=" + std::to_string(ListBorder) +
                         "\r\nDisabledItem_FontColor=" + std::to_string(DisabledInk) + "\r\n");
        for (int n = 1; n <= 10; ++n)
            e2e::WriteBmpFile(skin.File(StripFiles[n]), 64, 90, [n](int, int y) { return ButtonCell(n, y / 30); });
        e2e::WriteBmpFile(skin.File("CheckBoxes.bmp"), 16, 96, [](int, int y) { return StateCell(1, y / 16); });
        e2e::WriteBmpFile(skin.File("RadioButtons.bmp"), 16, 96, [](int, int y) { return StateCell(2, y / 16); });
    }

    e2e::HostWindow host;
    e2e::TestSkin skin;
    e2e::SetupTree tree;
};


}

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTestDialog.h"
#include "PictureFiles.h"
#include "VudoVez1Api.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/frame/StripButton.h"
#include "ui/Canvas.h"

// The build order and hooks that the later dialogs take from the frame, each seen through a test
// profile: the order of the log lines, what the drawing step leaves on the tile, a call that shows
// no window, a window placed by its dialog, the inline keys, the button step and the deferred log.
namespace {

using dialogs::BuildStep;
using frametest::FrameTestDialog;
using enum dialogs::BuildStep;
using enum dialogs::IniStep;
using enum dialogs::AfterLoopStep;

std::string LogPath()
{
    char path[MAX_PATH];
    const std::string full(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return full.substr(0, full.find_last_of('\\')) + "\\VudoVez1.dll_Errors.log";
}

// Lines 1 INI missing, 2 snd1.wav, 3 beep off, 4 height, 5 width, 6 TxtRes missing, 7 GetClientRect,
// 8 beep on, 9 report; the strip's missing file at 10.
dialogs::DialogProfile TestProfile(std::vector<BuildStep> order)
{
    dialogs::DialogProfile profile{
        "_TestDialogue", "DLGT", "InvokeTestDialogue", "TestDialogue", {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, TxtResFile,
         AltF4Disabled, PixelsPerInch, Own, SoundRule, BeepOff},
        dialogs::TxtResUse::Configured, {{"BG", 0}}, {{"Btn1.bmp", {"Button1"}, 10}}, dialogs::SizeClamps::Full,
        {20, dialogs::VersionAnchor::Button1Bottom, 0, false}, {Result, Beep, Trim}, 0, dialogs::ReportForm::Full,
        {dialogs::KeyHandling::Delegating, {}}};
    profile.buildOrder = std::move(order);
    return profile;
}

class FrameHooksTest : public testing::Test {
protected:
    void SetUp() override
    {
        DeleteFileA(LogPath().c_str());
        FrameTestDialog::OnContent = nullptr;
        FrameTestDialog::OnOwnStep = nullptr;
        FrameTestDialog::OnDraw = nullptr;
        FrameTestDialog::OnPlaceWindow = nullptr;
        FrameTestDialog::OnResult = nullptr;
        FrameTestDialog::ResultTarget = nullptr;
        FrameTestDialog::Choice = 0;
        flag = 0;
        _RegGlobalTerminate(&flag);
    }
    void TearDown() override
    {
        FrameTestDialog::OnContent = nullptr;
        FrameTestDialog::OnOwnStep = nullptr;
        FrameTestDialog::OnDraw = nullptr;
        FrameTestDialog::OnPlaceWindow = nullptr;
        FrameTestDialog::OnResult = nullptr;
        _RegGlobalTerminate(nullptr);
    }

    // Runs the test dialog under profile; the flag closes it after closeAfterMs unless it ends first.
    void Run(const dialogs::DialogProfile& profile, int closeAfterMs = 100)
    {
        frametest::Later closer(closeAfterMs, [this] { flag = 1; });
        dialogs::RunDialogFrame(profile, frametest::TestCall(frametest::HostWindow(), skin.Path().c_str()), &result);
    }

    // The line numbers of the test unit's messages in the order the log holds them.
    static std::vector<int> LoggedLines()
    {
        std::vector<int> lines;
        const std::string log = frametest::ReadFile(LogPath());
        const std::string head = "<DLGT; InvokeTestDialogue; line ";
        for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
            lines.push_back(std::stoi(log.substr(at + head.size())));
        return lines;
    }

    frametest::Folder skin;
    volatile int32_t flag = 0;
    int32_t result = 0;
    std::vector<std::string> trace;
};

// The profile's order is the order of the log lines and of the dialog's own steps.
TEST_F(FrameHooksTest, StepsRunInTheProfilesOrder)
{
    FrameTestDialog::OnContent = [this](FrameTestDialog&, dialogs::FrameContext&) { trace.push_back("content"); };
    FrameTestDialog::OnOwnStep = [this](FrameTestDialog&, dialogs::FrameContext&, int part) {
        trace.push_back("own " + std::to_string(part));
    };
    FrameTestDialog::OnDraw = [this](FrameTestDialog&, dialogs::FrameContext&) { trace.push_back("draw"); };
    const struct {
        std::vector<BuildStep> order;
        std::vector<int> lines;
        std::vector<std::string> steps;
    } cases[] = {
        {dialogs::TextBoxBuildOrder(), {1, 6, 10}, {"content"}},
        {{Strips, OwnStep, IniReads, Content, Draw, TxtRes, OwnStep, Tiling, Cursor, Place, Show},
         {10, 1, 6},
         {"own 0", "content", "draw", "own 1"}},
        {{IniReads, TxtRes, Content, Strips, Draw, Tiling, Place, Show}, {1, 6, 10}, {"content", "draw"}},
    };
    for (const auto& c : cases) {
        DeleteFileA(LogPath().c_str());
        trace.clear();
        flag = 0;
        Run(TestProfile(c.order), 20);
        EXPECT_EQ(LoggedLines(), c.lines);
        EXPECT_EQ(trace, c.steps);
    }
}

// What the drawing step paints stays on the tile when it comes after the tiling, and is painted over
// when a profile puts it before.
TEST_F(FrameHooksTest, DrawingAfterTheTilingStaysOnTheBackground)
{
    std::string tile = uitest::BmpFile(8, 8, [](int, int) { return RGB(0, 128, 0); });
    skin.Write("BG1.bmp", tile);
    FrameTestDialog::OnDraw = [](FrameTestDialog& dialog, dialogs::FrameContext&) {
        ui::Canvas& canvas = dialog.BG->Canvas();
        canvas.Brush().color = RGB(255, 0, 0);
        canvas.Brush().style = ui::BrushStyle::Solid;
        canvas.FillRect({5, 5, 15, 15});
    };
    COLORREF drawn = 0;
    COLORREF around = 0;
    FrameTestDialog::OnResult = [&](FrameTestDialog& dialog, dialogs::FrameContext&) {
        drawn = dialog.BG->Canvas().Pixel(10, 10);
        around = dialog.BG->Canvas().Pixel(50, 50);
    };
    Run(TestProfile({IniReads, Content, SizeLimits, Tiling, Strips, Version, Draw, Place, Show}), 50);
    EXPECT_EQ(drawn, RGB(255, 0, 0));
    EXPECT_EQ(around, RGB(0, 128, 0));

    flag = 0;
    Run(TestProfile({IniReads, Content, SizeLimits, Draw, Tiling, Strips, Place, Show}), 50);
    EXPECT_EQ(drawn, RGB(0, 128, 0));
}

// A content step that ends the call: no window shown, no loop (the flag never comes), no place;
// the after-loop steps still run and the form is gone.
TEST_F(FrameHooksTest, ContentThatEndsTheCallShowsNoWindowAndRunsNoLoop)
{
    bool placed = false;
    bool everVisible = true;
    FrameTestDialog::OnContent = [](FrameTestDialog&, dialogs::FrameContext& frame) { frame.EndWithoutShowing(); };
    FrameTestDialog::OnPlaceWindow = [&](FrameTestDialog&, dialogs::FrameContext&) { placed = true; };
    DWORD endedAt = 0;
    FrameTestDialog::OnResult = [&](FrameTestDialog& dialog, dialogs::FrameContext&) {
        everVisible = IsWindowVisible(dialog.Form().Handle()) != 0;
        endedAt = GetTickCount();
    };
    FrameTestDialog::Choice = 7;
    FrameTestDialog::ResultTarget = &result;
    dialogs::DialogProfile profile = TestProfile(dialogs::TextBoxBuildOrder());
    profile.place = dialogs::WindowPlace::ByDialog;
    const DWORD start = GetTickCount();
    Run(profile, 3000);
    EXPECT_LT(endedAt - start, 2500u);
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(everVisible);
    EXPECT_FALSE(placed);
    EXPECT_FALSE(IsWindow(FrameTestDialog::LastWindow));
}

// A dialog that places itself is not centred over the host afterwards, even off the host's area.
TEST_F(FrameHooksTest, DialogPlacesItsOwnWindow)
{
    RECT seen{};
    FrameTestDialog::OnPlaceWindow = [](FrameTestDialog& dialog, dialogs::FrameContext&) {
        dialog.Form().SetBounds(-1000, 33, dialog.Form().Width(), dialog.Form().Height());
    };
    FrameTestDialog::OnResult = [&](FrameTestDialog& dialog, dialogs::FrameContext&) {
        GetWindowRect(dialog.Form().Handle(), &seen);
        MapWindowPoints(nullptr, frametest::HostWindow(), reinterpret_cast<POINT*>(&seen), 2);
    };
    dialogs::DialogProfile profile = TestProfile(dialogs::TextBoxBuildOrder());
    profile.place = dialogs::WindowPlace::ByDialog;
    Run(profile, 50);
    EXPECT_EQ(seen.left, -1000);
    EXPECT_EQ(seen.top, 33);
}

// The inline keys and the mouse drive the same steps: the dialog's own step between the normal cell
// and the queue, then the action; a key whose condition fails (a hidden button) does nothing.
TEST_F(FrameHooksTest, InlineKeysAndTheMouseRunTheButtonStepBeforeTheAction)
{
    dialogs::DialogProfile profile = TestProfile(dialogs::TextBoxBuildOrder());
    profile.strips.push_back({"Btn2.bmp", {"Button2"}, 11});
    profile.keys = {dialogs::KeyHandling::Inline,
                    {{dialogs::EscKey, "Button2", {{dialogs::KeyTest::Enabled}, {dialogs::KeyTest::Visible}}},
                     {dialogs::EnterKey, "Button1", {{dialogs::KeyTest::Enabled}}}}};
    FrameTestDialog::OnContent = [this](FrameTestDialog& dialog, dialogs::FrameContext& frame) {
        dialogs::WireStripButton(
            *dialog.Button1, frame.Strip(0), frame, dialog, [this] { trace.push_back("ok"); }, true,
            [this] { trace.push_back("step"); });
        dialogs::WireStripButton(*dialog.Button2, frame.Strip(1), frame, dialog, [this] { trace.push_back("cancel"); },
                                 true);
    };
    const struct {
        const char* what;
        void (*input)(HWND form);
        std::vector<std::string> steps;
    } drives[] = {
        {"Enter",
         [](HWND form) {
             PostMessageA(form, WM_KEYDOWN, VK_RETURN, 1);
             PostMessageA(form, WM_KEYUP, VK_RETURN, 1 | (3u << 30));
         },
         {"step", "ok"}},
        {"click",
         [](HWND form) {
             const LPARAM at = MAKELPARAM(150, 175);
             PostMessageA(form, WM_LBUTTONDOWN, MK_LBUTTON, at);
             PostMessageA(form, WM_LBUTTONUP, 0, at);
         },
         {"step", "ok"}},
        {"Esc on the hidden Button2",
         [](HWND form) {
             PostMessageA(form, WM_KEYDOWN, VK_ESCAPE, 1);
             PostMessageA(form, WM_KEYUP, VK_ESCAPE, 1 | (3u << 30));
         },
         {}},
    };
    for (const auto& drive : drives) {
        trace.clear();
        flag = 0;
        frametest::Later user(150, [&] { drive.input(FrameTestDialog::LastWindow); });
        Run(profile, 800);
        EXPECT_EQ(trace, drive.steps) << drive.what;
    }
}

// The deferred sites are held back until the flush after the loop, behind a separator after the old
// log; the other sites are written at once.
TEST_F(FrameHooksTest, DeferredMessagesAreWrittenAfterTheLoopBehindTheOldLog)
{
    {
        FILE* old = fopen(LogPath().c_str(), "wb");
        fputs("old line\r\n", old);
        fclose(old);
    }
    dialogs::DialogProfile profile = TestProfile(dialogs::TextBoxBuildOrder());
    profile.deferredLines = {6, 10};
    profile.afterLoop = {Result, Beep, DeferredLogFlush, Trim};
    std::string duringLoop;
    FrameTestDialog::OnResult = [&](FrameTestDialog&, dialogs::FrameContext&) { duringLoop = frametest::ReadFile(LogPath()); };
    Run(profile, 30);
    EXPECT_EQ(duringLoop.find("line 10>"), std::string::npos) << duringLoop;
    EXPECT_NE(duringLoop.find("line 1>"), std::string::npos) << duringLoop;
    const std::string log = frametest::ReadFile(LogPath());
    const size_t separator = log.find("\r\n   ===\r\n");
    ASSERT_EQ(log.rfind("old line\r\n", 0), 0u) << log;
    ASSERT_NE(separator, std::string::npos) << log;
    const size_t txtRes = log.find("<DLGT; InvokeTestDialogue; line 6>\tFile \"" + skin.Path() + "\\TxtRes.txt\" not found.");
    const size_t strip = log.find("<DLGT; InvokeTestDialogue; line 10>\tFile \"" + skin.Path() + "\\Btn1.bmp\" not found.");
    EXPECT_GT(txtRes, separator);
    EXPECT_GT(strip, txtRes);
    EXPECT_EQ(log[log.rfind("\r\n", txtRes) + 2], '[');  // an entry carries its own time and version
    EXPECT_EQ(log.find("line 10>", log.find("\r\n", strip)), std::string::npos) << log;
}

}

/*
 * Runs the library's test dialog through RunDialogFrame under the named export profiles, with a
 * fresh skin folder, and checks what each call leaves behind: the error log beside the host
 * executable, font values, the beep setting, focus, the destroyed window and the result. Each
 * fixture run shares one terminate flag, registered with the library and the watchdog in SetUp,
 * which a Later started before the blocking call sets after a delay. SetUp also clears
 * FrameTestDialog's content hook and result target, deletes the log and drains stray quit
 * messages, so every test starts from the same state.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "FaultWitness.h"
#include "FrameTestDialog.h"
#include "TestWatchdog.h"
#include "VudoVez1Api.h"
#include "core/Exception.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/frame/CallbackGuard.h"
#include "dialogs/frame/DialogLoop.h"
#include "dialogs/frame/ReportDelivery.h"
#include "dialogs/frame/StripButton.h"
#include "ui/Canvas.h"

namespace {

using frametest::FrameTestDialog;

// GetModuleFileNameA returns the length it wrote, which bounds the string; everything after the
// last backslash is cut, so a host at C:\t\host.exe gives C:\t.
std::string HostFolder()
{
    char path[MAX_PATH];
    const std::string full(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return full.substr(0, full.find_last_of('\\'));
}

// Built once at static start-up, so every test and the global callbacks below read and trim the
// same file beside the test executable.
const std::string LogPath = HostFolder() + "\\VudoVez1.dll_Errors.log";

std::string ReadLog()
{
    return frametest::ReadFile(LogPath);
}

using frametest::BeepOn;
using frametest::SetBeep;

// Each test runs one dialog that the terminate flag (or the test's own action) closes.
class FrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Deleting the log first means each test's finds only see messages its own call wrote.
        DeleteFileA(LogPath.c_str());
        FrameTestDialog::OnContent = nullptr;
        FrameTestDialog::ResultTarget = nullptr;
        flag = 0;
        _RegGlobalTerminate(&flag);
        testwatch::WatchFlag(&flag);
        // A WM_QUIT left over from an earlier test, such as the one the quit test reposts, would
        // otherwise end the next dialog at once.
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    void TearDown() override
    {
        testwatch::WatchFlag(nullptr);
        // The library keeps the flag's address, so it is unregistered before the fixture and its
        // flag are destroyed.
        _RegGlobalTerminate(nullptr);
    }

    // Runs the test dialog under the profile, closing it by the flag after closeAfterMs.
    void Run(const char* exportName, int closeAfterMs = 50, int32_t* result = nullptr)
    {
        // The closer is a local that lives across the blocking call, so the flag is set from its
        // thread while the dialog loop runs.
        frametest::Later closer(closeAfterMs, [this] { flag = 1; });
        dialogs::RunDialogFrame(dialogs::ProfileOf(exportName), frametest::TestCall(frametest::HostWindow(), skin.Path().c_str()),
                                result);
    }

    frametest::Folder skin;
    // Volatile because another thread writes it while the dialog's loop reads it.
    volatile int32_t flag = 0;
};

TEST_F(FrameTest, NoIniFileWritesTheMissingFileMessageAndTakesEveryDefault)
{
    SetBeep(true);
    Run("_InvokeDialogue01");
    const std::string log = ReadLog();
    EXPECT_NE(log.find("<DLG1; InvokeDialogue01; line 35>\tFile \"" + skin.Path() + "\\VudoVez1.Ini\" not found."),
              std::string::npos) << log;
    EXPECT_NE(log.find("<DLG1; InvokeDialogue01; line 153>\tFile \"" + skin.Path() + "\\Btn1.bmp\" not found."),
              std::string::npos) << log;
    // With no FontSize read, the form's stored height of -11 is kept, as the FontSize=0 case below
    // also expects.
    EXPECT_EQ(FrameTestDialog::FontHeight, -11);
    EXPECT_EQ(FrameTestDialog::FontStyle, 0u);
    EXPECT_TRUE(BeepOn());
    EXPECT_FALSE(IsWindow(FrameTestDialog::LastWindow));
    // Closing the dialog must hand focus back to the host window.
    EXPECT_EQ(GetFocus(), frametest::HostWindow());
}

TEST_F(FrameTest, EachTextBoxLogsItsMissingFilesAtItsOwnLines)
{
    const struct {
        const char* exportName;
        std::vector<std::string> messages;
    } cases[] = {
        {"_InvokeDialogue01", {"01; line 35>\tFile \"%\\VudoVez1.Ini\"", "01; line 153>\tFile \"%\\Btn1.bmp\""}},
        {"_InvokeDialogue01a", {"01a; line 347>\tFile \"%\\VudoVez1.Ini\"", "01a; line 491>\tFile \"%\\Btn1.bmp\""}},
        {"_InvokeDialogue01b",
         {"01b; line 639>\tFile \"%\\VudoVez1.Ini\"", "01b; line 792>\tFile \"%\\Btn1.bmp\"",
          "01b; line 801>\tFile \"%\\Btn2.bmp\""}},
    };
    for (const auto& c : cases) {
        // Each export is checked against its own log, so a message from an earlier case cannot
        // satisfy a later find.
        DeleteFileA(LogPath.c_str());
        flag = 0;
        Run(c.exportName, 20);
        const std::string log = ReadLog();
        for (std::string message : c.messages) {
            message.replace(message.find('%'), 1, skin.Path());
            EXPECT_NE(log.find("<DLG1; InvokeDialogue" + message + " not found."), std::string::npos)
                << message << "\n" << log;
        }
    }
}

namespace {

// A strip of three cells in the given colours (0x00BBGGRR), each width x cellHeight.
void WriteStrip(const std::string& path, int width, int cellHeight, const ui::Color (&cells)[3])
{
    const int height = 3 * cellHeight;
    // Bitmap rows are padded to a multiple of four bytes; a width of 5 gives 15 bytes rounded up
    // to 16, while 40 and 64 give 120 and 192 unchanged.
    const int rowBytes = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom-up: the last cell comes first in the file
    info.biPlanes = 1;
    info.biBitCount = 24;
    // The two-byte file-type signature the bitmap format requires.
    file.bfType = 0x4D42;
    // A 24-bit bitmap has no palette, so the pixels start right after the two headers.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes * height;
    std::string pixels;
    // Rows go out bottom first while y counts from the top, so y / cellHeight picks cells[0] for
    // the top cell; with cellHeight 30, the first row written (y 89) is cells[2] and the last (y
    // 0) is cells[0].
    for (int y = height - 1; y >= 0; --y) {
        const ui::Color colour = cells[y / cellHeight];
        std::string row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // Pixels are stored blue, green, red, so the highest byte of 0x00BBGGRR goes first;
            // 0x0000FF writes 00, 00, FF.
            row[x * 3] = char(colour >> 16);
            row[x * 3 + 1] = char(colour >> 8);
            row[x * 3 + 2] = char(colour);
        }
        pixels += row;
    }
    FILE* out = fopen(path.c_str(), "wb");
    fwrite(&file, sizeof file, 1, out);
    fwrite(&info, sizeof info, 1, out);
    fwrite(pixels.data(), 1, pixels.size(), out);
    fclose(out);
}

// Globals, because a thread timer callback gets no context pointer to reach the test.
ui::Color ShownCells[2];
FrameTestDialog* CellsDialog = nullptr;

void CALLBACK ReadButtonCells(HWND, UINT, UINT_PTR id, DWORD)
{
    // Killing the timer on its first tick makes it one-shot.
    KillTimer(nullptr, id);
    // Each point is the bottom-right pixel of its button (64 x 30 and 40 x 20), so a match shows
    // the cell was drawn over the button's whole size.
    ShownCells[0] = CellsDialog->Button1->Canvas().Pixel(63, 29);
    ShownCells[1] = CellsDialog->Button2->Canvas().Pixel(39, 19);
}

}

TEST_F(FrameTest, StripsShowTheDisabledCellOnAButtonTheContentDisabledAndCellsTakeTheButtonsSize)
{
    const ui::Color cells[3] = {0x0000FF, 0x00FF00, 0xFF0000};
    WriteStrip(skin.File("Btn1.bmp"), 64, 30, cells);
    WriteStrip(skin.File("Btn2.bmp"), 40, 20, cells);
    // -1 matches no cell colour, so a timer that never fires fails both checks.
    ShownCells[0] = ShownCells[1] = -1;
    FrameTestDialog::OnContent = [](FrameTestDialog& dialog, dialogs::FrameContext&) {
        dialog.Button2->SetBounds(0, 0, 40, 20);
        dialog.Button2->SetEnabled(false);
        CellsDialog = &dialog;
        // The timer fires from the dialog's own message loop, after the content step has run and
        // the buttons have been drawn.
        SetTimer(nullptr, 0, 10, &ReadButtonCells);
    };
    Run("_InvokeDialogue01b", 300);
    EXPECT_EQ(ShownCells[0], cells[0]);
    // The disabled Button2 shows the third cell, while the enabled Button1 shows the first.
    EXPECT_EQ(ShownCells[1], cells[2]);
}

TEST_F(FrameTest, WriteErrLogZeroSilencesTheMessagesButTheLogIsStillTrimmed)
{
    skin.Write("VudoVez1.Ini", "[Common]\r\nWriteErrLog=0\r\nErrorLogLinesCount=2\r\n");
    {
        FILE* file = fopen(LogPath.c_str(), "wb");
        fputs("1\r\n2\r\n3\r\n4\r\n", file);
        fclose(file);
    }
    Run("_InvokeDialogue01");
    // Silenced messages add nothing, yet the count of 2 still cuts the four lines to the last two
    // behind the "   ..." marker.
    EXPECT_EQ(ReadLog(), "   ...\r\n3\r\n4\r\n");
}

namespace {

// The file's identity: a log replaced by a rewrite is another file, even with the same bytes.
uint64_t FileIndex(const std::string& path)
{
    // Zero access rights are enough to query the identity, and the wide share modes keep the open
    // from clashing with the library's own handle.
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    // Joins the two 32-bit halves of the index; a file that cannot be opened gives 0.
    return known ? (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
}

}

TEST_F(FrameTest, TrimmingKeepsTheCountOrLeavesTheLogAlone)
{
    const struct {
        const char* keep;
        const char* log;
        const char* after;
        bool rewritten;
    } cases[] = {
        {"3", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n", false},
        {"2", "a\r\nb\r\nc\r\n", "   ...\r\nb\r\nc\r\n", true},
        {"0", "a\r\nb\r\nc\r\n", "   ...\r\n", true},
        {"-1", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n", false},
        {"0", nullptr, nullptr, false},  // a missing log is not made
        // Cut back by an earlier call with nothing added since: the cut gives the same bytes, and a
        // full log is then not written again at every call.
        {"2", "   ...\r\nb\r\nc\r\n", "   ...\r\nb\r\nc\r\n", false},
        {"2", "   ...\r\nb\r\nc", "   ...\r\nb\r\nc\r\n", true},
    };
    for (const auto& c : cases) {
        DeleteFileA(LogPath.c_str());
        skin.Write("VudoVez1.Ini", std::string("[Common]\r\nWriteErrLog=0\r\nErrorLogLinesCount=") + c.keep + "\r\n");
        if (c.log) {
            FILE* file = fopen(LogPath.c_str(), "wb");
            fputs(c.log, file);
            fclose(file);
        }
        // Taken before the call, so a rewrite is caught even when the bytes come out the same.
        const uint64_t before = FileIndex(LogPath);
        flag = 0;
        Run("_InvokeDialogue01", 20);
        // The log must exist after the call exactly when the case expects contents.
        EXPECT_EQ(GetFileAttributesA(LogPath.c_str()) != INVALID_FILE_ATTRIBUTES, c.after != nullptr) << c.keep;
        if (c.after) {
            EXPECT_EQ(ReadLog(), c.after) << c.keep << " " << c.log;
            EXPECT_EQ(FileIndex(LogPath) != before, c.rewritten) << c.keep << " " << c.log;
        }
    }
}

TEST_F(FrameTest, FontRuleFollowsSizeAndPixelsPerInch)
{
    const struct {
        const char* ini;
        int height;
        unsigned style;
    } cases[] = {
        {"[Dialogue01]\r\nFontSize=0\r\n", -11, 0},  // the form's stored height stays
        {"Window_PixelsPerInch=144\r\n", -21, 0},
        {"Window_PixelsPerInch=20\r\n", -11, 0},
        {"[Dialogue01]\r\nFontSize=12\r\nFontStyle=fsBold,Italic\r\n", -13, 3},
        {"[Dialogue01]\r\nFontStyle=bold\r\n", -11, 0},
    };
    for (const auto& c : cases) {
        // Each case's text is appended after [Common], so the Window_PixelsPerInch lines fall in
        // [Common] while the others open a [Dialogue01] section.
        skin.Write("VudoVez1.Ini", std::string("[Common]\r\nWriteErrLog=0\r\n") + c.ini);
        flag = 0;
        Run("_InvokeDialogue01", 20);
        EXPECT_EQ(FrameTestDialog::FontHeight, c.height) << c.ini;
        // An unrecognised style such as "bold" yields style 0, while "fsBold,Italic" yields 3 with
        // FontSize 12 giving -13.
        EXPECT_EQ(FrameTestDialog::FontStyle, c.style) << c.ini;
    }
}

TEST_F(FrameTest, FlagSetBeforeTheCallRunsOnePassAndReturnsThePreset)
{
    // With the flag already set, the frame makes a single pass and ends without waiting for the
    // closer.
    flag = 1;
    int32_t result = 77;
    FrameTestDialog::Choice = 5;
    const DWORD start = GetTickCount();
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue10"),
                            frametest::TestCall(frametest::HostWindow(), skin.Path().c_str()), &result);
    EXPECT_LT(GetTickCount() - start, 2000u);
    // -1000 replaces both the preset 77 and the dialog's Choice of 5.
    EXPECT_EQ(result, -1000);
    EXPECT_FALSE(IsWindow(FrameTestDialog::LastWindow));
}

TEST_F(FrameTest, FlagFromAnotherThreadEndsTheDialogWithinAboutOneWait)
{
    std::vector<DWORD> latencies;
    for (int i = 0; i < 3; ++i) {
        flag = 0;
        DWORD setAt = 0;
        {
            frametest::Later closer(100, [&] {
                // The time is taken just before the flag is set, so the latency covers only the
                // dialog's reaction.
                setAt = GetTickCount();
                flag = 1;
            });
            dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue01"),
                                    frametest::TestCall(frametest::HostWindow(), skin.Path().c_str()));
            latencies.push_back(GetTickCount() - setAt);
        }
    }
    // The best of three: a loaded machine may leave the thread unscheduled now and then, but a loop
    // that waited for a message instead of about one timeout would miss every time.
    EXPECT_LT(*std::min_element(latencies.begin(), latencies.end()), 200u);
}

TEST_F(FrameTest, QuitMessageEndsTheDialogAndIsPostedAgainForTheHost)
{
    const DWORD thread = GetCurrentThreadId();
    // The quit comes from another thread after 50 ms; the frame must end on it and post it again
    // so the host's own loop still sees code 42.
    frametest::Later quitter(50, [thread] { PostThreadMessageA(thread, WM_QUIT, 42, 0); });
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue01"),
                            frametest::TestCall(frametest::HostWindow(), skin.Path().c_str()));
    EXPECT_FALSE(IsWindow(FrameTestDialog::LastWindow));
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 42u);
}

// Globals, so the timer callback can record the closing order and know the skin folder.
std::vector<std::string> Closed;
std::string NestedSkin;

// A handler of the outer dialog that opens the inner one from inside the outer loop.
void CALLBACK OpenInner(HWND, UINT, UINT_PTR id, DWORD)
{
    // One-shot, so the inner dialog opens once; its call blocks in a nested loop inside the outer
    // one, and "inner" is recorded only after it returns.
    KillTimer(nullptr, id);
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue01a"),
                            frametest::TestCall(frametest::HostWindow(), NestedSkin.c_str()));
    Closed.push_back("inner");
}

TEST_F(FrameTest, NestedFramesCloseInnermostFirst)
{
    Closed.clear();
    NestedSkin = skin.Path();
    FrameTestDialog::OnContent = [](FrameTestDialog&, dialogs::FrameContext&) {
        // The inner dialog runs the same static hook, so clearing it first stops the inner content
        // step from scheduling yet another inner dialog.
        FrameTestDialog::OnContent = nullptr;
        SetTimer(nullptr, 0, 30, &OpenInner);
    };
    Run("_InvokeDialogue01", 300);
    Closed.push_back("outer");
    EXPECT_EQ(Closed, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(FrameTest, ExceptionInTheLayoutIsReportedAndTheCallStillReturnsCleanly)
{
    // Beep is turned off before the call, so the later check tells restoring the old setting apart
    // from forcing it on.
    SetBeep(false);
    skin.Write("VudoVez1.Ini", "[Common]\r\nWriteErrLog=0\r\n");
    FrameTestDialog::OnContent = [](FrameTestDialog&, dialogs::FrameContext&) {
        throw core::Exception("EInvalidOperation", "Layout went wrong", 0x401234);
    };
    std::string shown;
    int32_t result = 5;
    {
        // A zero delay starts the reader at once; it waits for the report box, closes it and keeps
        // its text.
        frametest::Later reader(0, [&] { shown = frametest::CloseReportBox(); });
        dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue10"),
                                frametest::TestCall(frametest::HostWindow(), skin.Path().c_str(), 255), &result);
    }
    EXPECT_EQ(result, -1000);
    EXPECT_FALSE(BeepOn());  // restored to what it was, not forced on
    EXPECT_FALSE(IsWindow(FrameTestDialog::LastWindow));
    EXPECT_EQ(GetFocus(), frametest::HostWindow());
    const std::string head = "<DLG10; InvokeDialogue10; line ";
    EXPECT_EQ(shown.rfind(head, 0), 0u) << shown;
    // The exception's address appears as eight hex digits, and the report lists the host window,
    // the skin folder and the sound argument before the request to send the log.
    EXPECT_NE(shown.find("\r\nException: \"Layout went wrong\", ExceptAddr: 00401234, ErrorAddr: 00000000,\r\n"
                         "ParentWindow: " + core::HexAddress(reinterpret_cast<uintptr_t>(frametest::HostWindow())) +
                         ",\r\nResDir: \"" + skin.Path() + "\",\r\nPlaysnd: -1\r\nSEND THIS MESSAGE OR FILE \"" +
                         LogPath + "\" (ZIPPED) TO "),
              std::string::npos) << shown;
    EXPECT_NE(ReadLog().find(head), std::string::npos);  // logged though WriteErrLog is 0
    // Restores the default so later tests start with beep on.
    SetBeep(true);
}

TEST_F(FrameTest, ADumpThatCannotBeBuiltStillLetsTheReportOut)
{
    // A record dump that runs out of memory (a runaway count, say): the report still reaches the
    // log once and the report box, with its head, the exception and the arguments.
    skin.Write("VudoVez1.Ini", "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n");
    FrameTestDialog::OnContent = [](FrameTestDialog&, dialogs::FrameContext&) {
        throw core::Exception("EInvalidOperation", "Layout went wrong", 0x401234);
    };
    dialogs::DialogCall call = frametest::TestCall(frametest::HostWindow(), skin.Path().c_str(), 0);
    // Makes the dump step fail, so the report must still be built from its head, the exception and
    // the arguments.
    call.reportDump = []() -> std::optional<core::RecordDump> { throw std::bad_alloc(); };
    std::string shown;
    int32_t result = 5;
    {
        frametest::Later reader(0, [&] { shown = frametest::CloseReportBox(); });
        dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue10"), call, &result);
    }
    EXPECT_EQ(result, -1000);
    EXPECT_FALSE(IsWindow(FrameTestDialog::LastWindow));
    const std::string head = "<DLG10; InvokeDialogue10; line ";
    EXPECT_EQ(shown.rfind(head, 0), 0u) << shown;
    EXPECT_NE(shown.find("\r\nException: \"Layout went wrong\", ExceptAddr: 00401234, ErrorAddr: 00000000,\r\n"),
              std::string::npos) << shown;
    EXPECT_NE(shown.find(",\r\nPlaysnd: 0,\r\nThe record could not be dumped: \"std::bad_alloc\"\r\nSEND THIS MESSAGE"),
              std::string::npos) << shown;
    const std::string log = ReadLog();
    const std::string exception = "Exception: \"Layout went wrong\"";
    const size_t first = log.find(exception);
    EXPECT_NE(first, std::string::npos);
    // Searching again from just past the first hit proves the exception reached the log only once.
    EXPECT_EQ(log.find(exception, first + 1), std::string::npos);  // once
}
}

namespace {

// Globals, because the timer callback has no way to reach the fixture.
std::string CallbackLogPath;
volatile int32_t* CallbackFlag = nullptr;

struct HostCallback {
    const char* what;
    void(__cdecl* callback)();
    const char* message;  // null for the fault, whose text the platform's own record of it gives
};

// The pointer itself is volatile, so the compiler must read the null at run time and the write
// really faults.
int* volatile BadHostPointer = nullptr;

// One row per failure kind: a hardware fault, whose text the check takes from the platform's
// record, and a thrown C++ exception.
const HostCallback Callbacks[] = {
    {"access violation", [] { *BadHostPointer = 1; }, nullptr},
    {"thrown exception", [] { throw std::runtime_error("host threw"); }, "host threw"},
};

std::vector<std::string> CallbackReports;
bool OpenAfterReports = false;

// A button handler that calls the host's listener under the guard, once per callback kind.
void CALLBACK CallHostTwice(HWND, UINT, UINT_PTR id, DWORD)
{
    // One-shot; both callbacks run in this single tick.
    KillTimer(nullptr, id);
    for (const HostCallback& host : Callbacks) {
        dialogs::CallbackGuard guard;
        // Run returns false when the callback failed, and only then is a report produced and kept.
        if (!guard.Run(host.callback)) {
            std::string shown;
            {
                // The reader closes the box before it stores the text: read it once the reader is joined.
                frametest::Later reader(0, [&] { shown = frametest::CloseReportBox(); });
                // The report names Type as a constant 0 and Page as a held text value, which the
                // test expects to be shown as ERROR!.
                dialogs::ReportCallbackFailure("<DLG1; TDialogue01::Button1MouseUp; line 300>", CallbackLogPath,
                                               guard.Failure(), "DlgSetup.Listener(Type,Page)=",
                                               reinterpret_cast<uintptr_t>(host.callback),
                                               {core::ReportValue::Constant("Type", 0),
                                                core::ReportValue::Held("Page", core::ReportKind::Text, 0x10)});
            }
            CallbackReports.push_back(shown);
        }
    }
    // Taken after both reports, so it shows the dialog survived them still open and visible.
    OpenAfterReports = IsWindow(FrameTestDialog::LastWindow) && IsWindowVisible(FrameTestDialog::LastWindow);
    *CallbackFlag = 1;  // the reports are done: the dialog may close
}

}

TEST_F(FrameTest, HostCallbackThatFaultsOrThrowsIsReportedAndTheDialogStaysOpen)
{
    CallbackReports.clear();
    OpenAfterReports = false;
    CallbackLogPath = LogPath;
    CallbackFlag = &flag;
    FrameTestDialog::OnContent = [](FrameTestDialog&, dialogs::FrameContext&) {
        SetTimer(nullptr, 0, 20, &CallHostTwice);
    };
    // The long delay is only a backstop; the handler sets the flag itself once both reports are
    // done.
    Run("_InvokeDialogue01", 30000);  // closed by the handler once both reports are done
    ASSERT_EQ(CallbackReports.size(), 2u);
    const std::string log = ReadLog();
    for (size_t i = 0; i < 2; ++i) {
        const std::string& report = CallbackReports[i];
        const std::string head = "<DLG1; TDialogue01::Button1MouseUp; line 300>\tException: \"";
        if (Callbacks[i].message)
            EXPECT_EQ(report.rfind(head + Callbacks[i].message, 0), 0u) << report;
        else
            EXPECT_TRUE(faultwitness::Witness(faultwitness::Fault::Write, 0).Opens(report, head)) << report;
        // Only each report's first line is sought in the log.
        EXPECT_NE(log.find(report.substr(0, report.find("\r\n"))), std::string::npos) << "logged: " << report;
        EXPECT_NE(report.find("\r\nDlgSetup.Listener(Type,Page)=" +
                              core::HexAddress(reinterpret_cast<uintptr_t>(Callbacks[i].callback)) +
                              ",\r\n Type=0,\r\n Page=ERROR!\r\nSEND THIS MESSAGE OR FILE"),
                  std::string::npos) << report;
    }
    EXPECT_TRUE(OpenAfterReports);
}

TEST_F(FrameTest, StripButtonEndsTheDialogByMouseOrEnterWithoutItsPictureAndAltF4IsSwallowed)
{
    struct Drive {
        const char* what;
        void (*input)(HWND form, HWND button);
    } drives[] = {
        {"left click", [](HWND form, HWND) {
             const LPARAM at = MAKELPARAM(150, 175);
             PostMessageA(form, WM_LBUTTONDOWN, MK_LBUTTON, at);
             PostMessageA(form, WM_LBUTTONUP, 0, at);
         }},
        {"Alt+F4 then Enter", [](HWND form, HWND) {
             // Bit 29 of lParam marks Alt as held; on key-up, bits 30 and 31 mark the previous
             // state and the release.
             PostMessageA(form, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
             PostMessageA(form, WM_SYSKEYUP, VK_F4, 1 | (1 << 29) | (3u << 30));
             PostMessageA(form, WM_KEYDOWN, VK_RETURN, 1);
             PostMessageA(form, WM_KEYUP, VK_RETURN, 1 | (3u << 30));
         }},
    };
    for (const Drive& drive : drives) {
        int32_t result = -1;
        FrameTestDialog::Choice = 0;
        // The handler sets Choice to 1, and the test expects the call to leave 1 in result, which
        // shows the button, not the flag, ended it.
        FrameTestDialog::ResultTarget = &result;
        FrameTestDialog::OnContent = [](FrameTestDialog& dialog, dialogs::FrameContext& frame) {
            dialogs::WireStripButton(*dialog.Button1, frame.Strip(0), frame, dialog, [] { FrameTestDialog::Choice = 1; },
                                     true);
        };
        flag = 0;
        const DWORD start = GetTickCount();
        {
            frametest::Later user(200, [&] { drive.input(FrameTestDialog::LastWindow, nullptr); });
            // Ten seconds is a fallback only: ending before eight shows the input closed the
            // dialog, with Alt+F4 swallowed rather than ending it without the button.
            frametest::Later closer(10000, [this] { flag = 1; });
            dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue01b"),
                                    frametest::TestCall(frametest::HostWindow(), skin.Path().c_str()));
            EXPECT_LT(GetTickCount() - start, 8000u) << drive.what;  // ended by the button, not the flag
        }
        EXPECT_EQ(result, 1) << drive.what;
    }
}

// The text boxes and the About box, called through the exports and driven by window messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "TestFiles.h"
#include "WindowDriver.h"

namespace {

using e2e::Snapshot;
using namespace std::chrono_literals;

// The fixture writes an INI with white text and clears the log, and Text opens the Dialogue01
// export with a message through DriveDialog. The pixel helpers find white pixels in a band of
// rows, where a line of text is taken as 13 pixels tall and the text starts 18 pixels in;
// TextWidth and WordsOfWidth build texts of an exact pixel width. Each driving lambda ends its box
// itself, by a key, a click or the terminate flag. The report tests use FailureReportOf and then
// read the log.
constexpr char Caption[] = "Vorn: Dialogue01";
// This must match FontColor=16777215 in SetUp, which is 0xFFFFFF, so that only the text's pixels
// count as ink.
constexpr COLORREF Ink = RGB(255, 255, 255);

class TextBox : public ::testing::Test {
protected:
    // White text, no version text and the system beep left alone, so that only the box's own
    // pixels show.
    void SetUp() override
    {
        // Tests that need other settings overwrite this file after SetUp has run.
        e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n"
                                                       "[Dialogue01]\r\nFontColor=16777215\r\n");
        e2e::ClearLog();
    }

    void Text(const std::string& message, const std::function<void(HWND)>& drive)
    {
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            HOST_EXPORT(_InvokeDialogue01)(host.Handle(), message.c_str(), skin.Path(), 0);
        }, drive);
    }

    e2e::HostWindow host;
    e2e::TestSkin skin;
};

// Waits until the dialog has painted what the last messages asked for.
void Settle()
{
    std::this_thread::sleep_for(300ms);
}

void ExpectRect(const RECT& found, const RECT& wanted, const char* what)
{
    EXPECT_EQ(found.left, wanted.left) << what;
    EXPECT_EQ(found.top, wanted.top) << what;
    EXPECT_EQ(found.right, wanted.right) << what;
    EXPECT_EQ(found.bottom, wanted.bottom) << what;
}

// The horizontal extent of text pixels in rows [top, bottom).
std::pair<int, int> InkBetween(const Snapshot& shot, int top, int bottom)
{
    // With no ink the result stays (Width, -1), so callers read left < right as "some ink in these
    // rows".
    int left = shot.Width(), right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (shot.At(x, y) == Ink) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(TextBox, ShortTextGetsTheSmallestWindowAndTheButtonShowsItsPressedCellWhileHeld)
{
    Text("Hi", [](HWND dialog) {
        Settle();
        EXPECT_EQ(e2e::ClientSize(dialog).cx, 128);
        EXPECT_EQ(e2e::ClientSize(dialog).cy, 128);
        // The button is 64 x 30, centred in 128 pixels at left 32, with its top 48 above the
        // bottom: 128 - 48 = 80.
        ExpectRect(Snapshot(dialog).Find(e2e::NormalCell), {32, 80, 96, 110}, "Button1, normal cell");
        e2e::PostMouse(dialog, 64, 95, true);
        Settle();
        EXPECT_EQ(Snapshot(dialog).At(64, 95), e2e::PressedCell) << "the pressed cell shows while held";
        EXPECT_TRUE(IsWindowVisible(dialog));
        e2e::PostMouse(dialog, 64, 95, false);
    });
}

TEST_F(TextBox, RightButtonDoesNothingAndAnEnterReleaseAloneEndsTheBox)
{
    Text("Hi", [](HWND dialog) {
        Settle();
        // The last argument asks for the right button; its press must leave the normal cell
        // showing.
        e2e::PostMouse(dialog, 64, 95, true, true);
        Settle();
        EXPECT_EQ(Snapshot(dialog).At(64, 95), e2e::NormalCell);
        e2e::PostMouse(dialog, 64, 95, false, true);
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog)) << "a right click does not end the box";
        // A key-up with no key-down before it is enough to end the box.
        e2e::PostKey(dialog, VK_RETURN, false);
    });
}

// A host that opens the box from its own Enter key-down: the release that follows was pressed for
// the host, so the box stays open until Enter is pressed for it.
TEST_F(TextBox, TheReleaseOfTheHostsEnterLeavesTheBoxOpenUntilEnterIsPressedAgain)
{
    e2e::DriveDialogOpenedByKey(host.Handle(), Caption, VK_RETURN, [&] {
        HOST_EXPORT(_InvokeDialogue01)(host.Handle(), "Hi", skin.Path(), 0);
    }, [](HWND dialog, e2e::Keyboard& keyboard) {
        ASSERT_TRUE(e2e::WaitForFocus(dialog));
        Settle();
        // This release belongs to the Enter that the host pressed before the box opened.
        keyboard.Up(VK_RETURN);
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog)) << "ended by the host's Enter";
        EXPECT_EQ(Snapshot(dialog).At(64, 95), e2e::NormalCell);
        keyboard.Down(VK_RETURN);
        Settle();
        EXPECT_EQ(Snapshot(dialog).At(64, 95), e2e::PressedCell) << "the box's own press";
        keyboard.Up(VK_RETURN);
        EXPECT_TRUE(e2e::WaitUntilGone(dialog)) << "the box's own release ends it";
    });
}

TEST_F(TextBox, TooTallTextIsCutTo600AndLogged)
{
    std::string text;
    // 80 lines of about 13 pixels each need more than 600 pixels.
    for (int line = 0; line < 80; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    Text(text, [](HWND dialog) {
        Settle();
        EXPECT_EQ(e2e::ClientSize(dialog).cy, 600);
        // 552 is 600 - 48, the same bottom offset as in the 128 x 128 box.
        EXPECT_EQ(Snapshot(dialog).Find(e2e::NormalCell).top, 552);
        e2e::TerminateFlag() = 1;
    });
    // The two parts are searched for separately because the logged height depends on the font.
    EXPECT_NE(e2e::ReadLog().find("<DLG1; InvokeDialogue01; line 135>\tWindow height = "), std::string::npos);
    EXPECT_NE(e2e::ReadLog().find(", maximum value = 600."), std::string::npos);
}

// The width of a one-line text in the box's default font, measured as the label measures it.
int TextWidth(const std::string& text)
{
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), int(text.size()), &rect, DT_CALCRECT | DT_EXPANDTABS | DT_CENTER);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // The font is deleted only after it has been selected out and the DC has been released.
    DeleteObject(font);
    return rect.right;
}

// Words of the default font that together measure exactly width pixels, or empty.
std::string WordsOfWidth(int width)
{
    std::string text;
    // "Word " is added until the text is within 40 pixels of the target, leaving the exact fit to
    // the search below.
    while (TextWidth(text + "Word ") < width - 40)
        text += "Word ";
    // The search tries up to 26 x 26 x 12 = 8112 endings, each made of n copies of one letter and
    // then another letter, and returns the first one whose width is exactly width.
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (int n = 0; n < 12; ++n) {
                const std::string candidate = text + std::string(size_t(n), a) + b;
                if (TextWidth(candidate) == width)
                    return candidate;
            }
    // When no ending fits exactly, the result is empty and the test skips.
    return {};
}

TEST_F(TextBox, ALineOf750StaysWhole751Wraps)
{
    const struct {
        int width;
        bool wraps;
    } cases[] = {{750, false}, {751, true}};
    for (const auto& c : cases) {
        const std::string text = WordsOfWidth(c.width);
        if (text.empty())
            GTEST_SKIP() << "no text of width " << c.width << " in this font";
        Text(text, [&](HWND dialog) {
            Settle();
            // These are rows 31 to 43, the band of a second line.
            const auto [left, right] = InkBetween(Snapshot(dialog), 18 + 13, 18 + 26);
            EXPECT_EQ(left < right, c.wraps) << "a second line: " << c.width;
            if (c.wraps)
                EXPECT_LT(e2e::ClientSize(dialog).cx, 750 + 36) << c.width;
            else
                EXPECT_EQ(e2e::ClientSize(dialog).cx, 750 + 36) << c.width;
            e2e::TerminateFlag() = 1;
        });
    }
}

TEST_F(TextBox, AlignmentTagsPlaceShortLinesAgainstLongOnes)
{
    const struct {
        const char* tags;
        char side;  // L, R or C: where the short first line lies against the long second one
    } cases[] = {{"", 'C'}, {"[<POSITION=L>]", 'L'}, {"[<POSITION=R>]", 'R'}, {"[<POSITION=L>][<POSITION=C>]", 'C'}};
    for (const auto& c : cases) {
        const std::string text = std::string(c.tags) + "ii\r\nWWWWWWWWWWWWWWWWWWWW";
        Text(text, [&](HWND dialog) {
            Settle();
            const Snapshot shot(dialog);
            const auto [shortLeft, shortRight] = InkBetween(shot, 18, 18 + 13);
            const auto [longLeft, longRight] = InkBetween(shot, 18 + 13, 18 + 26);
            ASSERT_LT(shortLeft, shortRight) << c.tags;
            // The long line starts 18 to 20 pixels in, at the text margin.
            EXPECT_GE(longLeft, 18) << "the text box starts at the margin: " << c.tags;
            EXPECT_LE(longLeft, 20) << c.tags;
            switch (c.side) {
            case 'L': EXPECT_NEAR(shortLeft, longLeft, 2) << c.tags; break;
            case 'R': EXPECT_NEAR(shortRight, longRight, 2) << c.tags; break;
            // Centres are compared as sums of their edges, so nothing is halved or rounded; the
            // tolerance of 3 covers the pixel edges of the glyphs.
            default: EXPECT_NEAR(shortLeft + shortRight, longLeft + longRight, 3) << c.tags; break;
            }
            e2e::TerminateFlag() = 1;
        });
    }
}

TEST_F(TextBox, ChoiceBoxWritesWhichButtonEndedIt)
{
    const std::string message = "Do you want to leave the town without a garrison?";
    const struct {
        const char* action;
        int32_t result;
    } cases[] = {{"Button1", 1}, {"Button2", 0}, {"Enter", 1}, {"terminate", 0}};
    for (const auto& c : cases) {
        // 77 is neither 0 nor 1, so a result the box never wrote would show.
        int32_t result = 77;
        RECT first{}, second{};
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            HOST_EXPORT(_InvokeDialogue01b)(host.Handle(), message.c_str(), "NONE", &result, skin.Path(), 0);
        }, [&](HWND dialog) {
            Settle();
            const Snapshot shot(dialog);
            first = shot.Find(e2e::NormalCell);
            second = shot.Find(e2e::SecondNormalCell);
            const std::string action = c.action;
            if (action == "Button1")
                e2e::PostClick(dialog, first.left + 10, first.top + 10);
            else if (action == "Button2")
                e2e::PostClick(dialog, second.left + 10, second.top + 10);
            else if (action == "Enter") {
                e2e::PostKey(dialog, VK_RETURN, true);
                e2e::PostKey(dialog, VK_RETURN, false);
            } else
                e2e::TerminateFlag() = 1;
            EXPECT_EQ(second.left - first.right, 40) << "buttons 40 apart, centred";
            // The pair is centred: left plus right equals the client width rounded down to an even
            // number. For example, a width of 301 gives 300.
            EXPECT_EQ(first.left + second.right, e2e::ClientSize(dialog).cx / 2 * 2);
        });
        EXPECT_EQ(result, c.result) << c.action;
    }
}

TEST_F(TextBox, PictureStandsAboveTheTextCentred)
{
    constexpr COLORREF Cyan = RGB(0, 255, 255);
    e2e::WriteBmpFile(skin.File("picture.bmp"), 100, 60, [](int, int) { return Cyan; });
    const std::string picture = skin.File("picture.bmp");
    e2e::DriveDialog(host.Handle(), Caption, [&] {
        HOST_EXPORT(_InvokeDialogue01a)(host.Handle(), "Hi", picture.c_str(), skin.Path(), 0);
    }, [](HWND dialog) {
        Settle();
        // 136 is the 100-pixel picture plus 36, the same margins the text gets.
        EXPECT_EQ(e2e::ClientSize(dialog).cx, 136);
        ExpectRect(Snapshot(dialog).Find(Cyan), {18, 18, 118, 78}, "the picture");
        // Row 81 is the picture's bottom edge, 78, plus 3.
        const auto [left, right] = InkBetween(Snapshot(dialog), 81, 81 + 13);
        EXPECT_LT(left, right) << "the text starts 3 below the picture";
        e2e::TerminateFlag() = 1;
    });
}

TEST_F(TextBox, PictureSpecsThatShowNothing)
{
    const struct {
        const char* picture;
        const char* logged;  // a piece of the log, or null for an empty log
        bool imageShown;
    } cases[] = {
        {nullptr, "\t\"Picture\" value is empty.", false},
        {"NONE", nullptr, false},
        {"NONE of these", nullptr, false},
        {"none", "none", true},
    };
    for (const auto& c : cases) {
        e2e::ClearLog();
        int height = 0;
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            HOST_EXPORT(_InvokeDialogue01a)(host.Handle(), "Hi", c.picture, skin.Path(), 0);
        }, [&](HWND dialog) {
            // The height is read at once, with no Settle, because only the window size matters
            // here.
            height = e2e::ClientSize(dialog).cy;
            e2e::TerminateFlag() = 1;
        });
        const std::string log = e2e::ReadLog();
        const char* name = c.picture ? c.picture : "(null)";
        if (c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << name << "\n" << log;
        } else {
            EXPECT_EQ(log.find("Picture"), std::string::npos) << name << "\n" << log;
            EXPECT_EQ(log.find("NONE"), std::string::npos) << name << "\n" << log;
        }
        if (!c.imageShown) {
            EXPECT_EQ(height, 128) << name;
        }
    }
}

TEST_F(TextBox, FailureReportsNameTheArgumentsAndLeaveTheResultAlone)
{
    e2e::BadHostMemory bad;
    // WriteErrLog=0 turns logging off, so the log find further down shows that reports are written
    // anyway.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    int32_t result = 77;
    const std::string report = e2e::FailureReportOf([&] {
        HOST_EXPORT(_InvokeDialogue01b)(host.Handle(), bad.NoAccess(), "NONE", &result, skin.Path(), 255);
    });
    // The failure happens before a result is written, so the 77 stays.
    EXPECT_EQ(result, 77);
    EXPECT_EQ(report.rfind("<DLG1; InvokeDialogue01b; line 889>\r\nCurrent status of the memory: TotalAddrSpace = ", 0),
              0u)
        << report;
    const std::string arguments = std::string("Message: ERROR!,\r\nPicture: \"NONE\",\r\nResDir: \"") + skin.Path() +
                                  "\",\r\nPlaysnd: -1\r\nSEND THIS MESSAGE OR FILE \"" + e2e::LogPath() +
                                  "\" (ZIPPED) TO ";
    EXPECT_NE(report.find(arguments), std::string::npos) << report;
    // No "Result" field appears in the dumped arguments.
    EXPECT_EQ(report.find("Result"), std::string::npos);
    EXPECT_NE(e2e::ReadLog().find("<DLG1; InvokeDialogue01b; line 889>"), std::string::npos)
        << "reports are logged whatever WriteErrLog says";
    // Focus must return to the host window after the report.
    EXPECT_EQ(GetFocus(), host.Handle());
}

TEST_F(TextBox, UnreadableMessageFailsOnlyAfterTheFramesOwnMessages)
{
    e2e::BadHostMemory bad;
    DeleteFileA(skin.File("VudoVez1.Ini").c_str());  // no INI file and no "snd1.wav": both are logged
    const struct {
        const char* name;
        std::function<void()> open;
        // For each export these give the log entries that must appear in order: the INI file
        // entry, the sound entry, and the report's first line.
        int iniLine, soundLine, reportLine;
    } cases[] = {
        {"01", [&] { HOST_EXPORT(_InvokeDialogue01)(host.Handle(), bad.NoAccess(), skin.Path(), 1); }, 35, 80, 241},
        {"01a", [&] { HOST_EXPORT(_InvokeDialogue01a)(host.Handle(), bad.NoAccess(), "NONE", skin.Path(), 1); }, 347,
         392, 578},
        {"01b",
         [&] {
             // result is local to the lambda; the call fails on the message before it could be
             // written.
             int32_t result = 5;
             HOST_EXPORT(_InvokeDialogue01b)(host.Handle(), bad.NoAccess(), "NONE", &result, skin.Path(), 1);
         },
         639, 684, 889},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::ClearLog();
        const std::string report = e2e::FailureReportOf(c.open);
        EXPECT_NE(report.find("Message: ERROR!"), std::string::npos) << report;
        const std::string head = std::string("<DLG1; InvokeDialogue") + c.name + "; line ";
        const std::string log = e2e::ReadLog();
        // The INI entry follows its header with a tab while the sound entry follows with a space,
        // as they appear in the log.
        const size_t ini = log.find(head + std::to_string(c.iniLine) + ">\tFile ");
        const size_t sound = log.find(head + std::to_string(c.soundLine) + "> File ");
        const size_t failure = log.find(head + std::to_string(c.reportLine) + ">\r\n");
        // A find that fails returns npos, which is larger than any position, so a lost entry
        // breaks these orderings too.
        EXPECT_LT(ini, sound) << log;
        EXPECT_LT(sound, failure) << log;
        EXPECT_NE(failure, std::string::npos) << log;
    }
}

TEST_F(TextBox, UndecodablePictureEndsInTheReport)
{
    // The file starts with "BM" but holds no valid picture.
    e2e::WriteWholeFile(skin.File("broken.bmp"), "BM this is not a picture");
    const std::string picture = skin.File("broken.bmp");
    const std::string report = e2e::FailureReportOf([&] {
        HOST_EXPORT(_InvokeDialogue01a)(host.Handle(), nullptr, picture.c_str(), skin.Path(), 1);
    });
    EXPECT_EQ(report.rfind("<DLG1; InvokeDialogue01a; line 578>", 0), 0u) << report;
    // A null message is dumped as an empty quoted text.
    EXPECT_NE(report.find("Message: \"\",\r\nPicture: \"" + picture + "\",\r\n"), std::string::npos) << report;
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, "VudoVez1.Form", nullptr), nullptr) << "the window is gone";
}

TEST_F(TextBox, AboutBoxShowsAndEnterClosesIt)
{
    e2e::DriveDialog(host.Handle(), Caption, [&] { HOST_EXPORT(_AboutVudovez1)(host.Handle(), skin.Path(), 0); },
                     [](HWND dialog) {
        Settle();
        // The About box shares the caption of Dialogue01.
        EXPECT_EQ(e2e::WindowText(dialog), "Vorn: Dialogue01");
        EXPECT_GT(e2e::ClientSize(dialog).cx, 128) << "the credits are wider than the smallest box";
        const Snapshot shot(dialog);
        const auto [left, right] = InkBetween(shot, 18, 18 + 13);
        // Rows 44 to 56 are the third line, the credits.
        const auto [creditsLeft, creditsRight] = InkBetween(shot, 18 + 26, 18 + 39);
        EXPECT_NEAR(left + right, creditsLeft + creditsRight, 3) << "the first line is centred";
        e2e::PostKey(dialog, VK_RETURN, true);
        e2e::PostKey(dialog, VK_RETURN, false);
    });
}

}

// The message box driven as a host drives it: the texts joined one per line, the window sized to
// them (and grown for the lines that wrapping adds), the terminate flag, the report.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

// Each test opens the box through the host export from a fixture that owns a host window and a
// test skin. DriveDialog hands the dialog to a driving lambda, and the checks then read the screen
// through Snapshot or read the log and the failure report. Expected sizes are computed by
// TextExtent, which measures text the same way the box does, so they are not fixed numbers.
// ExpectLayout checks the layout and then closes the box, so a lambda that calls it must not close
// the box too.
constexpr char Caption[] = "Vorn: Message Box";

// The extent of text in the box's default font (MS Sans Serif, 10 points at 96 pixels per inch),
// wrapped to wrapWidth when it is given, measured as the box draws it.
SIZE TextExtent(const std::string& text, int wrapWidth = 0)
{
    HDC dc = GetDC(nullptr);
    // A negative height asks for a character height rather than a cell height.
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif");
    // The old object is kept so that it can be selected back before DeleteObject, because a font
    // still selected into a DC must not be deleted.
    HGDIOBJ old = SelectObject(dc, font);
    // An empty text is measured as one space, so it still counts as one line of height; the cases
    // made only of empty texts therefore expect one line plus 88.
    const std::string measured = text.empty() ? " " : text;
    // Without a wrap width the right edge starts at 0 and, with no DT_WORDBREAK, DT_CALCRECT
    // widens it to the longest line; with a wrap width, lines break to fit inside it.
    RECT rect{0, 0, wrapWidth, 0};
    // With DT_CALCRECT nothing is drawn; DrawTextA only writes the size it needs into rect.
    DrawTextA(dc, measured.c_str(), int(measured.size()), &rect,
              DT_CALCRECT | DT_EXPANDTABS | DT_CENTER | (wrapWidth ? DT_WORDBREAK : 0));
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    // The rectangle starts at 0,0, so its right and bottom edges are the width and height.
    return {rect.right, rect.bottom};
}

class MessageBoxTest : public testing::Test {
protected:
    // The log is cleared so that finds in the log see only this test's entries.
    void SetUp() override { ClearLog(); }

    void Open(std::vector<const char*> texts, const std::function<void(HWND)>& drive)
    {
        // texts is a copy, so adding the null pointer leaves the caller's vector as it was; the
        // box reads the array up to that null pointer.
        texts.push_back(nullptr);
        DriveDialog(host.Handle(), Caption,
                    [&] { HOST_EXPORT(_InvokeVORNMessageBox)(host.Handle(), texts.data(), skin.Path(), 0); }, drive);
    }

    // Checks the window's size and its button's place, then closes the box with Enter.
    void ExpectLayout(HWND dialog, SIZE client)
    {
        std::this_thread::sleep_for(300ms);
        const Snapshot shot(dialog);
        EXPECT_EQ(shot.Width(), client.cx);
        EXPECT_EQ(shot.Height(), client.cy);
        // The button is 64 wide, centred, and its top sits 54 above the bottom. For example, a 128
        // x 128 client gives left (128 - 64) / 2 = 32 and top 128 - 54 = 74.
        const RECT button = shot.Find(NormalCell);
        EXPECT_EQ(button.left, (client.cx - 64) / 2);
        EXPECT_EQ(button.top, client.cy - 54);
        PressKey(dialog, VK_RETURN);
    }

    HostWindow host;
    TestSkin skin;
};

TEST_F(MessageBoxTest, TextsJoinedByLineFeedAndReturnSizeTheWindow)
{
    const char* const first = "Alpha, the first text of the box";
    const struct {
        std::vector<const char*> texts;
        std::string caption;
    } cases[] = {
        {{first, "Beta", "Gamma", "Delta"}, std::string(first) + "\n\rBeta\n\rGamma\n\rDelta"},
        {{"", first, "", "Beta", ""}, std::string(first) + "\n\r\n\rBeta\n\r"},
        {{"", "", ""}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.caption));
        const SIZE text = TextExtent(c.caption);
        Open(c.texts, [&](HWND dialog) {
            // The client is the text size plus 48 across and plus 88 down, at least 128 each way.
            // The empty cases measure one space and so get 128 x 128.
            ExpectLayout(dialog, {std::max(128L, text.cx + 48), std::max(128L, text.cy + 88)});
        });
    }
    // None of these cases reaches a size limit, so no clamp entry appears in the log.
    EXPECT_EQ(ReadLog().find("Window"), std::string::npos) << ReadLog();
}

TEST_F(MessageBoxTest, WrappedTextGrowsTheWindowUpToTheHeightLimit)
{
    for (const int words : {150, 1200}) {
        SCOPED_TRACE(words);
        // The log is cleared for each case so that the first count's entries cannot satisfy the
        // second count's finds.
        ClearLog();
        std::string text;
        for (int i = 0; i < words; ++i)
            text += i ? " word" : "word";
        // This is the unwrapped width plus 48, the figure the box logs before it holds the width
        // at 800.
        const int width = TextExtent(text).cx + 48;
        // 752 is 800 - 48, the room left for text once the window is held at its widest.
        const int needed = TextExtent(text, 752).cy + 88;
        ASSERT_GT(needed, 128) << "the lines that wrapping adds need more than the smallest box";
        Open({text.c_str()}, [&](HWND dialog) { ExpectLayout(dialog, {800, std::min(needed, 600)}); });

        const std::string log = ReadLog();
        const size_t widthLine = log.find("<DLG13; InvokeVORNMessageBox; line 115>\tWindow width = " +
                                          std::to_string(width) + ", maximum value = 800.");
        const size_t heightLine = log.find("<DLG13; InvokeVORNMessageBox; line 108>\tWindow height = " +
                                           std::to_string(needed) + ", maximum value = 600.");
        EXPECT_NE(widthLine, std::string::npos) << log;
        // The height entry appears exactly when the wrapped height goes past 600; when both
        // entries appear, the height entry comes first.
        EXPECT_EQ(heightLine != std::string::npos, needed > 600) << log;
        if (needed > 600) {
            EXPECT_LT(heightLine, widthLine);
        }
    }
}

TEST_F(MessageBoxTest, TerminateFlagClosesTheBox)
{
    Open({"Closed by the host"}, [&](HWND dialog) {
        std::this_thread::sleep_for(200ms);
        // The flag is set from the driving thread while the box is still open, and the box must go
        // away without any key being pressed.
        TerminateFlag() = 1;
        EXPECT_TRUE(WaitUntilGone(dialog));
    });
}

TEST_F(MessageBoxTest, BadTextArrayEndsInTheReport)
{
    BadHostMemory bad;
    const char* const badText[] = {"A", bad.NoAccess(), nullptr};
    // Two texts and no null pointer before the memory ends.
    auto** runaway = reinterpret_cast<const char**>(bad.RoomBeforeNoAccess(2 * sizeof(char*)));
    runaway[0] = "A";
    runaway[1] = "B";
    const struct {
        const char* const* strings;
        std::string dump;
    } cases[] = {
        {nullptr, "Strings[0][]: ERROR!}"},
        {badText, ",\r\nStrings[0]=\"A\",\r\nStrings[1]=ERROR!}"},
        {runaway, ",\r\nStrings[0]=\"A\",\r\nStrings[1]=\"B\"Strings[2][]: ERROR!}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dump);
        const std::string report =
            FailureReportOf([&] { HOST_EXPORT(_InvokeVORNMessageBox)(host.Handle(), c.strings, skin.Path(), 0); });
        // rfind with position 0 can only match at the start, so this is a starts-with check.
        EXPECT_EQ(report.rfind("<DLG13; InvokeVORNMessageBox; line 220>\r\n", 0), 0u) << report;
        EXPECT_NE(report.find("\r\nException: \"Access violation at address "), std::string::npos) << report;
        // The 0 passed as the last argument comes back as "Playsnd: 0", followed straight away by
        // each case's dump.
        EXPECT_NE(report.find(",\r\nResDir: \"" + std::string(skin.Path()) + "\",\r\nPlaysnd: 0" + c.dump +
                              "\r\nSEND THIS MESSAGE OR FILE"),
                  std::string::npos)
            << report;
    }
}

}

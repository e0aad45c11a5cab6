// The question dialog driven as a host drives it: layouts of records measured on the screen, the
// choices, the typed answer and its lifetime, the keys, the terminate flag and the report.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "QuestionRecords.h"
#include "WindowDriver.h"
#include "fixtures/AviWriter.h"

namespace {

using namespace e2e;

// The window title DriveDialog waits for before it runs the drive lambda.
constexpr char Caption[] = "Vorn: Dialogue05";
// OK's cell colour while no choice has been picked; tests find OK by searching a snapshot for it.
constexpr COLORREF DisabledCell = RGB(30, 30, 200);
constexpr COLORREF ClipColour = RGB(0, 120, 250);
// The fill of the test bitmap; finding this colour in a snapshot gives the picture's place.
constexpr COLORREF PictureColour = RGB(250, 220, 0);

// The place of the visible child window of that class, empty when none shows.
RECT ChildRect(HWND dialog, const char* className)
{
    // FindWindowExA walks only direct children. The empty loop body steps past hidden ones, and a
    // zeroed rect comes back when none of that class is visible.
    RECT rect{};
    HWND child = nullptr;
    while ((child = FindWindowExA(dialog, child, className, nullptr)) && !IsWindowVisible(child)) {
    }
    if (!child)
        return rect;
    GetWindowRect(child, &rect);
    // Converted to the dialog's client coordinates, so the result compares with the snapshot and
    // the table.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

using Record = QuestionRecord;

class QuestionTest : public testing::Test {
protected:
    void SetUp() override { ClearLog(); }

    // If the lambda never runs, the return value stays 12345, which no case here expects.
    int32_t Open(Sphinx& sphinx, const std::function<void(HWND)>& drive)
    {
        int32_t result = 12345;
        DriveDialog(host.Handle(), Caption,
                    [&] { result = HOST_EXPORT(_InvokeDialogue051)(host.Handle(), &sphinx, skin.Path(), 0); }, drive);
        return result;
    }

    HostWindow host;
    TestSkin skin;
};

// Posts a press and a release; the Esc test shows that the release alone closes the dialog.
void Enter(HWND dialog)
{
    PostKey(dialog, VK_RETURN, true);
    PostKey(dialog, VK_RETURN, false);
}

void Settle()
{
    std::this_thread::sleep_for(300ms);
}

// The product's own entry point: a question answered by Enter, and a record that cannot be read.
TEST(SmokeQuestion, AnswersWithEnterAndReportsAnUnreadableRecord)
{
    HostWindow host;
    TestSkin skin;
    Record record;
    int32_t result = 0;
    DriveDialog(host.Handle(), Caption,
                [&] { result = HOST_EXPORT(_InvokeDialogue051)(host.Handle(), &record.sphinx, skin.Path(), 0); },
                [](HWND dialog) { Enter(dialog); });
    // With no choices, Enter returns 1 and sets SelItm to 5; Text4 is set to an empty string, not
    // left null.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.sphinx.SelItm, 5);
    ASSERT_NE(record.sphinx.Text4, nullptr);
    EXPECT_STREQ(record.sphinx.Text4, "");
    const std::string report = FailureReportOf([&] {
        // An unreadable record returns -1000, and the report labels its fields with ERROR!.
        result = HOST_EXPORT(_InvokeDialogue051)(host.Handle(), reinterpret_cast<Sphinx*>(16), skin.Path(), 0);
    });
    EXPECT_EQ(result, -1000);
    EXPECT_NE(report.find(",\r\nSphinx:\r\n{Text1=ERROR!,\r\nText2=ERROR!"), std::string::npos) << report;
}

TEST_F(QuestionTest, LayoutOfEachKindOfRecord)
{
    const std::string bitmap = skin.File("yellow.bmp");
    WriteBmpFile(bitmap, 60, 60, [](int, int) { return PictureColour; });
    const std::string clip = skin.File("blue.avi");
    const fixtures::Bytes clipBytes = fixtures::AviFile({60, 60, 10, {0x0078FA}, 1});
    WriteWholeFile(clip, std::string(clipBytes.begin(), clipBytes.end()));
    std::string longQuestion;
    // Twenty copies of a 13-character phrase make 260 characters, enough to wrap. That case leaves
    // height 0 and OK's top 0 in the table, which means the two checks below are done differently.
    for (int i = 0; i < 20; ++i)
        longQuestion += "Will you go? ";

    const struct {
        const char* name;
        Record record;
        SIZE client;
        POINT ok;          // left, top of OK's cell
        COLORREF okCell;
        int cancelLeft;    // -1: hidden
        RECT edit;         // empty: hidden
        RECT animation;    // empty: none
        int pictureLeft;   // of the yellow picture, -1: none
    } cases[] = {
        {"question only", Record(), {452, 128}, {194, 48}, NormalCell, -1, {}, {}, -1},
        {"two columns", Record().Answer("Name:").Choices("Pick:", {"a", "b", "c", "d"}), {452, 240}, {108, 169},
         DisabledCell, 280, {21, 69, 212, 84}, {}, -1},
        {"answer only", Record().Answer("Name:"), {452, 168}, {108, 97}, NormalCell, 280, {130, 69, 321, 84}, {}, -1},
        {"choices only", Record().Choices("Pick:", {"a", "b"}), {452, 192}, {108, 121}, DisabledCell, 280, {}, {}, -1},
        {"broken picture chain", Record().Pictures({bitmap.c_str(), nullptr, bitmap.c_str()}), {452, 229},
         {194, 158}, NormalCell, -1, {}, {}, 178},
        {"clip in slot 2", Record().Pictures({bitmap.c_str(), clip.c_str()}), {452, 229}, {194, 158}, NormalCell, -1,
         {}, {280, 48, 380, 148}, 76},
        {"long question", Record(longQuestion.c_str()), {452, 0}, {194, 0}, NormalCell, -1, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record = c.record;
        const int32_t result = Open(record.sphinx, [&](HWND dialog) {
            Settle();
            const Snapshot shot(dialog);
            EXPECT_EQ(shot.Width(), c.client.cx);
            if (c.client.cy) {
                EXPECT_EQ(shot.Height(), c.client.cy);
            }
            const RECT ok = shot.Find(c.okCell);
            EXPECT_EQ(ok.left, c.ok.x);
            if (c.ok.y) {
                EXPECT_EQ(ok.top, c.ok.y);
            } else {
                EXPECT_GT(ok.top, 48 + 13) << "the wrapped question pushes OK down";
                // OK's top lies 71 pixels above the client bottom, whatever the height.
                EXPECT_EQ(ok.top + 71, shot.Height());
            }
            EXPECT_EQ(ok.right - ok.left, 64);
            const RECT cancel = shot.Find(SecondNormalCell);
            // Find gives an empty rect when the colour is absent, so right > left tells whether
            // Cancel shows.
            EXPECT_EQ(cancel.right > cancel.left ? int(cancel.left) : -1, c.cancelLeft);
            const RECT edit = ChildRect(dialog, "Edit");
            EXPECT_EQ(edit.left, c.edit.left);
            EXPECT_EQ(edit.top, c.edit.top);
            EXPECT_EQ(edit.right, c.edit.right);
            EXPECT_EQ(edit.bottom, c.edit.bottom);
            const RECT animation = ChildRect(dialog, "SysAnimate32");
            EXPECT_EQ(animation.left, c.animation.left);
            EXPECT_EQ(animation.top, c.animation.top);
            EXPECT_EQ(animation.right, c.animation.right);
            const RECT picture = shot.Find(PictureColour);
            // Each picture slot is 100 wide and the bitmap is 60, so the picture starts 20 past
            // the slot's left. In the broken chain, the null in slot 2 leaves only one picture
            // drawn.
            EXPECT_EQ(picture.right > picture.left ? int(picture.left) : -1,
                      c.pictureLeft < 0 ? -1 : c.pictureLeft + 20) << "a 60-pixel picture centred in its 100 slot";
            if (c.okCell == DisabledCell) {
                // Pick the first choice (its strip at 66 below the captions), then OK.
                PostClick(dialog, c.edit.left ? 300 : 200, 66 + 8);
                Settle();
                EXPECT_EQ(Snapshot(dialog).Find(NormalCell).left, ok.left) << "OK enabled by the pick";
            }
            Enter(dialog);
        });
        EXPECT_EQ(result, 1);
        // Picking the first choice gives SelItm 1; without choices Enter gives 5.
        EXPECT_EQ(record.sphinx.SelItm, c.okCell == DisabledCell ? 1 : 5);
        ASSERT_NE(record.sphinx.Text4, nullptr);
        EXPECT_STREQ(record.sphinx.Text4, "");
    }
}

// Picks are third, first, third, so the last one counts and Enter gives 3. Esc (-1) and the
// terminate flag (0) leave the record's 77.
TEST_F(QuestionTest, PickedChoiceIsMarkedAndWrittenOnlyAfterOk)
{
    const struct {
        const char* name;
        WPARAM closeKey;  // 0: the terminate flag
        int32_t result;
        int32_t selItm;
    } cases[] = {
        {"Enter", VK_RETURN, 1, 3},
        {"Esc", VK_ESCAPE, -1, 77},
        {"terminate", 0, 0, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record = Record().Choices("Pick:", {"one", "two", "three"});
        const int32_t result = Open(record.sphinx, [&](HWND dialog) {
            Settle();
            // Enter does nothing while OK is disabled.
            Enter(dialog);
            Settle();
            ASSERT_TRUE(IsWindowVisible(dialog));
            // Choices stand in one column: strips at 39..413, tops 66, 90, 114.
            PostClick(dialog, 200, 114 + 8);
            PostClick(dialog, 200, 66 + 8);
            PostClick(dialog, 200, 114 + 8);
            Settle();
            const Snapshot shot(dialog);
            EXPECT_EQ(shot.Find(NormalCell).left, 108);
            if (c.closeKey) {
                PostKey(dialog, c.closeKey, true);
                PostKey(dialog, c.closeKey, false);
            } else {
                TerminateFlag() = 1;
            }
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(record.sphinx.SelItm, c.selItm);
        ASSERT_NE(record.sphinx.Text4, nullptr);
    }
}

TEST_F(QuestionTest, TypedAnswerReachesText4AndOutlivesTheCall)
{
    Record record = Record().Answer("Name:");
    const int32_t result = Open(record.sphinx, [&](HWND dialog) {
        Settle();
        const HWND edit = FindWindowExA(dialog, nullptr, "Edit", nullptr);
        ASSERT_NE(edit, nullptr);
        // GetFocus reports only the calling thread's focus, and the test thread owns no focused
        // window.
        EXPECT_EQ(GetFocus(), nullptr) << "focus is the dialog thread's";
        for (char c : std::string("Zed"))
            PostMessageA(edit, WM_CHAR, WPARAM(c), 1);
        // No context menu on the answer box.
        PostMessageA(edit, WM_CONTEXTMENU, WPARAM(edit), MAKELPARAM(5, 5));
        Settle();
        EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr) << "a context menu opened";
        PostKey(edit, VK_RETURN, true);
        PostKey(edit, VK_RETURN, false);
    });
    EXPECT_EQ(result, 1);
    ASSERT_NE(record.sphinx.Text4, nullptr);
    EXPECT_STREQ(record.sphinx.Text4, "Zed");
    // Another export's call leaves the answer readable.
    char buffer[16];
    // An unrelated export runs between the two reads; Text4 must still read "Zed" afterwards.
    HOST_EXPORT(_ReadStrFromINI)(skin.File("VudoVez1.Ini").c_str(), "Common", "None", buffer, 15, "x");
    EXPECT_STREQ(record.sphinx.Text4, "Zed");
}

TEST_F(QuestionTest, EscWithCancelHiddenAndKeyUpsWithoutKeyDowns)
{
    Record record;
    // Cancel hidden and an answer box shown: Esc must do nothing then.
    record.sphinx.ShowCancel = 0;
    record.sphinx.Text2 = "Name:";
    const int32_t result = Open(record.sphinx, [&](HWND dialog) {
        Settle();
        PostKey(dialog, VK_ESCAPE, true);
        PostKey(dialog, VK_ESCAPE, false);
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog)) << "Esc without Cancel";
        EXPECT_EQ(Snapshot(dialog).Find(SecondNormalCell).right, 0) << "Cancel hidden";
        // A held Enter repeats its press; the release alone closes.
        PostKey(dialog, VK_RETURN, true);
        PostKey(dialog, VK_RETURN, true);
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        // Two presses keep OK drawn pressed and the dialog open; only the release that follows
        // closes it.
        EXPECT_EQ(Snapshot(dialog).Find(PressedCell).left, 194);
        PostKey(dialog, VK_RETURN, false);
    });
    EXPECT_EQ(result, 1);

    // A release whose press came before the window.
    Record other;
    // A release with no press seen at all still closes with 1.
    EXPECT_EQ(Open(other.sphinx, [](HWND dialog) { Settle(); PostKey(dialog, VK_RETURN, false); }), 1);
}

TEST_F(QuestionTest, UnopenableClipFailsBeforeTouchingTheRecord)
{
    const std::string broken = skin.File("broken.avi");
    WriteWholeFile(broken, "not a clip");
    Record record = Record().Pictures({broken.c_str()});
    int32_t result = 0;
    const std::string report = FailureReportOf([&] {
        result = HOST_EXPORT(_InvokeDialogue051)(host.Handle(), &record.sphinx, skin.Path(), 0);
    });
    // The bad clip is found before the record is written: SelItm keeps 77 and Text4 stays null.
    EXPECT_EQ(result, -1000);
    EXPECT_EQ(record.sphinx.SelItm, 77);
    EXPECT_EQ(record.sphinx.Text4, nullptr);
    EXPECT_NE(report.find("Cannot open AVI"), std::string::npos) << report;
}

TEST_F(QuestionTest, DumpOfTheRecordLabelsEveryFieldVerbatim)
{
    Record record = Record().Pictures({"NONE", nullptr, "p3"});
    record.sphinx.Chk2Text = reinterpret_cast<const char*>(16);  // unreadable
    record.sphinx.Text2 = "Name";
    // 255 in ShowCancel prints as -1 in the dump below.
    record.sphinx.ShowCancel = 255;
    // The layout fails on the question; the dump reads every field, the chains ignored.
    record.sphinx.Text1 = reinterpret_cast<const char*>(16);
    int32_t result = 0;
    const std::string report = FailureReportOf([&] {
        result = HOST_EXPORT(_InvokeDialogue051)(host.Handle(), &record.sphinx, skin.Path(), 0);
    });
    EXPECT_EQ(result, -1000);
    // Every label is printed just as the dump writes it, Ch2kText included. The null Pic2Path
    // prints as "", and only Chk2Text shows ERROR!.
    const std::string dump =
        ",\r\nPlaysnd: 0,\r\nSphinx:\r\n{Text1=ERROR!,\r\nText2=\"Name\",\r\nText3=\"\",\r\nText4=\"\",\r\n "
        "SelItm=77,\r\nPic1Path=\"NONE\",\r\nPic2Path=\"\",\r\nPic3Path=\"p3\",\r\nPic4Path=\"\",\r\nPic1Hint=\"\","
        "\r\nPic2Hint=\"\",\r\nPic3Hint=\"\",\r\nPic4Hint=\"\",\r\nChk1Text=\"\",\r\nCh2kText=ERROR!,\r\n"
        "Chk3Text=\"\",\r\nChk4Text=\"\",\r\nChk1Hint=\"\",\r\nChk2Hint=\"\",\r\nChk3Hint=\"\",\r\nChk4Hint=\"\","
        "\r\n ShowCancel=-1}\r\nSEND THIS MESSAGE";
    EXPECT_NE(report.find(dump), std::string::npos) << report;
    EXPECT_EQ(report.find("<DLG5; InvokeDialogue051; line 371>\r\nCurrent status of the memory: "), 0u) << report;

    // An unreadable record: all 22 labels, each with ERROR!.
    const std::string unreadable = FailureReportOf([&] {
        result = HOST_EXPORT(_InvokeDialogue051)(host.Handle(), reinterpret_cast<Sphinx*>(16), skin.Path(), 0);
    });
    EXPECT_EQ(result, -1000);
    EXPECT_NE(unreadable.find("{Text1=ERROR!,\r\nText2=ERROR!"), std::string::npos) << unreadable;
    EXPECT_NE(unreadable.find(",\r\n ShowCancel=ERROR!}\r\n"), std::string::npos) << unreadable;
}

TEST_F(QuestionTest, MissingSkinFilesAndLinesAreLoggedInTheEntrysOrder)
{
    Record record = Record().Answer("Name:").Choices("Pick:", {"a"});
    Open(record.sphinx, [](HWND dialog) {
        Settle();
        TerminateFlag() = 1;
    });
    const std::string log = ReadLog();
    const std::string skinPath = skin.Path();
    const char* const expected[] = {
        "<DLG5; InvokeDialogue051; line 124>\tFile \"",  // Chk1.bmp
        "<DLG5; InvokeDialogue051; line 131>\tFile \"",  // TxtRes.txt
        "<DLG5; InvokeDialogue051; line 136>\tLine #0 in \"",
        "<DLG5; InvokeDialogue051; line 205>\tFile \"",  // the answer strip
        "<DLG5; InvokeDialogue051; line 231>\tFile \"",  // the choice strip
    };
    // Each search starts one past the previous match, so the entries must be logged in this order.
    size_t at = 0;
    for (const char* line : expected) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        at = found + 1;
    }
    // The text file's name is logged here in a different letter case than in the file chooser's
    // log.
    EXPECT_NE(log.find("Line #0 in \"" + skinPath + "\\TXTRes.txt\" not found."), std::string::npos) << log;
}

}

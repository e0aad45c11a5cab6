// The file chooser driven as a host drives it: entry flags without a window, a real folder's list,
// the filter and drive boxes, clicks, the keys and the host's buffer checked byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "QuestionRecords.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;

// The window title DriveDialog waits for; the entry-flag test also looks it up under the host to
// prove that no window was made.
constexpr char Caption[] = "Vorn: Dialogue11";
// Fill byte for every host buffer, so any byte that still holds it after a call was never written
// by the export.
constexpr char Sentinel = '#';
// Two filters as label|pattern pairs: filter 0 matches *.sav and filter 1 matches every file, so
// notes.txt shows only under filter 1.
constexpr char Filters[] = "Saved games|*.sav|All files|*.*";
// Markers in a case's key list that mean a mouse click instead of a key; both are above 0xFF, so
// neither can equal a virtual-key code.
constexpr WPARAM ClickOk = 0x10001;
constexpr WPARAM ClickCancel = 0x10002;

// State handed to TakeDescendant through the LPARAM: nth counts down the matches still to skip,
// and found stays null when fewer than nth + 1 windows of the class exist.
struct DescendantSearch {
    const char* className;
    int nth;
    HWND found;
};

// Class names compare without case. Because of the &&, nth is decremented only on a match, and the
// post-decrement takes the match seen while nth is 0. For nth 1, the first ComboBox turns it to 0
// and the second is taken. FALSE stops the enumeration at once.
BOOL CALLBACK TakeDescendant(HWND child, LPARAM data)
{
    auto& search = *reinterpret_cast<DescendantSearch*>(data);
    char name[64];
    GetClassNameA(child, name, sizeof name);
    if (_stricmp(name, search.className) == 0 && search.nth-- == 0) {
        search.found = child;
        return FALSE;
    }
    return TRUE;
}

// The nth window of that class inside the dialog, at any depth.
HWND Descendant(HWND dialog, const char* className, int nth = 0)
{
    // EnumChildWindows also visits grandchildren, which is why controls nested in panels are
    // found.
    DescendantSearch search{className, nth, nullptr};
    EnumChildWindows(dialog, TakeDescendant, LPARAM(&search));
    return search.found;
}

// The drive box (0) or the filter box (1): the upper and the lower combo box of the panel.
HWND Combo(HWND dialog, int which)
{
    // The enumeration order is not relied on to tell the two boxes apart; their screen tops decide
    // instead.
    HWND first = Descendant(dialog, "ComboBox", 0);
    HWND second = Descendant(dialog, "ComboBox", 1);
    RECT a{}, b{};
    GetWindowRect(first, &a);
    GetWindowRect(second, &b);
    // After the swap, first is the box placed higher on screen, which these tests treat as the
    // drive box.
    if (a.top > b.top)
        std::swap(first, second);
    return which == 0 ? first : second;
}

// Each item is read into a MAX_PATH buffer, which assumes no list text is longer than a path.
std::vector<std::string> ListEntries(HWND list)
{
    std::vector<std::string> entries;
    const int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[MAX_PATH];
        SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
        entries.emplace_back(text);
    }
    return entries;
}

// The dialog runs on another thread and the input is posted, so a fixed 300 ms pause is the only
// wait before the tests check the result.
void Settle()
{
    std::this_thread::sleep_for(300ms);
}

// Posts a press and then a release, so a handler that acts on either one sees a whole keystroke.
void Key(HWND dialog, WPARAM key)
{
    PostKey(dialog, key, true);
    PostKey(dialog, key, false);
}

// A game folder: two sub-folders, saved games and a text file.
class GameFolder {
public:
    // Zeta and alpha differ in case so the order of folders is shown up. A.SAV and b.sav check
    // that files sort without regard to case, and notes.txt matches only the all-files filter.
    GameFolder()
    {
        CreateDirectoryA(folder.File("Zeta").c_str(), nullptr);
        CreateDirectoryA(folder.File("alpha").c_str(), nullptr);
        for (const char* name : {"b.sav", "A.SAV", "notes.txt"})
            WriteWholeFile(folder.File(name), "x");
    }
    // Members are built before the constructor body runs, so the temporary folder exists when the
    // body creates entries in it.
    TempFolder folder;
};

// A host buffer of size bytes, every byte a sentinel, starting with text.
std::vector<char> Buffer(size_t size, const std::string& text = "")
{
    // Copies text with its NUL, cut to size. For example, Buffer(10, "name") gives n a m e, NUL
    // and five sentinels; a text as long as size or longer leaves no NUL.
    std::vector<char> bytes(size, Sentinel);
    std::memcpy(bytes.data(), text.c_str(), std::min(text.size() + 1, size));
    return bytes;
}

class FileChooserTest : public testing::Test {
protected:
    void SetUp() override { ClearLog(); }

    // Every fixture record points at the game folder with both filters and a typed-name box
    // enabled; the caller passes buflen separately, since it can differ from the vector's size.
    ChooseFile Record(std::vector<char>& buffer, int32_t buflen, int32_t fileTypes = 0x30)
    {
        ChooseFile record = FileChooserRecord(game.folder.Path().c_str(), Filters, buffer.data(), buflen, fileTypes);
        record.Caption = "Load a game";
        record.Description = "Pick a saved game.";
        record.FileEditEnabled = 1;
        return record;
    }

    // If the lambda never runs, the return value stays 12345, which no case here expects.
    int32_t Open(ChooseFile& record, const std::function<void(HWND)>& drive)
    {
        int32_t result = 12345;
        DriveDialog(host.Handle(), Caption,
                    [&] { result = HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &record, skin.Path(), 0); }, drive);
        return result;
    }

    HostWindow host;
    TestSkin skin;
    GameFolder game;
};

// Runs without the fixture and covers three paths: Enter takes the preset name, a record with no
// mask and no folder is refused without a window, and an unreadable record yields a failure
// report.
TEST(SmokeFileChooser, ChoosesByEnterRefusesAnEmptyRecordAndReportsABadOne)
{
    HostWindow host;
    TestSkin skin;
    GameFolder game;
    std::vector<char> buffer = Buffer(261, "b.sav");
    ChooseFile record{};
    record.Directory = game.folder.Path().c_str();
    record.FileMask = Filters;
    record.Buf = buffer.data();
    // The vector holds Buflen + 1 bytes. The WaysOut cases show that a Buflen equal to the path
    // length succeeds, so Buflen counts characters without the terminating NUL.
    record.Buflen = 260;
    record.FileTypes = 0x30;
    record.ShowCancel = 1;
    record.FileEditEnabled = 1;
    int32_t result = -1;
    DriveDialog(host.Handle(), Caption,
                [&] { result = HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &record, skin.Path(), 0); },
                [](HWND dialog) {
                    Settle();
                    Key(dialog, VK_RETURN);
                });
    EXPECT_EQ(result, 0);
    // The buffer gets the full path, folder plus name, not just the name that was preset.
    EXPECT_EQ(std::string(buffer.data()), game.folder.File("b.sav"));

    ChooseFile empty{};
    empty.Buf = buffer.data();
    empty.Buflen = 260;
    // 0x06 is the same code as the "neither" row of the entry-flag table (no mask and no folder),
    // and only the first byte is set to NUL.
    EXPECT_EQ(HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &empty, skin.Path(), 0), 0x06);
    EXPECT_EQ(buffer[0], 0);

    const std::string report = FailureReportOf([&] {
        // Address 16 lies in the first page, which no process can read, so every field read fails.
        result = HOST_EXPORT(_InvokeDialogue11)(host.Handle(), reinterpret_cast<ChooseFile*>(16), skin.Path(), 0);
    });
    // The failure is shown only in the report; the return value is 0, the same as a success.
    EXPECT_EQ(result, 0);
    EXPECT_NE(report.find(",\r\nChooseFile:\r\n{Caption=ERROR!\r\n Description=ERROR!"), std::string::npos) << report;
}

// Each missing input adds its own bit: mask 0x02, folder 0x04, a length of zero or less 0x08. So
// "neither" is 0x02 + 0x04 = 0x06 and "all three" is 0x0E. An empty string counts the same as
// null.
TEST_F(FileChooserTest, EntryFlagsAddUpAndShowNoWindow)
{
    const struct {
        const char* name;
        const char* mask;
        const char* directory;
        int32_t buflen;
        int32_t flags;
    } cases[] = {
        {"no mask", nullptr, "C:\\", 8, 0x02},
        {"empty mask", "", "C:\\", 8, 0x02},
        {"no folder", Filters, nullptr, 8, 0x04},
        {"neither", "", nullptr, 8, 0x06},
        {"no buffer length", Filters, "C:\\", 0, 0x08},
        {"all three", nullptr, "", -5, 0x0E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is n a m e, NUL, then five sentinels; the checks below expect the export to set
        // byte 0 to NUL and leave bytes 1 to 9 alone.
        std::vector<char> buffer = Buffer(10, "name");
        ChooseFile record{};
        record.FileMask = c.mask;
        record.Directory = c.directory;
        record.Buf = buffer.data();
        record.Buflen = c.buflen;
        record.ShowCancel = 1;
        EXPECT_EQ(HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &record, skin.Path(), 0), c.flags);
        // No window with the caption appears under the host, so the refusal happens before any
        // dialog is made.
        EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
        // Only the first byte is written; the rest of the host's bytes stay.
        EXPECT_EQ(buffer[0], 0);
        EXPECT_EQ(std::string(buffer.data() + 1, 4), std::string("ame\0", 4));
        EXPECT_EQ(buffer[5], Sentinel);
    }
    // With Buf null and no mask or folder the code is still 0x06; a null buffer adds no bit of its
    // own.
    ChooseFile noBuffer{};
    noBuffer.Buflen = 8;
    EXPECT_EQ(HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &noBuffer, skin.Path(), 0), 0x06);
}

// With the preset filter 0, the list is "..", the two folders, then the .sav files sorted without
// case: five entries. Filter 1 adds notes.txt for six.
TEST_F(FileChooserTest, ListShowsParentAndFoldersThenSortedFilesOfTheChosenFilter)
{
    std::vector<char> buffer = Buffer(261);
    ChooseFile record = Record(buffer, 260);
    Open(record, [&](HWND dialog) {
        Settle();
        const HWND list = Descendant(dialog, "ListBox");
        ASSERT_NE(list, nullptr);
        std::vector<std::string> entries = ListEntries(list);
        ASSERT_EQ(entries.size(), 5u);
        EXPECT_EQ(entries[0], "..");
        // The folders are compared as a set because their order is not pinned down here.
        EXPECT_EQ(std::set<std::string>(entries.begin() + 1, entries.begin() + 3),
                  (std::set<std::string>{"Zeta", "alpha"}));
        EXPECT_EQ(entries[3], "A.SAV");  // letter case ignored in the order
        EXPECT_EQ(entries[4], "b.sav");

        // The second filter, picked as a user picks it.
        const HWND filter = Combo(dialog, 1);
        ASSERT_NE(filter, nullptr);
        // CB_SETCURSEL does not send CBN_SELCHANGE, so the notification is posted by hand to the
        // box's parent, as a user's pick would send it.
        SendMessageA(filter, CB_SETCURSEL, 1, 0);
        PostMessageA(GetParent(filter), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(filter), CBN_SELCHANGE), LPARAM(filter));
        Settle();
        entries = ListEntries(list);
        ASSERT_EQ(entries.size(), 6u);
        EXPECT_EQ(entries[5], "notes.txt");
        Key(dialog, VK_ESCAPE);
    });
}

// Three patterns split by ';', some with a blank after the ';'. *.sav and *.SAV match the same two
// files, yet each is listed once. With FileTypes 0x20 the expected list holds only files.
TEST_F(FileChooserTest, AMaskOfSeveralPatternsListsEachFileOnce)
{
    std::vector<char> buffer = Buffer(261);
    ChooseFile record = Record(buffer, 260, 0x20);
    record.FileMask = "Games and notes|*.sav; *.txt;*.SAV";
    Open(record, [&](HWND dialog) {
        Settle();
        EXPECT_EQ(ListEntries(Descendant(dialog, "ListBox")),
                  (std::vector<std::string>{"A.SAV", "b.sav", "notes.txt"}));
        Key(dialog, VK_ESCAPE);
    });
}

TEST_F(FileChooserTest, DriveRootHasNoParentEntry)
{
    std::vector<char> buffer = Buffer(261);
    ChooseFile record = Record(buffer, 260);
    // The first three characters of the path, such as C:\, name the root of the folder's drive.
    const std::string root = game.folder.Path().substr(0, 3);
    record.Directory = root.c_str();
    Open(record, [&](HWND dialog) {
        Settle();
        const std::vector<std::string> entries = ListEntries(Descendant(dialog, "ListBox"));
        ASSERT_FALSE(entries.empty());
        EXPECT_NE(entries[0], "..");
        Key(dialog, VK_ESCAPE);
    });
}

// For every way out, the buffer is checked against the expected bytes, and every byte past what
// the call may write must still hold the sentinel.
TEST_F(FileChooserTest, WaysOutWriteTheBufferWithinItsLength)
{
    const std::string chosen = game.folder.File("b.sav");
    // If the path were C:\T\b.sav, exact would be 10: Buflen 10 takes the path and its NUL, while
    // Buflen 9 gives 0x10 and writes one NUL.
    const int32_t exact = int32_t(chosen.size());
    const struct {
        const char* name;
        int32_t buflen;
        const char* typed;  // replaces the name box's text first
        std::vector<WPARAM> keys;  // 0: the terminate flag; ClickOk, ClickCancel: the mouse
        int32_t result;
        std::string buffer;  // the bytes up to the first sentinel
    } cases[] = {
        {"Enter at exactly Buflen", exact, nullptr, {VK_RETURN}, 0, chosen + '\0'},
        {"one over Buflen", exact - 1, nullptr, {VK_RETURN}, 0x10, std::string(1, '\0')},
        {"extension rule", 300, "b.txt", {VK_RETURN}, 0, chosen + '\0'},
        {"Esc", 300, nullptr, {VK_ESCAPE}, 0x01, std::string(1, '\0')},
        {"OK by mouse", exact, nullptr, {ClickOk}, 0, chosen + '\0'},
        {"Cancel by mouse", 300, nullptr, {ClickCancel}, 0x01, std::string(1, '\0')},
        {"Esc handled inside OK", 300, nullptr, {VK_RETURN, VK_ESCAPE}, 0x01, std::string(1, '\0')},
        {"terminate flag", 300, nullptr, {0}, 0, std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer holds the initial name and, past it, host bytes that must survive.
        std::vector<char> buffer = Buffer(size_t(c.buflen) + 1 + 8, "b.sav");
        ChooseFile record = Record(buffer, c.buflen);
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            if (c.typed) {
                const HWND edit = Descendant(dialog, "Edit");
                SendMessageA(edit, WM_SETTEXT, 0, LPARAM(c.typed));
                Settle();
            }
            for (WPARAM key : c.keys) {
                if (key == 0)
                    TerminateFlag() = 1;
                else if (key == ClickOk || key == ClickCancel)
                    PostClick(dialog, key == ClickOk ? 129 + 32 : 257 + 32, 380 + 15);  // OK at 129, Cancel at 257
                else
                    Key(dialog, key);
            }
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(std::string(buffer.data(), c.buffer.size()), c.buffer);
        // On success the call may write the whole path and its NUL; otherwise only byte 0. The
        // scan starts at byte 6 at least, because the preset "b.sav" and its NUL fill bytes 0 to
        // 5, and a failed call leaves bytes 1 to 5 as they were.
        const size_t written = c.result == 0 && c.buffer.size() > 1 ? c.buffer.size() : 1;
        for (size_t i = std::max(written, size_t(6)); i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], Sentinel) << "byte " << i;
    }
}

// Typed names that reach outside the listed folder (a parent, a drive or a bad character) keep the
// dialog open. A sub-folder path is taken with FileTypes 0x30 and written as folder + "\" + the
// typed text.
TEST_F(FileChooserTest, NamesThatLeaveTheFolderAreRefusedWithoutFolderBrowsing)
{
    const struct {
        int32_t fileTypes;
        const char* typed;
        bool accepted;
        // This default member initializer gives every row that leaves out a mask the all-files
        // filter.
        const char* mask = "All|*.*";
    } cases[] = {
        {0x20, ".txt", false, "No extension|*"},  // the rule leaves nothing: OK stays open and disabled
        {0x20, "..\\b.sav", false},
        {0x20, "..", false},
        {0x20, "C:\\b.sav", false},
        {0x30, "alpha\\b.sav", true},
        {0x20, "a<b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<char> buffer = Buffer(300);
        ChooseFile record = Record(buffer, 260, c.fileTypes);
        record.FileMask = c.mask;
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            SendMessageA(Descendant(dialog, "Edit"), WM_SETTEXT, 0, LPARAM(c.typed));
            Settle();
            Key(dialog, VK_RETURN);
            Settle();
            // A refused name leaves the dialog open, so Esc closes it and the result is 0x01; an
            // accepted name has already closed it.
            if (IsWindowVisible(dialog))
                Key(dialog, VK_ESCAPE);
        });
        EXPECT_EQ(result, c.accepted ? 0 : 0x01);
        if (c.accepted) {
            // The typed relative path is joined to the folder as typed, without being shortened.
            EXPECT_EQ(std::string(buffer.data()), game.folder.Path() + "\\" + c.typed);
        }
    }
}

// Names the system takes for a device or for another name (trailing dots and blanks dropped) are
// refused with and without folder browsing: OK shows its disabled cell, and neither Enter nor a
// click on it ends the dialog.
TEST_F(FileChooserTest, DeviceNamesAndNamesEndingInADotOrBlankAreRefused)
{
    // The colour the skin paints into OK's cell while OK is disabled.
    constexpr COLORREF DisabledCell = RGB(30, 30, 200);
    const struct {
        const char* typed;
        const char* mask;
        const char* chosen;  // null: refused
    } cases[] = {
        {"CON", Filters, nullptr},  // the rule would make it CON.sav
        {"nul.sav", Filters, nullptr},
        {"Lpt1 .txt", "All|*.*", nullptr},
        {"conout$", "All|*.*", nullptr},
        {". ", "All|*.*", nullptr},
        {"a.sav.", "All|*.*", nullptr},
        {"save1.", Filters, "save1.sav"},  // the rule mends the trailing dot: taken
    };
    // Each name is tried with both FileTypes values, so the refusal holds with and without folder
    // browsing.
    for (const int32_t fileTypes : {0x20, 0x30}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " with FileTypes " + std::to_string(fileTypes));
            std::vector<char> buffer = Buffer(300, "x");
            ChooseFile record = Record(buffer, 260, fileTypes);
            record.FileMask = c.mask;
            const int32_t result = Open(record, [&](HWND dialog) {
                Settle();
                SendMessageA(Descendant(dialog, "Edit"), WM_SETTEXT, 0, LPARAM(c.typed));
                Settle();
                if (!c.chosen) {
                    // For a refused name, OK must already look disabled before any key is sent.
                    EXPECT_EQ(Snapshot(dialog).At(129 + 32, 380 + 15), DisabledCell);
                }
                Key(dialog, VK_RETURN);
                Settle();
                // Both Enter and a click on OK are tried; only if the dialog survives both does
                // Esc close it.
                if (IsWindowVisible(dialog)) {
                    PostClick(dialog, 129 + 32, 380 + 15);
                    Settle();
                }
                if (IsWindowVisible(dialog))
                    Key(dialog, VK_ESCAPE);
            });
            EXPECT_EQ(result, c.chosen ? 0 : 0x01);
            // The preset "x" is replaced by an empty string on refusal, because closing with Esc
            // writes a NUL at byte 0.
            EXPECT_EQ(std::string(buffer.data()), c.chosen ? game.folder.File(c.chosen) : "");
        }
    }
}

// The filter box keeps the filters it was given: a host that rewrites its mask text while the
// window is open changes neither the list nor the extension that OK adds.
TEST_F(FileChooserTest, FiltersStayAsGivenWhenTheHostRewritesItsMask)
{
    // Kept as a writable array so the test can overwrite it while the window is open; the new text
    // is shorter than the 32 bytes, so strcpy stays inside.
    char mask[] = "Saved games|*.sav|All files|*.*";
    std::vector<char> buffer = Buffer(300);
    ChooseFile record = Record(buffer, 260, 0x20);
    record.FileMask = mask;
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        std::strcpy(mask, "Text notes|*.txt|Text|*.txt");
        // The first filter chosen again, as a user picks it: the list is refilled.
        const HWND filter = Combo(dialog, 1);
        SendMessageA(filter, CB_SETCURSEL, 0, 0);
        PostMessageA(GetParent(filter), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(filter), CBN_SELCHANGE), LPARAM(filter));
        Settle();
        // After the rewrite, refilling with filter 0 still lists only .sav files, so the box holds
        // the patterns it read at entry.
        EXPECT_EQ(ListEntries(Descendant(dialog, "ListBox")), (std::vector<std::string>{"A.SAV", "b.sav"}));
        char shown[64] = "";
        SendMessageA(filter, CB_GETLBTEXT, 1, LPARAM(shown));
        EXPECT_STREQ(shown, "All files");
        SendMessageA(Descendant(dialog, "Edit"), WM_SETTEXT, 0, LPARAM("new"));
        Settle();
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 0);
    // The typed "new" gets ".sav" from the filter given at entry, not ".txt" from the rewritten
    // text.
    EXPECT_EQ(std::string(buffer.data()), game.folder.File("new.sav"));
}

TEST_F(FileChooserTest, ClickPutsAFileNameAndDoubleClickEntersAFolder)
{
    std::vector<char> buffer = Buffer(300);
    ChooseFile record = Record(buffer, 260);
    WriteWholeFile(game.folder.File("alpha\\inner.sav"), "x");
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        const HWND list = Descendant(dialog, "ListBox");
        const HWND edit = Descendant(dialog, "Edit");
        std::vector<std::string> entries = ListEntries(list);
        // Each index is the entry's row. List rows are 16 pixels high, so row * 16 + 8 clicks the
        // middle of that row.
        const int file = int(std::find(entries.begin(), entries.end(), "b.sav") - entries.begin());
        const int folder = int(std::find(entries.begin(), entries.end(), "alpha") - entries.begin());
        PostClick(list, 20, file * 16 + 8);
        Settle();
        EXPECT_EQ(WindowText(edit), "b.sav");
        PostClick(list, 20, folder * 16 + 8);
        Settle();
        // A click on a folder clears the name box; a click on a file puts its name there.
        EXPECT_EQ(WindowText(edit), "") << "a folder empties the name";
        // The double-click arrives as WM_LBUTTONDBLCLK followed by its release, the order the
        // system sends after a first click.
        PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, folder * 16 + 8));
        PostMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(20, folder * 16 + 8));
        Settle();
        entries = ListEntries(list);
        // Inside alpha the list holds only the parent entry and the one file written there before
        // the dialog opened.
        EXPECT_EQ(entries, (std::vector<std::string>{"..", "inner.sav"}));
        SendMessageA(edit, WM_SETTEXT, 0, LPARAM("inner.sav"));
        Settle();
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::string(buffer.data()), game.folder.File("alpha\\inner.sav"));
}

TEST_F(FileChooserTest, TabMovesTheFocusThroughNameDriveListAndFilter)
{
    std::vector<char> buffer = Buffer(300);
    ChooseFile record = Record(buffer, 260, 0x38);
    Open(record, [&](HWND dialog) {
        Settle();
        // The expected tab order; step 4 wraps to index 0 (4 % 4), so the walk must come back to
        // the name box.
        const HWND order[] = {Descendant(dialog, "Edit"), Combo(dialog, 0), Descendant(dialog, "ListBox"),
                              Combo(dialog, 1)};
        // Focus belongs to the dialog's thread, so GetFocus on the test thread cannot see it;
        // GetGUIThreadInfo reads that thread's focus instead.
        const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
        const auto focused = [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(thread, &info);
            return info.hwndFocus;
        };
        // A click puts the focus into the name box; then Tab walks the tab order round.
        PostMessageA(order[0], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        PostMessageA(order[0], WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        Settle();
        ASSERT_EQ(focused(), order[0]);
        for (int step = 1; step <= 4; ++step) {
            // The key goes to whichever control holds the focus now, because each Tab moves it.
            Key(focused(), VK_TAB);
            Settle();
            EXPECT_EQ(focused(), order[step % 4]) << "Tab " << step;
        }
        Key(dialog, VK_ESCAPE);
    });
}

TEST_F(FileChooserTest, UnterminatedBufferBeforeAnUnreadablePageGivesAnEmptyName)
{
    // Buflen + 1 bytes end on the last readable byte, without a NUL.
    BadHostMemory memory;
    // Exactly four readable bytes end at a page that cannot be read. With Buflen 3 the export may
    // read Buflen + 1 = 4 bytes, which here are "abcd" with no NUL.
    char* buffer = memory.RoomBeforeNoAccess(4);
    std::memcpy(buffer, "abcd", 4);
    // Used only to satisfy Record's parameter; Buf is replaced by the page-edge buffer just after.
    std::vector<char> unused = Buffer(1);
    ChooseFile record = Record(unused, 3);
    record.Buf = buffer;
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        EXPECT_EQ(WindowText(Descendant(dialog, "Edit")), "");
        Key(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(result, 0x01);
    // The empty name box and Esc write only byte 0, so "bcd" is left in place.
    EXPECT_EQ(std::string(buffer, 4), std::string("\0bcd", 4));
}

TEST_F(FileChooserTest, ChoosingAnotherDriveListsItsRoot)
{
    const std::string current = game.folder.Path().substr(0, 1);
    std::string other;
    const DWORD drives = GetLogicalDrives();
    // GetLogicalDrives sets bit 0 for A:. Starting at 2 skips A: and B:, and the first other drive
    // letter found is used.
    for (int letter = 2; letter < 26 && other.empty(); ++letter)
        if ((drives & (1u << letter)) && char('A' + letter) != toupper(current[0]))
            other = std::string(1, char('A' + letter));
    if (other.empty())
        GTEST_SKIP() << "only one drive here";
    std::vector<char> buffer = Buffer(300, "x.sav");
    ChooseFile record = Record(buffer, 260, 0x38);
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        const HWND drive = Combo(dialog, 0);
        ASSERT_TRUE(IsWindowEnabled(drive)) << "0x18 enables the drive box";
        char shown[16] = "";
        SendMessageA(drive, CB_GETLBTEXT, WPARAM(SendMessageA(drive, CB_GETCURSEL, 0, 0)), LPARAM(shown));
        EXPECT_EQ(std::string(shown).substr(0, 1), current) << "the listed folder's drive";
        // Index -1 searches from the first item; the find takes the first item that begins with
        // the letter and colon.
        const LRESULT index = SendMessageA(drive, CB_FINDSTRING, WPARAM(-1), LPARAM((other + ":").c_str()));
        ASSERT_NE(index, CB_ERR);
        SendMessageA(drive, CB_SETCURSEL, WPARAM(index), 0);
        PostMessageA(GetParent(drive), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(drive), CBN_SELCHANGE), LPARAM(drive));
        Settle();
        const std::vector<std::string> entries = ListEntries(Descendant(dialog, "ListBox"));
        EXPECT_TRUE(entries.empty() || entries[0] != "..") << "a root has no parent entry";
        EXPECT_EQ(WindowText(Descendant(dialog, "Edit")), "") << "a drive change empties the name";
        SendMessageA(Descendant(dialog, "Edit"), WM_SETTEXT, 0, LPARAM("a.sav"));
        Settle();
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 0);
    // The result is the other drive's root followed by the typed name.
    EXPECT_EQ(std::string(buffer.data()), other + ":\\a.sav");
}

TEST_F(FileChooserTest, ListEntriesShowTheirKindsIconAndTheListsColours)
{
    constexpr COLORREF Panel = RGB(0x68, 0x3F, 0x06);
    constexpr COLORREF Red = RGB(255, 0, 0);
    // Fill colours for the three 16-pixel cells of icocol1.bmp. An entry of kind k should show
    // cells[k - 1]; the built-in face shows red instead.
    const COLORREF cells[] = {RGB(0, 250, 0), RGB(0, 0, 250), RGB(250, 0, 250)};
    const struct {
        const char* name;
        bool icons;
    } cases[] = {{"built-in face", false}, {"skin icons", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each 16-pixel cell is one colour with a white top-left pixel, which shows transparent.
        if (c.icons)
            WriteBmpFile(skin.File("icocol1.bmp"), 48, 16, [&](int x, int y) {
                // x / 16 picks the cell. The top-left pixel of each cell is white, and the corner
                // check below expects the panel colour there.
                return x % 16 == 0 && y == 0 ? RGB(255, 255, 255) : cells[x / 16];
            });
        std::vector<char> buffer = Buffer(300);
        ChooseFile record = Record(buffer, 260);
        Open(record, [&](HWND dialog) {
            Settle();
            const HWND list = Descendant(dialog, "ListBox");
            RECT place{};
            GetWindowRect(list, &place);
            // MapWindowPoints treats the RECT as two POINTs and turns them from screen coordinates
            // into the dialog's client coordinates, the ones the snapshot uses.
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
            const Snapshot shot(dialog);
            const auto iconHas = [&](int entry, COLORREF colour) {
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        if (shot.At(place.left + x, place.top + entry * 16 + y) == colour)
                            return true;
                return false;
            };
            // Entries: "..", two folders, two files (none selected).
            for (int entry = 0; entry < 5; ++entry) {
                // Entry 0 is kind 1, entries 1 and 2 kind 2, entries 3 and 4 kind 3.
                const int kind = entry == 0 ? 1 : entry < 3 ? 2 : 3;
                EXPECT_TRUE(iconHas(entry, c.icons ? cells[kind - 1] : Red)) << "entry " << entry;
                EXPECT_EQ(shot.At(place.left, place.top + entry * 16), Panel) << "transparent corner, entry " << entry;
            }
            // The point 4 pixels into the row below the fifth entry must show the panel colour.
            EXPECT_EQ(shot.At(place.right - 3, place.top + 5 * 16 + 4), Panel) << "the list's colour below the entries";
            Key(dialog, VK_ESCAPE);
        });
    }
}

// A failing call must print every field of the record, even when Caption is null and Description
// cannot be read.
TEST_F(FileChooserTest, DumpOfTheRecordLabelsItsTenFields)
{
    std::vector<char> buffer = Buffer(20, "old name");
    ChooseFile record = Record(buffer, 12, 0x30);
    record.Caption = nullptr;
    record.Description = reinterpret_cast<const char*>(16);
    record.Flag1 = -7;
    int32_t result = -1;
    const std::string report = FailureReportOf([&] {
        result = HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &record, skin.Path(), 0);
    });
    EXPECT_EQ(result, 0);
    // A null Caption prints as "", FileTypes 0x30 prints in decimal as 48, and Flag1 keeps its
    // sign.
    const std::string dump = ",\r\nPlaysnd: 0,\r\nChooseFile:\r\n{Caption=\"\"\r\n Description=ERROR!\r\n Directory=\"" +
                             game.folder.Path() + "\"\r\n FileMask=\"" + Filters +
                             "\"\r\n Buf=\"old name\"\r\n Buflen=12\r\n FileTypes=48\r\n ShowCancel=1\r\n "
                             "FileEditEnabled=1\r\n Flag1=-7}\r\nSEND THIS MESSAGE";
    EXPECT_NE(report.find(dump), std::string::npos) << report;
    EXPECT_EQ(report.find("<DLG11; InvokeDialogue11; line 389>\r\nCurrent status of the memory: "), 0u) << report;
    EXPECT_EQ(std::string(buffer.data()), "old name") << "a failed call leaves the buffer";

    // An unterminated buffer prints its Buflen + 1 bytes.
    std::vector<char> full(8, 'z');
    ChooseFile span = Record(full, 3);
    span.Description = reinterpret_cast<const char*>(16);
    const std::string spanReport = FailureReportOf([&] {
        HOST_EXPORT(_InvokeDialogue11)(host.Handle(), &span, skin.Path(), 0);
    });
    EXPECT_NE(spanReport.find("\r\n Buf=\"zzzz\"\r\n Buflen=3"), std::string::npos) << spanReport;
}

TEST_F(FileChooserTest, MissingSkinFilesAndLinesAreLoggedInTheEntrysOrder)
{
    std::vector<char> buffer = Buffer(300);
    ChooseFile record = Record(buffer, 260);
    Open(record, [](HWND dialog) {
        Settle();
        Key(dialog, VK_ESCAPE);
    });
    const std::string log = ReadLog();
    const std::string skinPath = skin.Path();
    const std::string expected[] = {
        "<DLG11; InvokeDialogue11; line 110>\tFile \"" + skinPath + "\\TxtRes.txt\" not found.",
        "<DLG11; InvokeDialogue11; line 143>\tFile \"" + skinPath + "\\icocol1.bmp\" not found.",
        "<DLG11; InvokeDialogue11; line 181>\tLine #95 in \"" + skinPath + "\\TxtRes.txt\" not found.",
        "<DLG11; InvokeDialogue11; line 185>\tLine #84 in ",
        "<DLG11; InvokeDialogue11; line 189>\tLine #11 in ",
        "<DLG11; InvokeDialogue11; line 193>\tLine #96 in ",
        "<DLG11; InvokeDialogue11; line 197>\tLine #97 in ",
    };
    // Each search starts one past the last match, so the lines must appear in the listed order.
    // The last four entries match only their prefix.
    size_t at = 0;
    for (const std::string& line : expected) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        at = found + 1;
    }
}

// The name box drops characters as they are typed or pasted, and its context menu is blocked. A
// name of only blanks becomes empty and keeps OK disabled.
TEST_F(FileChooserTest, TypedNameIsCleanedWhereTheCaretStands)
{
    std::vector<char> buffer = Buffer(300);
    ChooseFile record = Record(buffer, 260);
    record.FileMask = "All|*.*";
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        const HWND edit = Descendant(dialog, "Edit");
        for (char c : std::string("a*b?c"))
            PostMessageA(edit, WM_CHAR, WPARAM(c), 1);
        Settle();
        EXPECT_EQ(WindowText(edit), "abc");
        // A pasted run of stars long enough to overflow a cleaning that recursed per character.
        const std::string pasted = std::string(30000, '*') + "d.sav" + std::string(30000, '*');
        SendMessageA(edit, WM_SETTEXT, 0, LPARAM(pasted.c_str()));
        Settle();
        EXPECT_EQ(WindowText(edit), "d.sav");
        PostMessageA(edit, WM_CONTEXTMENU, WPARAM(edit), MAKELPARAM(5, 5));
        Settle();
        // "#32768" is the system class of a popup menu window, so finding one means a menu opened.
        EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr) << "a context menu opened";
        SendMessageA(edit, WM_SETTEXT, 0, LPARAM("   "));
        Settle();
        EXPECT_EQ(WindowText(edit), "");
        Key(dialog, VK_RETURN);  // OK is disabled with no name
        Settle();
        EXPECT_TRUE(IsWindowVisible(dialog));
        SendMessageA(edit, WM_SETTEXT, 0, LPARAM("e.sav"));
        Settle();
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::string(buffer.data()), game.folder.File("e.sav"));
}

}

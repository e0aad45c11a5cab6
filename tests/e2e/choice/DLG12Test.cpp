// The icon selection list driven as a host drives it: the grid, marks, buttons, separator and
// frames on the screen, the clicks and keys that mark, confirm and cancel, the icon pictures, the
// log and the failure report.
#include <gtest/gtest.h>

#include <thread>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "MetafileFiles.h"
#include "TestFiles.h"
#include "WindowDriver.h"
#include "fixtures/IcoFile.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"
#include "win/pictures/GameInstall.h"

namespace {

using namespace e2e;

// DriveDialog finds the dialog by this caption, and the unknown-kind test checks that no window
// with this caption is left under the host.
constexpr char Caption[] = "Vorn: Dialogue12";
// Every pixel of icon.bmp is IconColour. Chk1.bmp is MarkColour except its top-left pixel,
// MarkCorner, which no check samples, so a mark reads MarkColour at its centre.
constexpr COLORREF IconColour = RGB(250, 220, 0);
constexpr COLORREF MarkColour = RGB(0, 200, 250);
constexpr COLORREF MarkCorner = RGB(1, 2, 3);
// This is what the OK cell shows while OK cannot be used. NormalCell, SecondNormalCell and
// PressedCell, which are compared beside it, are not defined in this file.
constexpr COLORREF DisabledCell = RGB(30, 30, 200);
// "BorderColor" as the skin sets it (0x00BBGGRR in the INI).
constexpr COLORREF Border = RGB(255, 0, 255);
// This is the colour of the one-pixel shadow that each frame and the separator get to the right of
// and below their coloured line.
constexpr COLORREF Black = RGB(0, 0, 0);
// This matches Description_FontColor=65535 in SetUp: 0x00FFFF read as 0x00BBGGRR gives red 255,
// green 255 and blue 0.
constexpr COLORREF DescriptionInk = RGB(255, 255, 0);

// The client width is the same for every item count the tests use, including zero and a negative
// count.
constexpr int Width = 621;

// Where item n of a grid of count items stands.
POINT IconAt(int n, int count)
{
    // The grid has up to 12 columns on a 49 x 67 pitch from (19, 37). For example, item 12 of 13
    // has 12 columns, n % 12 = 0 and n / 12 = 1, so it stands at (19, 104).
    const int columns = count < 12 ? count : 12;
    return {19 + 49 * (n % columns), 37 + 67 * (n / columns)};
}

// This adds 22, half of the 44-pixel icon square. Item 4 of 5 gives (19 + 196 + 22, 37 + 22) =
// (237, 59).
POINT IconCentre(int n, int count)
{
    const POINT p = IconAt(n, count);
    return {p.x + 22, p.y + 22};
}

// The mark is the 16 x 16 Chk1.bmp placed at offset (14, 47) under its icon, so adding 8 reaches
// its middle. Item 0 of 3 gives (41, 92).
POINT MarkCentre(int n, int count)
{
    const POINT p = IconAt(n, count);
    return {p.x + 14 + 8, p.y + 47 + 8};
}

// OK's cell has its corner at (537, height - 84), and this point is inside it. For height 190 the
// point read is (569, 121).
POINT OkCentre(int height)
{
    return {537 + 32, height - 84 + 15};
}

// Cancel's cell is 32 pixels below OK's, so for height 190 the point read is (569, 153).
POINT CancelCentre(int height)
{
    return {537 + 32, height - 52 + 15};
}

// Clicks and keys are posted, not sent. Each snapshot and each next input waits here first so the
// dialog has handled and painted the previous one.
void Settle()
{
    std::this_thread::sleep_for(300ms);
}

// This collects each item's Checked in order so the record's state after the call can be compared
// to a plain vector.
std::vector<int32_t> CheckedOf(const std::vector<IconListItem>& items)
{
    std::vector<int32_t> checked;
    for (const IconListItem& item : items)
        checked.push_back(item.Checked);
    return checked;
}

class IconListTest : public testing::Test {
protected:
    // The Dialogue12 section gives the frame colour and the description colour that the tests
    // check. The log is cleared last so that ReadLog shows only this test's messages.
    void SetUp() override
    {
        WriteWholeFile(skin.File("VudoVez1.Ini"),
                       "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n"
                       "[Dialogue12]\r\nBorderColor=16711935\r\nDescription_FontColor=65535\r\n");
        WriteBmpFile(skin.File("Chk1.bmp"), 16, 16,
                     [](int x, int y) { return x == 0 && y == 0 ? MarkCorner : MarkColour; });
        WriteBmpFile(icon, 44, 44, [](int, int) { return IconColour; });
        ClearLog();
    }

    // count items showing the icon file, the first n checked.
    std::vector<IconListItem> Items(int count, int checked = 0)
    {
        // Every Path points into the icon member, so the vector is valid only while the fixture
        // lives. The first `checked` items start marked with 1.
        std::vector<IconListItem> items;
        for (int i = 0; i < count; ++i)
            items.push_back({"An icon", icon.c_str(), i < checked ? 1 : 0});
        return items;
    }

    // The result starts at 12345 so that a call that never assigns can be told apart from 0 and 1.
    // DriveDialog runs the export and hands the dialog found by Caption to drive. Each drive below
    // ends the dialog by a click, a key or TerminateFlag.
    int32_t Open(IconList& record, const std::function<void(HWND)>& drive)
    {
        int32_t result = 12345;
        DriveDialog(host.Handle(), Caption,
                    [&] { result = HOST_EXPORT(_InvokeDialogue12)(host.Handle(), &record, skin.Path(), 0); }, drive);
        return result;
    }

    HostWindow host;
    TestSkin skin;
    // icon must be declared after skin because its initialiser asks skin for the path. Swapping
    // the two members would call File on a skin not yet constructed.
    const std::string icon = skin.File("icon.bmp");
};

TEST_F(IconListTest, GridMarksButtonsSeparatorAndFramesStandWhereTheCountPutsThem)
{
    // Heights follow the rows: 5 items make one row and 190; 13 make two rows and 190 + 67 = 257;
    // 84 make seven rows and 592. 85 would make eight rows and 659, which is clamped to 600 and
    // logged. 0 items gives 450.
    const struct {
        int count;
        int height;
        int32_t showCancel;
        bool logged;
    } cases[] = {
        {0, 450, 1, false}, {5, 190, 1, false}, {13, 257, 1, false},
        {84, 592, 1, false}, {85, 600, 1, true}, {5, 190, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, Cancel " + std::to_string(c.showCancel));
        ClearLog();
        // Only the first item is marked. So OK must be usable whenever count > 0, and the second
        // item's mark must be off.
        std::vector<IconListItem> items = Items(c.count, 1);
        // The fields are caption, items, count, OnlyOne, ShowCancel, NonSelectable and Flag1, in
        // the order the failure report dumps them.
        IconList record{"Choose", items.data(), c.count, 0, c.showCancel, 0, 0};
        Open(record, [&](HWND dialog) {
            Settle();
            const Snapshot shot(dialog);
            EXPECT_EQ(shot.Width(), Width);
            EXPECT_EQ(shot.Height(), c.height);
            const int h = c.height;
            if (c.count > 0) {
                // Reading the last item's centre shows that the grid reaches it at the computed
                // row and column.
                const POINT last = IconCentre(c.count - 1, c.count);
                EXPECT_EQ(shot.At(last.x, last.y), IconColour);
                EXPECT_EQ(shot.At(MarkCentre(0, c.count).x, MarkCentre(0, c.count).y), MarkColour);
                // A coloured frame with a black copy one pixel right and below.
                const POINT first = IconAt(0, c.count);
                // Left, right and top of the first icon's frame: the border colour sits two pixels
                // outside the square, and its black copy is one pixel right or below it.
                EXPECT_EQ(shot.At(first.x - 2, first.y + 20), Border);
                EXPECT_EQ(shot.At(first.x - 1, first.y + 20), Black);
                EXPECT_EQ(shot.At(first.x + 44, first.y + 20), Border);
                EXPECT_EQ(shot.At(first.x + 45, first.y + 20), Black);
                EXPECT_EQ(shot.At(first.x + 20, first.y - 2), Border);
                EXPECT_EQ(shot.At(first.x + 20, first.y + 45), Black);
            }
            if (c.count > 1) {
                EXPECT_NE(shot.At(MarkCentre(1, c.count).x, MarkCentre(1, c.count).y), MarkColour);
            }
            // OK is usable only with a marked item.
            EXPECT_EQ(shot.At(OkCentre(h).x, OkCentre(h).y), c.count > 0 ? NormalCell : DisabledCell);
            // Cancel shows SecondNormalCell only when ShowCancel is non-zero. Otherwise that point
            // shows something else.
            EXPECT_EQ(shot.At(CancelCentre(h).x, CancelCentre(h).y) == SecondNormalCell, c.showCancel != 0);
            // The separator over the button row has the border colour 4 pixels above height - 84
            // and black one pixel lower. It is checked near both ends of the line.
            EXPECT_EQ(shot.At(100, h - 84 - 4), Border);
            EXPECT_EQ(shot.At(100, h - 84 - 3), Black);
            EXPECT_EQ(shot.At(Width - 17, h - 84 - 4), Border);
            EXPECT_EQ(shot.At(Width - 16, h - 84 - 3), Black);
            // Setting the flag ends the dialog from outside, without OK or Cancel.
            TerminateFlag() = 1;
        });
        // Only the 85-item case may log the clamp. Its 659 is 190 + 7 * 67.
        const std::string log = ReadLog();
        EXPECT_EQ(log.find("<DLG12; InvokeDialogue12; line 170>\tWindow height = 659, maximum value = 600.") !=
                      std::string::npos,
                  c.logged)
            << log;
    }
}

// A click on an item's icon, or on its mark with an 'm'.
struct Click {
    int item;
    // When this is true, the click goes to MarkCentre instead of IconCentre.
    bool onMark = false;
};

TEST_F(IconListTest, ClicksMarkTheItemsAndOkFollowsTheMarks)
{
    // marks gives the mark expected on screen for each item after the clicks. ok says whether OK
    // is then usable and gets pressed.
    const struct {
        const char* name;
        int32_t onlyOne, nonSelectable;
        std::vector<Click> clicks;
        std::vector<int32_t> marks;
        bool ok;
    } cases[] = {
        {"several", 0, 0, {{0}, {2}}, {1, 0, 1}, true},
        {"only one", 1, 0, {{0}, {2}}, {0, 0, 1}, true},
        {"only one, twice", 1, 0, {{1}, {1}}, {0, 0, 0}, false},
        {"none needed", 0, 1, {}, {0, 0, 0}, true},
        {"none needed, unmarked", 0, 1, {{2}, {2}}, {0, 0, 0}, true},
        {"mark toggles", 0, 0, {{0}, {0, true}}, {0, 0, 0}, false},
        {"mark of several", 0, 0, {{0}, {1}, {1, true}}, {1, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IconListItem> items = Items(3);
        IconList record{"Choose", items.data(), 3, c.onlyOne, 1, c.nonSelectable, 0};
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            // The test waits after each click so that each toggle is handled before the next.
            // "only one, twice" depends on the second click seeing the first.
            for (const Click& click : c.clicks) {
                const POINT at = click.onMark ? MarkCentre(click.item, 3) : IconCentre(click.item, 3);
                PostClick(dialog, at.x, at.y);
                Settle();
            }
            const Snapshot shot(dialog);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(shot.At(MarkCentre(i, 3).x, MarkCentre(i, 3).y) == MarkColour, c.marks[size_t(i)] != 0)
                    << "item " << i;
            EXPECT_EQ(shot.At(OkCentre(190).x, OkCentre(190).y), c.ok ? NormalCell : DisabledCell);
            // A usable OK is clicked to confirm. Otherwise the flag closes the dialog without
            // confirming.
            if (c.ok)
                PostClick(dialog, OkCentre(190).x, OkCentre(190).y);
            else
                TerminateFlag() = 1;
        });
        // The record is written only through OK. Without OK, the items keep the zeros Items(3)
        // gave them, even where a mark was shown.
        EXPECT_EQ(result, c.ok ? 1 : 0);
        EXPECT_EQ(CheckedOf(items), c.ok ? c.marks : std::vector<int32_t>(3, 0));
    }
}

TEST_F(IconListTest, AnyNonZeroCheckedIsAMarkAndOkWritesOnesAndZeros)
{
    // Marks whose values add up to 0 still leave OK usable; OnlyOne acts on clicks only, so
    // several marks may stand at the start either way.
    const std::vector<int32_t> starts[] = {{1, -1, 0, 0}, {1, -1, 0, 5}};
    for (const std::vector<int32_t>& start : starts) {
        for (const int32_t onlyOne : {0, 1}) {
            SCOPED_TRACE(std::to_string(start[3]) + ", OnlyOne " + std::to_string(onlyOne));
            std::vector<IconListItem> items = Items(4);
            for (size_t i = 0; i < items.size(); ++i)
                items[i].Checked = start[i];
            IconList record{"Choose", items.data(), 4, onlyOne, 1, 0, 0};
            const int32_t result = Open(record, [&](HWND dialog) {
                Settle();
                const Snapshot shot(dialog);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(shot.At(MarkCentre(i, 4).x, MarkCentre(i, 4).y) == MarkColour, start[size_t(i)] != 0)
                        << i;
                EXPECT_EQ(shot.At(OkCentre(190).x, OkCentre(190).y), NormalCell);
                // Enter confirms, and each mark is written back as 1 and each blank as 0. For
                // example, {1, -1, 0, 5} becomes {1, 1, 0, 1}.
                PressKey(dialog, VK_RETURN);
            });
            EXPECT_EQ(result, 1);
            EXPECT_EQ(CheckedOf(items), (std::vector<int32_t>{1, 1, 0, start[3] != 0 ? 1 : 0}));
        }
    }
}

TEST_F(IconListTest, CancelEscAndTheFlagAnswerZeroAndLeaveTheRecord)
{
    // Each of the three ways must give 0 and leave the record as it was.
    for (const char* way : {"Cancel", "Esc", "flag"}) {
        SCOPED_TRACE(way);
        std::vector<IconListItem> items = Items(2, 1);
        IconList record{"Choose", items.data(), 2, 0, 1, 0, 0};
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            // Clicking item 1 marks it on screen only. None of the three ways writes it back, so
            // the record stays {1, 0}.
            PostClick(dialog, IconCentre(1, 2).x, IconCentre(1, 2).y);
            Settle();
            if (way == std::string("Cancel"))
                PostClick(dialog, CancelCentre(190).x, CancelCentre(190).y);
            else if (way == std::string("Esc"))
                PressKey(dialog, VK_ESCAPE);
            else
                TerminateFlag() = 1;
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(CheckedOf(items), (std::vector<int32_t>{1, 0}));
    }
}

TEST_F(IconListTest, KeysPaintTheirButtonAtKeyDownAndActAtKeyUp)
{
    // For each case, the key is released after the optional key down, and result is the value the
    // call must return.
    const struct {
        const char* name;
        WPARAM key;
        bool down;  // a key down first, which paints the pressed cell and keeps the window
        POINT button;
        int32_t result;
    } cases[] = {
        {"Enter down, then up", VK_RETURN, true, OkCentre(190), 1},
        {"a lone Enter up", VK_RETURN, false, OkCentre(190), 1},
        {"Esc with Cancel shown", VK_ESCAPE, true, CancelCentre(190), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IconListItem> items = Items(1, 1);
        IconList record{"Choose", items.data(), 1, 0, 1, 0, 0};
        const int32_t result = Open(record, [&](HWND dialog) {
            Settle();
            if (c.down) {
                PostKey(dialog, c.key, true);
                Settle();
                // At key down the button's cell is painted pressed, but the dialog does not act
                // until the key comes up.
                EXPECT_EQ(Snapshot(dialog).At(c.button.x, c.button.y), PressedCell);
                EXPECT_TRUE(IsWindowVisible(dialog));
            }
            PostKey(dialog, c.key, false);
        });
        EXPECT_EQ(result, c.result);
        // Enter rewrites the one mark as 1, and Esc leaves it untouched, so Checked is 1 either
        // way.
        EXPECT_EQ(items[0].Checked, 1);
    }
    {
        SCOPED_TRACE("Enter with OK disabled, Esc with Cancel hidden, Alt+F4");
        std::vector<IconListItem> items = Items(1);
        // No item is marked and ShowCancel is 0, so OK is disabled and Cancel is not shown.
        IconList record{"Choose", items.data(), 1, 0, 0, 0, 0};
        EXPECT_EQ(Open(record,
                       [&](HWND dialog) {
                           Settle();
                           // With OK disabled and Cancel hidden, neither key ends the dialog.
                           for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
                               PostKey(dialog, key, true);
                               PostKey(dialog, key, false);
                           }
                           // This is the keystroke the trace names Alt+F4. The dialog must still
                           // be visible after it.
                           PressKey(dialog, VK_F4, true);
                           Settle();
                           EXPECT_TRUE(IsWindowVisible(dialog));
                           EXPECT_EQ(Snapshot(dialog).At(OkCentre(190).x, OkCentre(190).y), DisabledCell);
                           TerminateFlag() = 1;
                       }),
                  0);
    }
}

// The pixels of an item's 44x44 square.
bool SquareHolds(const Snapshot& shot, POINT square, COLORREF colour)
{
    // The loop scans the 44 rows of 44 pixels from the square's corner and stops at the first
    // match. One matching pixel is enough, so a picture smaller than the square still passes.
    for (int y = square.y; y < square.y + 44; ++y)
        for (int x = square.x; x < square.x + 44; ++x)
            if (shot.At(x, y) == colour)
                return true;
    return false;
}

constexpr COLORREF IcoColour = RGB(0, 160, 60);
constexpr COLORREF WmfColour = RGB(160, 0, 60);
constexpr COLORREF EmfColour = RGB(60, 0, 160);

TEST_F(IconListTest, IconsComeFromFilesOfEveryKindAndFailuresAreLogged)
{
    // A 32 x 32 icon whose pixels are written as 0xAARRGGBB with alpha 0xFF, so IcoColour is fully
    // opaque.
    const fixtures::Bytes ico32 = fixtures::IcoFile(32, [](int, int) {
        return 0xFF000000u | uint32_t(GetRValue(IcoColour)) << 16 | uint32_t(GetGValue(IcoColour)) << 8 |
               GetBValue(IcoColour);
    });
    WriteWholeFile(skin.File("a.ico"), std::string(ico32.begin(), ico32.end()));
    WriteWmf(skin.File("b.wmf"), 60, 60, WmfColour);
    // The EMF file has an uppercase extension, so that spelling of the name is covered too.
    WriteEmf(skin.File("c.EMF"), 60, 60, EmfColour);
    const std::string ico = skin.File("a.ico"), wmf = skin.File("b.wmf"), emf = skin.File("c.EMF");
    // A zero in shows skips the pixel check for that case, and an empty logged skips the log
    // check.
    const struct {
        std::string path;
        COLORREF shows;
        std::string logged;
    } cases[] = {
        {ico, IcoColour, ""},
        {wmf, WmfColour, ""},
        {emf, EmfColour, ""},
        {"[lodpcx]a.lod;b.pcx;0;0", 0, "<DLG12; InvokeDialogue12; line 147>\tFile \"[lodpcx]a.lod;b.pcx;0;0\" not found."},
        {"NONE", 0, "<DLG12; InvokeDialogue12; line 147>\tFile \"NONE\" not found."},
        {"[LODDEF]a.lod;b.def;0;0", RGB(255, 0, 0),
         "<DLG12; InvokeDialogue12; line 141>\t<Utils; ExtractDEF; line"},
    };
    // Each Path points into a string held by cases, which lives until the end of the test.
    std::vector<IconListItem> items;
    for (const auto& c : cases)
        items.push_back({"", c.path.c_str(), 0});
    // There are six items, fewer than 12, so they form one row and IconAt(i, count) finds each
    // one.
    const int count = int(items.size());
    IconList record{"Pictures", items.data(), count, 0, 1, 0, 0};
    Open(record, [&](HWND dialog) {
        Settle();
        const Snapshot shot(dialog);
        for (int i = 0; i < count; ++i) {
            if (cases[i].shows) {
                EXPECT_TRUE(SquareHolds(shot, IconAt(i, count), cases[i].shows)) << cases[i].path;
            }
        }
        TerminateFlag() = 1;
    });
    const std::string log = ReadLog();
    for (const auto& c : cases) {
        if (!c.logged.empty()) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.logged << "\n" << log;
        }
    }
    EXPECT_NE(log.find("Incorrect syntax: \"a.lod;b.def;0;0\"."), std::string::npos) << log;
}

TEST_F(IconListTest, AnArchivePictureLargerThanTheIconShowsItsMiddle)
{
    constexpr COLORREF Middle = RGB(20, 140, 220);
    constexpr COLORREF Edge = RGB(220, 20, 20);
    // 100 x 60, its middle 44 x 44 in one colour.
    fixtures::Bytes pixels;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const COLORREF c = x >= 28 && x < 72 && y >= 8 && y < 52 ? Middle : Edge;
            // Each pixel is stored as three bytes in blue, green, red order.
            pixels.insert(pixels.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
        }
    picturetest::GameInstall game;
    game.WriteArchive("icons.lod", fixtures::LodBuilder().Add("wide.pcx", fixtures::PcxEntry::Rgb24(100, 60, pixels)).Build());
    std::vector<IconListItem> items{{"Wide", "[LODPCX]icons.lod;wide.pcx;-1;-1", 0}};
    IconList record{"Archive", items.data(), 1, 0, 1, 0, 0};
    Open(record, [&](HWND dialog) {
        Settle();
        const Snapshot shot(dialog);
        const POINT icon = IconAt(0, 1);
        // All four corners and the centre of the icon square read Middle. So the square shows the
        // picture's centred 44 x 44 part and none of Edge.
        for (const POINT p : {POINT{0, 0}, POINT{43, 0}, POINT{0, 43}, POINT{43, 43}, POINT{22, 22}})
            EXPECT_EQ(shot.At(icon.x + p.x, icon.y + p.y), Middle) << p.x << "," << p.y;
        TerminateFlag() = 1;
    });
    // Drawing the wide picture must not log the failure message that the bad LODDEF spec logs.
    EXPECT_EQ(ReadLog().find("InvokeDialogue12; line 141"), std::string::npos) << ReadLog();
}

TEST_F(IconListTest, DescriptionFollowsThePointerUntilItMeetsAnotherControl)
{
    std::vector<IconListItem> items = Items(2);
    items[0].Description = "The first icon, with a long description";
    IconList record{"Choose", items.data(), 2, 0, 1, 0, 0};
    // This scans the band from y = 106 to 165 (190 - 84 to 190 - 24) and x = 20 to 534 for any
    // pixel of the description colour.
    const auto inked = [](const Snapshot& shot) {
        for (int y = 190 - 84; y < 190 - 24; ++y)
            for (int x = 20; x < 535; ++x)
                if (shot.At(x, y) == DescriptionInk)
                    return true;
        return false;
    };
    Open(record, [&](HWND dialog) {
        Settle();
        // Nothing is described before the pointer has been over an item, even though item 0 has a
        // description.
        EXPECT_FALSE(inked(Snapshot(dialog)));
        PostMessageA(dialog, WM_MOUSEMOVE, 0, MAKELPARAM(IconCentre(0, 2).x, IconCentre(0, 2).y));
        Settle();
        EXPECT_TRUE(inked(Snapshot(dialog)));
        // Moving the pointer to (300, 24), above the grid, must clear the description again.
        PostMessageA(dialog, WM_MOUSEMOVE, 0, MAKELPARAM(300, 24));
        Settle();
        EXPECT_FALSE(inked(Snapshot(dialog)));
        TerminateFlag() = 1;
    });
}

// This builds the text that both expected reports end with, including the path of the log file.
std::string Closing()
{
    return "}\r\nSEND THIS MESSAGE OR FILE \"" + LogPath() + "\" (ZIPPED) TO vudovez1-bugs@users.noreply.invalid";
}

TEST_F(IconListTest, FailureReportDumpsTheHostsRecord)
{
    // NoAccess gives memory the test cannot read. The item's Path points there, while its
    // Description and Checked stay readable.
    BadHostMemory bad;
    std::vector<IconListItem> items{{"A", bad.NoAccess(), 3}};
    // Flag1 is 9 and Checked is 3 so that the dump shows the record's own values.
    IconList record{"Cap", items.data(), 1, 0, 1, 0, 9};
    const struct {
        const char* name;
        IconList* record;
        std::string dump;
    } cases[] = {
        {"bad Path", &record,
         ",\r\nIconList:\r\n{Caption=\"Cap\",\r\n ItemCount=1,\r\n OnlyOne=0,\r\n ShowCancel=1,\r\n NonSelectable=0,\r\n"
         " Flag1=9,\r\n IconList.Items[0].Description=\"A\",\r\n IconList.Items[0].Path=ERROR!,\r\n"
         " IconList.Items[0].Checked=3"},
        {"null record", nullptr,
         ",\r\nIconList:\r\n{Caption=ERROR!,\r\n ItemCount=ERROR!,\r\n OnlyOne=ERROR!,\r\n ShowCancel=ERROR!,\r\n"
         " NonSelectable=ERROR!,\r\n Flag1=ERROR!IconList.Items[0]: ERROR!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t result = 77;
        const std::string report =
            FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue12)(host.Handle(), c.record, skin.Path(), 0); });
        // rfind from position 0 checks that the report starts with the dialog's header.
        EXPECT_EQ(report.rfind("<DLG12; InvokeDialogue12; line 262>\r\n", 0), 0u) << report;
        EXPECT_EQ(ReportAfterPlaysnd(report), ",\r\nPlaysnd: 0" + c.dump + Closing());
        EXPECT_EQ(result, 0);
    }
    // Checked is still 3 after both cases, so the failing call wrote nothing back.
    EXPECT_EQ(items[0].Checked, 3);
}

TEST_F(IconListTest, APictureFileOfAnUnknownKindEndsTheCallInTheReport)
{
    // The file's contents are a valid bitmap. Only its .pcx name differs from icon.bmp, which the
    // first item uses.
    WriteBmpFile(skin.File("real.pcx"), 10, 10, [](int, int) { return IconColour; });
    const std::string pcx = skin.File("real.pcx");
    std::vector<IconListItem> items{{"A", icon.c_str(), 1}, {"B", pcx.c_str(), 0}};
    IconList record{"Cap", items.data(), 2, 0, 1, 0, 0};
    int32_t result = 77;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue12)(host.Handle(), &record, skin.Path(), 0); });
    EXPECT_NE(report.find("IconList.Items[1].Path=\"" + pcx + "\""), std::string::npos) << report;
    EXPECT_EQ(result, 0);
    // The call ends with a report and returns 0, leaving the marks as they were.
    EXPECT_EQ(CheckedOf(items), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, Caption), nullptr);
}

TEST_F(IconListTest, ANegativeCountIsAnEmptyGrid)
{
    // A count of -3 with no items array is treated as an empty grid, not read.
    IconList record{"Nothing", nullptr, -3, 0, 1, 0, 0};
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        const SIZE size = ClientSize(dialog);
        EXPECT_EQ(size.cx, Width);
        // The window gets the same 450 height as a count of zero.
        EXPECT_EQ(size.cy, 450);
        PostClick(dialog, CancelCentre(450).x, CancelCentre(450).y);
    });
    EXPECT_EQ(result, 0);
    // The call must not end in a failure report.
    EXPECT_EQ(ReadLog().find("<DLG12; InvokeDialogue12; line 262>"), std::string::npos) << ReadLog();
}

TEST_F(IconListTest, MessagesComeInTheOrderOfTheSteps)
{
    // The bare folder's INI has only a [Common] section. Btn1.bmp, Btn2.bmp, Chk1.bmp and every
    // icon file are missing.
    TempFolder bare;
    WriteWholeFile(bare.File("VudoVez1.Ini"), "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n");
    std::vector<std::string> paths;
    for (int i = 0; i < 85; ++i)
        paths.push_back(bare.File("icon" + std::to_string(i) + ".bmp"));
    std::vector<IconListItem> items;
    for (const std::string& path : paths)
        items.push_back({"", path.c_str(), 0});
    IconList record{"Many", items.data(), 85, 0, 1, 0, 0};
    DriveDialog(host.Handle(), Caption,
                [&] { HOST_EXPORT(_InvokeDialogue12)(host.Handle(), &record, bare.Path().c_str(), 0); },
                [](HWND) { TerminateFlag() = 1; });
    const std::string log = ReadLog();
    std::vector<std::string> lines{
        "<DLG12; InvokeDialogue12; line 95>\tFile \"" + bare.File("Btn1.bmp") + "\" not found.",
        "<DLG12; InvokeDialogue12; line 104>\tFile \"" + bare.File("Btn2.bmp") + "\" not found.",
        "<DLG12; InvokeDialogue12; line 112>\tFile \"" + bare.File("Chk1.bmp") + "\" not found.",
    };
    for (const std::string& path : paths)
        lines.push_back("<DLG12; InvokeDialogue12; line 147>\tFile \"" + path + "\" not found.");
    // 85 items make eight rows, so the height before clamping is 190 + 7 * 67 = 659.
    lines.push_back("<DLG12; InvokeDialogue12; line 170>\tWindow height = 659, maximum value = 600.");
    lines.push_back("<Utils; BGTiling; line");
    // ExpectInOrder checks that these messages appear in the log in this order: the three skin
    // bitmaps, each icon, the clamp, and then the tiling message, which is matched by its prefix
    // only.
    ExpectInOrder(log, lines);
}

// The cases that also run against the 32-bit product where it is only emulated.
class SmokeIconList : public IconListTest {};

TEST_F(SmokeIconList, OpenMarkAndConfirm)
{
    std::vector<IconListItem> items = Items(3);
    IconList record{"Choose", items.data(), 3, 0, 1, 0, 0};
    const int32_t result = Open(record, [&](HWND dialog) {
        Settle();
        // Only the third item is clicked, so only it is marked, and then OK writes back {0, 0, 1}.
        PostClick(dialog, IconCentre(2, 3).x, IconCentre(2, 3).y);
        Settle();
        PostClick(dialog, OkCentre(190).x, OkCentre(190).y);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(CheckedOf(items), (std::vector<int32_t>{0, 0, 1}));
}

TEST_F(SmokeIconList, BadRecordEndsInItsReport)
{
    int32_t result = 77;
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue12)(host.Handle(), nullptr, skin.Path(), 0); });
    EXPECT_EQ(report.rfind("<DLG12; InvokeDialogue12; line 262>\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("IconList:\r\n{Caption=ERROR!"), std::string::npos) << report;
    EXPECT_EQ(result, 0);
}

}

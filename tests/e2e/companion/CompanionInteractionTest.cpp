// The companion window worked with posted mouse and key messages, as a player works it.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "BadHostMemory.h"
#include "CompanionSkin.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

namespace {

using namespace e2e;
using namespace e2e::companion;

// Places on the 634 x 600 window of the companion skin.
constexpr POINT Close{317, 539};
constexpr POINT Dismiss{40, 540};
constexpr POINT Yes{250, 340};  // also OK of the rename panel
constexpr POINT No{370, 340};   // also Cancel
// The name label: a double click opens the rename panel and a drag moves the window.
constexpr POINT Name{317, 27};
// A point on the window's background, away from every control.
constexpr POINT Background{600, 300};
// Hovering here shows the attack and defence hint.
constexpr POINT Attack{200, 78};

// Slots count from 1 and lie 48 pixels apart: Artefact(2) is {400, 202}.
POINT Artefact(int k)
{
    return {352 + 48 * (k - 1), 202};
}
// A point 14 left of and 14 above the slot's centre, where its mark shows: Mark(3) is {434, 188}
// against Artefact(3) at {448, 202}.
POINT Mark(int k)
{
    return {328 + 48 * (k - 1) + 10, 188};
}
// Options count from 1 and lie 96 pixels apart: Option(4) is {364, 469}.
POINT Option(int k)
{
    return {76 + 96 * (k - 1), 469};
}

void Settle()
{
    // A fixed pause that gives the dialog's thread time to handle what was posted before the next
    // check.
    std::this_thread::sleep_for(250ms);
}

void Click(HWND dialog, POINT at)
{
    // Settles after each click so that the checks that follow see its effect.
    PostClick(dialog, at.x, at.y);
    Settle();
}

void Key(HWND window, WPARAM key)
{
    PostKey(window, key, true);
    PostKey(window, key, false);
    Settle();
}

void MoveTo(HWND dialog, POINT at, WPARAM buttons = 0)
{
    // The buttons go in wParam; MK_LBUTTON makes the move one made with the left button held.
    PostMessageA(dialog, WM_MOUSEMOVE, buttons, MAKELPARAM(at.x, at.y));
    Settle();
}

void DoubleClick(HWND dialog, POINT at)
{
    // The sequence Windows sends for a double click: the second press arrives as WM_LBUTTONDBLCLK,
    // and each press has its own release.
    const LPARAM p = MAKELPARAM(at.x, at.y);
    PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, p);
    PostMessageA(dialog, WM_LBUTTONUP, 0, p);
    PostMessageA(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    PostMessageA(dialog, WM_LBUTTONUP, 0, p);
    Settle();
}

// The panels that show: 1 in the main state, 2 with a question or the rename panel open.
int ShownPanels(HWND dialog)
{
    int shown = 0;
    // Only the dialog's direct children of that class are searched, and hidden ones are not
    // counted.
    for (HWND child = FindWindowExA(dialog, nullptr, "VudoVez1.Panel", nullptr); child;
         child = FindWindowExA(dialog, child, "VudoVez1.Panel", nullptr))
        shown += IsWindowVisible(child) ? 1 : 0;
    return shown;
}

BOOL CALLBACK FindEdit(HWND child, LPARAM result)
{
    // Sixteen characters hold "Edit" with room to spare; longer class names are cut short and
    // cannot match.
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    // The class is compared without regard to case; any other child keeps the enumeration going.
    if (_stricmp(name, "Edit") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(result) = child;
    // FALSE stops the enumeration at the first edit field found.
    return FALSE;
}

HWND NameField(HWND dialog)
{
    HWND found = nullptr;
    EnumChildWindows(dialog, FindEdit, reinterpret_cast<LPARAM>(&found));
    // Stays null when the dialog has no edit field.
    return found;
}

void Type(HWND field, const std::string& text)
{
    // Each character goes through unsigned char so that bytes above 127 reach WPARAM as 128 to 255
    // rather than sign-extended; lParam 1 is a repeat count of one.
    for (char c : text)
        PostMessageA(field, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
    Settle();
}

// A window of the library that shows as a child of the host.
HWND WaitForChild(HWND host, const char* caption)
{
    HWND found = nullptr;
    // Polls for up to ten seconds until the form is found and visible.
    const bool shown = WaitUntil(
        [&] {
            found = FindWindowExA(host, nullptr, "VudoVez1.Form", caption);
            return found && IsWindowVisible(found);
        },
        10s);
    // Null when it never showed; a window that exists but stays hidden also counts as not shown.
    return shown ? found : nullptr;
}

RECT Place(HWND window)
{
    RECT r{};
    // Screen coordinates, so moves of the whole window show up as changes in left and top.
    GetWindowRect(window, &r);
    return r;
}

class CompanionInteractionTest : public testing::Test {
protected:
    void SetUp() override { ClearLog(); }

    int32_t Run(const std::function<void(HWND)>& drive)
    {
        // Opens on the fixture's record c and settles before driving, so the first input meets a
        // window that is ready.
        return Open(host.Handle(), &c.npc, skin, [&](HWND dialog) {
            Settle();
            drive(dialog);
        });
    }

    // A fresh record on the skin with those keys of its own section.
    void RunOwn(const std::string& own, const std::function<void(HWND)>& drive)
    {
        // The keys are written before the record is built, and that record is the one opened.
        skin.SetIni("", own);
        Companion record(skin);
        Open(host.Handle(), &record.npc, skin, [&](HWND dialog) {
            Settle();
            drive(dialog);
        });
    }

    HostWindow host;
    CompanionSkin skin;
    // Declared after skin, so skin is already constructed when c is built from it.
    Companion c{skin};
};

TEST_F(CompanionInteractionTest, SmokeDismissedAfterAChoiceReturnsMinusOneAndStillWritesBack)
{
    const int32_t result = Run([](HWND dialog) {
        // Option 4 chosen and slot 2 marked before the dismissal, to see what is written back on
        // the -1 path.
        Click(dialog, Option(4));
        Click(dialog, Artefact(2));
        Key(dialog, VK_RETURN);  // Yes: slot 2 marked
        Click(dialog, Dismiss);
        // The dismissal asks a question first, so a second panel is shown.
        EXPECT_EQ(ShownPanels(dialog), 2);
        Click(dialog, Yes);
    });
    EXPECT_EQ(result, -1);
    EXPECT_STREQ(c.name.data(), "Brannoc");
    // ArtOutput counts from 0: index 1 is slot 2.
    EXPECT_EQ(c.npc.ArtOutput[1], 1);
}

TEST_F(CompanionInteractionTest, ButtonsAndKeysByThePanelState)
{
    const struct {
        const char* what;
        std::function<void(HWND)> drive;
        int32_t result;
    } cases[] = {
        {"right and middle clicks change nothing",
         [](HWND d) {
             // Right and middle presses and releases on Dismiss and on Close; none of them may
             // act.
             const LPARAM p = MAKELPARAM(Dismiss.x, Dismiss.y);
             for (UINT m : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP})
                 PostMessageA(d, m, 0, p);
             const LPARAM q = MAKELPARAM(Close.x, Close.y);
             for (UINT m : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP})
                 PostMessageA(d, m, 0, q);
             Settle();
             EXPECT_EQ(ShownPanels(d), 1);
             Click(d, Close);
         },
         1},
        {"pressed on Button2 and released outside it, No, then the choice is returned",
         [](HWND d) {
             // Pressed on Dismiss and released over the background: the question still opens.
             PostMouse(d, Dismiss.x, Dismiss.y, true);
             PostMouse(d, Background.x, Background.y, false);
             Settle();
             EXPECT_EQ(ShownPanels(d), 2);
             Click(d, No);
             EXPECT_EQ(ShownPanels(d), 1);
             // The option chosen after the question is answered No is the one returned on Close.
             Click(d, Option(3));
             Click(d, Close);
         },
         3},
        {"Esc answers No, Enter in the main state closes",
         [](HWND d) {
             Click(d, Dismiss);
             Key(d, VK_ESCAPE);
             EXPECT_EQ(ShownPanels(d), 1);
             Key(d, VK_RETURN);
         },
         1},
        {"Enter answers Yes", [](HWND d) {
             Click(d, Dismiss);
             Key(d, VK_RETURN);
         },
         -1},
        {"Esc in the main state closes", [](HWND d) { Key(d, VK_ESCAPE); }, 1},
        {"a key-up goes by the state at that moment",
         [](HWND d) {
             // Enter pressed in the main state and released with the question open answers Yes.
             PostKey(d, VK_RETURN, true);
             Settle();
             Click(d, Dismiss);
             PostKey(d, VK_RETURN, false);
             Settle();
         },
         -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh record per case, so nothing one case writes back reaches the next.
        Companion record(skin);
        EXPECT_EQ(Open(host.Handle(), &record.npc, skin, [&](HWND d) {
                      Settle();
                      k.drive(d);
                  }),
                  k.result);
    }
}

// A host that opens the window from its own Enter or Esc key-down: the release that follows was
// pressed for the host and closes nothing; the window's own press and release close it.
TEST_F(CompanionInteractionTest, TheReleaseOfTheHostsKeyClosesNothing)
{
    for (const WORD key : {WORD(VK_RETURN), WORD(VK_ESCAPE)}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Esc");
        Companion record(skin);
        int32_t result = -100;
        DriveDialogOpenedByKey(host.Handle(), Caption, key, [&] {
            result = HOST_EXPORT(_InvokeDialogue09)(host.Handle(), &record.npc, skin.Path(), 0);
        }, [key](HWND d, Keyboard& keyboard) {
            // ASSERT so the keys are not sent before the window has the focus.
            ASSERT_TRUE(WaitForFocus(d));
            Settle();
            // The release of the host's own key-down, which must close nothing.
            keyboard.Up(key);
            Settle();
            EXPECT_TRUE(IsWindowVisible(d)) << "closed by the host's key";
            EXPECT_EQ(ShownPanels(d), 1);
            keyboard.Down(key);
            keyboard.Up(key);
            // The window's own press and release close it.
            EXPECT_TRUE(WaitUntilGone(d)) << "the window's own key closes it";
        });
        // Closing in the main state answers 1, as in the key cases above.
        EXPECT_EQ(result, 1);
    }
}

TEST_F(CompanionInteractionTest, NoPanelOpensWhoseCentreIsOffTheScreen)
{
    // The window's panels are centred at x 317 of it, which lies left of the screen here.
    SetWindowPos(host.Handle(), nullptr, -700, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Dismiss, a mark and a rename would each open a panel; none may open here.
    EXPECT_EQ(Run([](HWND d) {
                  Click(d, Dismiss);
                  Click(d, Artefact(2));
                  DoubleClick(d, Name);
                  EXPECT_EQ(ShownPanels(d), 1);
                  Click(d, Close);
              }),
              1);
    // No mark was set, so slot 2 writes back 0.
    EXPECT_EQ(c.npc.ArtOutput[1], 0);
}

TEST_F(CompanionInteractionTest, WithoutFlag1TheDismissButtonTakesNoClick)
{
    // Flags 2, 4 and 8 without 1, 14 in all.
    c.npc.Flags = 8 | 2 | 4;
    EXPECT_EQ(Run([](HWND d) {
                  Click(d, Dismiss);
                  EXPECT_EQ(ShownPanels(d), 1);
                  Click(d, Close);
              }),
              1);
}

TEST_F(CompanionInteractionTest, MarksComeBackAsArtOutput)
{
    Run([](HWND d) {
        // Slots 2, 5 and 3 marked, each confirmed with Yes.
        for (int k : {2, 5, 3}) {
            Click(d, Artefact(k));
            Click(d, Yes);
        }
        // Slot 3 unmarked again through its mark.
        Click(d, Mark(3));
        // Unmarking asks a question too.
        EXPECT_EQ(ShownPanels(d), 2);
        Click(d, Yes);
        // A question answered No changes no mark.
        Click(d, Artefact(1));
        Click(d, No);
        Click(d, Close);
    });
    // Slots 2 and 5 stay marked, indexes 1 and 4.
    const int8_t expected[] = {0, 1, 0, 0, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c.npc.ArtOutput[i], expected[i]) << i;
}

TEST_F(CompanionInteractionTest, NoMarkWithoutFlag4OrOnAnEmptySlot)
{
    const struct {
        int32_t flags;
        const char* slot2;
    } cases[] = {{15 & ~4, nullptr}, {15, "NONE"}};
    for (const auto& k : cases) {
        Companion record(skin);
        record.npc.Flags = k.flags;
        // A null entry keeps the record's own icon for slot 2.
        if (k.slot2)
            record.npc.ArtIcons[1] = k.slot2;
        Open(host.Handle(), &record.npc, skin, [](HWND d) {
            Settle();
            Click(d, Artefact(2));
            EXPECT_EQ(ShownPanels(d), 1);
            Click(d, Close);
        });
        EXPECT_EQ(record.npc.ArtOutput[1], 0);
    }
}

TEST_F(CompanionInteractionTest, NextLevelChoice)
{
    EXPECT_EQ(Run([](HWND d) {
                  // A second choice moves the active colour from option 2 to option 4; the others
                  // show their icon colour.
                  Click(d, Option(2));
                  Click(d, Option(4));
                  const Snapshot shot(d);
                  EXPECT_EQ(shot.At(Option(4).x, Option(4).y), ActiveColour);
                  EXPECT_EQ(shot.At(Option(2).x, Option(2).y), IconColour);
                  EXPECT_EQ(shot.At(Option(1).x, Option(1).y), IconColour);
                  // Clicking the chosen option again keeps it chosen, and 4 is answered.
                  Click(d, Option(4));
                  TerminateFlag() = 1;  // the choice stands
              }),
              4);
    Companion empty(skin);
    // "NONE" empties option 1.
    empty.npc.Next[0] = "NONE";
    EXPECT_EQ(Open(host.Handle(), &empty.npc, skin, [](HWND d) {
                  Settle();
                  Click(d, Option(1));  // an empty option takes no click
                  Click(d, Option(3));
                  Click(d, Close);
              }),
              3);
}

TEST_F(CompanionInteractionTest, RenameReachesABufferEndingAtANoAccessPage)
{
    BadHostMemory bad;
    // 32 bytes whose last one lies right before a no-access page: 31 characters and the
    // terminating zero fill it exactly.
    char* buffer = bad.RoomBeforeNoAccess(32);
    std::strcpy(buffer, "Brannoc");
    c.npc.Name = buffer;
    const std::string typed(32, 'x');
    Run([&](HWND d) {
        DoubleClick(d, Name);
        ASSERT_EQ(ShownPanels(d), 2);
        const HWND field = NameField(d);
        // Selects the whole name so that the typing replaces it.
        SendMessageA(field, EM_SETSEL, 0, -1);
        Type(field, typed);
        // Only 31 of the 32 characters are taken.
        EXPECT_EQ(WindowText(field), typed.substr(0, 31));
        Key(field, VK_RETURN);
        EXPECT_EQ(ShownPanels(d), 1);
        Click(d, Close);
    });
    // The 31 characters and their zero are written back into the 32 bytes, so the name ends
    // exactly at the page.
    EXPECT_EQ(std::string(buffer), typed.substr(0, 31));
}

TEST_F(CompanionInteractionTest, ALongHostNameIsShownAndWrittenBackWhole)
{
    BadHostMemory bad;
    const std::string longName(40, 'n');
    // Exactly the 40 characters and their zero, with the no-access page right after.
    char* buffer = bad.RoomBeforeNoAccess(longName.size() + 1);
    std::strcpy(buffer, longName.c_str());
    c.npc.Name = buffer;
    Run([&](HWND d) {
        DoubleClick(d, Name);
        const HWND field = NameField(d);
        // The whole 40-character name is shown.
        EXPECT_EQ(WindowText(field), longName);
        Type(field, "x");  // the field is past its limit: refused
        EXPECT_EQ(WindowText(field), longName);
        Key(field, VK_RETURN);
        Click(d, Close);
    });
    // Confirmed unchanged, the long name is written back whole.
    EXPECT_EQ(std::string(buffer), longName);
}

TEST_F(CompanionInteractionTest, RenameCancelledOrLeftOpenKeepsTheName)
{
    // One run cancels the rename with Esc; the other leaves the panel open until the flag ends the
    // loop.
    for (bool cancel : {true, false}) {
        Companion record(skin);
        Open(host.Handle(), &record.npc, skin, [&](HWND d) {
            Settle();
            DoubleClick(d, Name);
            const HWND field = NameField(d);
            SendMessageA(field, EM_SETSEL, 0, -1);
            Type(field, "Other");
            if (cancel)
                Key(field, VK_ESCAPE);
            TerminateFlag() = 1;
        });
        // In both runs the typed "Other" never reaches the record.
        EXPECT_STREQ(record.name.data(), "Brannoc") << cancel;
    }
}

TEST_F(CompanionInteractionTest, RenameNeedsFlag2)
{
    // All of flags 1 to 8 but 2, 13 in all.
    c.npc.Flags = 15 & ~2;
    Run([](HWND d) {
        DoubleClick(d, Name);
        EXPECT_EQ(ShownPanels(d), 1);
        Click(d, Close);
    });
}

TEST_F(CompanionInteractionTest, EmptyNameKeepsOkUntilTheFieldChanges)
{
    // A name of length 0.
    c.name[0] = 0;
    Run([](HWND d) {
        DoubleClick(d, Name);
        const HWND field = NameField(d);
        // OK shows its normal cell; clearing a typed text shows its disabled cell, typing brings it back.
        EXPECT_EQ(Snapshot(d).At(Yes.x, Yes.y), NormalCell);
        Type(field, "A");
        // Backspace clears the typed text and disables OK.
        PostMessageA(field, WM_CHAR, VK_BACK, 1);
        Settle();
        // The colour of a disabled cell.
        EXPECT_EQ(Snapshot(d).At(Yes.x, Yes.y), RGB(30, 30, 200));
        Key(field, VK_RETURN);  // OK disabled: nothing
        EXPECT_EQ(ShownPanels(d), 2);
        Type(field, "B");
        EXPECT_EQ(Snapshot(d).At(Yes.x, Yes.y), NormalCell);
        PostMessageA(field, WM_CHAR, VK_BACK, 1);
        Settle();
        // Esc closes the rename panel and Close then ends the dialog.
        Key(d, VK_ESCAPE);
        Click(d, Close);
    });
    // The empty name stays empty.
    EXPECT_STREQ(c.name.data(), "");
}

TEST_F(CompanionInteractionTest, DragByTheName)
{
    const struct {
        const char* ini;
        int dx;
    } cases[] = {{"MouseMovable=1\r\n", 30}, {"MouseMovable=0\r\n", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ini);
        RunOwn(k.ini, [&](HWND d) {
            const RECT before = Place(d);
            // Pressed on the name and moved with the left button still held.
            PostMouse(d, Name.x, Name.y, true);
            MoveTo(d, {Name.x + 30, Name.y + 20}, MK_LBUTTON);
            const RECT after = Place(d);
            EXPECT_EQ(after.left - before.left, k.dx);
            // The vertical move is 20 whenever the window moves at all.
            EXPECT_EQ(after.top - before.top, k.dx ? 20 : 0);
            // The release ends the drag before the flag ends the dialog.
            PostMouse(d, Name.x, Name.y, false);
            Settle();
            TerminateFlag() = 1;
        });
    }
}

TEST_F(CompanionInteractionTest, NoDragWithoutAHeldButtonAfterTheRenamePanel)
{
    skin.SetIni("", "MouseMovable=1\r\n");
    Run([](HWND d) {
        const LPARAM p = MAKELPARAM(Name.x, Name.y);
        // The double click's second press arms the drag and its release never comes.
        PostMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, p);
        PostMessageA(d, WM_LBUTTONUP, 0, p);
        PostMessageA(d, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
        Settle();
        ASSERT_EQ(ShownPanels(d), 2);
        // Esc closes the rename panel without the missing release ever being posted.
        Key(NameField(d), VK_ESCAPE);
        const RECT before = Place(d);
        // Moves with no button held must not move the window, although the double click's second
        // press armed the drag.
        MoveTo(d, {Name.x + 40, Name.y + 10});
        MoveTo(d, {Name.x + 80, Name.y + 15});
        EXPECT_EQ(Place(d).left, before.left);
        EXPECT_EQ(Place(d).top, before.top);
        TerminateFlag() = 1;
    });
}

// Ctrl+Home posted to the window, with Ctrl down in the key state its thread sees.
void CtrlHome(HWND dialog)
{
    // Attaching to the dialog's input makes the keyboard state set below the one its thread reads.
    const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    AttachThreadInput(GetCurrentThreadId(), thread, TRUE);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The high bit marks Ctrl as down.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostKey(dialog, VK_HOME, true);
    Settle();
    // Ctrl is released before the key-up, so only the key-down sees it held.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    PostKey(dialog, VK_HOME, false);
    Settle();
    // Detaches so that later input of this thread is its own again.
    AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
}

TEST_F(CompanionInteractionTest, CtrlHomeCentresOnTheScreenAlsoWithAPanelOpen)
{
    const struct {
        const char* ini;
        bool moves;
    } cases[] = {{"", true}, {"KeyboardMovable=0\r\n", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ini);
        RunOwn(k.ini, [&](HWND d) {
            const RECT before = Place(d);
            // The question opens first, so the move happens with a panel showing.
            Click(d, Dismiss);
            CtrlHome(d);
            const RECT after = Place(d);
            // The top-left corner that centres a 634 x 600 window: on a 1920 x 1080 screen, {643,
            // 240}.
            const POINT centred{(GetSystemMetrics(SM_CXSCREEN) - 634) / 2, (GetSystemMetrics(SM_CYSCREEN) - 600) / 2};
            EXPECT_EQ(after.left, k.moves ? centred.x : before.left);
            EXPECT_EQ(after.top, k.moves ? centred.y : before.top);
            // The question stays open after the move.
            EXPECT_EQ(ShownPanels(d), 2);
            TerminateFlag() = 1;
        });
    }
}

TEST_F(CompanionInteractionTest, RightClickOpensTheTextBoxWithTheWindowDisabled)
{
    for (POINT at : {POINT{233 + 35, 261 + 35}, Artefact(4)}) {
        Companion record(skin);
        // Only this text is set, so the second point has none.
        record.Keep(record.npc.BonusPopUpTexts[2], "A boon of the road");
        Open(host.Handle(), &record.npc, skin, [&](HWND d) {
            Settle();
            PostMouse(d, at.x, at.y, true, true);
            PostMouse(d, at.x, at.y, false, true);
            // For the slot with no text nothing opens and the window stays enabled.
            if (at.x == Artefact(4).x) {
                // No text for this slot: nothing opens.
                Settle();
                EXPECT_TRUE(IsWindowEnabled(d));
                TerminateFlag() = 1;
                return;
            }
            // Looked for as a child of the host first, then as a top-level window for one more
            // second.
            HWND box = WaitForChild(host.Handle(), "Vorn: Dialogue01");
            if (!box)
                box = WaitForWindow("VudoVez1.Form", "Vorn: Dialogue01", 1s);
            ASSERT_NE(box, nullptr);
            // The window is disabled while the text box is open.
            EXPECT_FALSE(IsWindowEnabled(d));
            PressKey(box, VK_RETURN);
            EXPECT_TRUE(WaitUntilGone(box));
            Settle();
            // Closing the box enables the window again.
            EXPECT_TRUE(IsWindowEnabled(d));
            TerminateFlag() = 1;
        });
    }
}

TEST_F(CompanionInteractionTest, MissingHintLinesAreLoggedAtEveryMove)
{
    // A text file of lines lines; 75 lines lack the background's hint and 63 lack the attack's;
    // WriteErrLog=0 stops the logging.
    const struct {
        int lines;
        const char* ini;
        POINT at;
        int site;
        size_t entries;
    } cases[] = {
        {75, "", Background, 1949, 3},
        {75, "WriteErrLog=0\r\n", Background, 1949, 0},
        {63, "", Attack, 2005, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.lines) + " " + k.ini);
        skin.SetIni(k.ini);
        // The texts are written before the record is built.
        skin.WriteTexts(k.lines);
        ClearLog();
        Companion record(skin);
        Open(host.Handle(), &record.npc, skin, [&](HWND d) {
            Settle();
            // Three moves, each one pixel further, each logging the missing line again: three
            // entries.
            for (int i = 0; i < 3; ++i)
                MoveTo(d, {k.at.x + i, k.at.y});
            TerminateFlag() = 1;
        });
        // The head of the logging site's entries, counted below.
        const std::string head = "<DLG9; TDialogue09::" + std::string(k.site == 1949 ? "BGMouseMove" : "Label11MouseMove") +
                                 "; line " + std::to_string(k.site) + ">";
        size_t n = 0;
        const std::string log = ReadLog();
        for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
            ++n;
        EXPECT_EQ(n, k.entries);
    }
}

// The hint of attack and defence shows the values taken at entry, whatever the host writes later.
TEST_F(CompanionInteractionTest, TheAttackHintKeepsTheValuesTakenAtEntry)
{
    // The values at entry, which the hint must keep showing.
    c.npc.pAT = 5;
    c.npc.hAT = 7;
    Run([&](HWND d) {
        MoveTo(d, Attack);
        const Snapshot before(d);
        // Written by the host while the window is open.
        c.npc.pAT = 1234;
        c.npc.hAT = 5678;
        c.npc.pDF = 4321;
        c.npc.hDF = 8765;
        MoveTo(d, Background);
        // The hint for the background, shown to differ from the attack hint.
        const Snapshot elsewhere(d);
        // Back on the attack: every pixel must match the first snapshot.
        MoveTo(d, Attack);
        const Snapshot after(d);
        size_t differ = 0, changed = 0;
        for (int y = 0; y < before.Height(); ++y)
            for (int x = 0; x < before.Width(); ++x) {
                differ += before.At(x, y) != after.At(x, y) ? 1 : 0;
                changed += before.At(x, y) != elsewhere.At(x, y) ? 1 : 0;
            }
        EXPECT_GT(changed, 0u) << "the background's hint differs from the attack's";
        EXPECT_EQ(differ, 0u);
        Click(d, Close);
    });
}

TEST_F(CompanionInteractionTest, ABadHintPointerEndsInTheReport)
{
    BadHostMemory bad;
    // A pointer into a no-access page as the hint of bonus 1.
    c.npc.BonusHints[1] = bad.NoAccess();
    int32_t result = -100;
    // The call blocks until the dialog ends, so a second thread waits for the window and hovers
    // over that bonus.
    std::thread mover([&] {
        const HWND d = WaitForChild(host.Handle(), Caption);
        if (d)
            MoveTo(d, {137 + 35, 261 + 35});
    });
    const std::string report =
        FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue09)(host.Handle(), &c.npc, skin.Path(), 0); });
    mover.join();
    // The call still answers 1 and the report names the bad pointer.
    EXPECT_EQ(result, 1);
    EXPECT_NE(report.find(" BonusHints[1]=ERROR!,"), std::string::npos) << report;
    // The host window survives the failure.
    EXPECT_TRUE(IsWindow(host.Handle()));
}

}

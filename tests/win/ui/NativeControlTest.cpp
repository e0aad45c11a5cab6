/*
 * Tests the ui wrappers over native Windows controls. An edit runs OnChange only when its text
 * really changes, and its popup event gets client coordinates. A memo keeps long multi-line text,
 * and a list box filled before it has a window keeps its entries and reports clicks and owner
 * drawing. A combo box is as high as its field and reports a choice, and Animate raises ui::Error
 * for a clip it can't open. Each test adds controls to a fresh form and drives them with window
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Animate.h"
#include "ui/Canvas.h"
#include "ui/ComboBox.h"
#include "ui/Error.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

namespace {

class NativeControlTest : public ::testing::Test {
protected:
    // Sets the bounds, moves the control into the form and returns the added control as a T.
    template <class T>
    T& Add(int left, int top, int width, int height, std::unique_ptr<T> control = std::make_unique<T>())
    {
        control->SetBounds(left, top, width, height);
        return form->Add(std::move(control));
    }

    uitest::HostWindow& host = uitest::HostWindow::Shared();
    // Each test gets its own shown form from this initialiser.
    std::unique_ptr<ui::Form> form = uitest::ShownForm(host, 400, 300);
    std::vector<std::string> log;
};

TEST_F(NativeControlTest, EditRunsOnChangeForEveryRealChangeOnly)
{
    ui::Edit& edit = Add<ui::Edit>(10, 10, 100, 20);
    // The expected log shows that setting text the edit already holds logs nothing, and that
    // SetText keeps all of longer than three despite the maximum length. Typed characters stop at
    // three, so d logs nothing.
    edit.SetMaxLength(3);
    edit.OnChange = [&](ui::Component&) { log.push_back(static_cast<ui::Edit&>(edit).Text()); };
    edit.SetText("");
    edit.SetText("longer than three");
    edit.SetText("longer than three");
    edit.SetText("");
    for (char c : std::string("abcd"))
        SendMessageA(edit.Handle(), WM_CHAR, WPARAM(c), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"longer than three", "", "a", "ab", "abc"}));

    ui::Point popupAt{};
    edit.OnContextPopup = [&](ui::Control&, ui::Point at, bool& handled) {
        popupAt = at;
        handled = true;
    };
    // WM_CONTEXTMENU carries screen coordinates, so client point (15,7) is converted before
    // sending, and the handler must get (15,7) back.
    POINT screen{15, 7};
    ClientToScreen(edit.Handle(), &screen);
    SendMessageA(edit.Handle(), WM_CONTEXTMENU, WPARAM(edit.Handle()), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(popupAt.x, 15);
    EXPECT_EQ(popupAt.y, 7);
}

TEST_F(NativeControlTest, MemoKeepsLongTextWithItsLineEnds)
{
    auto memo = std::make_unique<ui::Memo>();
    memo->SetScrollBars(ui::ScrollBars::Both);
    memo->SetWordWrap(false);
    ui::Memo& added = Add(10, 10, 200, 100, std::move(memo));
    std::string text;
    // Each line is at least 8 bytes. For example, the 3000 lines numbered 1000 to 3999 take 11
    // bytes each, which alone is 33000, so the text passes 32768 bytes.
    for (int i = 0; i < 4000; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    added.SetText(text);
    EXPECT_GT(text.size(), 32768u);
    EXPECT_EQ(added.Text(), text);
    // ScrollBars::Both must give the window the horizontal scroll bar style as well.
    EXPECT_TRUE(GetWindowLongA(added.Handle(), GWL_STYLE) & WS_HSCROLL);
}

TEST_F(NativeControlTest, ListBoxKeepsItsEntriesAndReportsClicksAndDrawing)
{
    // Filled inside a panel that has no window yet.
    auto panel = std::make_unique<ui::Panel>();
    // The entries and the selection are set before the list has a window, and they are read back
    // after the panel joins the form.
    panel->SetBounds(0, 0, 200, 200);
    auto list = std::make_unique<ui::ListBox>();
    list->SetBounds(10, 10, 120, 100);
    list->SetOwnerDraw(true);
    list->SetItemHeight(16);
    for (const char* item : {"..", "folder", "file.txt"})
        list->AddItem(item);
    list->SetItemIndex(2);
    ui::ListBox& box = panel->Add(std::move(list));
    box.OnClick = [&](ui::Component&) { log.push_back("click " + std::to_string(box.ItemIndex())); };
    box.OnDrawItem = [&](ui::Control&, int index, ui::Canvas& canvas, const ui::Rect& rect, bool selected) {
        log.push_back("draw " + box.Item(index) + (selected ? " selected" : ""));
        canvas.FillRect(rect);
    };
    form->Add(std::move(panel));
    // Adding the panel to the shown form has to give the list its window.
    ASSERT_TRUE(box.HandleAllocated());
    EXPECT_EQ(box.Count(), 3);
    EXPECT_EQ(box.ItemIndex(), 2);

    // UpdateWindow paints now, so the owner-draw handler runs for the visible items before the log
    // is checked.
    UpdateWindow(box.Handle());
    EXPECT_NE(std::find(log.begin(), log.end(), "draw file.txt selected"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "draw folder"), log.end());
    log.clear();

    // With 16-pixel items, y 20 falls in the second item, which spans 16 to 31, so the index is 1.
    EXPECT_EQ(box.ItemAtPos({5, 20}), 1);
    // MK_LBUTTON in wParam marks the left button as down during the press.
    uitest::SendMouse(box.Handle(), WM_LBUTTONDOWN, 5, 20, MK_LBUTTON);
    uitest::SendMouse(box.Handle(), WM_LBUTTONUP, 5, 20);
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "click 1"), log.end());
}

TEST_F(NativeControlTest, ComboBoxIsAsHighAsItsFieldAndReportsAChoice)
{
    // The combo is asked for 200 pixels of height but must report less than 40.
    ui::ComboBox& combo = Add<ui::ComboBox>(10, 10, 120, 200);
    combo.AddItem("*.txt");
    combo.AddItem("*.*");
    combo.SetItemIndex(1);
    EXPECT_LT(combo.Height(), 40);
    EXPECT_EQ(combo.Text(), "*.*");
    combo.OnChange = [&](ui::Component&) { log.push_back("changed " + combo.Text()); };
    // CB_SETCURSEL sends no notification, so the CBN_SELCHANGE a user's choice would send to the
    // parent is sent to the form by hand.
    SendMessageA(combo.Handle(), CB_SETCURSEL, 0, 0);
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo.Handle()), CBN_SELCHANGE),
                 LPARAM(combo.Handle()));
    EXPECT_EQ(log, (std::vector<std::string>{"changed *.txt"}));
}

TEST_F(NativeControlTest, AnimateRaisesForAClipItCannotOpen)
{
    ui::Animate& animate = Add<ui::Animate>(10, 10, 100, 100);
    uitest::TempFolder folder;
    // A file that exists but is no real clip must raise the same error as a missing one.
    folder.Write("clip.avi", "RIFF....AVI not really");
    for (const char* clip : {"missing.avi", "clip.avi"}) {
        try {
            animate.Open(folder.Path(clip));
            ADD_FAILURE() << clip << " opened";
        } catch (const ui::Error& error) {
            EXPECT_STREQ(error.what(), "Cannot open AVI") << clip;
        }
    }
    // After both failed opens, no file name is kept.
    EXPECT_EQ(animate.FileName(), "");
}

}

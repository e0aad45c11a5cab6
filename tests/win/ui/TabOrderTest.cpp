/*
 * Checks tab navigation on a form with an edit, then a panel holding two combo boxes and two list
 * boxes plus a hidden edit. The list box added before the second list box is disabled. Tab and
 * Shift+Tab should move focus through the visible, enabled controls in the order they were added,
 * across the panel, and wrap at both ends. Keys go straight to the focused window through
 * SendMessage. Shift is marked down in the thread's keyboard state only around the key-down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace {

// Holds Shift down in this thread's keyboard state while it lives.
class ShiftHeld {
public:
    // Saves the whole state first so the destructor puts back every key as it was. The high bit
    // 0x80 marks a key as down.
    ShiftHeld()
    {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = 0x80;
        SetKeyboardState(state);
    }
    ~ShiftHeld() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

class TabOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(host, 300, 200);
        form->SetTabNavigation(true);
        name = &form->Add(std::make_unique<ui::Edit>());
        name->SetBounds(4, 4, 100, 20);
        ui::Panel& panel = form->Add(std::make_unique<ui::Panel>());
        panel.SetBounds(4, 30, 280, 160);
        drive = &panel.Add(std::make_unique<ui::ComboBox>());
        drive->SetBounds(4, 4, 100, 100);
        hidden = &panel.Add(std::make_unique<ui::Edit>());
        hidden->SetBounds(4, 30, 100, 20);
        hidden->Hide();
        disabled = &panel.Add(std::make_unique<ui::ListBox>());
        disabled->SetBounds(110, 30, 100, 40);
        disabled->SetEnabled(false);
        list = &panel.Add(std::make_unique<ui::ListBox>());
        list->SetBounds(4, 60, 100, 40);
        filter = &panel.Add(std::make_unique<ui::ComboBox>());
        filter->SetBounds(4, 110, 100, 100);
        uitest::Pump(20);
    }

    // Tab (or Shift+Tab) pressed on the focused window; returns the focused window after it.
    HWND Tab(bool backwards = false)
    {
        const HWND focus = GetFocus();
        if (backwards) {
            ShiftHeld shift;
            // ShiftHeld ends with this block, so Shift is released before the key-up is sent.
            SendMessageA(focus, WM_KEYDOWN, VK_TAB, 1);
        } else {
            SendMessageA(focus, WM_KEYDOWN, VK_TAB, 1);
        }
        // 0xC0000001 sets the previous-state and transition bits that a key-up carries, with a
        // repeat count of 1.
        SendMessageA(focus, WM_KEYUP, VK_TAB, 0xC0000001);
        return GetFocus();
    }

    uitest::HostWindow& host = uitest::HostWindow::Shared();
    std::unique_ptr<ui::Form> form;
    ui::Edit* name = nullptr;
    ui::ComboBox* drive = nullptr;
    ui::Edit* hidden = nullptr;
    ui::ListBox* disabled = nullptr;
    ui::ListBox* list = nullptr;
    ui::ComboBox* filter = nullptr;
};

TEST_F(TabOrderTest, TabWalksTheFocusableControlsInOrderAndWrapsBothWays)
{
    name->SetFocus();
    ASSERT_EQ(GetFocus(), name->Handle());
    // From name, forward focus skips the hidden edit and the disabled list: drive, list, filter,
    // then back to name.
    const std::vector<HWND> forwards{drive->Handle(), list->Handle(), filter->Handle(), name->Handle()};
    for (HWND expected : forwards)
        EXPECT_EQ(Tab(), expected);
    const std::vector<HWND> backwards{filter->Handle(), list->Handle(), drive->Handle(), name->Handle()};
    for (HWND expected : backwards)
        EXPECT_EQ(Tab(true), expected);
}

TEST_F(TabOrderTest, TheTabLeavesNoCharacterAndIsOnlyTheFormsWhenAskedFor)
{
    name->SetText("ab");
    name->SetFocus();
    SendMessageA(name->Handle(), WM_KEYDOWN, VK_TAB, 1);
    // The WM_CHAR that would follow the Tab must not put a tab character into the edit.
    SendMessageA(name->Handle(), WM_CHAR, '\t', 1);
    EXPECT_EQ(name->Text(), "ab");
    EXPECT_EQ(GetFocus(), drive->Handle());

    // A form without tab navigation leaves Tab to its controls.
    form->SetTabNavigation(false);
    name->SetFocus();
    // With navigation off, the Tab stays with the edit and focus does not move.
    EXPECT_EQ(Tab(), name->Handle());

    // A control shown or enabled again rejoins the order.
    form->SetTabNavigation(true);
    hidden->Show();
    drive->SetFocus();
    // Shown again, hidden takes its added place between drive and the disabled list.
    EXPECT_EQ(Tab(), hidden->Handle());
}

}

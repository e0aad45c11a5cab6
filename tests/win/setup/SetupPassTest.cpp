// The setup dialog's layout pass on the real form, run again from inside a release of a row it
// retires and once more from inside that pass's own message step.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "VudoVez1.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/HostAddress.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {

using dialogs::TSetupDialogue;

// The host side: one page whose LT list has three rows; a Listener that answers 1 and, at its first
// call, posts a second release of row 0 that the pass's message step then handles.
struct Host {
    int32_t states[3] = {0, 1, 0};
    const char* names[3] = {"Zero", "One", "Two"};
    const char* hints[3] = {"", "", ""};
    const char* popUps[3] = {nullptr, nullptr, nullptr};
    DlgSetupItemList lt{"List", "", nullptr, states, names, hints, popUps, 1, 3};
    DlgSetupItemList hidden{"", "", nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0};
    DlgSetupPage page{"Page", "", nullptr, &lt, &hidden, &hidden, &hidden, 1};
    int32_t buttons[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    DlgSetup record{"Setup", "", nullptr, "", {&page}, nullptr, buttons, "", "", 0};
};

Host* TheHost = nullptr;
HWND RowZeroWindow = nullptr;
int ListenerCalls = 0;

int32_t __cdecl PostingListener(int32_t, int32_t, int32_t, int32_t)
{
    if (++ListenerCalls == 1) {
        PostMessageA(RowZeroWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 12));
        PostMessageA(RowZeroWindow, WM_LBUTTONUP, 0, MAKELPARAM(12, 12));
    }
    return 1;
}

std::string FolderOf(const uitest::TempFolder& folder)
{
    std::string path = folder.Path("");
    path.pop_back();
    return path;
}

class SetupPass : public ::testing::Test {
protected:
    SetupPass()
        : frame(dialogs::ProfileOf("_InvokeSetupDialogue"), FolderOf(skin), FolderOf(skin), 0),
          dialog(uitest::HostWindow::Shared().Handle(), frame, foundation::HostAddress(&host.record))
    {
        TheHost = &host;
        ListenerCalls = 0;
        host.record.Listener = &PostingListener;
        dialog.BuildOwnStep(0, frame);
        dialog.DlgDesign(dialog.SetupRecord);
        dialog.Form().Show();
        uitest::Pump(50);
        RowZeroWindow = dialog.Lists[1][1].panel->Handle();
    }

    const dialogs::SetupItemRegister& Pictures() { return dialog.ImageItems[0][0]; }
    const dialogs::SetupItemRegister& Labels() { return dialog.TextItems[0][0]; }

    // The registers hold exactly the rows of the newest pass, named from 0, live, on the list panel.
    void ExpectNewestRows(size_t count)
    {
        ASSERT_EQ(Pictures().size(), count);
        ASSERT_EQ(Labels().size(), count);
        for (size_t j = 0; j < count; ++j) {
            for (const ui::Control* row : {Pictures()[j], Labels()[j]}) {
                EXPECT_FALSE(row->Retired());
                EXPECT_EQ(row->Parent(), dialog.Lists[1][1].panel);
                EXPECT_EQ(row->Tag(), int(j));
            }
            EXPECT_EQ(Pictures()[j]->Name(), "ImageItem" + std::to_string(j));
            EXPECT_EQ(Labels()[j]->Name(), "TextItem" + std::to_string(j));
        }
    }

    uitest::TempFolder skin;
    Host host;
    dialogs::FrameContext frame;
    TSetupDialogue dialog;
};

TEST_F(SetupPass, ReleaseOfARowItRetiresRunsThePassTwiceNestedAndLeavesOnlyTheNewestRows)
{
    ExpectNewestRows(3);
    const std::vector<ui::Control*> first = Pictures();
    // Row 0's release: the Listener answers 1, and its posted release runs a nested pass inside
    // the first pass's message step, on a row the nested pass retires under the first.
    uitest::SendMouse(RowZeroWindow, WM_LBUTTONDOWN, 12, 12, MK_LBUTTON);
    uitest::SendMouse(RowZeroWindow, WM_LBUTTONUP, 12, 12);
    EXPECT_EQ(ListenerCalls, 2);
    EXPECT_EQ(host.states[0], 0) << "toggled by both releases";
    ExpectNewestRows(3);
    for (const ui::Control* old : first)
        EXPECT_TRUE(old->Retired()) << "kept, not freed, while its handler may run";
    // The next loop pass frees what both passes retired; the newest rows stay.
    dialog.Form().FreeRetired();
    ExpectNewestRows(3);
}

TEST_F(SetupPass, ARegisterEntryWithoutAControlIsSkipped)
{
    dialog.ImageItems[0][0][1] = nullptr;
    host.lt.ItemCount = 2;
    dialog.DlgDesign(dialog.SetupRecord);
    ExpectNewestRows(2);
    dialog.Form().FreeRetired();
}

}

// The file chooser's drive and filter boxes act only once the window has been activated: the
// changes that come while the entry fills them neither refill the list nor sound.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/question/TDialogue11.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

namespace {

TEST(FileChooserArming, FilterChangesBeforeActivationLeaveTheList)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    uitest::TempFolder folder;  // the listed folder; the skin and the log lie elsewhere
    folder.Write("a.sav", "x");
    folder.Write("b.txt", "x");
    uitest::TempFolder skin;
    const std::string directory = folder.Path("");
    char buffer[64] = "";
    ChooseFile record{};
    record.Directory = directory.c_str();
    record.FileMask = "Saved|*.sav|All|*.*";
    record.Buf = buffer;
    record.Buflen = 63;
    record.FileTypes = 0x20;
    record.ShowCancel = 1;
    int32_t result = 0;
    dialogs::FrameContext frame(dialogs::ProfileOf("_InvokeDialogue11"), skin.Path(""), skin.Path(""), 0);
    dialogs::TDialogue11 dialog(host.Handle(), frame, &record, &result);
    for (int part = 0; part < 4; ++part)
        dialog.BuildOwnStep(part, frame);
    auto& list = dialog.Form().Find<ui::ListBox>("FileListBox");
    auto& filter = dialog.Form().Find<ui::ComboBox>("FilterComboBox1");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0), "a.sav");

    const auto pick = [&](int index) {
        filter.SetItemIndex(index);
        SendMessageA(GetParent(filter.Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(filter.Handle()), CBN_SELCHANGE),
                     LPARAM(filter.Handle()));
    };
    pick(1);
    EXPECT_EQ(list.Count(), 1) << "not armed yet";
    dialog.FormActivate(dialog.Form());
    pick(1);
    EXPECT_EQ(list.Count(), 2) << "armed by the activation";
}

}

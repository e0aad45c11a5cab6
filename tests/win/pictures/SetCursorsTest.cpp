#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "foundation/OwnModule.h"
#include "SkinFolder.h"
#include "foundation/SkinHelpers.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Screen.h"
#include "UiTestSupport.h"

namespace {

class SetCursorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(uitest::HostWindow::Shared(), 100, 100);
        image = &form->Add(std::make_unique<ui::Image>());
        panel = &form->Add(std::make_unique<ui::Panel>());
        label = &panel->Add(std::make_unique<ui::Label>());
    }

    void TearDown() override { screen.SetCursor(0); }

    ui::Screen& screen = ui::Screen::Instance();
    uitest::TempFolder skin;
    std::unique_ptr<ui::Form> form;
    ui::Image* image = nullptr;
    ui::Panel* panel = nullptr;
    ui::Label* label = nullptr;
};

TEST_F(SetCursorsTest, WithoutCursorFilesTheLibrarysOwnAreInstalled)
{
    foundation::SetCursors(-2, -3, screen, *form, skin.Path("none"));
    EXPECT_EQ(screen.CursorHandle(-2), LoadCursorA(foundation::OwnModule(), "CUR1"));
    EXPECT_EQ(screen.CursorHandle(-3), LoadCursorA(foundation::OwnModule(), "CUR2"));
    EXPECT_NE(screen.CursorHandle(-2), nullptr);
    EXPECT_NE(screen.CursorHandle(-3), nullptr);
    EXPECT_EQ(screen.Cursor(), -3);
    EXPECT_EQ(form->Cursor(), -1);
    EXPECT_EQ(image->Cursor(), -2);
    EXPECT_EQ(panel->Cursor(), -2);
    EXPECT_EQ(label->Cursor(), -2);
}

TEST_F(SetCursorsTest, AnUnreadableCursorFileLeavesItsSlotToTheDefault)
{
    skin.Write("ArrowCur.cur", "no cursor");
    foundation::SetCursors(-2, -3, screen, *form, picturetest::SkinFolder(skin));
    EXPECT_EQ(screen.CursorHandle(-2), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(screen.CursorHandle(-3), LoadCursorA(foundation::OwnModule(), "CUR2"));
    EXPECT_EQ(screen.Cursor(), -3);
}

}

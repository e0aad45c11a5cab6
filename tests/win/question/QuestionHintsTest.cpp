// The question dialog's hint line and the hover look of its choices, driven in-process by mouse
// moves over a laid-out form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureFiles.h"
#include "UiTestSupport.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/question/TDialogue05.h"
#include "ui/Edit.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

class QuestionHintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("pic.bmp", uitest::BmpFile(40, 40, [](int, int) { return RGB(200, 180, 0); }));
        picture = folder.Path("pic.bmp");
        sphinx.Text1 = "Which way?";
        sphinx.Text2 = "Your answer:";
        sphinx.Text3 = "Choose:";
        sphinx.Pic1Path = picture.c_str();
        sphinx.Pic1Hint = "The banner";
        sphinx.Chk1Text = "Left";
        sphinx.Chk2Text = "Right";
        sphinx.Chk1Hint = "Towards the hills";
        sphinx.ShowCancel = 1;
    }

    // Builds the dialog as the frame would up to its layout, with the text file's first lines.
    void Build(size_t txtResLines)
    {
        frame = std::make_unique<dialogs::FrameContext>(dialogs::ProfileOf("_InvokeDialogue051"), folder.Path(""),
                                                        folder.Path(""), 0);
        for (size_t i = 0; i < txtResLines; ++i)
            frame->TxtRes().push_back("line " + std::to_string(i));
        dialog = std::make_unique<dialogs::TDialogue05>(host.Handle(), *frame, &sphinx, &result);
        dialog->BuildContent(*frame);
        dialog->PlaceControls(*frame);
        form().Show();
        uitest::Pump(20);
    }

    ui::Form& form() { return dialog->Form(); }
    ui::Label& Label(const char* name) { return form().Find<ui::Label>(name); }
    std::string Hint() { return Label("Hint").Caption(); }

    // A move of the pointer to the middle of the named control (of a strip, to its corner, beside
    // the choice that stands on it).
    void Over(const char* name)
    {
        const ui::Control& control = form().Find<ui::Control>(name);
        if (control.Windowed()) {
            const HWND hwnd = static_cast<const ui::WinControl&>(control).Handle();
            uitest::SendMouse(hwnd, WM_MOUSEMOVE, 2, 2);
            return;
        }
        const ui::Point at = control.OriginInForm();
        const bool strip = std::string(name).starts_with("Image");
        uitest::SendMouse(form().Handle(), WM_MOUSEMOVE, at.x + (strip ? 1 : control.Width() / 2),
                          at.y + (strip ? 1 : control.Height() / 2));
    }

    bool Bold(const char* name) { return ui::HasStyle(Label(name).Font().Style(), ui::FontStyle::Bold); }

    uitest::HostWindow& host = uitest::HostWindow::Shared();
    uitest::TempFolder folder;
    std::string picture;
    Sphinx sphinx{};
    int32_t result = 0;
    std::unique_ptr<dialogs::FrameContext> frame;
    std::unique_ptr<dialogs::TDialogue05> dialog;
};

TEST_F(QuestionHintsTest, EachPlaceShowsItsTextAndAMissingLineChangesNothing)
{
    Build(11);  // lines 0 to 10: no line 11
    const struct {
        const char* over;
        std::string hint;
    } moves[] = {
        {"BG", "line 0"},
        {"Button1", "line 0"},        // Cancel's line 11 is missing: unchanged
        {"BMP1", "The banner"},
        {"Button2", "line 0"},        // a disabled OK counts as the background
        {"Text3", "line 0"},
        {"Label1", "Towards the hills"},
        {"Label2", ""},               // a null hint shows empty
        {"Edit1", "Your answer:"},
        {"Image4", "line 0"},
    };
    for (const auto& move : moves) {
        Over(move.over);
        EXPECT_EQ(Hint(), move.hint) << move.over;
    }
}

TEST_F(QuestionHintsTest, EnabledOkShowsLine10AndNoLinesLeaveTheHintAlone)
{
    Build(12);
    Over("Label1");
    uitest::SendMouse(form().Handle(), WM_LBUTTONDOWN, Label("Label1").Left() + 5, Label("Label1").Top() + 5, MK_LBUTTON);
    uitest::SendMouse(form().Handle(), WM_LBUTTONUP, Label("Label1").Left() + 5, Label("Label1").Top() + 5);
    ASSERT_TRUE(form().Find<ui::Control>("Button2").Enabled()) << "the pick enables OK";
    EXPECT_EQ(form().Find<ui::Control>("Chk").Top(), Label("Label1").Top());
    Over("Button2");
    EXPECT_EQ(Hint(), "line 10");
    Over("Button1");
    EXPECT_EQ(Hint(), "line 11");

    dialog.reset();
    Build(0);
    Label("Hint").SetCaption("kept");
    for (const char* over : {"BG", "Button1", "Text1"}) {
        Over(over);
        EXPECT_EQ(Hint(), "kept") << over;
    }
    Over("BMP1");
    EXPECT_EQ(Hint(), "The banner");
}

TEST_F(QuestionHintsTest, HoveredChoiceAloneIsBoldUntilThePointerReachesTheBackground)
{
    Build(1);
    // The form's own style first: bold from the built-in font.
    EXPECT_TRUE(Bold("Label1"));
    EXPECT_TRUE(Bold("Label2"));
    const struct {
        const char* over;
        bool label1, label2;
    } moves[] = {
        {"Label2", false, true},
        {"Label1", true, false},
        {"Button1", true, false},  // other controls leave the styles alone
        {"BMP1", true, false},
        {"Edit1", true, false},
        {"Image6", false, false},  // the strip counts as background
        {"Label2", false, true},
        {"Hint", false, false},
    };
    for (const auto& move : moves) {
        Over(move.over);
        EXPECT_EQ(Bold("Label1"), move.label1) << move.over;
        EXPECT_EQ(Bold("Label2"), move.label2) << move.over;
    }
}

}

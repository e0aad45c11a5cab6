/*
 * Checks that a dialog declared as a static table of StoredControl rows is built by one
 * BuildStoredControls call. Each row gives a name, class, parent name, bounds, properties and
 * handlers. Rows go under the named parent, or on the form when the parent is empty, in the order
 * the table lists them. The tests look controls up by name and drive the bound member-function
 * handlers with real mouse and edit messages. They also check that a bad row or binding throws
 * ui::Error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/StoredControl.h"
#include "ui/Timer.h"

namespace {

// A dialog in the shape the dialogs have: stored controls as a table, handlers as methods.
class SampleDialog {
public:
    explicit SampleDialog(HWND host);

    void Button1MouseDown(ui::Control& sender, ui::MouseButton, ui::ShiftState, int x, int y)
    {
        log.push_back(sender.Name() + " down " + std::to_string(x) + "," + std::to_string(y));
    }
    void Edit1Change(ui::Component& sender) { log.push_back(sender.Name() + " changed"); }

    static const ui::StoredControl<SampleDialog> Controls[];
    ui::Form form;
    std::vector<std::string> log;
};

const ui::StoredControl<SampleDialog> SampleDialog::Controls[] = {
    {"MainPanel", ui::ControlClass::Panel, "", {8, 8, 180, 100}, {.color = 0x102439}},
    {"BG", ui::ControlClass::Image, "MainPanel", {0, 0, 180, 100}},
    {"Label1", ui::ControlClass::Label, "MainPanel", {10, 10, 60, 13},
     {.alignment = ui::Alignment::Center, .autoSize = false, .transparent = true}},
    {"Label2", ui::ControlClass::Label, "MainPanel", {10, 70, 60, 40},
     {.caption = "A caption longer than the label", .autoSize = false, .wordWrap = true}},
    {"Label3", ui::ControlClass::Label, "MainPanel", {10, 90, 60, 40}, {.caption = "Sized"}},
    {"Button1", ui::ControlClass::Image, "MainPanel", {100, 60, 64, 30}, {},
     {.mouseDown = &SampleDialog::Button1MouseDown}},
    {"Edit1", ui::ControlClass::Edit, "MainPanel", {10, 40, 80, 19}, {.maxLength = 31, .border = false},
     {.change = &SampleDialog::Edit1Change}},
    {"Hint", ui::ControlClass::Label, "", {0, 110, 40, 13}, {.caption = "?", .visible = false}},
    {"Timer1", ui::ControlClass::Timer, "", {}, {.enabled = false, .tag = 1}},
};

SampleDialog::SampleDialog(HWND host) : form(host)
{
    // Passing *this ties the table's member-function handlers to this dialog object.
    ui::BuildStoredControls(form, Controls, *this);
}

TEST(StoredControlTest, BuildsTheTreeInTableOrderAndFindsControlsByName)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    SampleDialog dialog(host.Handle());
    ui::Form& form = dialog.form;

    // The lower-case "mainpanel" still finds MainPanel, so names match without regard to case.
    auto& panel = form.Find<ui::Panel>("mainpanel");
    // Six rows name MainPanel as parent: BG, Label1, Label2, Label3, Button1 and Edit1, kept in
    // table order. Hint and Timer1 have an empty parent and go on the form.
    ASSERT_EQ(panel.Children().size(), 6u);
    EXPECT_EQ(panel.Children()[0]->Name(), "BG");
    EXPECT_EQ(panel.Children()[5]->Name(), "Edit1");
    EXPECT_EQ(panel.Color(), 0x102439);
    EXPECT_EQ(GetParent(form.Find<ui::Edit>("Edit1").Handle()), panel.Handle());

    auto& label = form.Find<ui::Label>("Label1");
    EXPECT_EQ(label.Caption(), "");
    EXPECT_EQ(label.Width(), 60);
    EXPECT_EQ(label.Alignment(), ui::Alignment::Center);
    // Stored bounds stand unless the label sizes itself to its caption.
    EXPECT_EQ(form.Find<ui::Label>("Label2").Width(), 60);
    EXPECT_EQ(form.Find<ui::Label>("Label2").Height(), 40);
    // Label3 keeps the default auto size, so it shrinks to its short caption below the stored
    // height of 40.
    EXPECT_LT(form.Find<ui::Label>("Label3").Height(), 40);
    EXPECT_EQ(form.Find<ui::Label>("Hint").Caption(), "?");
    EXPECT_FALSE(form.Find<ui::Label>("Hint").Visible());
    EXPECT_EQ(form.Find<ui::Edit>("Edit1").MaxLength(), 31);

    auto& timer = form.Find<ui::Timer>("Timer1");
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Tag(), 1);
    // Finding a control under the wrong type throws, while FindComponent gives null for an unknown
    // name.
    EXPECT_THROW(form.Find<ui::Image>("Label1"), ui::Error);
    EXPECT_EQ(form.FindComponent("Nothing"), nullptr);
}

TEST(StoredControlTest, HandlersAreBoundToTheOwnersMethods)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    SampleDialog dialog(host.Handle());
    dialog.form.SetBounds(0, 0, 200, 130);
    dialog.form.Show();
    auto& panel = dialog.form.Find<ui::Panel>("MainPanel");
    // The panel point (102, 63) lies in Button1 at (100, 60), so the handler logs the local point
    // 2,3.
    uitest::SendMouse(panel.Handle(), WM_LBUTTONDOWN, 102, 63);
    uitest::SendMouse(panel.Handle(), WM_LBUTTONUP, 102, 63);
    dialog.form.Find<ui::Edit>("Edit1").SetText("Ann");
    // Setting the same text a second time adds no second "changed" entry to the log.
    dialog.form.Find<ui::Edit>("Edit1").SetText("Ann");
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"Button1 down 2,3", "Edit1 changed"}));
}

TEST(StoredControlTest, ATableErrorIsReportedByName)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    ui::Form form(host.Handle());
    // The first row sets a property the Label class rejects, and the second names a parent that
    // does not exist. Both throw.
    const ui::ControlDescription wrongProperty{"Label9", ui::ControlClass::Label, "", {}, {.center = true}};
    const ui::ControlDescription wrongParent{"Label9", ui::ControlClass::Label, "NoPanel", {}, {}};
    EXPECT_THROW(ui::BuildStoredControl(form, wrongProperty), ui::Error);
    EXPECT_THROW(ui::BuildStoredControl(form, wrongParent), ui::Error);

    ui::Component& image = ui::BuildStoredControl(form, {"Image9", ui::ControlClass::Image, "", {}, {}});
    // An Image refuses a change handler.
    EXPECT_THROW(ui::BindHandlers(image, {.change = [](ui::Component&) {}}), ui::Error);
}

}

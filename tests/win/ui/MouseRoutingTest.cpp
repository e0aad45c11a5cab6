/*
 * Tests how a form routes mouse messages to its child controls. A press, release or move goes to
 * the topmost visible, enabled control under the pointer, in that control's coordinates. The
 * pressed control keeps every event until its release or until it loses the capture, and enter and
 * leave follow the control under the pointer. A control retired by its own handler lives until
 * FreeRetired, and a handler's exception is kept for RethrowHandlerError. EventLog watches the
 * form and its children and records each event as a string; each test sends raw messages to a
 * window and compares the strings it takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {

// Records every mouse event of the controls it watches, as "name:event x,y".
class EventLog {
public:
    // The name is copied when the control is watched, so each entry carries the name the control
    // had at that moment.
    void Watch(ui::Control& control)
    {
        std::string name = control.Name();
        control.OnMouseDown = [this, name](ui::Control&, ui::MouseButton b, ui::ShiftState s, int x, int y) {
            // Double in the shift state marks the press that came with a double click, logged as
            // down2.
            Add(name + (ui::Has(s, ui::ShiftState::Double) ? ":down2 " : ":down ") + Button(b) + At(x, y));
        };
        control.OnMouseUp = [this, name](ui::Control&, ui::MouseButton b, ui::ShiftState, int x, int y) {
            Add(name + ":up " + Button(b) + At(x, y));
        };
        control.OnMouseMove = [this, name](ui::Control&, ui::ShiftState, int x, int y) {
            Add(name + ":move" + At(x, y));
        };
        control.OnClick = [this, name](ui::Component&) { Add(name + ":click"); };
        control.OnDblClick = [this, name](ui::Component&) { Add(name + ":dblclick"); };
        control.OnMouseEnter = [this, name](ui::Component&) { Add(name + ":enter"); };
        control.OnMouseLeave = [this, name](ui::Component&) { Add(name + ":leave"); };
        control.OnCaptureLost = [this, name](ui::Component&) { Add(name + ":lost"); };
    }
    // Returns what was logged and leaves the log empty, so each check sees only the events since
    // the last Take.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }
    void Add(std::string event) { events_.push_back(std::move(event)); }

private:
    static std::string Button(ui::MouseButton b)
    {
        // Any button other than Left or Right is logged as M.
        return b == ui::MouseButton::Left ? "L" : b == ui::MouseButton::Right ? "R" : "M";
    }
    static std::string At(int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); }

    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

// Two overlapping images on the form: Back (10,10)-(60,60), Front (30,30)-(80,80) above it, and a
// panel at (100,0) holding one label.
class MouseRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(host, 200, 120);
        form->SetName("Form");
        back = &Add<ui::Image>(*form, "Back", 10, 10, 50, 50);
        // The two images overlap from (30,30) to (60,60), and a point in that square must reach
        // Front.
        front = &Add<ui::Image>(*form, "Front", 30, 30, 50, 50);
        panel = &Add<ui::Panel>(*form, "Panel", 100, 0, 100, 100);
        // SetName gives the label its name as caption and auto-size fits the label to it, so
        // auto-size is turned off and the 40 by 30 bounds are set again.
        inner = &Add<ui::Label>(*panel, "Inner", 10, 20, 40, 30);
        inner->SetAutoSize(false);
        inner->SetBounds(10, 20, 40, 30);
        for (ui::Control* c : std::initializer_list<ui::Control*>{form.get(), back, front, panel, inner})
            log.Watch(*c);
        // Hover events from the real pointer would interleave: it rests outside the host.
        SetCursorPos(1000, 1000);
        // Pumps the messages left from showing the form, then throws away the events they logged.
        uitest::Pump();
        log.Take();
    }

    template <class T>
    T& Add(ui::Container& parent, const char* name, int left, int top, int width, int height)
    {
        T& control = parent.Add(std::make_unique<T>());
        control.SetName(name);
        control.SetBounds(left, top, width, height);
        return control;
    }

    // x and y are in the form's client coordinates.
    void Send(UINT message, int x, int y) { uitest::SendMouse(form->Handle(), message, x, y); }

    uitest::HostWindow& host = uitest::HostWindow::Shared();
    std::unique_ptr<ui::Form> form;
    ui::Image* back = nullptr;
    ui::Image* front = nullptr;
    ui::Panel* panel = nullptr;
    ui::Label* inner = nullptr;
    EventLog log;
};

TEST_F(MouseRoutingTest, PressAndReleaseGoToTheTopmostControlInItsCoordinates)
{
    // (40,40) lies in both images; Front is on top and gets it at 40-30, 40-30, which is 10,10.
    // The release at 41,42 is still inside Front, so a click is logged before the up.
    Send(WM_LBUTTONDOWN, 40, 40);
    Send(WM_LBUTTONUP, 41, 42);
    EXPECT_EQ(log.Take(), (Events{"Front:down L 10,10", "Front:click", "Front:up L 11,12"}));

    // (15,15) lies only in Back, at 5,5; the right button logs no click.
    Send(WM_RBUTTONDOWN, 15, 15);
    Send(WM_RBUTTONUP, 15, 15);
    EXPECT_EQ(log.Take(), (Events{"Back:down R 5,5", "Back:up R 5,5"}));

    // (5,5) lies in no child, so the form gets the event in its own coordinates.
    Send(WM_LBUTTONDOWN, 5, 5);
    Send(WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(log.Take(), (Events{"Form:down L 5,5", "Form:click", "Form:up L 5,5"}));
}

TEST_F(MouseRoutingTest, HiddenOrDisabledControlsLetTheMouseThrough)
{
    // Each change leaves (40,40) to whatever lies below: Back, at 30,30, or the form, at 40,40.
    struct {
        const char* name;
        std::function<void()> change;
        const char* expected;
    } const cases[] = {
        {"front hidden", [&] { front->Hide(); }, "Back:down L 30,30"},
        {"front disabled", [&] { front->SetEnabled(false); }, "Back:down L 30,30"},
        {"both disabled", [&] { front->SetEnabled(false); back->SetEnabled(false); }, "Form:down L 40,40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Send(WM_LBUTTONDOWN, 40, 40);
        Send(WM_LBUTTONUP, 40, 40);
        EXPECT_EQ(log.Take().at(0), c.expected);
        // Both images are shown and enabled again, so the next case starts from the fixture's
        // layout.
        for (ui::Control* control : {static_cast<ui::Control*>(front), static_cast<ui::Control*>(back)}) {
            control->Show();
            control->SetEnabled(true);
        }
    }
}

TEST_F(MouseRoutingTest, PanelChildrenGetTheMouseThroughThePanelsWindow)
{
    // Sent to the panel's own window, in panel coordinates; (15,25) less Inner's (10,20) gives
    // 5,5.
    uitest::SendMouse(panel->Handle(), WM_LBUTTONDOWN, 15, 25);
    uitest::SendMouse(panel->Handle(), WM_LBUTTONUP, 15, 25);
    EXPECT_EQ(log.Take(), (Events{"Inner:down L 5,5", "Inner:click", "Inner:up L 5,5"}));

    // A disabled panel lets the mouse through to the form beneath it.
    panel->SetEnabled(false);
    // (115,25) lies over the disabled panel; the form logs it in form coordinates.
    Send(WM_LBUTTONDOWN, 115, 25);
    EXPECT_EQ(log.Take().at(0), "Form:down L 115,25");
    // This release ends the press started above.
    Send(WM_LBUTTONUP, 115, 25);
}

TEST_F(MouseRoutingTest, ThePressedControlGetsEveryEventUntilTheRelease)
{
    Send(WM_LBUTTONDOWN, 15, 15);
    // The press captures the mouse on the form's window, so moves outside Back still arrive.
    EXPECT_EQ(GetCapture(), form->Handle());
    Send(WM_MOUSEMOVE, 150, 40);
    // (150,40) is outside Back but still goes to it, as 150-10, 40-10, which is 140,30.
    Send(WM_LBUTTONUP, 150, 40);
    EXPECT_EQ(GetCapture(), nullptr);
    Events events = log.Take();
    EXPECT_EQ(events.front(), "Back:down L 5,5");
    // No click: the release came outside the pressed control.
    EXPECT_EQ(events.back(), "Back:up L 140,30");
    EXPECT_NE(std::find(events.begin(), events.end(), "Back:move 140,30"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "Back:click"), events.end());

    // Moves after the release go to whatever lies beneath the pointer again.
    Send(WM_MOUSEMOVE, 40, 40);
    // (40,40) reaches Front again, at 10,10.
    EXPECT_EQ(log.Take().back(), "Front:move 10,10");
}

// Another window taking the capture ends the press without a release; the pressed control is told
// once, and a capture that ends with its own release tells it nothing.
TEST_F(MouseRoutingTest, ThePressedControlIsToldWhenItLosesTheCapture)
{
    // Presses Back, then clears the log so only the capture change is checked.
    Send(WM_LBUTTONDOWN, 15, 15);
    log.Take();
    // The host window takes the capture, as another window would.
    SetCapture(host.Handle());
    uitest::Pump();
    EXPECT_EQ(log.Take(), Events{"Back:lost"});
    // Ending that foreign capture logs nothing: Back was told once, when it lost the capture.
    ReleaseCapture();
    uitest::Pump();
    EXPECT_EQ(log.Take(), Events{});

    // A press ended by its own release must log no lost event.
    Send(WM_LBUTTONDOWN, 15, 15);
    Send(WM_LBUTTONUP, 15, 15);
    Events released = log.Take();
    EXPECT_EQ(std::find(released.begin(), released.end(), "Back:lost"), released.end());
}

// A form cancelled during a press (WM_CANCELMODE) ends the press the same way, and the later release
// goes to what lies beneath the pointer, not to the control that lost the capture.
TEST_F(MouseRoutingTest, ACancelledFormEndsThePressAndTheReleaseGoesBeneath)
{
    Send(WM_LBUTTONDOWN, 15, 15);
    log.Take();
    // Sends WM_CANCELMODE straight to the form while Back is pressed.
    SendMessageA(form->Handle(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(log.Take(), Events{"Back:lost"});
    // The release is routed by position to Front at 10,10; no click follows because Front was not
    // pressed.
    Send(WM_LBUTTONUP, 40, 40);
    EXPECT_EQ(log.Take(), Events{"Front:up L 10,10"});
}

TEST_F(MouseRoutingTest, DoubleClickComesBeforeThePressItCameWith)
{
    // The double-click message takes the place of the second press, and the log expects dblclick
    // before that press's down2.
    Send(WM_LBUTTONDOWN, 40, 40);
    Send(WM_LBUTTONUP, 40, 40);
    Send(WM_LBUTTONDBLCLK, 40, 40);
    Send(WM_LBUTTONUP, 40, 40);
    EXPECT_EQ(log.Take(), (Events{"Front:down L 10,10", "Front:click", "Front:up L 10,10", "Front:dblclick",
                                  "Front:down2 L 10,10", "Front:up L 10,10"}));
}

TEST_F(MouseRoutingTest, EnterAndLeaveFollowTheControlUnderThePointer)
{
    // Back, then Front, then the form, which is under (5,5) where no child lies. Each change logs
    // the old control's leave, then the new one's enter before its first move.
    Send(WM_MOUSEMOVE, 15, 15);
    Send(WM_MOUSEMOVE, 16, 15);
    Send(WM_MOUSEMOVE, 40, 40);
    Send(WM_MOUSEMOVE, 5, 5);
    EXPECT_EQ(log.Take(), (Events{"Back:enter", "Back:move 5,5", "Back:move 6,5", "Back:leave",
                                  "Front:enter", "Front:move 10,10", "Front:leave", "Form:enter",
                                  "Form:move 5,5"}));
}

TEST_F(MouseRoutingTest, ControlRetiredByItsOwnHandlerIsFreedAtTheNextPass)
{
    // The handler holds a copy of alive, so watch expires only when that handler is destroyed.
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    front->OnMouseDown = [this, alive](ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int) {
        // Destroys the control in the middle of its own mouse-down handler.
        form->DestroyControl(sender);
        // Still whole while its handler runs.
        log.Add(sender.Name() + (sender.Retired() ? ":retired" : ":live"));
    };
    // Drops the test's own reference, leaving the handler's copy as the only one.
    alive.reset();

    Send(WM_LBUTTONDOWN, 40, 40);
    // A control retired during its press keeps no capture.
    EXPECT_EQ(GetCapture(), nullptr);
    Send(WM_MOUSEMOVE, 45, 45);
    // With Front retired, (45,45) lies in Back, at 35,35.
    Send(WM_LBUTTONUP, 45, 45);
    Events events = log.Take();
    EXPECT_EQ(events.front(), "Front:retired");
    // The pointer now meets the control that was beneath the retired one.
    EXPECT_EQ(events.back(), "Back:up L 35,35");
    // The control can no longer be found by name, yet its handler still lives.
    EXPECT_EQ(form->FindComponent("Front"), nullptr);
    EXPECT_FALSE(watch.expired());

    // Freeing the retired control drops its handler and with it the last reference.
    form->FreeRetired();
    EXPECT_TRUE(watch.expired());
}

TEST_F(MouseRoutingTest, HandlerExceptionIsKeptForTheLoop)
{
    front->OnMouseDown = [](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
        throw std::runtime_error("handler failed");
    };
    // These sends return normally; the exception is kept rather than thrown out of the window
    // message.
    Send(WM_LBUTTONDOWN, 40, 40);
    Send(WM_LBUTTONUP, 40, 40);
    try {
        form->RethrowHandlerError();
        FAIL() << "nothing was kept";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "handler failed");
    }
    // The kept exception is rethrown once; a second call finds nothing kept.
    EXPECT_NO_THROW(form->RethrowHandlerError());
}

}

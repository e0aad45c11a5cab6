/*
 * Exercises the form as a child of the shared host window, together with the message helpers
 * around it. The tests cover showing and closing, the error text for a window that cannot be made,
 * focus, a host destroyed under its form, choosing the cursor, quit handling, dropping queued
 * input, timers whose handlers throw, and repaint holds. Most tests take HostWindow::Shared and
 * ShownForm, which pumps messages before returning, so each test starts from a handled queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/MessagePump.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace {

TEST(FormTest, BorderlessChildOfTheHostThatStartsHidden)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    ui::Form form(host.Handle());
    form.SetBounds(30, 40, 250, 150);
    EXPECT_EQ(GetParent(form.Handle()), host.Handle());
    EXPECT_FALSE(IsWindowVisible(form.Handle()));

    // OnShow must fire exactly once for a single Show.
    int shown = 0;
    form.OnShow = [&](ui::Component&) { ++shown; };
    form.Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    RECT client{};
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, 250);
    EXPECT_EQ(client.bottom, 150);
    EXPECT_EQ(form.ClientWidth(), 250);

    // Closing hides; the form's owner frees it.
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(form.Handle()));
    EXPECT_FALSE(form.Visible());
}

TEST(FormTest, AWindowThatCannotBeMadeIsNamedByItsKindAndTheSystemsReason)
{
    // A parent handle that names no window, as a host may pass one.
    const HWND noWindow = reinterpret_cast<HWND>(uintptr_t(0x7FFF0001));
    try {
        ui::Form form(noWindow);
        FAIL() << "a form was made without a parent window";
    } catch (const ui::Error& error) {
        // The text names the class and says the form is unnamed, then gives the system error 1400,
        // ERROR_INVALID_WINDOW_HANDLE.
        EXPECT_STREQ(error.what(), "Cannot create a window for an unnamed VudoVez1.Form (system error 1400)");
    }
}

TEST(FormTest, FocusGoesToTheActiveControlAndNeedsAShownEnabledForm)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    auto form = uitest::ShownForm(host, 200, 100);
    ui::Edit& edit = form->Add(std::make_unique<ui::Edit>());
    edit.SetBounds(5, 5, 80, 20);
    int activations = 0;
    form->OnActivate = [&](ui::Component&) { ++activations; };

    // With no control active yet, the form's own window takes focus, and OnActivate counts one
    // activation.
    form->SetFocus();
    EXPECT_EQ(GetFocus(), form->Handle());
    EXPECT_EQ(activations, 1);
    edit.SetFocus();
    EXPECT_EQ(form->ActiveControl(), &edit);
    ::SetFocus(host.Handle());
    form->SetFocus();
    EXPECT_EQ(GetFocus(), edit.Handle());
    EXPECT_EQ(activations, 2);

    // SetFocus throws both on a disabled form and on a hidden one.
    form->SetEnabled(false);
    EXPECT_THROW(form->SetFocus(), ui::Error);
    form->SetEnabled(true);
    form->Hide();
    EXPECT_THROW(form->SetFocus(), ui::Error);
}

TEST(FormTest, AHostWindowDestroyedUnderTheFormLeavesAFormWithoutWindows)
{
    // A host of its own, never shown: a shown top-level window takes Wine long to go.
    HWND host = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                                nullptr);
    auto form = std::make_unique<ui::Form>(host);
    ui::Edit& edit = form->Add(std::make_unique<ui::Edit>());
    form->Show();
    // Destroying the host destroys its child windows as well. The form must then report no handles
    // for itself or its edit, and form.reset() frees a form that has no windows left.
    DestroyWindow(host);
    EXPECT_FALSE(form->HandleAllocated());
    EXPECT_FALSE(edit.HandleAllocated());
    EXPECT_THROW(form->SetFocus(), ui::Error);
    form.reset();
}

TEST(FormTest, CursorComesFromTheScreenThenTheControlUnderThePointer)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    auto form = uitest::ShownForm(host, 200, 100);
    ui::Label& label = form->Add(std::make_unique<ui::Label>());
    label.SetBounds(10, 10, 50, 20);
    ui::Screen& screen = ui::Screen::Instance();
    // A 32 x 32 cursor at one bit per pixel needs 128 bytes per mask. An all-ones AND mask with a
    // zero XOR mask leaves the screen as it is.
    BYTE andMask[128], xorMask[128];
    std::fill(std::begin(andMask), std::end(andMask), 0xFF);
    std::fill(std::begin(xorMask), std::end(xorMask), 0);
    HCURSOR skin = CreateCursor(nullptr, 0, 0, 32, 32, andMask, xorMask);
    // Slot -2 now holds skin. The label asks for slot -2 and the form for -1.
    screen.SetCursorSlot(-2, skin, true);
    label.SetCursor(-2);
    form->SetCursor(-1);

    POINT over{20, 20};
    ClientToScreen(form->Handle(), &over);
    SetCursorPos(over.x, over.y);
    // A hand-sent WM_SETCURSOR with HTCLIENT in the low word makes the form choose a cursor for
    // the point under the pointer.
    auto setCursor = [&] {
        SendMessageA(form->Handle(), WM_SETCURSOR, WPARAM(form->Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    };
    setCursor();
    EXPECT_EQ(GetCursor(), skin);
    POINT beside{150, 80};
    ClientToScreen(form->Handle(), &beside);
    SetCursorPos(beside.x, beside.y);
    setCursor();
    // Beside the label the form's cursor -1 applies, and the test expects it to mean no cursor.
    EXPECT_EQ(GetCursor(), nullptr);

    // A screen cursor of -3 wins over the cursor of the control under the pointer.
    screen.SetCursor(-3);
    setCursor();
    EXPECT_EQ(GetCursor(), screen.CursorHandle(-3));
    // The screen cursor is set back to 0 before the slot is emptied.
    screen.SetCursor(0);
    // An empty slot falls back to its system cursor.
    screen.SetCursorSlot(-2, nullptr, false);
    EXPECT_EQ(screen.CursorHandle(-2), LoadCursor(nullptr, IDC_ARROW));
}

TEST(FormTest, ProcessMessagesKeepsAQuitForTheLoop)
{
    // ProcessMessages takes the WM_QUIT off the queue and remembers it. RepostQuit clears that
    // mark and posts the quit again with its exit code, so the outer loop still receives 7.
    PostQuitMessage(7);
    ui::ProcessMessages();
    EXPECT_TRUE(ui::QuitReceived());
    ui::RepostQuit();
    EXPECT_FALSE(ui::QuitReceived());
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST(MessagePumpTest, DroppedInputIsTheKeyAndMouseRangesOfTheWindowOnly)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    ui::Form form(host.Handle());
    const HWND window = form.Handle();
    // WM_KEYDOWN and WM_MOUSEMOVE begin the two ranges, and 0x108 and 0x20D end them, so both ends
    // of each range are checked.
    const UINT dropped[] = {WM_KEYDOWN, WM_CHAR, 0x108, WM_MOUSEMOVE, WM_LBUTTONDOWN, 0x20D};
    // 0x109 and 0x20E lie past the ranges that are dropped; a message of another window stays too.
    const UINT kept[] = {0x109, 0x20E, WM_USER};
    for (UINT message : dropped)
        PostMessageA(window, message, 0, 0);
    for (UINT message : kept)
        PostMessageA(window, message, 0, 0);
    // A key message of the host must survive, because only the given window's input is dropped.
    PostMessageA(host.Handle(), WM_KEYDOWN, 0, 0);

    ui::DropQueuedInput(window);
    std::vector<UINT> left;
    MSG message;
    while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) {
        // Only what the test posted: the system may queue paints of its own.
        if (std::ranges::count(dropped, message.message) || std::ranges::count(kept, message.message))
            left.push_back(message.message);
    }
    EXPECT_EQ(left, std::vector<UINT>(std::begin(kept), std::end(kept)));
    // The host's key message is still queued and is removed here, so later tests do not receive
    // it.
    EXPECT_TRUE(PeekMessageA(&message, host.Handle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
}

TEST(TimerTest, TicksThroughTheThreadsMessagesAndKeepsItsHandlersException)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    ui::Form form(host.Handle());
    // The timer is owned by the form as a component.
    ui::Timer& timer = form.AddComponent(std::make_unique<ui::Timer>(&form));
    int ticks = 0;
    timer.SetInterval(10);
    // The third tick throws. The form catches that exception and keeps it, and RethrowHandlerError
    // raises it on the test's thread.
    timer.OnTimer = [&](ui::Component&) {
        if (++ticks == 3)
            throw std::runtime_error("tick failed");
    };
    // A 10 ms interval over 150 ms leaves room for three ticks even with coarse system timers.
    uitest::Pump(150);
    EXPECT_GE(ticks, 3);
    EXPECT_THROW(form.RethrowHandlerError(), std::runtime_error);

    timer.SetEnabled(false);
    int stopped = ticks;
    // Once disabled, the timer must not tick during another 60 ms of pumping.
    uitest::Pump(60);
    EXPECT_EQ(ticks, stopped);
}


// Changes under a held form mark nothing; the last release marks the form and its child windows
// whole, so nothing changed under the hold is left unpainted.
TEST(FormTest, HeldRepaintsAreMarkedWholeAtTheLastRelease)
{
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    auto form = uitest::ShownForm(host, 200, 100);
    ui::Panel& panel = form->Add(std::make_unique<ui::Panel>());
    panel.SetBounds(100, 0, 100, 100);
    ui::Label& onForm = form->Add(std::make_unique<ui::Label>());
    onForm.SetBounds(5, 5, 40, 15);
    ui::Label& onPanel = panel.Add(std::make_unique<ui::Label>());
    onPanel.SetBounds(5, 5, 40, 15);
    uitest::Pump(50);
    // GetUpdateRect with FALSE reports the window's pending invalid area without erasing it; an
    // all-zero RECT stands for nothing marked.
    const auto marked = [](HWND window) {
        RECT area{};
        return GetUpdateRect(window, &area, FALSE) ? area : RECT{};
    };
    ASSERT_EQ(marked(form->Handle()).right, 0);
    ASSERT_EQ(marked(panel.Handle()).right, 0);

    {
        // Holds nest, so the inner release below still leaves the form held.
        const ui::RepaintHold outer(*form);
        {
            const ui::RepaintHold inner(*form);
            onForm.SetCaption("changed");
            onPanel.SetBounds(10, 50, 60, 20);
        }
        EXPECT_TRUE(form->RepaintsHeld());
        EXPECT_EQ(marked(form->Handle()).right, 0);
        EXPECT_EQ(marked(panel.Handle()).right, 0);
    }
    EXPECT_FALSE(form->RepaintsHeld());
    const RECT formArea = marked(form->Handle());
    const RECT panelArea = marked(panel.Handle());
    // The marked areas are the whole client areas: 200 x 100 for the form and 100 x 100 for the
    // panel.
    EXPECT_EQ(formArea.right, 200);
    EXPECT_EQ(formArea.bottom, 100);
    EXPECT_EQ(panelArea.right, 100);
    EXPECT_EQ(panelArea.bottom, 100);

    // Released, a change marks its own area again.
    uitest::Pump(50);
    // The label spans y 5 to 20, so the area this change marks ends between 5 and 30, not at the
    // form's full 100.
    onForm.SetCaption("again");
    const RECT labelArea = marked(form->Handle());
    EXPECT_GT(labelArea.bottom, 5);
    EXPECT_LT(labelArea.bottom, 30);
}

}

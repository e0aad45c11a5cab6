/*
 * Tests key preview on a form. With preview on, the form's OnKeyDown runs before the focused
 * edit's handler and can set the key to zero to stop it, even the edit control's own Delete
 * handling and an Alt+F4 that would close the host's window. A key held while the form is shown
 * again or enabled again is ignored until it is pressed afresh. The fixture logs each handler call
 * as text, and each test compares the log with the order it expects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Edit.h"

namespace {

// Bit 29 of a key message's lParam is the context code, set when Alt is held; the low 16 bits are
// the repeat count.
constexpr LPARAM AltDown = 1 << 29;

class KeyPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = uitest::ShownForm(host, 200, 100);
        form->SetKeyPreview(true);
        edit = &form->Add(std::make_unique<ui::Edit>());
        edit->SetBounds(10, 10, 100, 20);
        // Logs the key code and whether Alt is held, then zeroes X every time and Alt+F4 while
        // swallowAltF4 is set; a zeroed key is how the form stops it.
        form->OnKeyDown = [this](ui::Control&, std::uint16_t& key, ui::ShiftState shift) {
            log.push_back("form:" + std::to_string(key) + (ui::Has(shift, ui::ShiftState::Alt) ? "+alt" : ""));
            if (key == 'X' || (swallowAltF4 && key == VK_F4 && ui::Has(shift, ui::ShiftState::Alt)))
                key = 0;
        };
        // Logs only keys that got past the form's handler.
        edit->OnKeyDown = [this](ui::Control&, std::uint16_t& key, ui::ShiftState) {
            log.push_back("edit:" + std::to_string(key));
        };
    }

    // One host window is shared by every test, so close requests are counted on the same host.
    uitest::HostWindow& host = uitest::HostWindow::Shared();
    std::unique_ptr<ui::Form> form;
    ui::Edit* edit = nullptr;
    std::vector<std::string> log;
    // The Alt+F4 test clears this to let the key through.
    bool swallowAltF4 = true;
};

TEST_F(KeyPreviewTest, FormSeesEveryKeyFirstAndCanStopIt)
{
    // A (65) reaches the form and then the edit. X (88) is zeroed by the form, so the edit never
    // logs it. B (66) is sent to the form itself, so only the form logs it.
    SendMessageA(edit->Handle(), WM_KEYDOWN, 'A', 1);
    SendMessageA(edit->Handle(), WM_KEYDOWN, 'X', 1);
    SendMessageA(form->Handle(), WM_KEYDOWN, 'B', 1);
    EXPECT_EQ(log, (std::vector<std::string>{"form:65", "edit:65", "form:88", "form:66"}));
}

TEST_F(KeyPreviewTest, StoppedKeyNeverReachesTheControlsOwnHandling)
{
    edit->SetText("abc");
    // The caret goes to the start, so a Delete that gets through turns abc into bc.
    SendMessageA(edit->Handle(), EM_SETSEL, 0, 0);
    // Delete is handled on key down by the edit control itself.
    form->OnKeyDown = [](ui::Control&, std::uint16_t& key, ui::ShiftState) { key = 0; };
    SendMessageA(edit->Handle(), WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(edit->Text(), "abc");
    // With no form handler nothing zeroes the key, so this second Delete reaches the edit.
    form->OnKeyDown = nullptr;
    SendMessageA(edit->Handle(), WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(edit->Text(), "bc");
}

TEST_F(KeyPreviewTest, SwallowedAltF4NeverClosesTheHostWindow)
{
    // Alt+F4 is sent both to the form and to the edit inside it, and neither may close the host.
    for (HWND target : {form->Handle(), edit->Handle()}) {
        SendMessageA(target, WM_SYSKEYDOWN, VK_F4, AltDown | 1);
        // In 0xC0000001, bit 31 marks a release, bit 30 says the key was down, and the repeat
        // count is 1.
        SendMessageA(target, WM_SYSKEYUP, VK_F4, AltDown | 0xC0000001);
        // Pumping lets any close request posted by the key run before the count is checked.
        uitest::Pump(50);
        EXPECT_EQ(host.CloseRequests(), 0);
    }
    // 115 is VK_F4, and +alt shows that the Alt bit in lParam reached the shift state.
    EXPECT_EQ(log.front(), "form:115+alt");

    // Left alone, the same key asks the host's top-level window to close.
    swallowAltF4 = false;
    // The count goes up by one while the host window still exists, so the test expects a request
    // and not a destroyed window.
    SendMessageA(form->Handle(), WM_SYSKEYDOWN, VK_F4, AltDown | 1);
    uitest::Pump(50);
    EXPECT_EQ(host.CloseRequests(), 1);
    EXPECT_TRUE(IsWindow(host.Handle()));
}


// Enter down in the thread's keyboard state while the form comes back to the user, up after.
void WithEnterHeld(const std::function<void()>& comeBack)
{
    // Marks Enter down by setting bit 0x80 of its entry in this thread's keyboard state, as
    // GetKeyState reports it; the other keys keep the state just read.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_RETURN] = 0x80;
    SetKeyboardState(keys);
    comeBack();
    // Enter is let go only after comeBack, so it is held down only while the form comes back.
    keys[VK_RETURN] = 0;
    SetKeyboardState(keys);
}

// A key held down as the form shows or is enabled again was pressed for another window: its
// repeats and its release reach no handler. A fresh press does, and so does a release with no
// press anywhere.
TEST_F(KeyPreviewTest, AKeyHeldAsTheFormComesBackIsNotItsUntilPressedAgain)
{
    // Logs releases, which the shared OnKeyDown handler doesn't see.
    form->OnKeyUp = [this](ui::Control&, std::uint16_t& key, ui::ShiftState) {
        log.push_back("up:" + std::to_string(key));
    };
    const auto showAgain = [this] {
        form->Hide();
        form->Show();
    };
    const auto enableAgain = [this] {
        form->SetEnabled(false);
        form->SetEnabled(true);
    };
    // Fresh has bit 30 clear, meaning the key was up before. Repeat sets bit 30, meaning it was
    // already down. Release sets bits 30 and 31.
    constexpr LPARAM Fresh = 1, Repeat = 1 | (1 << 30), Release = LPARAM(0xC0000001);
    // In the enabled case the first repeat logs nothing. The fresh press then logs form and edit,
    // and after it the repeat and the release count as the form's. In the shown case only the
    // second, lone release is heard.
    const struct {
        const char* what;
        std::function<void()> comeBack;
        std::vector<std::pair<UINT, LPARAM>> keys;
        std::vector<std::string> heard;
    } cases[] = {
        {"held as it shows: the first release is not the form's, a lone one after it is",
         [&] { WithEnterHeld(showAgain); }, {{WM_KEYUP, Release}, {WM_KEYUP, Release}}, {"up:13"}},
        {"held as it is enabled again: repeats are not the form's, a fresh press is",
         [&] { WithEnterHeld(enableAgain); }, {{WM_KEYDOWN, Repeat}, {WM_KEYDOWN, Fresh}, {WM_KEYDOWN, Repeat},
                                               {WM_KEYUP, Release}},
         {"form:13", "edit:13", "form:13", "edit:13", "up:13"}},
        {"not held: a lone release is the form's", showAgain, {{WM_KEYUP, Release}}, {"up:13"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a form shown with Enter up, so nothing held in one case carries
        // into the next.
        showAgain();
        c.comeBack();
        // The log is cleared after the form comes back, so only the sent keys are compared.
        log.clear();
        for (const auto& [message, data] : c.keys)
            SendMessageA(edit->Handle(), message, VK_RETURN, data);
        EXPECT_EQ(log, c.heard);
    }
}

}

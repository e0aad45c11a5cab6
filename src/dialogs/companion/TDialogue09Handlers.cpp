// The companion window's buttons, keys, name caption, rename panel, artefact marks and next-level
// choice. The decisions are the state's; these handlers show them.
#include <cstddef>

#include "VudoVez1Api.h"
#include "core/CompanionState.h"
#include "core/ErrorHead.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/HostAddress.h"
#include "foundation/LogError.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Desktop.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace dialogs {

namespace {

using ui::MouseButton;
using ui::ShiftState;

// The Windows virtual-key code for Home, used with Ctrl to recentre the window.
constexpr uint16_t HomeKey = 36;

// True when any mouse button is held. Drag gets this, so moving over the name without a held
// button does not move the window.
bool ButtonHeld(ShiftState shift)
{
    return ui::Has(shift, ShiftState::Left) || ui::Has(shift, ShiftState::Right) || ui::Has(shift, ShiftState::Middle);
}

// Calls a button's own handler as a left press or release at (0, 0), as a key does.
void Drive(ui::Image& button, bool down, ShiftState shift)
{
    // The handler is copied before the call, and an empty handler does nothing. Enter and Esc
    // reach Button5 and Button6 through this path.
    if (const ui::MouseEvent handler = down ? button.OnMouseDown : button.OnMouseUp)
        handler(button, MouseButton::Left, shift, 0, 0);
}

}

// Button3 and Button5 share strip 2, and Button4 and Button6 share strip 3, so the yes/no buttons
// of both panels use the same faces. Button1 gets no own handler here.
void TDialogue09::WireHandlers()
{
    WireStripButton(*Button1, frame_.Strip(0), frame_, *this, nullptr, true);
    WireStripButton(*Button2, frame_.Strip(1), frame_, *this, [this] { Button2MouseUp(); }, false);
    WireStripButton(*Button3, frame_.Strip(2), frame_, *this, [this] { Button3MouseUp(); }, false);
    WireStripButton(*Button4, frame_.Strip(3), frame_, *this, [this] { Button4MouseUp(); }, false);
    WireStripButton(*Button5, frame_.Strip(2), frame_, *this, [this] { Button5MouseUp(); }, false);
    WireStripButton(*Button6, frame_.Strip(3), frame_, *this, [this] { Button6MouseUp(); }, false);
    Button1->OnMouseMove = [this](ui::Control& c, ShiftState s, int x, int y) { Button1MouseMove(c, s, x, y); };
    Button2->OnMouseMove = [this](ui::Control& c, ShiftState s, int x, int y) { Button2MouseMove(c, s, x, y); };

    // Label1, Label23 and Label24 all act as the name caption, so a press on any of them starts
    // the same drag and the same rename.
    for (ui::Label* name : {Label1, Label23, Label24}) {
        name->OnMouseMove = [this](ui::Control& c, ShiftState s, int x, int y) { Label1MouseMove(c, s, x, y); };
        name->OnMouseDown = [this](ui::Control& c, MouseButton b, ShiftState s, int x, int y) {
            Label1MouseDown(c, b, s, x, y);
        };
        name->OnMouseUp = [this](ui::Control& c, MouseButton b, ShiftState s, int x, int y) {
            Label1MouseUp(c, b, s, x, y);
        };
        name->OnDblClick = [this](ui::Component& c) { Label1DblClick(c); };
        // A press whose release never comes (the capture went elsewhere) ends the drag all the same.
        name->OnCaptureLost = [this](ui::Component&) { state_->Release(); };
    }

    Edit1->OnChange = [this](ui::Component& c) { Edit1Change(c); };
    Edit1->OnKeyDown = [this](ui::Control&, uint16_t& key, ShiftState s) { Edit1Key(true, key, s); };
    Edit1->OnKeyUp = [this](ui::Control&, uint16_t& key, ShiftState s) { Edit1Key(false, key, s); };
    // Marking the context popup handled keeps Edit1's own menu from opening.
    Edit1->OnContextPopup = [](ui::Control&, ui::Point, bool& handled) { handled = true; };

    // For k = 3, Image24 and Ico3 both report artefact slot 3, and Image18 reports option 3.
    for (int k = 1; k <= 6; ++k) {
        for (ui::Image* target : {&ArtSlot(k), &Ico(k)})
            target->OnMouseUp = [this, k](ui::Control&, MouseButton b, ShiftState, int, int) { ArtefactMouseUp(k, b); };
        Img(15 + k).OnClick = [this, k](ui::Component&) { OptionClick(k); };
    }
    // These attach the mouse-move hints and the right-press texts to the remaining controls.
    WireHints();
    WirePopUps();
}

// The frame's handler is captured by value before it is replaced and then runs first, so the
// frame's keys keep working. Calling this twice would chain FormKeyDown twice.
void TDialogue09::WireKeys()
{
    // Over the frame's keys: Enter and Esc by the panel state, Alt+F4.
    form_->OnKeyDown = [this, keys = form_->OnKeyDown](ui::Control& sender, uint16_t& key, ShiftState shift) {
        if (keys)
            keys(sender, key, shift);
        FormKeyDown(sender, key, shift);
    };
}

void TDialogue09::FormKeyDown(ui::Control&, uint16_t& key, ShiftState shift)
{
    // Only Ctrl+Home, and only while KeyboardMovable is set. With a screen 1024 wide and a form
    // 665 wide, the new left edge is (1024 - 665) / 2 = 179 after integer division.
    if (key != HomeKey || !ui::Has(shift, ShiftState::Ctrl) || !KeyboardMovable)
        return;
    // The screen's size, in the host's client coordinates.
    const ui::Screen& screen = ui::Screen::Instance();
    form_->SetBounds((screen.Width() - form_->Width()) / 2, (screen.Height() - form_->Height()) / 2, form_->Width(),
                     form_->Height());
    form_->Repaint();
}

// Disabling MainPanel leaves only the shown panel's controls answering until HidePanel.
void TDialogue09::ShowPanel(ui::Panel& panel)
{
    panel.Show();
    MainPanel->SetEnabled(false);
    ui::Screen::Instance().SetCursor(-2);
}

// This re-enables MainPanel but does not touch the cursor that ShowPanel set.
void TDialogue09::HidePanel(ui::Panel& panel)
{
    panel.Hide();
    MainPanel->SetEnabled(true);
}

std::optional<std::string> TDialogue09::HandlerLine(int n, const char* handler, int line) const
{
    const std::vector<std::string>& lines = frame_.TxtRes();
    if (size_t(n) < lines.size())
        return lines[size_t(n)];
    LogText(core::ErrorHead("DLG9", std::string("TDialogue09::") + handler, line) + "\tLine #" + std::to_string(n) +
            " in \"" + frame_.SkinPath(frame_.TxtResFile) + "\" not found.");
    return std::nullopt;
}

std::optional<std::string> TDialogue09::HostText(uintptr_t text) const
{
    if (!text)
        return std::nullopt;
    return foundation::ProcessHostMemory().ReadText(text);
}

// The hint is copied only when the text file has more than 84 lines; Button2 uses 52.
void TDialogue09::Button1MouseMove(ui::Control&, ShiftState, int, int)
{
    if (frame_.TxtRes().size() > 84)
        Hint->SetCaption(Button1->Hint());
}

void TDialogue09::Button2MouseMove(ui::Control&, ShiftState, int, int)
{
    if (frame_.TxtRes().size() > 52)
        Hint->SetCaption(Button2->Hint());
}

// If the state refuses, nothing opens. A missing question line leaves Label19's earlier caption in
// place, but the panel still opens.
void TDialogue09::Button2MouseUp()
{
    if (!state_->AskDismiss(ui::CentreOnDesktop(*Panel1)))
        return;
    if (const auto question = HandlerLine(61, "Button2MouseUp", 1934))
        Label19->SetCaption(*question);
    ShowPanel(*Panel1);
}

// Yes fills slot through the reference. A mark is kept twice: Tag 1 on the slot, which
// ArtefactMouseMove reads, and the visible Ico.
void TDialogue09::Button3MouseUp()
{
    HidePanel(*Panel1);
    int slot = 0;
    switch (state_->Yes(slot)) {
    case core::CompanionState::Answer::Dismissed: Done = 1; break;
    case core::CompanionState::Answer::Marked:
        ArtSlot(slot).SetTag(1);
        Ico(slot).Show();
        break;
    case core::CompanionState::Answer::Unmarked:
        ArtSlot(slot).SetTag(0);
        Ico(slot).Hide();
        break;
    case core::CompanionState::Answer::Nothing: break;
    }
}

// Hides the question panel and tells the state the answer was no, with nothing else changed.
void TDialogue09::Button4MouseUp()
{
    HidePanel(*Panel1);
    state_->No();
}

// Only OK copies the edit's text to the caption; Button6 leaves the old name.
void TDialogue09::Button5MouseUp()
{
    HidePanel(*Panel2);
    state_->CloseRename();
    Label1->SetCaption(Edit1->Text());
}

void TDialogue09::Button6MouseUp()
{
    HidePanel(*Panel2);
    state_->CloseRename();
}

void TDialogue09::Label1MouseMove(ui::Control&, ShiftState shift, int x, int y)
{
    const bool renames = state_->MayRename();
    const auto hint = renames ? HandlerLine(73, "Label1MouseMove", 1982) : HandlerLine(74, "Label1MouseMove", 1971);
    Hint->SetCaption(hint.value_or(Label1->Caption()));
    if (const auto step = state_->Drag(x, y, ButtonHeld(shift))) {
        form_->SetBounds(form_->Left() + step->first, form_->Top() + step->second, form_->Width(), form_->Height());
        form_->Repaint();
    }
}

// A right press with a description opens that text and starts no drag. Any other press records its
// point for Drag.
void TDialogue09::Label1MouseDown(ui::Control&, MouseButton button, ShiftState, int x, int y)
{
    if (button == MouseButton::Right && NPC.Description) {
        PopUp(foundation::HostAddress(NPC.Description), "NONE");
        return;
    }
    state_->Press(x, y);
}

// The form is repainted only when Release reports that a drag ended.
void TDialogue09::Label1MouseUp(ui::Control&, MouseButton, ShiftState, int, int)
{
    if (state_->Release())
        form_->Repaint();
}

// The edit is filled before the panel shows, so Edit1Change sees Panel2 hidden and plays no click
// for it.
void TDialogue09::Label1DblClick(ui::Component&)
{
    if (!state_->AskRename(ui::CentreOnDesktop(*Panel2)))
        return;
    Edit1->SetText(Label1->Caption());
    ShowPanel(*Panel2);
    Edit1->SetFocus();
}

// Tag caches the last empty state (1 empty, 0 not). For example, deleting the last character gives
// empty true against Tag 0, so the face is painted Disabled once and Tag becomes 1.
void TDialogue09::Edit1Change(ui::Component&)
{
    if (Panel2->Visible())
        frame_.Click();
    const bool empty = Edit1->Text().empty();
    Button5->SetEnabled(!empty);
    // The face changes only with the state, so a run of keystrokes does not repaint it.
    if (Button5->Tag() != int(empty))
        PaintStripCell(*Button5, frame_.Strip(2), empty ? StripCell::Disabled : StripCell::Normal);
    Button5->SetTag(int(empty));
}

// Both key down and key up are driven, so a full keystroke acts as a press and a release. Enter
// does nothing while Button5 is disabled.
void TDialogue09::Edit1Key(bool down, uint16_t key, ShiftState shift)
{
    if (key == EnterKey && Button5->Enabled())
        Drive(*Button5, down, shift);
    else if (key == EscKey)
        Drive(*Button6, down, shift);
}

void TDialogue09::ArtefactMouseUp(int slot, MouseButton button)
{
    const bool left = button == MouseButton::Left;
    if (!state_->MayMark(left))
        return;
    ui::ProcessMessages();
    frame_.Click();
    const auto line = state_->AskMark(slot, left, ui::CentreOnDesktop(*Panel1));
    if (!line)
        return;
    const std::string handler = "Image" + std::to_string(21 + slot) + "MouseUp";
    const int site = (*line == 78 ? 3373 : 3382) + 34 * (slot - 1);
    if (const auto question = HandlerLine(*line, handler.c_str(), site))
        Label19->SetCaption(*question);
    ShowPanel(*Panel1);
}

// Choose returns 1-based slots, with 0 meaning none. If it returns restore 2 and activate 4,
// Image17 gets Next[1] back, DlgResult becomes 4 and Image19 gets NextActive[3].
void TDialogue09::OptionClick(int option)
{
    frame_.Click();
    const core::CompanionState::Choice choice = state_->Choose(option);
    if (choice.restore)
        LoadSlot(foundation::HostAddress(NPC.Next[choice.restore - 1]), Img(15 + choice.restore));
    if (!choice.activate)
        return;
    DlgResult = choice.activate;
    LoadSlot(foundation::HostAddress(NPC.NextActive[choice.activate - 1]), Img(15 + choice.activate));
}

// The form stays disabled until the text box returns, so it takes no input meanwhile. The text's
// host address is passed on as a character pointer.
void TDialogue09::PopUp(uintptr_t text, const char* picture)
{
    form_->SetEnabled(false);
    _InvokeDialogue01a(GetActiveWindow(), reinterpret_cast<const char*>(text), picture, frame_.ResDir().c_str(),
                       frame_.SoundOn);
    form_->SetEnabled(true);
}

}

// The resource panel: a gift of one resource to the selected player, confirmed or cancelled.
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/negotiation/BoardLayout.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "ui/Image.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"

namespace dialogs {

using negotiation::Parked;

// While the panel shows, nothing on the board behind it takes the mouse.
void TDialogue04::SetBoardEnabled(bool enabled)
{
    Button1->SetEnabled(enabled);
    Button2->SetEnabled(enabled);
    for (ui::Image* flag : Flags)
        flag->SetEnabled(enabled);
    Scroller2->SetEnabled(enabled);
}

// An amount button still held ends its hold here, so nothing changes the amount of a hidden panel.
void TDialogue04::ClosePanel()
{
    EndAmountHold();
    Panel1->Hide();
    SetBoardEnabled(true);
    MetkaChk2->SetLeft(Parked);
}

void TDialogue04::Button7MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button7, Strip2(), int(StripCell::Pressed));
}

// Before the queue runs the hold ends: a tick in it would change the amount after the user's decision.
void TDialogue04::PanelButtonUp(ui::Image& button, const ui::Bitmap& strip)
{
    EndAmountHold();
    PaintCell(button, strip, int(StripCell::Normal));
    ui::ProcessMessages();
    frame_.Click();
}

void TDialogue04::Button7MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PanelButtonUp(*Button7, Strip2());
    ClosePanel();
    SelectedResource = -1;
    Amount = 0;
}

void TDialogue04::Button8MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button8, Strip1(), int(StripCell::Pressed));
}

void TDialogue04::Button8MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PanelButtonUp(*Button8, Strip1());
    const int r = SelectedResource;
    if (r >= 0 && r < negotiation::Resources && OwnSelected()) {
        Negotiation.Transfers[r][Negotiation.OwnPlayer][SelectedPlayer] += Amount;
        Negotiation.Stock[Negotiation.OwnPlayer][r] -= Amount;
    }
    ClosePanel();
    Amount = 0;
    ComposeConversation();
}

}

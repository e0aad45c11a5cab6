// The amount of a gift: the arrow buttons step it once per click, and a hold repeats the step on
// the timer until one step short of the bound; the release makes the last step.
//   press        pressed cell, click, the timer runs (first tick after 1000 ms, then every 1 ms)
//   tick         one step, or the timer stops and the button turns off one step short of the bound
//   release      normal cell, the last step, the timer stops
//   hold ends    (the panel closes, the capture is lost) the timer stops, the buttons show what
//                the amount allows, and the later release makes no step
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "ui/Bitmap.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace dialogs {

namespace {

constexpr int Down = 0;
constexpr int Up = 1;
constexpr unsigned FirstDelay = 1000;
constexpr unsigned Repeat = 1;

}

void TDialogue04::ShowAmount()
{
    Label19->SetCaption(std::to_string(Amount));
    if (StockLabel && SelectedResource >= 0 && Negotiation.OwnValid())
        StockLabel->SetCaption(std::to_string(Negotiation.Stock[Negotiation.OwnPlayer][SelectedResource] - Amount));
}

// The timer's tag holds the direction of the hold.
void TDialogue04::AmountButtonDown(int direction)
{
    if (direction == Down)
        PaintCell(*ButtonL, *StripL, int(StripCell::Pressed));
    else
        PaintCell(*ButtonR, *StripR, int(StripCell::Pressed));
    frame_.Click();
    Timer1->SetTag(direction);
    Timer1->SetEnabled(true);
    AmountHeld = true;
}

void TDialogue04::ButtonLMouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    AmountButtonDown(Down);
}

void TDialogue04::ButtonRMouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    AmountButtonDown(Up);
}

void TDialogue04::Timer1Timer(ui::Component&)
{
    Timer1->SetInterval(Repeat);
    const int r = SelectedResource;
    if (!AmountHeld || r < 0 || r >= negotiation::Resources || !Negotiation.OwnValid()) {
        Timer1->SetEnabled(false);
        return;
    }
    const int32_t stock = Negotiation.Stock[Negotiation.OwnPlayer][r];
    if (Timer1->Tag() == Up) {
        if (Amount + 1 >= stock) {
            SetButtonREnabled(false);
            Timer1->SetEnabled(false);
            return;
        }
        ++Amount;
    } else {
        if (Amount <= 1) {
            SetButtonLEnabled(false);
            Timer1->SetEnabled(false);
            return;
        }
        --Amount;
    }
    ShowAmount();
}

void TDialogue04::AmountButtonUp(int direction)
{
    if (!AmountHeld)
        return;
    AmountHeld = false;
    const int r = SelectedResource;
    if (r < 0 || r >= negotiation::Resources || !Negotiation.OwnValid()) {
        Timer1->SetEnabled(false);
        return;
    }
    const int32_t stock = Negotiation.Stock[Negotiation.OwnPlayer][r];
    if (direction == Down) {
        PaintCell(*ButtonL, *StripL, int(StripCell::Normal));
        if (!ButtonR->Enabled())
            SetButtonREnabled(true);
        --Amount;
        if (Amount == 0)
            SetButtonLEnabled(false);
    } else {
        PaintCell(*ButtonR, *StripR, int(StripCell::Normal));
        if (!ButtonL->Enabled())
            SetButtonLEnabled(true);
        ++Amount;
        if (Amount == stock)
            SetButtonREnabled(false);
    }
    ShowAmount();
    Timer1->SetEnabled(false);
    Timer1->SetInterval(FirstDelay);
}

void TDialogue04::ButtonLMouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    AmountButtonUp(Down);
}

void TDialogue04::ButtonRMouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    AmountButtonUp(Up);
}

void TDialogue04::EndAmountHold()
{
    if (!AmountHeld)
        return;
    AmountHeld = false;
    Timer1->SetEnabled(false);
    Timer1->SetInterval(FirstDelay);
    const int r = SelectedResource;
    if (r < 0 || r >= negotiation::Resources || !Negotiation.OwnValid())
        return;
    SetButtonLEnabled(Amount > 0);
    SetButtonREnabled(Amount < Negotiation.Stock[Negotiation.OwnPlayer][r]);
}

}

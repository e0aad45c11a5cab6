// Hover feedback of the board (flags, phrase lines, knobs, background), the flag presses and the
// drag of the user's attitude knob.
#include <algorithm>

#include "dialogs/frame/FrameContext.h"
#include "dialogs/negotiation/BoardLayout.h"
#include "dialogs/negotiation/Conversation.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace dialogs {

namespace {

using namespace negotiation;

// Indices into the text resource for the knob hints. The right knob, Scroller2, holds the user's
// attitude to the chosen player, and the left knob holds that player's attitude to the user.
constexpr size_t RightKnobHint = 27;
constexpr size_t LeftKnobHint = 29;
// Only the right knob can be dragged, so the right track bounds the drag.
constexpr int TrackStart = RightTrack;
constexpr int TrackEnd = RightTrackEnd;
// A press on a knob at an end moves it this far inward, so that it can follow the mouse again.
constexpr int EndStep = 2;

// Copies the label's font, changes only its style and sets it back, so name, size and colour are
// kept.
void SetStyle(ui::Label& label, ui::FontStyle style)
{
    ui::Font font = label.Font();
    font.SetStyle(style);
    label.SetFont(font);
}

}

// FlagHover marks with 1 the flag shown in its hover cell. Only flags whose state changes are
// repainted, and after the loop only k is marked.
void TDialogue04::HoverFlag(int k)
{
    ShowHint(*Hint, FirstPlayerName + size_t(k));
    if (FlagHover[k] != 1)
        PaintFlag(k, FlagHoverCell);
    for (int j = 0; j < negotiation::Players; ++j) {
        if (j != k && FlagHover[j] == 1)
            PaintFlag(j, FlagNormal);
        FlagHover[j] = j == k;
    }
}

void TDialogue04::Flag1MouseDown(ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int)
{
    PressFlag(sender.Tag());
}

void TDialogue04::Flag1MouseUp(ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int)
{
    ReleaseFlag(sender.Tag());
}

void TDialogue04::String1MouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    for (ui::Label* line : Strings)
        if (line != &sender)
            SetStyle(*line, ui::FontStyle::None);
    auto& hovered = static_cast<ui::Label&>(sender);
    SetStyle(hovered, ui::FontStyle::Bold);
    Hint->SetCaption(hovered.Caption());
}

void TDialogue04::String1Click(ui::Component& sender)
{
    SelectString(sender.Tag());
}

void TDialogue04::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    if (HasLine(0)) {
        Hint->SetCaption(Line(0));
        Hint2->SetCaption(Line(0));
    }
    for (ui::Label* line : Strings)
        SetStyle(*line, ui::FontStyle::None);
    for (int k = 0; k < negotiation::Players; ++k) {
        if (FlagHover[k] == 1)
            PaintFlag(k, FlagNormal);
        FlagHover[k] = 0;
    }
}

void TDialogue04::Scroller1MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ShowHint(*Hint, LeftKnobHint);
}

// The move handler follows the mouse only while the knob is strictly inside the track, so a knob
// at TrackEnd is first put at TrackEnd - 2. DragStartX keeps the grab point within the knob.
void TDialogue04::Scroller2MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int x, int)
{
    if (Scroller2->Left() >= TrackEnd)
        Scroller2->SetLeft(TrackEnd - EndStep);
    if (Scroller2->Left() <= TrackStart)
        Scroller2->SetLeft(TrackStart + EndStep);
    Dragging = 1;
    DragStartX = x;
    frame_.Click();
}

// Once a drag has brought the knob to an end it stays there until the next press.
void TDialogue04::Scroller2MouseMove(ui::Control&, ui::ShiftState, int x, int)
{
    ShowHint(*Hint, RightKnobHint);
    if (!Dragging)
        return;
    // x is measured within the knob, which moves along with the mouse, so x - DragStartX is how
    // far the mouse has gone from the grab point. Grabbed at 5 and now at 9, the knob moves 4 to
    // the right, clamped to the track.
    const int left = Scroller2->Left();
    if (left > TrackStart && left < TrackEnd)
        Scroller2->SetLeft(std::clamp(left + x - DragStartX, TrackStart, TrackEnd));
    else
        Scroller2->SetLeft(std::clamp(left, TrackStart, TrackEnd));
    // The position becomes a percentage by integer division, so it is 0 at TrackStart and
    // fractions are dropped.
    const int32_t value = (Scroller2->Left() - TrackStart) * 100 / TrackLength;
    Label17->SetCaption(std::to_string(value) + "%");
    // Only the user's own row changes, in the column of the chosen player.
    if (Negotiation.OwnValid())
        Negotiation.Attitude[Negotiation.OwnPlayer][SelectedPlayer] = value;
}

void TDialogue04::Scroller2MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    Dragging = 0;
    frame_.Click();
}

}

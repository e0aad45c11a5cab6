// Choosing a player by his flag and a resource on the panel, the conversation with the chosen
// player, and the painters that switch the action buttons with their pictures.
#include <algorithm>

#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/negotiation/BoardLayout.h"
#include "dialogs/negotiation/Conversation.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace dialogs {

namespace {

using namespace negotiation;

// Each flag strip stacks its cells vertically, 51 pixels apart, from row 1; FlagCell is left, top,
// right, bottom. Cell 2 is taken from rows 103 to 152.
constexpr int FlagStripTop = 1;
constexpr int FlagCellPitch = 51;
constexpr ui::Rect FlagCell{1, 0, 42, 49};  // at FlagStripTop + cell * FlagCellPitch

// MetkaChk goes to k * 43 + 238 for player k. That is 238 for player 0 and 539 for player 7, which
// centres the 16-wide check on Metka8, spanning 534 to 560.
constexpr int MarkLeft = 238;
constexpr int MarkPitch = 43;
// Hint shown in Label3 while a flag is pressed; the longer legend then replaces it when the gifts
// line exists.
constexpr size_t LegendLine = 24;

// Where MetkaChk2 goes inside the panel for each resource index, on the matching tile; for example
// resource 0 goes to (71, 64), on Res1.
struct ResourceMark {
    int left;
    int top;
};
constexpr ResourceMark ResourceMarks[Resources] = {{71, 64}, {160, 64}, {249, 64}, {71, 158},
                                                   {160, 158}, {249, 158}, {160, 252}};

std::string Percent(int32_t value)
{
    return std::to_string(value) + "%";
}

}

// A line exists only if the frame's text resource is long enough; lines count from 0.
bool TDialogue04::HasLine(size_t line) const
{
    return line < frame_.TxtRes().size();
}

// A missing line gives a function-static empty string, so the returned reference stays valid after
// the call.
const std::string& TDialogue04::Line(size_t line) const
{
    static const std::string none;
    return HasLine(line) ? frame_.TxtRes()[line] : none;
}

// A missing line leaves the label's caption as it was.
void TDialogue04::ShowHint(ui::Label& label, size_t line)
{
    if (HasLine(line))
        label.SetCaption(Line(line));
}

// The frame's strip slots do not follow the names: Strip2 is slot 0 and Strip1 is slot 4.
const ui::Bitmap& TDialogue04::Strip2() const { return frame_.Strip(0); }
const ui::Bitmap& TDialogue04::Strip6() const { return frame_.Strip(1); }
const ui::Bitmap& TDialogue04::Strip7() const { return frame_.Strip(2); }
const ui::Bitmap& TDialogue04::Strip8() const { return frame_.Strip(3); }
const ui::Bitmap& TDialogue04::Strip1() const { return frame_.Strip(4); }

void TDialogue04::PaintCell(ui::Image& button, const ui::Bitmap& strip, int cell)
{
    PaintStripCell(button, strip, StripCell(cell));
}

// The enabled state and the picture change together, so the picture matches the state.
void TDialogue04::SetPainted(ui::Image& button, const ui::Bitmap& strip, bool enabled)
{
    button.SetEnabled(enabled);
    PaintStripCell(button, strip, enabled ? StripCell::Normal : StripCell::Disabled);
}

void TDialogue04::SetButton3Enabled(bool enabled) { SetPainted(*Button3, Strip6(), enabled); }
void TDialogue04::SetButton4Enabled(bool enabled) { SetPainted(*Button4, Strip7(), enabled); }
void TDialogue04::SetButton5Enabled(bool enabled) { SetPainted(*Button5, Strip1(), enabled); }
void TDialogue04::SetButton6Enabled(bool enabled) { SetPainted(*Button6, Strip8(), enabled); }
void TDialogue04::SetButtonLEnabled(bool enabled) { SetPainted(*ButtonL, *StripL, enabled); }
void TDialogue04::SetButtonREnabled(bool enabled) { SetPainted(*ButtonR, *StripR, enabled); }

// The strip's 41 x 49 cells are stretched onto the whole 42 x 50 flag.
void TDialogue04::PaintFlag(int k, int cell)
{
    // A flag whose strip is empty keeps whatever it already shows.
    const ui::Bitmap& strip = *FlagStrips[size_t(k)];
    if (strip.Empty())
        return;
    ui::Image& flag = *Flags[size_t(k)];
    const ui::Rect source = FlagCell.Offset(0, FlagStripTop + cell * FlagCellPitch);
    // The strip is only read here; its canvas is reached through const_cast.
    flag.Canvas().CopyRect(flag.ClientRect(), const_cast<ui::Bitmap&>(strip).Canvas(), source);
}

// A knob stays on its track whatever the host's attitude; the number beside it shows the value as given.
void TDialogue04::PlaceKnob(ui::Image& knob, int32_t value, int trackStart)
{
    // The value is clamped to 0 to 100 first, so 150 places the knob like 100, at TrackLength past
    // trackStart; 50 places it about halfway.
    knob.SetLeft(std::clamp(value, 0, 100) * TrackLength / 100 + trackStart);
}

bool TDialogue04::OwnSelected() const
{
    // False when OwnPlayer names no player or when the chosen flag is the user's own. This gates
    // the knobs, the conversation and the gift.
    return Negotiation.OwnValid() && SelectedPlayer != Negotiation.OwnPlayer;
}

void TDialogue04::PressFlag(int k)
{
    SelectedPlayer = k;
    if (HasLine(0)) {
        Label1->SetCaption(Line(0));
        Label17->SetCaption(Line(0));
        Label8->SetCaption(Line(0));
    }
    MetkaChk->SetLeft(Parked);
    Scroller1->Hide();
    Scroller2->Hide();
    ShowHint(*Label3, LegendLine);
    // A button is repainted only when its state actually changes.
    if (Button3->Enabled())
        SetButton3Enabled(false);
    if (Button4->Enabled())
        SetButton4Enabled(false);
    if (Button5->Enabled())
        SetButton5Enabled(false);
    if (Button6->Enabled())
        SetButton6Enabled(false);

    // An inactive player shows blank stock labels and no pressed flag.
    if (!Negotiation.PlayerActive[k]) {
        for (ui::Label* label : SelectedStock)
            label->SetCaption("");
    } else {
        PaintFlag(k, FlagPressed);
        frame_.Click();
        for (int r = 0; r < Resources; ++r)
            SelectedStock[size_t(r)]->SetCaption(std::to_string(Negotiation.Stock[k][r]));
        // Neither the user's own flag nor any flag of a user who is no player goes further.
        if (OwnSelected()) {
            const int own = Negotiation.OwnPlayer;
            if (!Button6->Enabled())
                SetButton6Enabled(true);
            MetkaChk->SetLeft(k * MarkPitch + MarkLeft);
            Label17->SetCaption(Percent(Negotiation.Attitude[own][k]));
            Label8->SetCaption(Percent(Negotiation.Attitude[k][own]));
            PlaceKnob(*Scroller1, Negotiation.Attitude[k][own], LeftTrack);
            PlaceKnob(*Scroller2, Negotiation.Attitude[own][k], RightTrack);
            Scroller1->Show();
            Scroller2->Show();
            // A stock number is replaced by ? when the chosen player's attitude to the user is
            // below that resource's reveal level. Attitude 30 against level 40 shows ?, while 40
            // against 40 shows the number.
            for (int r = 0; r < Resources; ++r)
                if (Negotiation.Attitude[k][own] < Negotiation.RevealLevel[r])
                    SelectedStock[size_t(r)]->SetCaption("?");
            ComposeConversation();
        }
    }
    // When the gifts line exists, Label3's legend is rebuilt from the answers, topics and gifts
    // lines, replacing the hint set above.
    if (HasLine(GiftsLine))
        Label3->SetCaption(Line(AnswersLine) + "/" + Line(TopicsLine) + ", " + Line(GiftsLine));
}

// Release clears the amount and every phrase line; UpdateStringsVisibility then hides all of them,
// and the flag is painted in its hover cell.
void TDialogue04::ReleaseFlag(int k)
{
    Label19->SetCaption("0");
    Amount = 0;
    PaintFlag(k, FlagHoverCell);
    for (ui::Label* line : Strings)
        line->SetCaption("");
    UpdateStringsVisibility();
    ShowHint(*Label9, 0);
}

// Both amount buttons go off and the amount returns to 0. Only R comes back on, and only when the
// user holds some of resource r. StockLabel keeps the OwnStock label of r.
void TDialogue04::SelectResource(int r)
{
    SetButtonREnabled(false);
    SetButtonLEnabled(false);
    Amount = 0;
    Label19->SetCaption("0");
    // Without a valid OwnPlayer, the user's stock labels are left blank.
    const bool own = Negotiation.OwnValid();
    for (int i = 0; i < Resources; ++i)
        OwnStock[size_t(i)]->SetCaption(own ? std::to_string(Negotiation.Stock[Negotiation.OwnPlayer][i]) : "");
    MetkaChk2->SetBounds(ResourceMarks[r].left, ResourceMarks[r].top, MetkaChk2->Width(), MetkaChk2->Height());
    StockLabel = OwnStock[size_t(r)];
    frame_.Click();
    SelectedResource = r;
    if (own && Negotiation.Stock[Negotiation.OwnPlayer][r] > 0)
        SetButtonREnabled(true);
}

// Button4 is only ever turned on here, and PressFlag turns it off; Button3 follows mayPutTopic
// both ways.
void TDialogue04::ComposeConversation()
{
    if (!OwnSelected())
        return;
    const negotiation::Conversation c =
        negotiation::ComposeConversation(Negotiation, {frame_.TxtRes()}, SelectedPlayer);
    Label1->SetCaption(c.text);
    if (c.mayAnswer && !Button4->Enabled())
        SetButton4Enabled(true);
    if (c.mayPutTopic != Button3->Enabled())
        SetButton3Enabled(c.mayPutTopic);
}

// A line is visible exactly when its caption is non-empty.
void TDialogue04::UpdateStringsVisibility()
{
    for (ui::Label* line : Strings)
        line->SetVisible(!line->Caption().empty());
}

void TDialogue04::SelectString(int k)
{
    // An index outside 0 to 8 leaves Label9 unchanged but is still stored as SelectedLine.
    if (k >= 0 && k < negotiation::TopicCount)
        Label9->SetCaption(Strings[size_t(k)]->Caption());
    SelectedLine = k;
    // Button5 comes on only while the chosen player's Said entry for ListMode is 0.
    if (!Negotiation.Said[SelectedPlayer][ListMode] && !Button5->Enabled())
        SetButton5Enabled(true);
    frame_.Click();
}

}

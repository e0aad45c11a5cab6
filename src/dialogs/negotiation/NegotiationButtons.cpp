// OK and Cancel, the topic and answer lists, the say button and the opening of the resource panel.
// Every button reacts to any mouse button.
#include <string_view>

#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/negotiation/BoardLayout.h"
#include "dialogs/negotiation/Conversation.h"
#include "dialogs/negotiation/TDialogue04.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

using namespace negotiation;

// The hint of each button: its text line and whether it goes to the panel's hint line.
struct ButtonHint {
    std::string_view button;
    size_t line;
    bool onPanel;
};
constexpr ButtonHint ButtonHints[] = {
    {"Button1", 11, false}, {"Button2", 10, false}, {"Button3", 31, false}, {"Button4", 30, false},
    {"Button5", 32, false}, {"Button6", 34, false}, {"Button7", 11, true},  {"Button8", 10, true},
    {"ButtonR", 19, true},  {"ButtonL", 20, true},
};

}

void TDialogue04::ButtonMouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    for (const ButtonHint& hint : ButtonHints)
        if (sender.Name() == hint.button)
            ShowHint(hint.onPanel ? *Hint2 : *Hint, hint.line);
}

void TDialogue04::Button1MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button1, Strip2(), int(StripCell::Pressed));
}

void TDialogue04::Button1MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    Leave(*Button1, Strip2(), -1);
}

// The released look shows before the dialog ends; the queued messages that run meanwhile may hold
// the other button's release, which then does nothing.
void TDialogue04::Leave(ui::Image& button, const ui::Bitmap& strip, int32_t result)
{
    if (!Ending.Claim())
        return;
    PaintCell(button, strip, int(StripCell::Normal));
    ui::ProcessMessages();
    frame_.Click();
    Result = result;
    Done = 1;
}

void TDialogue04::Button2MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button2, Strip1(), int(StripCell::Pressed));
}

void TDialogue04::Button2MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    Leave(*Button2, Strip1(), 1);
}

// The list button released last keeps its pressed look, so the two show which list is up; a press
// on one pops the other up.
void TDialogue04::ListButtonDown(bool answers)
{
    PaintCell(answers ? *Button4 : *Button3, answers ? Strip7() : Strip6(), int(StripCell::Pressed));
    frame_.Click();
    ui::Image& other = answers ? *Button3 : *Button4;
    if (other.Enabled())
        answers ? SetButton3Enabled(true) : SetButton4Enabled(true);
    if (HasLine(GiftsLine))
        Label3->SetCaption(Line(answers ? AnswersLine : TopicsLine) + ", " + Line(GiftsLine));
}

void TDialogue04::Button3MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    ListButtonDown(false);
}

void TDialogue04::Button4MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    ListButtonDown(true);
}

void TDialogue04::Button3MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    ListMode = 0;
    for (int t = 0; t < negotiation::TopicCount; ++t)
        Strings[size_t(t)]->SetCaption(Negotiation.TopicLine(t));
    UpdateStringsVisibility();
    if (Button5->Enabled())
        SetButton5Enabled(false);
    Label9->SetCaption("");
}

void TDialogue04::Button4MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    ListMode = 1;
    const int32_t topic = Negotiation.OwnValid() ? Negotiation.PendingTopics[SelectedPlayer][Negotiation.OwnPlayer] : -1;
    for (int a = 0; a < negotiation::TopicCount; ++a)
        Strings[size_t(a)]->SetCaption(Negotiation.AnswerLine(topic, a));
    UpdateStringsVisibility();
    if (Button5->Enabled())
        SetButton5Enabled(false);
    Label9->SetCaption("");
}

void TDialogue04::Button5MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    for (ui::Label* line : Strings)
        line->SetCaption("");
    UpdateStringsVisibility();
    Label9->SetCaption("");
    PaintCell(*Button5, Strip1(), int(StripCell::Pressed));
    frame_.Click();
}

// The line is appended to what the conversation shows; the next composition shows it in its place.
void TDialogue04::Button5MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button5, Strip1(), int(StripCell::Normal));
    if (!OwnSelected())
        return;
    const int own = Negotiation.OwnPlayer;
    const int sel = SelectedPlayer;
    const bool answer = ListMode == 1;
    if (answer)
        Negotiation.Answers[own][sel] = SelectedLine;
    else
        Negotiation.Topics[own][sel] = SelectedLine;
    Label1->SetCaption(Label1->Caption() + negotiation::SaidLine(Negotiation, {frame_.TxtRes()}, sel, answer));
    Negotiation.Said[sel][answer ? 1 : 0] = 1;
    if (answer && Button4->Enabled())
        SetButton4Enabled(false);
    if (!answer && Button3->Enabled())
        SetButton3Enabled(false);
    if (Button5->Enabled())
        SetButton5Enabled(false);
}

void TDialogue04::Button6MouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button6, Strip8(), int(StripCell::Pressed));
    frame_.Click();
}

void TDialogue04::Button6MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int)
{
    PaintCell(*Button6, Strip8(), int(StripCell::Normal));
    const bool own = Negotiation.OwnValid();
    for (int r = 0; r < negotiation::Resources; ++r)
        OwnStock[size_t(r)]->SetCaption(own ? std::to_string(Negotiation.Stock[Negotiation.OwnPlayer][r]) : "");
    SetButtonREnabled(false);
    SetButtonLEnabled(false);
    SetBoardEnabled(false);
    Label19->SetCaption("0");
    Panel1->Show();
}

}

// The companion window's hint line and its right-click texts: what each part of the window says
// when the mouse moves over it, and which of the host's texts it opens.
#include <cstdint>
#include <functional>

#include "core/CompanionState.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/FrameContext.h"
#include "foundation/HostAddress.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace dialogs {

namespace hints = core::companion_hints;

namespace {

using ui::MouseButton;
using ui::ShiftState;

// A heading and the value label beside it; the hint is both captions.
struct PairRow {
    std::vector<int> labels;  // the labels that show it
    int heading;
    int value;
};
const PairRow Pairs[] = {
    {{2, 25}, 2, 25},  {{26, 27}, 27, 26}, {{13}, 5, 13}, {{14}, 6, 14}, {{15}, 7, 15},
    {{16}, 8, 16},     {{17}, 9, 17},      {{20}, 21, 20}, {{33, 34}, 33, 34}, {{35, 36}, 35, 36},
};

// Headings that show their own caption.
constexpr int Headings[] = {30, 31, 38, 39, 40};

// Attack and defence: the companion's value against the hero's.
struct HeroRow {
    int label;
    int heading;
    int32_t DlgNPC::*own;
    int32_t DlgNPC::*hero;
    const char* handler;
    int line;
};
const HeroRow HeroRows[] = {
    {11, 3, &DlgNPC::pAT, &DlgNPC::hAT, "Label11MouseMove", 2005},
    {12, 4, &DlgNPC::pDF, &DlgNPC::hDF, "Label12MouseMove", 2016},
};

}

void TDialogue09::SetHint(const std::optional<std::string>& text)
{
    if (text)
        Hint->SetCaption(*text);
}

void TDialogue09::BGMouseMove()
{
    SetHint(HandlerLine(75, "BGMouseMove", 1949));
}

void TDialogue09::ArtefactMouseMove(int slot)
{
    const auto hint = HostText(foundation::HostAddress(NPC.ArtHints[slot - 1]));
    SetHint(hint);
    // The mark lives on the slot, also when the event comes from its mark.
    if (ArtSlot(slot).Tag() != 1)
        return;
    const std::string handler = "Image" + std::to_string(21 + slot) + "MouseMove";
    const auto word = HandlerLine(80, handler.c_str(), 3180 + 11 * (slot - 1));
    SetHint(hints::Artefact(hint, true, word));
}

void TDialogue09::WireHints()
{
    const auto moves = [](ui::Control& control, std::function<void()> handler) {
        control.OnMouseMove = [handler = std::move(handler)](ui::Control&, ShiftState, int, int) { handler(); };
    };
    for (ui::Control* part : std::initializer_list<ui::Control*>{BG, Hint, &L(37), BG1, Label19, Button3, Button4,
                                                                  BG2, Label22, Button5, Button6})
        moves(*part, [this] { BGMouseMove(); });
    moves(*BMP, [this] {
        // A portrait without a hint empties the line.
        Hint->SetCaption(HostText(foundation::HostAddress(NPC.PortraitHint)).value_or(""));
    });
    moves(*Label10, [this] { SetHint(HostText(foundation::HostAddress(NPC.TypeHint))); });
    for (const PairRow& row : Pairs)
        for (int label : row.labels)
            moves(L(label), [this, row] { Hint->SetCaption(hints::Pair(L(row.heading).Caption(), L(row.value).Caption())); });
    for (int heading : Headings)
        moves(L(heading), [this, heading] { Hint->SetCaption(L(heading).Caption()); });
    for (const HeroRow& row : HeroRows)
        moves(L(row.label), [this, row] {
            const auto word = HandlerLine(63, row.handler, row.line);
            Hint->SetCaption(hints::AgainstHero(L(row.heading).Caption(), NPC.*row.own, word, NPC.*row.hero));
        });
    for (int k = 1; k <= 6; ++k) {
        moves(Img(k), [this, k] { SetHint(HostText(foundation::HostAddress(NPC.BonusHints[k - 1]))); });
        moves(Img(6 + k), [this, k] { SetHint(HostText(foundation::HostAddress(NPC.SpecBonusHints[k - 1]))); });
        moves(Img(15 + k), [this, k] { SetHint(HostText(foundation::HostAddress(NPC.NextHints[k - 1]))); });
        moves(ArtSlot(k), [this, k] { ArtefactMouseMove(k); });
        moves(Ico(k), [this, k] { ArtefactMouseMove(k); });
    }
    moves(Img(13), [this] { SetHint(HostText(foundation::HostAddress(NPC.SpecHint1))); });
    moves(Img(14), [this] { SetHint(HostText(foundation::HostAddress(NPC.SpecHint2))); });
}

void TDialogue09::WirePopUps()
{
    const auto presses = [this](ui::Control& control, const char* const* text, const char* const* picture) {
        control.OnMouseDown = [this, text, picture](ui::Control&, MouseButton button, ShiftState, int, int) {
            if (button != MouseButton::Right || !*text)
                return;
            PopUp(foundation::HostAddress(*text), picture ? *picture : "NONE");
        };
    };
    for (int k = 0; k < 6; ++k) {
        presses(Img(1 + k), &NPC.BonusPopUpTexts[k], &NPC.Bonus[k]);
        presses(Img(7 + k), &NPC.SpecBonusPopUpTexts[k], &NPC.SpecBonus[k]);
        // The option's own picture, also while it is the chosen one.
        presses(Img(16 + k), &NPC.NextPopUpTexts[k], &NPC.Next[k]);
        presses(ArtSlot(k + 1), &NPC.ArtPopUpTexts[k], &NPC.ArtIcons[k]);
        presses(Ico(k + 1), &NPC.ArtPopUpTexts[k], &NPC.ArtIcons[k]);
    }
    presses(Img(13), &NPC.SpecPopUpText1, &NPC.SpecIcon1);
    presses(Img(14), &NPC.SpecPopUpText2, &NPC.SpecIcon2);
    presses(*Label10, &NPC.TypePopUpText, nullptr);
    presses(*BMP, &NPC.Description, nullptr);
}

}

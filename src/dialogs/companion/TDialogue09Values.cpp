// The companion's own values, its name and its portrait.
#include <cstddef>
#include <string>

#include "core/FileNameRules.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/FrameContext.h"
#include "foundation/PictureLoader.h"
#include "ui/Animate.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace dialogs {

namespace {

// A value label and the fields it shows: first, then "(" second ")" , "-" second, or " %".
enum class ValueForm { Plain, WithHero, Range, Percent };

// label is an L number; first and second are offsets of integer fields in the record, second read
// only by WithHero and Range.
struct ValueRow {
    int label;
    size_t first;
    ValueForm form;
    size_t second = 0;
};

// pAT 5 with hAT 2 shows 5 (2), pDML 2 with pDMH 4 shows 2-4, pMR 20 shows 20 %.
const ValueRow Values[] = {
    {25, offsetof(DlgNPC, Level), ValueForm::Plain},
    {11, offsetof(DlgNPC, pAT), ValueForm::WithHero, offsetof(DlgNPC, hAT)},
    {12, offsetof(DlgNPC, pDF), ValueForm::WithHero, offsetof(DlgNPC, hDF)},
    {13, offsetof(DlgNPC, pHP), ValueForm::Plain},
    {14, offsetof(DlgNPC, pSP), ValueForm::Plain},
    {15, offsetof(DlgNPC, pDML), ValueForm::Range, offsetof(DlgNPC, pDMH)},
    {16, offsetof(DlgNPC, pMP), ValueForm::Plain},
    {17, offsetof(DlgNPC, pMR), ValueForm::Percent},
    {20, offsetof(DlgNPC, pShots), ValueForm::Plain},
    {34, offsetof(DlgNPC, CurExp), ValueForm::Plain},
    {36, offsetof(DlgNPC, NextExp), ValueForm::Plain},
};


}

void TDialogue09::ShowValues()
{
    const int32_t flags = IntField(offsetof(DlgNPC, Flags));
    // Bit 0 clear disables the dismiss button and shows Label23 and Label24, laid over the name
    // plate.
    if ((flags & 1) == 0) {
        Button2->SetEnabled(false);
        Label23->Show();
        Label24->Show();
    }
    // Bit 3 (value 8) clear hides the dismiss button altogether.
    if ((flags & 8) == 0)
        Button2->Hide();
    // A null pointer keeps the caption already set.
    if (const uintptr_t name = Field(offsetof(DlgNPC, Name)))
        Label1->SetCaption(TextAt(name));
    if (const uintptr_t hero = Field(offsetof(DlgNPC, HeroName)))
        L(26).SetCaption(TextAt(hero));
    for (const ValueRow& row : Values) {
        const std::string first = std::to_string(IntField(row.first));
        switch (row.form) {
        case ValueForm::Plain: L(row.label).SetCaption(first); break;
        case ValueForm::WithHero: L(row.label).SetCaption(first + " (" + std::to_string(IntField(row.second)) + ")"); break;
        case ValueForm::Range: L(row.label).SetCaption(first + "-" + std::to_string(IntField(row.second))); break;
        case ValueForm::Percent: L(row.label).SetCaption(first + " %"); break;
        }
    }
    if (const uintptr_t type = Field(offsetof(DlgNPC, Type)))
        Label10->SetCaption(Label10->Caption() + "\r\n" + TextAt(type));
}

// A null portrait pointer is logged and leaves both the clip and the picture as they are.
void TDialogue09::ShowPortrait()
{
    const uintptr_t pointer = Field(offsetof(DlgNPC, Portrait));
    if (!pointer) {
        frame_.Log().Write(1608, "\tParameter \"DlgNPC->Portrait\" is empty.");
        return;
    }
    const std::string portrait = TextAt(pointer);
    // The extension is compared upper-cased, so a .avi file also plays as a clip.
    if (core::UpperFileExt(portrait) == ".AVI") {
        // A clip that cannot be opened ends the call in its report.
        AVI->Open(portrait);
        AVI->Show();
        // It starts playing, without end, when the window shows.
        form_->OnShow = [this](ui::Component&) { AVI->Play(0, -1, 0); };
        return;
    }
    // Any other file is loaded as a picture into BMP, with the loader's report passed to LogText.
    LogText(foundation::LoadImageA(portrait, *BMP, *LOD1, false));
}

}

// The companion window's fonts from its own section and its captions from the text file.
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/FrameContext.h"
#include "ui/Edit.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"

namespace dialogs {

namespace {

constexpr int32_t Gold = 0x4EC5DA;

// A font group set on its first label and copied to the others, finished before the next is read.
struct LabelFontGroup {
    FontGroup group;
    int first;
    std::vector<int> copies;
};

// Between the caption's group and the others the window's own font is read, which the hint line,
// the type caption and the name field go on following.
const LabelFontGroup CaptionGroup{{"Caption_", "fsBold", "MS Sans Serif", Gold}, 1, {}};
const LabelFontGroup LabelGroups[] = {
    {{"Text1_", "fsBold", "MS Sans Serif", Gold}, 2, {27, 30, 31, 38, 3, 4, 5, 6, 7, 8, 9, 21, 33, 35, 39, 40}},
    {{"DialogsText_", "fsBold", "MS Sans Serif", Gold}, 22, {19}},
    {{"Text2_", "fsBold", "MS Sans Serif", 0x0000FF}, 23, {24}},
    {{"Text3_", "fsBold", "MS Sans Serif", 0xCCD3D7}, 11, {12, 13, 14, 15, 16, 17, 20, 25, 26, 34, 36}},
};

// A caption line of the text file, its targets and the site of its missing-line message.
struct CaptionLine {
    int line;
    std::vector<const char*> labels;
    int messageLine;
    const char* hintOf = nullptr;  // a button that takes the line as its hint
};

const CaptionLine Captions[] = {
    {60, {"Label21"}, 231}, {53, {"Label3"}, 237},  {54, {"Label4"}, 242},
    {55, {"Label5"}, 247},  {56, {"Label6"}, 252},  {57, {"Label7"}, 257},
    {58, {"Label8"}, 262},  {59, {"Label9"}, 267},  {62, {"Label22"}, 272},
    {65, {"Label23", "Label24"}, 281},              {66, {"Label2"}, 286},
    {67, {"Label27"}, 291}, {64, {"Label10"}, 300}, {68, {"Label30"}, 305},
    {69, {"Label31"}, 310}, {70, {"Label33"}, 315}, {71, {"Label35"}, 320},
    {72, {"Label38"}, 325}, {75, {"Hint"}, 330},    {76, {"Label39"}, 335},
    {77, {"Label40"}, 340}, {84, {}, 345, "Button1"}, {52, {}, 350, "Button2"},
};

}

void TDialogue09::ReadFonts(const ui::IniFile& ini)
{
    const int ppi = form_->PixelsPerInch();
    const auto apply = [&](const LabelFontGroup& g) {
        ui::Label& first = L(g.first);
        ui::Font font = first.Font();
        frame_.ReadFontGroup(ini, g.group, font, ppi);
        first.SetFont(font);
        for (int n : g.copies)
            L(n).SetFont(font);
    };
    apply(CaptionGroup);
    frame_.ReadFormFont(ini, *form_, "fsBold");
    for (const LabelFontGroup& g : LabelGroups)
        apply(g);
}

void TDialogue09::TakeCaptions()
{
    for (const CaptionLine& c : Captions) {
        if (size_t(c.line) >= frame_.TxtRes().size()) {
            frame_.TxtResLine(size_t(c.line), c.messageLine);  // logs the missing line
            continue;
        }
        const std::string& text = frame_.TxtRes()[size_t(c.line)];
        for (const char* name : c.labels)
            form_->Find<ui::Label>(name).SetCaption(text);
        if (c.hintOf)
            form_->Find<ui::Control>(c.hintOf).SetHint(text);
    }
}

}

// The setup dialog's handlers: buttons, tabs, captions and the item rows.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ErrorHead.h"
#include "core/Exception.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/ExistingPixels.h"
#include "dialogs/setup/SetupFault.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

constexpr core::SetupRecordLayout Layout = core::HostSetupLayout;

// Per button N: the TxtRes line of its hint (0: a record field instead) and the lines of its hover
// text, its Listener report and its null Listener.
struct ButtonSite {
    int txtResLine;
    int hoverLine;
    int reportLine;
    int nullLine;
};

constexpr ButtonSite ButtonSites[11] = {
    {},
    {84, 6835, 6791, 6805}, {81, 7282, 7359, 7373}, {82, 7293, 7399, 7413}, {83, 7304, 7439, 7454},
    {85, 7709, 7765, 7779}, {86, 7720, 7805, 7819}, {0, 0, 7877, 7891},    {0, 0, 7917, 7931},
    {87, 7943, 7999, 8013}, {88, 7954, 8039, 8053},
};

// Per tab N: the lines of its Listener report and of its null Listener.
constexpr int TabLines[9][2] = {{},           {6883, 6896}, {7475, 7488}, {7509, 7522}, {7543, 7556},
                                {7577, 7590}, {7611, 7624}, {7645, 7658}, {7679, 7692}};

// Per list in record order: the lines of the row handlers and the quirky start of the hover's
// fault text, kept as the host's logs have always shown it.
struct ItemSite {
    const char* token;
    int moveLine;
    int downLine;
    int upReportLine;
    int upNullLine;
    int upFaultLine;
    const char* hoverBody;
};

constexpr ItemSite ItemSites[4] = {
    {"LT", 4436, 5315, 4942, 4962, 4970, "\tPage1->ItemListLT->ItemHint["},
    {"LB", 4417, 5142, 4694, 4714, 4722, "\tOL->Objects["},
    {"RT", 4474, 5228, 4818, 4838, 4846, "\tPage1->ItemListRT->ItemHint["},
    {"RB", 4455, 5056, 4570, 4590, 4598, "\tOL->Objects["},
};

std::string Function(const std::string& name)
{
    return "TSetupDialogue::" + name;
}

// One row of a list as the record holds it at the event. An index the list no longer has is a
// fault: the host may have shrunk the list since the rows were built.
class Row {
public:
    Row(uintptr_t root, int page, int slot, int32_t j) : j_(j)
    {
        const uintptr_t pageRecord = memory_.ReadPointer(root, Layout.Page(page - 1));
        list_ = memory_.ReadPointer(pageRecord, Layout.PageList(slot));
        const int32_t count = memory_.ReadInt32(list_, Layout.ItemCount());
        if (j < 0 || j >= count)
            throw core::Exception("EListError", "List index out of bounds (" + std::to_string(j) + ")");
    }

    int32_t Type() const { return memory_.ReadInt32(list_, Layout.ListType()); }
    int32_t State() const { return StateOf(j_); }
    int32_t StateOf(int32_t i) const { return memory_.ReadInt32(Array(Layout.ItemState()), intptr_t(i) * 4); }
    void SetState(int32_t i, int32_t state)
    {
        memory_.Write32(Array(Layout.ItemState()), intptr_t(i) * 4, uint32_t(state));
    }
    int32_t Count() const { return memory_.ReadInt32(list_, Layout.ItemCount()); }
    uintptr_t Hint() const { return Element(Layout.ItemHint()); }
    uintptr_t PopUp() const { return Element(Layout.ItemPopUp()); }
    std::string Text(uintptr_t text) const { return memory_.ReadTextOrEmpty(text); }

private:
    uintptr_t Array(intptr_t field) const { return memory_.ReadPointer(list_, field); }
    uintptr_t Element(intptr_t field) const
    {
        return memory_.ReadPointer(Array(field), intptr_t(j_) * intptr_t(Layout.pointerSize));
    }

    foundation::ProcessHostMemory memory_;
    uintptr_t list_ = 0;
    int32_t j_;
};

int32_t Flags(uintptr_t root)
{
    return foundation::ProcessHostMemory().ReadInt32(root, Layout.Flags());
}

// A page's record, or 0 for a page the host has taken away since the last layout.
uintptr_t PageRecord(uintptr_t root, int page)
{
    return foundation::ProcessHostMemory().ReadPointer(root, Layout.Page(page - 1));
}

// A text field of list k (1 LT, 2 LB, 3 RT, 4 RB) behind a list caption, whose Tag is its page
// index; a page or list the host has taken away since the last layout raises.
uintptr_t CaptionListField(uintptr_t root, const ui::Control& caption, int k, intptr_t field)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t page = memory.ReadPointer(root, Layout.Page(caption.Tag()));
    const uintptr_t list = memory.ReadPointer(page, Layout.PageList(k - 1));
    return memory.ReadPointer(list, field);
}

// What the caption handlers log, inside their catch block, when the record behind the caption
// fails them; only the left-top captions have ever logged it.
void LogCaptionFault(const FrameLog& log, int k, const ui::Control& caption)
{
    if (k == 1)
        log.WriteText(core::ErrorHead("Setup_Dlg", Function("List11CaptionMouseMove"), 7224) + "\t Pages[" +
                      std::to_string(caption.Tag()) + "] - incorrect index. Exception: \"" + CurrentFault() + "\".");
}

ui::Control& Entry(const SetupItemRegister& entries, int32_t j)
{
    if (j < 0 || size_t(j) >= entries.size() || !entries[size_t(j)])
        throw core::Exception("EListError", "List index out of bounds (" + std::to_string(j) + ")");
    return *entries[size_t(j)];
}

}

void TSetupDialogue::ButtonMouseDown(int n, ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    ui::Bitmap& strip = SkinBitmaps(n);
    ui::Image& target = *Buttons[size_t(n)];
    if (n == 1) {
        CopyExistingPixels(target.Canvas(), {0, 0}, strip, {0, 30, 64, 60});
        return;
    }
    // The other strips' pressed cells lose their first column and are stretched back to 64 pixels.
    if (strip.Width() >= 64 && strip.Height() >= 60)
        target.Canvas().CopyRect({0, 0, 64, 30}, strip.Canvas(), {1, 30, 64, 60});
}

void TSetupDialogue::ButtonMouseUp(int n, ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    CopyExistingPixels(Buttons[size_t(n)]->Canvas(), {0, 0}, SkinBitmaps(n), {0, 0, 64, 30});
    ui::ProcessMessages();
    frame_.Click();
    const std::string function = Function("Button" + std::to_string(n) + "MouseUp");
    ListenerCall(0, 0, 0, n - 1, {function.c_str(), ButtonSites[n].reportLine, ButtonSites[n].nullLine, true});
}

void TSetupDialogue::ButtonMouseMove(int n, ui::Control&, ui::ShiftState, int, int)
{
    ClearHover();
    const ButtonSite& site = ButtonSites[n];
    if (!site.txtResLine) {
        const intptr_t field = n == 7 ? Layout.NextButtonHint() : Layout.BackButtonHint();
        foundation::ProcessHostMemory memory;
        Hint->SetCaption(memory.ReadTextOrEmpty(memory.ReadPointer(SetupRecord, field)));
        return;
    }
    const std::vector<std::string>& lines = frame_.TxtRes();
    if (size_t(site.txtResLine) < lines.size()) {
        Hint->SetCaption(lines[size_t(site.txtResLine)]);
        return;
    }
    frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", Function("Button" + std::to_string(n) + "MouseMove"),
                                           site.hoverLine) +
                           "\tLine #" + std::to_string(site.txtResLine) + " in \"" + frame_.SkinPath(frame_.TxtResFile) +
                           "\" not found.");
}

void TSetupDialogue::PageLabelMouseDown(int n, ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Right)
        return;
    if (const uintptr_t page = PageRecord(SetupRecord, n))
        PopUp(foundation::ProcessHostMemory().ReadPointer(page, Layout.PagePopUp()));
}

void TSetupDialogue::PageLabelMouseMove(int n, ui::Control&, ui::ShiftState, int, int)
{
    ClearHover();
    if (const uintptr_t page = PageRecord(SetupRecord, n)) {
        foundation::ProcessHostMemory memory;
        Hint->SetCaption(memory.ReadTextOrEmpty(memory.ReadPointer(page, Layout.PageHint())));
    }
    ui::Font font = PageLabels[size_t(n)]->Font();
    font.SetStyle(font.Style() | ui::FontStyle::Bold);
    PageLabels[size_t(n)]->SetFont(font);
}

void TSetupDialogue::PageLabelMouseUp(int n, ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    frame_.Click();
    const std::string function = Function("Page" + std::to_string(n) + "LabelMouseUp");
    ListenerCall(2, n, 0, 0, {function.c_str(), TabLines[n][0], TabLines[n][1], false});
}

// k is the position digit (1 LT, 2 LB, 3 RT, 4 RB), which is the record slot + 1; the caption's
// Tag is its page index.
void TSetupDialogue::ListCaptionMouseMove(int k, ui::Control& sender, ui::ShiftState, int, int)
{
    ClearHover();
    try {
        const uintptr_t hint = CaptionListField(SetupRecord, sender, k, Layout.ListHint());
        Hint->SetCaption(foundation::ProcessHostMemory().ReadTextOrEmpty(hint));
    } catch (...) {
        LogCaptionFault(frame_.Log(), k, sender);
    }
}

// A missing page or list, or a text the pop-up could not read, shows nothing: the dialog stays
// as it was, as after the hover.
void TSetupDialogue::ListCaptionMouseDown(int k, ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Right)
        return;
    uintptr_t text = 0;
    try {
        text = CaptionListField(SetupRecord, sender, k, Layout.ListPopUp());
        if (text)
            foundation::ProcessHostMemory().ReadText(text);
    } catch (...) {
        LogCaptionFault(frame_.Log(), k, sender);
        return;
    }
    PopUp(text);
}

void TSetupDialogue::CaptionLabelMouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button == ui::MouseButton::Right)
        PopUp(foundation::ProcessHostMemory().ReadPointer(SetupRecord, Layout.PopUp()));
}

void TSetupDialogue::CaptionLabelMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHover();
}

void TSetupDialogue::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHover();
}

void TSetupDialogue::ItemMouseMove(int slot, ui::Control& sender, ui::ShiftState, int, int)
{
    const ItemSite& site = ItemSites[slot];
    const int32_t j = sender.Tag();
    try {
        const Row row(SetupRecord, sender.Parent()->Tag(), slot, j);
        Hint->SetCaption(row.Text(row.Hint()));
    } catch (...) {
        frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", Function(std::string("ItemList") + site.token + "_OnMouseMove"),
                                               site.moveLine) +
                               site.hoverBody + std::to_string(j) + "] - incorrect index. Exception: \"" +
                               CurrentFaultMessage() + "\".");
    }
}

void TSetupDialogue::ItemMouseDown(int slot, ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    const ItemSite& site = ItemSites[slot];
    const int page = sender.Parent()->Tag();
    const int32_t j = sender.Tag();
    try {
        const Row row(SetupRecord, page, slot, j);
        if (button == ui::MouseButton::Left && !(Flags(SetupRecord) & 2) && row.State() != 2 && row.State() != 3) {
            ui::Control& text = Entry(TextItems[size_t(page - 1)][size_t(slot)], j);
            text.SetBounds(text.Left() + 1, text.Top() + 1, text.Width(), text.Height());
            frame_.Click();
            SetItemsBmp(ImageItems[size_t(page - 1)][size_t(slot)], row.Type(), j, row.State() != 0 ? 5 : 4);
        } else if (button == ui::MouseButton::Right) {
            PopUp(row.PopUp());
        }
    } catch (...) {
        frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", Function(std::string("ItemList") + site.token + "_OnMouseDown"),
                                               site.downLine) +
                               "\t [" + std::to_string(j) + "] - incorrect index. Exception: \"" + CurrentFaultMessage() +
                               "\".");
    }
}

void TSetupDialogue::ItemMouseUp(int slot, ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    const ItemSite& site = ItemSites[slot];
    const int page = sender.Parent()->Tag();
    const int32_t j = sender.Tag();
    const std::string function = Function(std::string("ItemList") + site.token + "_OnMouseUp");
    try {
        Row row(SetupRecord, page, slot, j);
        if (button != ui::MouseButton::Left || (Flags(SetupRecord) & 2) || row.State() == 2 || row.State() == 3)
            return;
        ui::Control& text = Entry(TextItems[size_t(page - 1)][size_t(slot)], j);
        text.SetBounds(text.Left() - 1, text.Top() - 1, text.Width(), text.Height());
        const SetupItemRegister& pictures = ImageItems[size_t(page - 1)][size_t(slot)];
        const int32_t type = row.Type();
        if (type == 2) {
            // Over the rows built, as far as the list still reaches.
            const int32_t rows = std::min(int32_t(pictures.size()), row.Count());
            for (int32_t i = 0; i < rows; ++i) {
                if (row.StateOf(i) == 1) {
                    row.SetState(i, 0);
                    SetItemsBmp(pictures, 2, i, 0);
                }
            }
            SetItemsBmp(pictures, 2, j, 1);
            row.SetState(j, 1);
        } else {
            const int32_t next = row.State() == 0 ? 1 : 0;
            SetItemsBmp(pictures, type, j, next);
            row.SetState(j, next);
        }
    } catch (...) {
        frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", function, site.upFaultLine) + "\t [" + std::to_string(j) +
                               "] - incorrect index. Exception: \"" + CurrentFaultMessage() + "\".");
        return;
    }
    // The last step: a layout of answer 1 retires this very control.
    ListenerCall(1, page, slot, j, {function.c_str(), site.upReportLine, site.upNullLine, false});
}

}

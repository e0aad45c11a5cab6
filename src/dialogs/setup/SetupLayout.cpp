// The setup dialog's layout pass: caption, intro, button bar, then each page, list and row from
// the tables below. It runs again after every Listener answer 1, possibly from inside a handler of
// a row it retires, so it frees nothing itself and keeps no host value across its message step.
#include <memory>
#include <string>

#include "core/ErrorHead.h"
#include "core/Exception.h"
#include "core/SetupGeometry.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/ExistingPixels.h"
#include "dialogs/setup/SetupFault.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/SkinHelpers.h"
#include "ui/BitmapCell.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace dialogs {

namespace {

using core::SetupListPlace;

// Offsets into the host's setup record; Record and the button-state reads all go through this one
// layout.
constexpr core::SetupRecordLayout Layout = core::HostSetupLayout;
// The cursor id passed to SetCursors as its first value and put back on the screen and the form by
// ArrowAtTheEnd.
constexpr int ArrowCursor = -2;

// The four list places in build order: the record slot (0 LT, 1 LB, 2 RT, 3 RB), the digit of the
// controls' names and the log token.
struct ListPosition {
    // The place handed to core::SetupListGeometry, which picks how the list's frame is computed.
    SetupListPlace place;
    // Indexes the page's list pointers in the record and the ImageItems and TextItems registers.
    int slot;
    // Indexes Lists[page], where 1 is LT, 2 LB, 3 RT and 4 RB.
    int digit;
    const char* token;
};

// Build order matters: RT comes after LT so a collapsed RT can copy LT's fresh bounds, and LB and
// RB come after both, so the frames that read the LT and RT panel boxes see this pass's values.
constexpr ListPosition Positions[4] = {
    {SetupListPlace::LT, 0, 1, "LT"},
    {SetupListPlace::RT, 2, 3, "RT"},
    {SetupListPlace::LB, 1, 2, "LB"},
    {SetupListPlace::RB, 3, 4, "RB"},
};

// The lines of a page's messages: the ItemName and ItemState guards of each place in build order,
// then the null page.
struct PageLines {
    // Indexed by place in build order; [0] is logged when an ItemName read fails, [1] when an
    // ItemState read fails.
    int rows[4][2];
    int nullPage;
};

// Indexed by page - 1 for pages 1 to 8; each value is only the number passed to ErrorHead for that
// message.
constexpr PageLines Lines[8] = {
    {{{676, 696}, {781, 801}, {891, 912}, {994, 1015}}, 1036},
    {{{1148, 1168}, {1253, 1274}, {1363, 1384}, {1466, 1487}}, 1508},
    {{{1621, 1642}, {1727, 1748}, {1838, 1859}, {1941, 1962}}, 1983},
    {{{2096, 2117}, {2202, 2223}, {2313, 2334}, {2416, 2437}}, 2458},
    {{{2571, 2592}, {2677, 2698}, {2788, 2809}, {2891, 2912}}, 2933},
    {{{3046, 3067}, {3152, 3173}, {3263, 3284}, {3366, 3387}}, 3408},
    {{{3521, 3542}, {3627, 3648}, {3738, 3759}, {3841, 3862}}, 3883},
    {{{3995, 4015}, {4099, 4119}, {4208, 4228}, {4309, 4329}}, 4350},
};

// The number SetItemsBmp passes to ErrorHead when it logs.
constexpr int SetItemsBmpLine = 4398;

// The record's values, each read from the root again at its use: the host may change the tree
// during any message step.
class Record {
public:
    // Only the root is kept; every accessor walks the pointer chain from it again, so no page,
    // list or array address outlives one call.
    explicit Record(uintptr_t root) : root_(root) {}

    std::string Text(intptr_t offset) const { return memory_.ReadTextOrEmpty(memory_.ReadPointer(root_, offset)); }
    int32_t Flags() const { return memory_.ReadInt32(root_, Layout.Flags()); }
    int32_t ButtonState(int k) const
    {
        // The states are 32-bit values 4 bytes apart, indexed by k as given, so entry 3 is read at
        // byte 12.
        return memory_.ReadInt32(memory_.ReadPointer(root_, Layout.ButtonsStates()), intptr_t(k) * 4);
    }
    // Pages are 1-based here and 0-based in the layout: page 1 reads Layout.Page(0).
    uintptr_t Page(int page) const { return memory_.ReadPointer(root_, Layout.Page(page - 1)); }
    uint8_t Enabled(int page) const { return memory_.Read8(Page(page), Layout.PageEnabled()); }
    // A page's name pointer sits at offset 0 of the page.
    std::string PageName(int page) const { return memory_.ReadTextOrEmpty(memory_.ReadPointer(Page(page), 0)); }
    uintptr_t List(int page, int slot) const { return memory_.ReadPointer(Page(page), Layout.PageList(slot)); }
    int32_t Type(int page, int slot) const { return memory_.ReadInt32(List(page, slot), Layout.ListType()); }
    int32_t Count(int page, int slot) const { return memory_.ReadInt32(List(page, slot), Layout.ItemCount()); }
    std::string ListName(int page, int slot) const
    {
        return memory_.ReadTextOrEmpty(memory_.ReadPointer(List(page, slot), Layout.ListName()));
    }
    // The item states are 32-bit values 4 bytes apart, so row 5 is read at byte 20.
    int32_t State(int page, int slot, int32_t j) const
    {
        return memory_.ReadInt32(memory_.ReadPointer(List(page, slot), Layout.ItemState()), intptr_t(j) * 4);
    }
    std::string ItemName(int page, int slot, int32_t j) const
    {
        const uintptr_t names = memory_.ReadPointer(List(page, slot), Layout.ItemName());
        // The names are a pointer array with the host's pointer size as stride, so with 4-byte
        // pointers row 2's name pointer is at byte 8.
        return memory_.ReadTextOrEmpty(memory_.ReadPointer(names, intptr_t(j) * intptr_t(Layout.pointerSize)));
    }

private:
    foundation::ProcessHostMemory memory_;
    uintptr_t root_;
};

// BoxOf and Place convert between control bounds and core::SetupBox, the form the geometry code
// works in.
core::SetupBox BoxOf(const ui::Control& control)
{
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

void Place(ui::Control& control, const core::SetupBox& box)
{
    control.SetBounds(box.left, box.top, box.width, box.height);
}

// Puts the screen and every control back on the arrow, also when the pass fails.
class ArrowAtTheEnd {
public:
    explicit ArrowAtTheEnd(ui::Form& form) : form_(form) {}
    // Runs on every exit from DlgDesign, normal or by exception, after the pass's other locals are
    // gone.
    ~ArrowAtTheEnd()
    {
        ui::Screen::Instance().SetCursor(ArrowCursor);
        foundation::GiveCursor(form_, ArrowCursor);
    }
    ArrowAtTheEnd(const ArrowAtTheEnd&) = delete;
    ArrowAtTheEnd& operator=(const ArrowAtTheEnd&) = delete;

private:
    ui::Form& form_;
};

}

// Every message carries the DlgDesign function name, whichever method calls this; only the number
// differs.
void TSetupDialogue::LogDesignFault(int line, const std::string& body) const
{
    frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", "TSetupDialogue::DlgDesign", line) + body);
}

void TSetupDialogue::DlgDesign(uintptr_t root)
{
    const Record record(root);
    // Runs before the guard below is made, so the guard's destructor always sees these cursors
    // already set.
    foundation::SetCursors(ArrowCursor, -3, ui::Screen::Instance(), *form_, frame_.ResDir());
    const ArrowAtTheEnd arrow(*form_);
    CaptionLabel->SetCaption(record.Text(Layout.Name()));
    // Bit 0 of the flags means the intro is shown; CloseLayout tests the same bit to decide
    // whether a page gets activated.
    if (record.Flags() & 1) {
        IntroText->SetCaption(record.Text(Layout.Intro()));
        IntroPage->BringToFront();
        IntroPage->Show();
    }
    // Lets the caption and intro paint before the rebuild; the record may have changed by the time
    // the pass goes on.
    ui::ProcessMessages();
    // The pass remakes every row; the dialog is marked for repainting once, at its end.
    const ui::RepaintHold hold(*form_);
    // Puts back the clean tab column that PlaceTabs saved, erasing every tab outline and bracket
    // of the last pass before enabled tabs get theirs again.
    BG->Canvas().CopyRect(TabColumnRect, TabColumnBitmap.Canvas(), TabColumnBitmapRect);
    LayOutBar(root);
    for (int page = 1; page <= core::SetupPageCount; ++page)
        LayOutPage(root, page);
    // Comes last so the page activation sees every tab already laid out and outlined.
    CloseLayout(root);
}

void TSetupDialogue::LayOutBar(uintptr_t root)
{
    const Record record(root);
    // Buttons 2 to 10 start hidden so only those the bar places show; button 1 is left as it is.
    for (int k = 2; k <= 10; ++k)
        Buttons[size_t(k)]->Hide();
    // With the 600-pixel client height set in PaintStaticLook this is 556 minus SetupButtonHeight.
    const int top = form_->ClientHeight() - core::SetupButtonHeight - 44;
    core::LayOutSetupBar(
        form_->ClientWidth(), [&](int k) { return record.ButtonState(k); },
        [&](int row, int left) {
            // The row indexes core::SetupBar, whose button field picks the Buttons entry, which
            // differs from the row.
            ui::Image& button = *Buttons[size_t(core::SetupBar[row].button)];
            button.Show();
            button.SetBounds(left, top, core::SetupButtonWidth, core::SetupButtonHeight);
        },
        [&](int row) { ButtonLook(root, row); });
}

// Enabled with the normal cell for exactly 1; anything else, a failed read too, is disabled.
void TSetupDialogue::ButtonLook(uintptr_t root, int row)
{
    const core::SetupBarRow& bar = core::SetupBar[row];
    bool enabled = false;
    try {
        enabled = Record(root).ButtonState(bar.entry) == 1;
    } catch (...) {
        LogDesignFault(bar.faultLine, "\t ButtonsStates[" + std::to_string(bar.entry) +
                                          "] - incorrect index. Exception: \"" + CurrentFault() + "\".");
    }
    ui::Image& button = *Buttons[size_t(bar.button)];
    button.SetEnabled(enabled);
    // The skin strip keeps the enabled cell at top 0 and the disabled cell at top 60, each
    // SetupButtonWidth by SetupButtonHeight.
    const int cellTop = enabled ? 0 : 60;
    CopyExistingPixels(button.Canvas(), {0, 0}, SkinBitmaps(bar.button),
                       {0, cellTop, core::SetupButtonWidth, cellTop + core::SetupButtonHeight});
}

void TSetupDialogue::LayOutPage(uintptr_t root, int page)
{
    const Record record(root);
    ui::Label& tab = *PageLabels[size_t(page)];
    // A missing page is logged and its tab hidden; nothing of it is retired or rebuilt.
    if (!record.Page(page)) {
        LogDesignFault(Lines[page - 1].nullPage, "\t Pages[" + std::to_string(page - 1) + "]=NULL");
        tab.Hide();
        return;
    }
    // A disabled page only loses its tab; it is not retired or rebuilt.
    if (record.Enabled(page) == 0) {
        tab.Hide();
        return;
    }
    // Old rows go before any new one is made, so each register starts this pass empty.
    RetireRows(page);
    tab.SetCaption(record.PageName(page));
    ui::Canvas& canvas = BG->Canvas();
    canvas.Pen().color = BorderColor1;
    // Two outlines, at the tab's edge and 2 pixels inside, each drawn along top, bottom and left
    // only, so the right side stays open toward the page next to it.
    const int l = tab.Left(), t = tab.Top(), w = tab.Width(), h = tab.Height();
    canvas.MoveTo(l, t);
    canvas.LineTo(l + w, t);
    canvas.MoveTo(l + w, t + h);
    canvas.LineTo(l, t + h);
    canvas.LineTo(l, t);
    canvas.MoveTo(l + 2, t + 2);
    canvas.LineTo(l + w, t + 2);
    canvas.MoveTo(l + w, t + h - 2);
    canvas.LineTo(l + 2, t + h - 2);
    canvas.LineTo(l + 2, t + 2);
    // Places go 0 to 3 in Positions order, which is not slot order.
    for (int place = 0; place < 4; ++place)
        LayOutList(root, page, place);
    tab.Show();
}

// Retires the rows of the page's last pass, in build order, pictures before labels. The control
// is freed at the next loop pass, so a handler of its own may still be running.
void TSetupDialogue::RetireRows(int page)
{
    for (const ListPosition& position : Positions) {
        // Pictures first, then labels, for each place.
        for (auto* registers : {&ImageItems, &TextItems}) {
            SetupItemRegister& entries = (*registers)[size_t(page - 1)][size_t(position.slot)];
            // Null entries are skipped.
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i])
                    form_->DestroyControl(*entries[i]);
            // Clearing is needed: BuildRow appends, and SetItemsBmp finds row j's picture at index
            // j, which holds only when the register started empty.
            entries.clear();
        }
    }
}

void TSetupDialogue::LayOutList(uintptr_t root, int page, int place)
{
    const Record record(root);
    const ListPosition& position = Positions[place];
    const int slot = position.slot;
    SetupListControls& list = Lists[size_t(page)][size_t(position.digit)];
    // A positive type builds the list, 0 collapses and hides it, and a negative type leaves its
    // controls as they are.
    const int32_t type = record.Type(page, slot);
    if (type > 0) {
        core::SetupListContext context;
        context.pageWidth = Pages[size_t(page)]->Width();
        // Both boxes are read as currently placed, so for LB and RB they already hold this pass's
        // LT and RT bounds.
        context.ltPanel = BoxOf(*Lists[size_t(page)][1].panel);
        context.rtPanel = BoxOf(*Lists[size_t(page)][3].panel);
        // The LT frame looks at RT's type, the LB frame at RB's and then RT's.
        if (position.place == SetupListPlace::LT)
            context.rtType = record.Type(page, 2);
        if (position.place == SetupListPlace::LB) {
            context.rbType = record.Type(page, 3);
            context.rtType = record.Type(page, 2);
        }
        // The frame comes from the item count and the context; the caption and panel are then
        // moved to it.
        const core::SetupListFrame frame = core::SetupListGeometry(position.place, record.Count(page, slot), context);
        list.caption->Show();
        list.panel->Show();
        Place(*list.caption, frame.caption);
        Place(*list.panel, frame.panel);
        list.panel->SetColor(Pages[size_t(page)]->Color());
        const int w = list.panel->Width(), h = list.panel->Height();
        list.background->SetBounds(0, 0, w, h);
        // Made or grown here before anything is painted on it.
        ui::Canvas& surface = ListSurface(page, position.digit);
        ui::Image& pageBG = *PageBGs[size_t(page)];
        // Copies the page background under the panel, one row taller, so the list looks like part
        // of the page.
        if (ui::Bitmap* source = pageBG.PictureBitmap()) {
            CopyExistingPixels(surface, {0, 0}, *source,
                               {list.panel->Left(), list.panel->Top(), list.panel->Left() + w, list.panel->Top() + h + 1});
        }
        if (PaintItemListBorder) {
            ui::Canvas& canvas = surface;
            canvas.Brush().style = ui::BrushStyle::Clear;
            canvas.Pen().style = ui::PenStyle::Solid;
            canvas.Pen().color = BorderColor3;
            canvas.Rectangle(0, 0, w - 1, h - 1);
        }
        // SetupRowCount turns the item count into the number of rows; each row is built with its
        // index j.
        for (int32_t j = 0; j < core::SetupRowCount(record.Count(page, slot)); ++j)
            BuildRow(root, page, place, j);
        list.caption->SetCaption(record.ListName(page, slot));
    }
    // Lists with a positive or negative type are done here; only type 0 goes on to collapse.
    if (type != 0)
        return;
    if (position.place == SetupListPlace::LT)
        list.panel->SetBounds(list.panel->Left(), 5, list.panel->Width(), 0);
    if (position.place == SetupListPlace::RT) {
        // A collapsed RT takes LT's top and height, which LT, built first, has already set in this
        // pass; LB and RB later read this box as rtPanel.
        const ui::Panel& lt = *Lists[size_t(page)][1].panel;
        list.panel->SetBounds(list.panel->Left(), lt.Top(), list.panel->Width(), lt.Height());
    }
    list.caption->Hide();
    list.panel->Hide();
}

void TSetupDialogue::BuildRow(uintptr_t root, int page, int place, int32_t j)
{
    const Record record(root);
    const ListPosition& position = Positions[place];
    const int slot = position.slot;
    ui::Panel& panel = *Lists[size_t(page)][size_t(position.digit)].panel;
    // j as text names the controls and indexes the log messages.
    const std::string index = std::to_string(j);

    auto made = std::make_unique<ui::Image>();
    made->SetName("ImageItem" + index);
    // The panel takes ownership of the image and hands back a reference; the register below holds
    // only that pointer.
    ui::Image& picture = panel.Add(std::move(made));
    SetupItemRegister& pictures = ImageItems[size_t(page - 1)][size_t(slot)];
    // Pushed before SetItemsBmp runs, which looks the picture up at index j.
    pictures.push_back(&picture);
    // Rows are 19 pixels apart with a 3-pixel margin, so row 2's picture spans tops 41 to 57.
    picture.SetBounds(3, 19 * j + 3, 16, 16);
    // The tag carries the row; the handlers below capture only the slot.
    picture.SetTag(j);
    SetItemsBmp(pictures, record.Type(page, slot), j, record.State(page, slot, j));
    picture.OnMouseMove = [this, slot](ui::Control& c, ui::ShiftState s, int x, int y) { ItemMouseMove(slot, c, s, x, y); };
    picture.OnMouseUp = [this, slot](ui::Control& c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
        ItemMouseUp(slot, c, b, s, x, y);
    };
    picture.OnMouseDown = [this, slot](ui::Control& c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
        ItemMouseDown(slot, c, b, s, x, y);
    };

    auto madeLabel = std::make_unique<ui::Label>();
    // Sized by its bounds from the start: measuring a caption asks the window system for a screen
    // device context each time, and a pass makes a label for every row.
    madeLabel->SetAutoSize(false);
    madeLabel->SetName("TextItem" + index);
    ui::Label& label = panel.Add(std::move(madeLabel));
    TextItems[size_t(page - 1)][size_t(slot)].push_back(&label);
    label.SetAlignment(ui::Alignment::Left);
    label.SetLayout(ui::TextLayout::Center);
    label.SetWordWrap(false);
    label.SetTransparent(true);
    label.SetShowAccelChar(true);
    // The label starts 5 pixels right of the picture, at 24, and is panel width minus 27 wide.
    label.SetBounds(picture.Left() + picture.Width() + 5, picture.Top(), panel.Width() - 27, 16);
    label.SetTag(j);
    // For page 3's RB list this gives "\t Page3->ItemListRB".
    const std::string head = "\t Page" + std::to_string(page) + "->ItemList" + position.token;
    const int(&lines)[2] = Lines[page - 1].rows[place];
    try {
        // On a failed read the label keeps no caption and the row is still built.
        label.SetCaption(record.ItemName(page, slot, j));
    } catch (...) {
        LogDesignFault(lines[0], head + "->ItemName[" + index + "] - incorrect index. Exception: \"" + CurrentFault() + "\".");
    }
    // The label gets the picture's handlers, so clicking either acts on the same row.
    label.OnMouseMove = picture.OnMouseMove;
    try {
        const int32_t state = record.State(page, slot, j);
        // The font's handle is made before the copy, so that every disabled row shares it.
        if (state == 2 || state == 3) {
            DisabledItemFont.Handle();
            label.SetFont(DisabledItemFont);
        }
    } catch (...) {
        LogDesignFault(lines[1], head + "->ItemState[" + index + "] - incorrect index. Exception: \"" + CurrentFault() + "\".");
    }
    label.OnMouseUp = picture.OnMouseUp;
    label.OnMouseDown = picture.OnMouseDown;
}

void TSetupDialogue::SetItemsBmp(const SetupItemRegister& pictures, int32_t type, int32_t j, int32_t state)
{
    try {
        // A row outside the register, or a null entry, throws, so the catch below logs it with the
        // same message as a failed lookup.
        if (j < 0 || size_t(j) >= pictures.size() || !pictures[size_t(j)])
            throw core::Exception("EStringListError", "List index out of bounds (" + std::to_string(j) + ")");
        ui::Image& picture = static_cast<ui::Image&>(*pictures[size_t(j)]);
        // Type 1 uses the checkbox strip, type 2 the radio strip, any other type no picture.
        ui::Bitmap* strip = type == 1 ? &CheckBoxesBitmap() : type == 2 ? &RadioButtonsBitmap() : nullptr;
        // A state whose cell is not in the strip paints nothing, so the list background shows. The
        // row shows the strip's cell itself: a row owns no bitmap, and a pass makes many rows.
        if (picture.Enabled() && strip && state >= 0 && state <= 5 && strip->Height() >= 16 * state + 16 &&
            strip->Width() >= 16)
            picture.SetPicture(std::make_unique<ui::BitmapCell>(*strip, ui::Rect{0, 16 * state, 16, 16 * state + 16}));
        // Disabled after the cell is set, so a new row in state 2 or 3 still gets its cell.
        if (state == 2 || state == 3)
            picture.SetEnabled(false);
    } catch (...) {
        frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", "TSetupDialogue::SetItemsBmp", SetItemsBmpLine) +
                               "\tOL->Objects[" + std::to_string(j) + "] - incorrect index. Exception: \"" +
                               CurrentFaultMessage() + "\".");
    }
}

void TSetupDialogue::CloseLayout(uintptr_t root)
{
    // With the intro shown no page is activated.
    if (Record(root).Flags() & 1)
        return;
    IntroPage->Hide();
    // IntroPage's tag holds the last page PageLabelClick got, so each pass brings back the page
    // last chosen.
    PageLabelClick(IntroPage->Tag());
}

void TSetupDialogue::PageLabelClick(int32_t page)
{
    // Stored first, also when the page turns out not enabled, so a later pass retries it.
    IntroPage->SetTag(page);
    // Reads from SetupRecord, not from a root passed in.
    const Record record(SetupRecord);
    // Only the eight entries are read; a missing page counts as not enabled.
    const auto enabled = [&](int n) { return n >= 1 && n <= 8 && record.Page(n) && record.Enabled(n) != 0; };
    ui::Canvas& canvas = BG->Canvas();
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().style = ui::PenStyle::Solid;
    // Draws the third outline, 1 pixel inside, between the two LayOutPage draws and open on the
    // right like them.
    const auto bracket = [&](int n, ui::Color colour) {
        const ui::Label& tab = *PageLabels[size_t(n)];
        const int l = tab.Left(), t = tab.Top(), w = tab.Width(), h = tab.Height();
        canvas.Pen().color = colour;
        canvas.MoveTo(l + 1, t + 1);
        canvas.LineTo(l + w, t + 1);
        canvas.MoveTo(l + w, t + h - 1);
        canvas.LineTo(l + 1, t + h - 1);
        canvas.LineTo(l + 1, t + 1);
    };
    for (int n = 1; n <= 8; ++n)
        if (enabled(n))
            bracket(n, n == page ? BorderColor2 : BorderColor0);
    if (enabled(page)) {
        Pages[size_t(page)]->BringToFront();
        return;
    }
    // Falls back to page 1, bracketing its tab in BorderColor2, since the chosen tab got no
    // bracket.
    if (enabled(1)) {
        bracket(1, BorderColor2);
        Pages[1]->BringToFront();
        return;
    }
    const auto enabledText = [&](int n) -> std::string {
        if (n < 1 || n > 8)
            return "ERROR!";
        if (!record.Page(n))
            return "NULL";
        // The flag byte is shown signed, so 255 appears as -1.
        return std::to_string(int8_t(record.Enabled(n)));
    };
    // Reached only when neither the chosen page nor page 1 is enabled; nothing is brought to
    // front.
    frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", "TSetupDialogue::PageLabelClick", 138) +
                           "\t Incorrect active page (Page=" + std::to_string(page) + "; Pages[" +
                           std::to_string(page - 1) + "]->Enabled=" + enabledText(page) +
                           "; Pages[0]->Enabled=" + enabledText(1) + ".");
}

}

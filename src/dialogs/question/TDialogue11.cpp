/*
 * Runs a file-choosing dialog over a ChooseFile record owned by the host, reading and writing it
 * through ProcessHostMemory at the record's field offsets. The frame drives it in stages. The
 * constructor builds the drawn controls and wires OK and Cancel. ReadOwnSection reads border
 * colours and fonts. BuildOwnStep makes the system controls and icons, places the buttons and
 * caption, applies the record and fills the list. Draw lays everything out and paints the frames.
 * Typing, list clicks and the two drop-downs change CurrentDir, the filter and the typed name, and
 * OK stays enabled only for a name it would take. OkAction sets ChosenPath and ResultFlags,
 * TakeResult writes GetResultFlags() to the host's result, and WriteBack copies the path into the
 * host's buffer.
 */
#include "dialogs/question/TDialogue11.h"

#include <algorithm>
#include <cstddef>

#include "core/FileNameRules.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "dialogs/question/FolderListing.h"
#include "foundation/FileExists.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/SkinHelpers.h"
#include "ui/Canvas.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"
#include "ui/StoredControl.h"

namespace dialogs {

namespace {

using ui::ControlClass;
using T = TDialogue11;

// Side of the square form and the base of every placement in PlaceButtonsAndCaption and Draw. For
// example, the buttons' top is 450 - 40 - 30 = 380, matching the stored bounds.
constexpr int FormSize = 450;
// Side of each list icon: icocol1.bmp is cut into 16-pixel columns, and item text starts at 17,
// just past the icon.
constexpr int IconSize = 16;
constexpr int PanelColour = 0x063F68;
// NameAcceptable passes whether this bit is set in FileTypes.
constexpr int32_t FoldersBit = 0x10;
// The drive box is enabled only when both of these bits are set in FileTypes, not just one.
constexpr int32_t DrivesBits = 0x18;

// Cancelled is set by Cancel, NoMask, NoFolder and NoBuffer by ApplyRecord, and TooLong by
// OkAction. Any set flag makes OkAction and WriteBack drop the path.
enum Flag : int32_t { Cancelled = 0x01, NoMask = 0x02, NoFolder = 0x04, NoBuffer = 0x08, TooLong = 0x10 };

// The own message sites, in the profile's ownLines.
enum OwnSite { IconsMissing, Line95Missing, Line84Missing, Line11Missing, Line96Missing, Line97Missing };

// For controls whose only handler clears the hint line when the mouse passes over them.
constexpr ui::StoredHandlers<T> Plain{.mouseMove = &T::BGMouseMove};
constexpr ui::StoredProps FixedLabel{.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center,
                                     .autoSize = false, .transparent = true};

// Drawn by the form itself: made with it.
const ui::StoredControl<T> DrawnControls[] = {
    {"BG", ControlClass::Image, "", {0, 0, 450, 450}, {}, Plain},
    {"CaptionLabel", ControlClass::Label, "", {24, 16, 402, 16},
     {.caption = "CaptionLabel", .alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center,
      .autoSize = false, .transparent = true},
     Plain},
    {"Button1", ControlClass::Image, "", {129, 380, 64, 30}, {.enabled = false}, {.mouseMove = &T::Button1MouseMove}},
    {"DescriptionLabel", ControlClass::Label, "", {25, 37, 395, 48},
     {.alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center, .autoSize = false, .wordWrap = true,
      .transparent = true},
     Plain},
    {"FileEditLabel", ControlClass::Label, "", {25, 334, 399, 17},
     {.caption = "FileEditLabel", .alignment = ui::Alignment::Center, .layout = ui::TextLayout::Center,
      .autoSize = false, .transparent = true},
     Plain},
    {"Button2", ControlClass::Image, "", {257, 380, 64, 30}, {}, {.mouseMove = &T::Button2MouseMove}},
    {"HintLabel", ControlClass::Label, "", {10, 425, 430, 17}, FixedLabel},
};

// System controls and the panel holding them: made once the skin's fonts are known, as every font a
// system control takes after its window is made costs a round of layout (a drop-down box resizes its
// field and its list).
const ui::StoredControl<T> WindowedControls[] = {
    {"FileEdit", ControlClass::Edit, "", {25, 356, 399, 19},
     {.color = ui::Color(PanelColour), .border = false, .autoSelect = false},
     {.mouseMove = &T::FileEditMouseMove, .change = &T::FileEditChange, .contextPopup = &T::FileEditContextPopup}},
    {"FilePanel", ControlClass::Panel, "", {25, 92, 399, 239}, {.color = ui::Color(PanelColour)}},
};

// Made once the panel has its font, which they take from it.
const ui::StoredControl<T> PanelControls[] = {
    {"ImageFilePanel", ControlClass::Image, "FilePanel", {0, 0, 399, 239}, {}, Plain},
    {"DirLabel", ControlClass::Label, "FilePanel", {4, 27, 391, 17},
     {.layout = ui::TextLayout::Center, .autoSize = false, .transparent = true},
     {.mouseMove = &T::DirLabelMouseMove}},
    {"DriveComboBox1", ControlClass::ComboBox, "FilePanel", {4, 4, 391, 19}, {.parentColor = true},
     {.change = &T::DriveComboBox1Change}},
    {"FileListBox", ControlClass::ListBox, "FilePanel", {4, 48, 391, 160},
     {.parentColor = true, .border = false, .ownerDraw = true, .itemHeight = 16},
     {.mouseMove = &T::FileListBoxMouseMove, .click = &T::FileListBoxClick, .dblClick = &T::FileListBoxDblClick,
      .drawItem = &T::FileListBoxDrawItem}},
    {"FilterComboBox1", ControlClass::ComboBox, "FilePanel", {4, 214, 391, 21}, {.color = ui::Color(PanelColour)},
     {.change = &T::FilterComboBox1Change}},
};

// One field of the failure report: its label, its offset in ChooseFile and how to read it there.
struct DumpRow {
    const char* label;
    size_t offset;
    core::ReportKind kind;
};
// The rows' order is the order of the report. Buf is read as text bounded by the record's own
// Buflen field.
const DumpRow DumpRows[] = {
    {",\r\nChooseFile:\r\n{Caption=", offsetof(ChooseFile, Caption), core::ReportKind::Text},
    {"\r\n Description=", offsetof(ChooseFile, Description), core::ReportKind::Text},
    {"\r\n Directory=", offsetof(ChooseFile, Directory), core::ReportKind::Text},
    {"\r\n FileMask=", offsetof(ChooseFile, FileMask), core::ReportKind::Text},
    {"\r\n Buf=", offsetof(ChooseFile, Buf), core::ReportKind::BoundedText},
    {"\r\n Buflen=", offsetof(ChooseFile, Buflen), core::ReportKind::Number},
    {"\r\n FileTypes=", offsetof(ChooseFile, FileTypes), core::ReportKind::Number},
    {"\r\n ShowCancel=", offsetof(ChooseFile, ShowCancel), core::ReportKind::Number},
    {"\r\n FileEditEnabled=", offsetof(ChooseFile, FileEditEnabled), core::ReportKind::Number},
    {"\r\n Flag1=", offsetof(ChooseFile, Flag1), core::ReportKind::Number},
};

// Reads the host's record one field at a time. It takes the record's address once, at
// construction, and each method reads at an offset from it.
class RecordReader {
public:
    explicit RecordReader(const ChooseFile* record) : record_(foundation::HostAddress(record)) {}
    uintptr_t Pointer(size_t offset) const { return memory_.ReadPointer(record_, intptr_t(offset)); }
    // ApplyRecord treats an empty result here as a missing field.
    std::string TextAt(size_t offset) const { return memory_.ReadTextOrEmpty(Pointer(offset)); }
    int32_t Int(size_t offset) const { return memory_.ReadInt32(record_, intptr_t(offset)); }
    foundation::ProcessHostMemory& Memory() { return memory_; }

private:
    foundation::ProcessHostMemory memory_;
    uintptr_t record_;
};

// Image 0 of the list: a red frowning face on black, for entries without an icon of the skin.
ui::Bitmap FrowningFace()
{
    ui::Bitmap face(IconSize, IconSize);
    ui::Canvas& canvas = face.Canvas();
    canvas.Brush() = {ui::Color(0), ui::BrushStyle::Solid};
    canvas.FillRect({0, 0, IconSize, IconSize});
    constexpr ui::Color Red(0x0000FF);
    canvas.Pen().color = Red;
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Rectangle(2, 2, 14, 14);
    // Two eyes, two pixels tall, at x 5 and 10, and a mouth along row 9 whose ends drop to row 10,
    // inside the 2..14 square.
    for (const auto& [x, y] : {std::pair{5, 5}, {10, 5}, {5, 6}, {10, 6}, {5, 10}, {6, 9}, {7, 9}, {8, 9}, {9, 9}, {10, 10}})
        canvas.SetPixel(x, y, Red);
    return face;
}

// Draws two outlines around a control, in the coordinates of the canvas's owner: a black one just
// outside it and a coloured one a pixel further up and left. For example, a control at 25,92 sized
// 399×239 gives black (24,91)-(426,333) and coloured (23,90)-(425,332). rightExtra widens both.
void Frame(ui::Canvas& canvas, const ui::Control& control, ui::Color colour, int rightExtra = 0)
{
    const int left = control.Left();
    const int top = control.Top();
    const int right = left + control.Width();
    const int bottom = top + control.Height();
    canvas.Brush().style = ui::BrushStyle::Clear;
    canvas.Pen().color = ui::Color(0);
    canvas.Rectangle(left - 1, top - 1, right + 2 + rightExtra, bottom + 2);
    canvas.Pen().color = colour;
    canvas.Rectangle(left - 2, top - 2, right + 1 + rightExtra, bottom + 1);
}

}

// Builds one report entry per DumpRow from the record's address. For the buffer it also passes the
// Buflen offset, so the text read stays within the host's stated length.
core::RecordDump ChooseFileDump(const ChooseFile* record)
{
    const uintptr_t address = foundation::HostAddress(record);
    core::RecordDump dump{"ChooseFile", {}, core::DumpShape::Labelled, {}};
    for (const DumpRow& row : DumpRows) {
        if (row.kind == core::ReportKind::BoundedText)
            dump.fields.push_back(core::ReportValue::BoundedTextField(row.label, address, intptr_t(row.offset),
                                                                      intptr_t(offsetof(ChooseFile, Buflen))));
        else
            dump.fields.push_back(core::ReportValue::Field(row.label, row.kind, address, intptr_t(row.offset)));
    }
    return dump;
}

// Only the drawn controls are made here; the system controls wait for the fonts in BuildOwnStep
// part 0.
TDialogue11::TDialogue11(HWND parent, FrameContext& frame, ChooseFile* record, int32_t* result)
    : form_(MakeDialogForm(parent, "Dialogue11", "Vorn: Dialogue11")), frame_(frame), record_(record), result_(result)
{
    form_->SetBounds(0, 0, FormSize, FormSize);
    form_->SetTabNavigation(true);
    ui::BuildStoredControls(*form_, DrawnControls, *this);
    const auto image = [&](const char* name) { return &form_->Find<ui::Image>(name); };
    const auto label = [&](const char* name) { return &form_->Find<ui::Label>(name); };
    BG = image("BG");
    CaptionLabel = label("CaptionLabel");
    Button1 = image("Button1");
    DescriptionLabel = label("DescriptionLabel");
    FileEditLabel = label("FileEditLabel");
    Button2 = image("Button2");
    HintLabel = label("HintLabel");
    // The face goes in first as image 0. LoadIcons appends after it, so icon cell k of the skin
    // becomes image k + 1.
    ImageList1.push_back(FrowningFace());

    // OK ends the dialog only when it took the name; Cancel always does.
    WireStripButton(*Button1, frame.Strip(0), frame, *this, [this] { OkAction(); }, false, [this] { OkStep(); });
    WireStripButton(
        *Button2, frame.Strip(1), frame, *this,
        [this] {
            ChosenPath.clear();
            ResultFlags |= Cancelled;
        },
        true);
    // ApplyRecord sets the boxes' indexes before activation. The drive and filter handlers ignore
    // those changes until this arms them.
    form_->OnActivate = [this](ui::Component& sender) { FormActivate(sender); };
}

TDialogue11::~TDialogue11() = default;

// Part 0 reads only the border colours. Any other part reads the form, description, caption and
// panel fonts.
void TDialogue11::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame)
{
    if (part == 0) {
        panelBorder_ = ini.ReadInteger("Dialogue11", "FilePanel_BorderColor", 0x4EC5DA);
        descriptionBorder_ = ini.ReadInteger("Dialogue11", "Description_BorderColor", 0x4EC5DA);
        return;
    }
    const int ppi = form_->PixelsPerInch();
    frame.ReadFormFont(ini, *form_, "");
    const auto group = [&](ui::Control& control, const FontGroup& fontGroup) {
        ui::Font font = control.Font();
        frame.ReadFontGroup(ini, fontGroup, font, ppi);
        control.SetFont(font);
    };
    group(*DescriptionLabel, {.prefix = "Description_", .styleDefault = ""});
    group(*CaptionLabel, {.prefix = "Caption_", .styleDefault = "Bold", .colourDefault = 0xDFF0FF});
    // The panel takes the form's font, changed by its own keys.
    panelFont_ = form_->Font();
    frame.ReadFontGroup(ini, {.prefix = "FilePanel_", .styleDefault = "", .sizeDefault = 8}, *panelFont_, ppi);
}

// The panel's font is set before its children are built, so they take it from the panel.
void TDialogue11::MakeSystemControls()
{
    ui::BuildStoredControls(*form_, WindowedControls, *this);
    FileEdit = &form_->Find<ui::Edit>("FileEdit");
    FilePanel = &form_->Find<ui::Panel>("FilePanel");
    if (panelFont_) {
        FileEdit->SetFont(*panelFont_);
        FilePanel->SetFont(*panelFont_);
    }
    ui::BuildStoredControls(*form_, PanelControls, *this);
    ImageFilePanel = &form_->Find<ui::Image>("ImageFilePanel");
    DirLabel = &form_->Find<ui::Label>("DirLabel");
    DriveComboBox1 = &form_->Find<ui::ComboBox>("DriveComboBox1");
    FileListBox = &form_->Find<ui::ListBox>("FileListBox");
    FilterComboBox1 = &form_->Find<ui::ComboBox>("FilterComboBox1");
    // The cursor that the form's first controls were given.
    const int cursor = BG->Cursor();
    FileEdit->SetCursor(cursor);
    FilePanel->SetCursor(cursor);
    foundation::GiveCursor(*FilePanel, cursor);
}

// The parts run in order: controls and icons, then buttons and caption, then the record, then the
// list. Part 3 skips the listing when the record was invalid, since ApplyRecord has already ended
// the dialog.
void TDialogue11::BuildOwnStep(int part, FrameContext& frame)
{
    switch (part) {
    case 0:
        MakeSystemControls();
        LoadIcons(frame);
        break;
    case 1: PlaceButtonsAndCaption(frame); break;
    case 2: ApplyRecord(frame); break;
    case 3:
        if (!RecordInvalid)
            FillFileList();
        break;
    default: break;
    }
}

// With the file missing, four copies of the face fill images 1 to 4, so the kinds the list uses
// still find an image.
void TDialogue11::LoadIcons(FrameContext& frame)
{
    const std::optional<std::string> path = frame.SkinFile("icocol1.bmp", frame.OwnLine(IconsMissing));
    if (!path) {
        for (int i = 0; i < 4; ++i)
            ImageList1.push_back(ImageList1.front());
        return;
    }
    ui::Bitmap cells;
    cells.LoadFromFile(*path);
    // Cuts the strip left to right. An 80-pixel-wide file gives five icons, and any trailing part
    // narrower than 16 pixels is dropped.
    for (int left = 0; left + IconSize <= cells.Width(); left += IconSize) {
        ui::Bitmap icon(IconSize, IconSize);
        icon.Canvas().CopyRect({0, 0, IconSize, IconSize}, cells.Canvas(), {left, 0, left + IconSize, IconSize});
        ImageList1.push_back(std::move(icon));
    }
}

void TDialogue11::BuildContent(FrameContext&)
{
    form_->SetClientSize(FormSize, FormSize);
}

// With Cancel shown, OK sits at (450 - 3·64)/2 = 129 and Cancel one button-gap to its right at 129
// + 128 = 257. Without Cancel, OK is centred at (450 - 64)/2 = 193.
void TDialogue11::PlaceButtonsAndCaption(FrameContext& frame)
{
    const int32_t showCancel = RecordReader(record_).Int(offsetof(ChooseFile, ShowCancel));
    Button1->SetBounds(Button1->Left(), Button1->Top(), 64, 30);
    Button2->SetBounds(Button2->Left(), Button2->Top(), 64, 30);
    const int top = FormSize - 40 - Button1->Height();
    if (showCancel != 0) {
        Button1->SetBounds((FormSize - 3 * Button1->Width()) / 2, top, 64, 30);
        Button2->SetBounds(Button1->Left() + 2 * Button1->Width(), top, 64, 30);
    } else {
        Button2->Hide();
        Button1->SetBounds((FormSize - Button1->Width()) / 2, top, 64, 30);
    }
    // Keeps the hint 8 pixels above the bottom: 450 - 17 - 8 = 425.
    HintLabel->SetBounds(10, FormSize - HintLabel->Height() - 8, FormSize - 20, HintLabel->Height());
    CaptionLabel->SetBounds(24, 16, FormSize - 48, 16);

    // Gives TxtRes line n when the file has it. Otherwise it reports the missing line through the
    // site's own message and leaves the control's default text.
    const auto line = [&](size_t n, OwnSite site) -> std::optional<std::string> {
        if (frame.TxtRes().size() > n)
            return frame.TxtRes()[n];
        frame.TxtResLine(n, frame.OwnLine(site));
        return std::nullopt;
    };
    if (auto text = line(95, Line95Missing))
        CaptionLabel->SetCaption(*text);
    if (auto text = line(84, Line84Missing))
        Button1->SetHint(*text);
    if (auto text = line(11, Line11Missing))
        Button2->SetHint(*text);
    if (auto text = line(96, Line96Missing))
        FileEditLabel->SetCaption(*text);
    // Read by FileListBoxMouseMove, ahead of the entry count.
    if (auto text = line(97, Line97Missing))
        ListCountText = *text;
}

// Lays out top to bottom from the caption and up from the buttons. The caption ends at 32, and a
// description sits at (450-395)/2-2 = 25, top 37, height 48. The edit sits at 380-19-5 = 356, its
// label at 356-19-3 = 334, and the panel top is 37+48+7 = 92 with height 334-92-3 = 239.
void TDialogue11::Draw(FrameContext&)
{
    descriptionGiven_ = RecordReader(record_).Pointer(offsetof(ChooseFile, Description)) != 0;
    const int captionBottom = CaptionLabel->Top() + CaptionLabel->Height();
    if (descriptionGiven_) {
        const int width = FormSize - 55;
        DescriptionLabel->SetBounds((FormSize - width) / 2 - 2, captionBottom + 5, width, 3 * CaptionLabel->Height());
    } else {
        // No description: zero height, so the panel moves up under the caption.
        DescriptionLabel->SetBounds(DescriptionLabel->Left(), captionBottom, DescriptionLabel->Width(), 0);
    }
    const int width = FormSize - 51;
    const int left = (FormSize - width) / 2;
    FileEdit->SetBounds(left, Button1->Top() - FileEdit->Height() - 5, width, FileEdit->Height());
    FileEditLabel->SetBounds(left, FileEdit->Top() - FileEdit->Height() - 3, width, FileEditLabel->Height());
    const int panelTop = DescriptionLabel->Top() + DescriptionLabel->Height() + 7;
    FilePanel->SetBounds(left, panelTop, width, FileEditLabel->Top() - panelTop - 3);
    ImageFilePanel->SetBounds(0, 0, FilePanel->Width(), FilePanel->Height());

    // Panel width less a 4-pixel margin each side; 399 gives 391.
    const int inner = FilePanel->Width() - 8;
    DriveComboBox1->SetBounds(4, 4, inner, DriveComboBox1->Height());
    DirLabel->SetBounds(4, DriveComboBox1->Top() + DriveComboBox1->Height() + 4, inner, DriveComboBox1->Height() - 2);
    FilterComboBox1->SetBounds(4, FilePanel->Height() - FilterComboBox1->Height() - 4, inner, FilterComboBox1->Height());
    const int listTop = DirLabel->Top() + DirLabel->Height() + 4;
    FileListBox->SetBounds(4, listTop, inner, FilterComboBox1->Top() - listTop - 6);

    // The panel shows the window's background under it.
    const ui::Rect under{FilePanel->Left(), FilePanel->Top(), FilePanel->Left() + FilePanel->Width(),
                         FilePanel->Top() + FilePanel->Height() + 1};
    // The copy is one row taller than the panel, and the panel's image is sized to match.
    ImageFilePanel->Canvas().CopyRect({0, 0, under.Width(), under.Height()}, BG->Canvas(), under);

    // Frames for the panel, description and edit go on BG after the copy, so the panel's image
    // does not show them. The list and drop-down frames go on the panel's image, in panel
    // coordinates.
    ui::Canvas& bg = BG->Canvas();
    Frame(bg, *FilePanel, ui::Color(panelBorder_));
    if (descriptionGiven_)
        Frame(bg, *DescriptionLabel, ui::Color(descriptionBorder_), 4);
    Frame(bg, *FileEdit, ui::Color(panelBorder_));
    ui::Canvas& panel = ImageFilePanel->Canvas();
    for (ui::Control* control : {static_cast<ui::Control*>(FileListBox), static_cast<ui::Control*>(DriveComboBox1),
                                 static_cast<ui::Control*>(FilterComboBox1)})
        Frame(panel, *control, ui::Color(panelBorder_));
}

// Every field is read even after one is missing, so all of NoMask, NoFolder and NoBuffer can be
// reported together before the dialog ends unshown.
void TDialogue11::ApplyRecord(FrameContext& frame)
{
    RecordReader record(record_);
    const std::string mask = record.TextAt(offsetof(ChooseFile, FileMask));
    if (mask.empty()) {
        ResultFlags |= NoMask;
        RecordInvalid = true;
    } else {
        Filters = core::ParseFilterText(mask);
        for (const core::FileFilter& filter : Filters)
            FilterComboBox1->AddItem(filter.description);
        if (FilterComboBox1->Count() > 0)
            FilterComboBox1->SetItemIndex(0);
    }
    const std::string directory = record.TextAt(offsetof(ChooseFile, Directory));
    if (directory.empty()) {
        ResultFlags |= NoFolder;
        RecordInvalid = true;
    } else {
        // The trailing backslash is dropped because joins and FillFileList add their own:
        // "C:\Games\" becomes "C:\Games", and "C:\" becomes "C:".
        CurrentDir = ExpandFileName(directory);
        if (!CurrentDir.empty() && CurrentDir.back() == '\\')
            CurrentDir.pop_back();
    }
    FileTypes = record.Int(offsetof(ChooseFile, FileTypes));
    const int32_t bufLength = record.Int(offsetof(ChooseFile, Buflen));
    if (bufLength >= 1) {
        // The form's Tag holds Buflen, and OkAction compares the path's length against it.
        form_->SetTag(bufLength);
    } else {
        ResultFlags |= NoBuffer;
        RecordInvalid = true;
    }

    for (const std::string& drive : DriveNames())
        DriveComboBox1->AddItem(drive);
    // The listed folder's drive, so that choosing another drive changes something.
    if (CurrentDir.size() >= 2 && CurrentDir[1] == ':') {
        for (int i = 0; i < DriveComboBox1->Count(); ++i)
            if (toupper(static_cast<unsigned char>(CurrentDir[0])) == DriveComboBox1->Item(i)[0])
                DriveComboBox1->SetItemIndex(i);
    }
    DriveComboBox1->SetEnabled((FileTypes & DrivesBits) == DrivesBits);
    FileEdit->SetReadOnly(record.Int(offsetof(ChooseFile, FileEditEnabled)) == 0);
    if (record.Pointer(offsetof(ChooseFile, Caption)))
        CaptionLabel->SetCaption(record.TextAt(offsetof(ChooseFile, Caption)));
    if (record.Pointer(offsetof(ChooseFile, Description)))
        DescriptionLabel->SetCaption(record.TextAt(offsetof(ChooseFile, Description)));

    // Only the buffer's own bytes are read: an unterminated buffer gives no name.
    std::string name;
    if (const uintptr_t buffer = record.Pointer(offsetof(ChooseFile, Buf))) {
        // At most Buflen + 1 bytes, room for Buflen characters and the terminator: Buflen 260
        // reads at most 261. Only the name part goes into the edit.
        const auto initial = record.Memory().ReadTextWithin(buffer, size_t(std::max(bufLength, 0)) + 1);
        if (initial.terminated)
            name = core::ExtractFileName(initial.text);
    }
    FileEdit->SetText(name);
    if (RecordInvalid)
        frame.EndWithoutShowing();
}

// The host may change or free its record while the window is open: the mask is the box's own.
std::string TDialogue11::FilterMask()
{
    // With no filters everything is listed.
    if (Filters.empty())
        return "*.*";
    // With nothing chosen, the last filter is selected. The clamp then keeps the index within
    // Filters even if the box holds more items.
    if (FilterComboBox1->ItemIndex() < 0)
        FilterComboBox1->SetItemIndex(FilterComboBox1->Count() - 1);
    return Filters[size_t(std::clamp(FilterComboBox1->ItemIndex(), 0, int(Filters.size()) - 1))].mask;
}

// Measures text in the control's font on a 1×1 scratch bitmap, as MinimizeName needs.
int TDialogue11::TextWidth(const ui::Control& control, const std::string& text) const
{
    ui::Bitmap scratch(1, 1);
    scratch.Canvas().SetFont(control.Font());
    return scratch.Canvas().TextWidth(text);
}

void TDialogue11::FillFileList()
{
    std::string shown = core::MinimizeName(ExpandFileName(CurrentDir + "\\"), DirLabel->Width(),
                                           [this](std::string_view text) { return TextWidth(*DirLabel, std::string(text)); });
    // A trailing backslash is dropped except on a bare root: "C:\" stays, "C:\Games\" shows as
    // "C:\Games".
    if (shown.size() > 3 && shown.back() == '\\')
        shown.pop_back();
    DirLabel->SetCaption(shown);
    FolderEntries entries = ListFolder(CurrentDir, FileTypes, FilterMask());
    // Kinds run parallel to the names, one character per item, and are read by
    // FileListBoxDrawItem.
    ItemKinds = std::move(entries.kinds);
    FileListBox->SetItems(std::move(entries.names));
}

bool TDialogue11::NameAcceptable(const std::string& name) const
{
    return core::NameAcceptable(name, (FileTypes & FoldersBit) != 0);
}

// Whether OK takes the name once the chosen filter's extension rule has run on it ("save1." under
// "*.sav" becomes "save1.sav"; "CON" becomes the device name "CON.sav").
bool TDialogue11::OkTakes(const std::string& name)
{
    return !name.empty() && NameAcceptable(core::ApplyExtensionRule(name, FilterMask()));
}

void TDialogue11::SetOkEnabled(bool enabled)
{
    // The painted cell and the enabled state change together, so a greyed OK never takes clicks.
    PaintStripCell(*Button1, frame_.Strip(0), enabled ? StripCell::Normal : StripCell::Disabled);
    Button1->SetEnabled(enabled);
}

// Between OK's normal cell and the queue: the chosen filter's extension.
void TDialogue11::OkStep()
{
    FileEdit->SetText(core::ApplyExtensionRule(FileEdit->Text(), FilterMask()));
}

// A name that fails the check leaves the dialog open. A name too long for the buffer still ends
// it, with TooLong set and no path. With Tag 20, "C:\Games\save1.sav" (18 characters) is taken,
// while a 21-character path is not.
void TDialogue11::OkAction()
{
    if (ResultFlags != 0 || Done) {
        // Something handled while the queue ran (Esc) has ended the dialog already.
        ChosenPath.clear();
        return;
    }
    const std::string name = FileEdit->Text();
    if (!NameAcceptable(name))
        return;
    ChosenPath = core::JoinFolderAndName(CurrentDir, name);
    if (ChosenPath.size() > size_t(form_->Tag())) {
        ResultFlags |= TooLong;
        ChosenPath.clear();
    }
    // Set only after the name was handled, so a later OK finds it and keeps no path.
    Done = 1;
}

void TDialogue11::TakeResult(FrameContext&)
{
    // The host may pass no result variable; then nothing is written.
    if (result_)
        *result_ = GetResultFlags();
}

// Without a host buffer nothing is written. With any flag set, an empty string is written, so a
// cancel or error leaves the buffer empty.
void TDialogue11::WriteBack(FrameContext&)
{
    RecordReader record(record_);
    const uintptr_t buffer = record.Pointer(offsetof(ChooseFile, Buf));
    if (!buffer)
        return;
    if (ResultFlags != 0)
        ChosenPath.clear();
    // Never more than the host's Buflen + 1 bytes: the path was checked against Buflen.
    record.Memory().WriteText(buffer, 0, ChosenPath);
}

void TDialogue11::ClearHint()
{
    // Handlers that then set the caption rely on this to reset the alignment first.
    HintLabel->SetCaption("");
    HintLabel->SetAlignment(ui::Alignment::Center);
}

void TDialogue11::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHint();
}

void TDialogue11::Button1MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHint();
    HintLabel->SetCaption(Button1->Hint());
}

void TDialogue11::Button2MouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHint();
    HintLabel->SetCaption(Button2->Hint());
}

void TDialogue11::FileEditMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHint();
    const std::string name = FileEdit->Text();
    if (name.empty())
        return;
    HintLabel->SetCaption(core::MinimizeName(core::JoinFolderAndName(CurrentDir, name), HintLabel->Width(),
                                             [this](std::string_view text) { return TextWidth(*HintLabel, std::string(text)); }));
}

void TDialogue11::DirLabelMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    // Unlike the other handlers, it does not clear first; it overwrites the caption.
    HintLabel->SetCaption(DirLabel->Caption());
}

void TDialogue11::FileListBoxMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    ClearHint();
    const int count = FileListBox->Count();
    if (count == 0)
        return;
    // A leading ".." is not counted: 12 items headed by ".." show the text and "11".
    const int shown = count - (FileListBox->Item(0) == ".." ? 1 : 0);
    HintLabel->SetCaption(ListCountText + " " + std::to_string(shown));
}

// Cleans the name in one pass and sets it once, keeping the caret; OK follows whether the name
// is one it may take.
void TDialogue11::FileEditChange(ui::Component&)
{
    if (cleaning_)
        return;
    cleaning_ = true;
    const std::string text = FileEdit->Text();
    const core::CleanedName cleaned = core::CleanTypedName(text, size_t(FileEdit->SelStart()));
    if (cleaned.text != text) {
        FileEdit->SetText(cleaned.text);
        FileEdit->SetSelStart(int(cleaned.caret));
    }
    cleaning_ = false;
    if (!OkTakes(cleaned.text)) {
        SetOkEnabled(false);
        return;
    }
    // Selects the list entry equal to the name, ignoring case, or clears the selection with -1
    // when none is equal.
    int match = -1;
    for (int i = 0; i < FileListBox->Count() && match < 0; ++i)
        if (_stricmp(FileListBox->Item(i).c_str(), cleaned.text.c_str()) == 0)
            match = i;
    FileListBox->SetItemIndex(match);
    SetOkEnabled(true);
}

void TDialogue11::FileEditContextPopup(ui::Control&, ui::Point, bool& handled)
{
    // Marks every right-click popup on the edit as handled.
    handled = true;
}

// The item's kind digit indexes ImageList1, so '2' draws image 2, the skin's second cell. Items
// without a kind, or with one past the list, draw the face.
void TDialogue11::FileListBoxDrawItem(ui::Control&, int index, ui::Canvas& canvas, const ui::Rect& rect, bool selected)
{
    canvas.FillRect(rect);
    size_t kind = 0;
    if (size_t(index) < ItemKinds.size())
        kind = size_t(ItemKinds[size_t(index)] - '0');
    ui::Bitmap icon(IconSize, IconSize);
    icon.Canvas().Brush() = {FileListBox->Color(), ui::BrushStyle::Solid};
    icon.Canvas().FillRect({0, 0, IconSize, IconSize});
    if (kind < ImageList1.size())
        icon.Canvas().Draw(0, 0, ImageList1[kind]);
    // The top-left pixel, the list's colour unless the icon covers it, becomes transparent.
    icon.SetTransparentColor(icon.Pixel(0, 0));
    icon.SetTransparent(true);
    canvas.Draw(rect.left, rect.top, icon);
    // Selected items keep the colour the list set on the canvas.
    if (!selected)
        canvas.Font().SetColor(FileListBox->Font().TextColor());
    canvas.TextOut(rect.left + 17, rect.top, FileListBox->Item(index));
}

// The edit is cleared first. It is refilled, and the click sound played, only when the entry is an
// existing file, so a folder never lands in it.
void TDialogue11::FileListBoxClick(ui::Component&)
{
    const int index = FileListBox->ItemIndex();
    FileEdit->SetText("");
    if (index < 0)
        return;
    const std::string entry = FileListBox->Item(index);
    if (foundation::FileExists(core::JoinFolderAndName(CurrentDir, entry))) {
        FileEdit->SetText(entry);
        frame_.Click();
    }
}

void TDialogue11::FileListBoxDblClick(ui::Component&)
{
    const int index = FileListBox->ItemIndex();
    if (index >= 0) {
        const CriticalErrorsOff quiet;
        const std::string path = ExpandFileName(core::JoinFolderAndName(CurrentDir, FileListBox->Item(index)));
        // A bare drive root such as "C:\" is taken as a folder without testing it. This is what
        // ".." from "C:\Games" expands to.
        const bool root = path.size() == 3 && path[1] == ':' && path[2] == '\\';
        if (root || foundation::FolderExists(path)) {
            CurrentDir = path;
            FillFileList();
            FileEdit->SetText("");
        }
    }
    // Pending messages are handled before the click sound plays.
    ui::ProcessMessages();
    frame_.Click();
}

void TDialogue11::DriveComboBox1Change(ui::Component&)
{
    if (!driveArmed_ || DriveComboBox1->ItemIndex() < 0)
        return;
    // Keeps the drive letter and colon, so an item beginning "D:" lists "D:".
    CurrentDir = DriveComboBox1->Item(DriveComboBox1->ItemIndex()).substr(0, 2);
    FillFileList();
    FileEdit->SetText("");
    ui::ProcessMessages();
    frame_.Click();
}

void TDialogue11::FilterComboBox1Change(ui::Component&)
{
    if (!filterArmed_)
        return;
    FillFileList();
    // Another extension may make the typed name one that OK takes, or one it refuses.
    SetOkEnabled(OkTakes(FileEdit->Text()));
    ui::ProcessMessages();
    frame_.Click();
}

void TDialogue11::FormActivate(ui::Component&)
{
    driveArmed_ = true;
    filterArmed_ = true;
}

}

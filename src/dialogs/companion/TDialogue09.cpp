/*
 * Sets up the companion window over the host's DlgNPC record and holds the helpers its handlers
 * share. The constructor sets the window font and bounds, builds the stored controls, keeps
 * pointers to the named ones, adds an archive reader and wires the handlers. The frame then calls
 * ReadOwnSection, BuildOwnStep and BuildContent, each of which runs named steps in a fixed order.
 * Part 0 of ReadOwnSection copies the record into NPC and creates state_, so the steps that use
 * either must come after it. WriteBack writes the edited name and the six artefact slot tags back
 * to the host.
 */
#include "dialogs/companion/TDialogue09.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/CompanionState.h"
#include "dialogs/companion/TDialogue09Controls.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/ArchiveReader.h"
#include "foundation/HostAddress.h"
#include "foundation/LogError.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Animate.h"
#include "ui/Bitmap.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

// The longest name the rename field takes; a longer host name is kept whole.
constexpr size_t NameField = 31;

}

// DlgResult is a reference to the call's own result, which CompanionState also receives once part
// 0 has run.
TDialogue09::TDialogue09(HWND parent, FrameContext& frame, DlgNPC* record, int32_t& result)
    : frame_(frame),
      form_(MakeDialogForm(parent, "Dialogue09", "Vorn: Dialogue09")),
      record_(record),
      DlgResult(result),
      piece_(std::make_unique<ui::Bitmap>())
{
    ui::Font font = form_->Font();
    font.SetColor(0x4EC5DA);
    font.SetHeight(-11);
    font.SetStyle(ui::FontStyle::None);
    form_->SetFont(font);
    // Fixed position and size of 711x556.
    form_->SetBounds(241, 105, 711, 556);
    ui::BuildStoredControls(*form_, CompanionControls(), *this);
    const auto image = [this](const char* name) { return &form_->Find<ui::Image>(name); };
    MainPanel = &form_->Find<ui::Panel>("MainPanel");
    Panel1 = &form_->Find<ui::Panel>("Panel1");
    Panel2 = &form_->Find<ui::Panel>("Panel2");
    BG = image("BG");
    BG1 = image("BG1");
    BG2 = image("BG2");
    BMP = image("BMP");
    Button1 = image("Button1");
    Button2 = image("Button2");
    Button3 = image("Button3");
    Button4 = image("Button4");
    Button5 = image("Button5");
    Button6 = image("Button6");
    Label1 = &L(1);
    Label10 = &L(10);
    Label19 = &L(19);
    Label22 = &L(22);
    Label23 = &L(23);
    Label24 = &L(24);
    Hint = &form_->Find<ui::Label>("Hint");
    Edit1 = &form_->Find<ui::Edit>("Edit1");
    AVI = &form_->Find<ui::Animate>("AVI");
    // A clip keeps the portrait box's size, centred in it.
    AVI->SetAutoSize(false);
    LOD1 = &AddArchiveReader(*form_);
    WireHandlers();
}

TDialogue09::~TDialogue09() = default;

// Find controls by their stored names, such as Label10, Image3 or Ico2.
ui::Label& TDialogue09::L(int n) const
{
    return form_->Find<ui::Label>("Label" + std::to_string(n));
}

ui::Image& TDialogue09::Img(int n) const
{
    return form_->Find<ui::Image>("Image" + std::to_string(n));
}

ui::Image& TDialogue09::Ico(int k) const
{
    return form_->Find<ui::Image>("Ico" + std::to_string(k));
}

// Part 0 reads the keys, part 1 the colours, and any other part the fonts.
void TDialogue09::ReadOwnSection(int part, const ui::IniFile& ini, FrameContext&)
{
    switch (part) {
    case 0: ReadOwnKeys(ini); break;
    case 1: ReadColours(ini); break;
    default: ReadFonts(ini); break;
    }
}

void TDialogue09::ReadOwnKeys(const ui::IniFile& ini)
{
    // The copy is the handlers' record: an unreadable one ends the call here.
    foundation::ProcessHostMemory memory;
    // The whole record is copied at once, so the handlers work on the NPC snapshot rather than on
    // host memory.
    const std::vector<uint8_t> bytes = memory.ReadBytes(foundation::HostAddress(record_), 0, sizeof NPC);
    std::memcpy(&NPC, bytes.data(), sizeof NPC);
    // The name's length at entry later sets how much of the edited name WriteBack may store.
    nameLength_ = memory.ReadTextOrEmpty(foundation::HostAddress(NPC.Name)).size();
    MouseMovable = ini.ReadInteger("Dialogue09", "MouseMovable", 0) != 0;
    KeyboardMovable = ini.ReadInteger("Dialogue09", "KeyboardMovable", 1) != 0;
    // state_ exists only after this part, so nothing that uses it can run before ReadOwnSection
    // part 0.
    state_ = std::make_unique<core::CompanionState>(NPC.Flags, MouseMovable, DlgResult);
}

void TDialogue09::ReadColours(const ui::IniFile& ini)
{
    BorderColor0 = ini.ReadInteger("Dialogue09", "BorderColor0", 0);
    BorderColor1 = ini.ReadInteger("Dialogue09", "BorderColor1", 0x4EC5DA);
    // The frame receives the same border colour as the dialogue.
    frame_.BorderColor1 = BorderColor1;
    BeautifulFrameEnabled = ini.ReadBool("Dialogue09", "BeautifulFrameEnabled", true);
}

void TDialogue09::BuildOwnStep(int part, FrameContext&)
{
    // Part 0 wires the keys and takes the captions, part 1 sizes the window, part 2 places the
    // backgrounds, and any later part places the hint and plate.
    switch (part) {
    case 0:
        WireKeys();
        TakeCaptions();
        break;
    case 1: SizeWindow(); break;
    case 2: PlaceBackgrounds(); break;
    default: PlaceHintAndPlate(); break;
    }
}

void TDialogue09::BuildContent(FrameContext&)
{
    // The order is fixed: placement first, then pictures and pieces, then rows and values, with
    // the portrait shown last.
    PlaceButtonsAndPanels();
    FrameEdit();
    PlacePortrait();
    DrawValuePieces();
    DrawExperiencePieces();
    BuildSpecialtiesAndArtefacts();
    BuildRows();
    ShowValues();
    ShowPortrait();
}

void TDialogue09::WriteBack(FrameContext&)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t record = foundation::HostAddress(record_);
    // A null name pointer in the host's record skips the name write.
    if (const uintptr_t name = memory.ReadPointer(record, offsetof(DlgNPC, Name))) {
        // The buffer holds the name passed in, or the 31 characters the field takes, whichever is more.
        const std::string caption = Label1->Caption();
        // A 10-character host name allows up to 31 characters back, while a 40-character one
        // allows all 40.
        memory.WriteText(name, 0, caption.substr(0, std::max(NameField, nameLength_)));
    }
    // Slots 1 to 6 go to ArtOutput bytes 0 to 5, each tag cut to 8 bits.
    for (int k = 1; k <= 6; ++k)
        memory.Write8(record, intptr_t(offsetof(DlgNPC, ArtOutput) + size_t(k - 1)), uint8_t(ArtSlot(k).Tag()));
}

// Reads the host's live record rather than the NPC copy.
uintptr_t TDialogue09::Field(size_t offset) const
{
    return foundation::ProcessHostMemory().ReadPointer(foundation::HostAddress(record_), intptr_t(offset));
}

int32_t TDialogue09::IntField(size_t offset) const
{
    return foundation::ProcessHostMemory().ReadInt32(foundation::HostAddress(record_), intptr_t(offset));
}

std::string TDialogue09::TextAt(uintptr_t text) const
{
    return foundation::ProcessHostMemory().ReadTextOrEmpty(text);
}

void TDialogue09::LogText(const std::string& text) const
{
    // Empty text is not logged.
    if (!text.empty())
        foundation::LogError(frame_.Log().Enabled(), frame_.Log().LogPath().c_str(), text.c_str());
}

void TDialogue09::LogMissingFile(int line, const std::string& path) const
{
    frame_.Log().Write(line, "\tFile \"" + path + "\" not found.");
}

}

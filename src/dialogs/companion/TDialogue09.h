#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VudoVez1.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Events.h"
#include "ui/Geometry.h"

namespace core {
class CompanionState;
}

namespace foundation {
class ArchiveReader;
}

namespace ui {
class Animate;
class Bitmap;
class Component;
class Control;
class Edit;
class Image;
class IniFile;
class Label;
class Panel;
}

namespace dialogs {

// The companion window: one companion of a hero with its name, portrait, values, specialties,
// bonus rows, artefacts and, on request, the choice of its next level. The build steps read the
// host's record; the handlers read the copy NPC taken at entry.
class TDialogue09 : public FramedDialog {
public:
    TDialogue09(HWND parent, FrameContext& frame, DlgNPC* record, int32_t& result);
    ~TDialogue09() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void WriteBack(FrameContext& frame) override;

    // The stored controls, by their stored names.
    ui::Panel *MainPanel, *Panel1, *Panel2;
    ui::Image *BG, *BG1, *BG2, *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *BMP;
    ui::Label *Label1, *Hint, *Label10, *Label19, *Label22, *Label23, *Label24;
    ui::Edit* Edit1;
    ui::Animate* AVI;
    foundation::ArchiveReader* LOD1;

    ui::Label& L(int n) const;       // Label<n>
    ui::Image& Img(int n) const;     // Image<n>
    ui::Image& Ico(int k) const;     // Ico<k>
    ui::Image& ArtSlot(int k) const  // artefact slot k (1 .. 6): Image21 + k
    {
        return Img(21 + k);
    }

    // Handlers, as the window wires them.
    void Button1MouseMove(ui::Control&, ui::ShiftState, int, int);
    void Button2MouseMove(ui::Control&, ui::ShiftState, int, int);
    void Button2MouseUp();
    void Button3MouseUp();
    void Button4MouseUp();
    void Button5MouseUp();
    void Button6MouseUp();
    void FormKeyDown(ui::Control&, uint16_t& key, ui::ShiftState shift);
    void Label1MouseMove(ui::Control&, ui::ShiftState shift, int x, int y);
    void Label1MouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y);
    void Label1MouseUp(ui::Control&, ui::MouseButton, ui::ShiftState, int, int);
    void Label1DblClick(ui::Component&);
    void Edit1Change(ui::Component&);
    void Edit1Key(bool down, uint16_t key, ui::ShiftState shift);
    void ArtefactMouseUp(int slot, ui::MouseButton button);
    void ArtefactMouseMove(int slot);
    void OptionClick(int option);
    void BGMouseMove();

private:
    // Wiring of the handlers: the stored controls' events, then the keys over the frame's.
    void WireHandlers();
    void WireHints();
    void WirePopUps();
    void WireKeys();
    void ShowPanel(ui::Panel& panel);
    void HidePanel(ui::Panel& panel);
    // A line of the text file; nullopt after logging it missing under the handler's own name.
    std::optional<std::string> HandlerLine(int n, const char* handler, int line) const;
    std::optional<std::string> HostText(uintptr_t text) const;
    void SetHint(const std::optional<std::string>& text);
    // The host's longer text in the text box with a picture, the window disabled meanwhile.
    void PopUp(uintptr_t text, const char* picture);

    // Build steps, in the order the profile runs them.
    void ReadOwnKeys(const ui::IniFile& ini);
    void ReadColours(const ui::IniFile& ini);
    void ReadFonts(const ui::IniFile& ini);
    void TakeCaptions();
    void SizeWindow();
    void PlaceBackgrounds();
    void PlaceHintAndPlate();
    void PlaceButtonsAndPanels();
    void FrameEdit();
    void PlacePortrait();
    void DrawValuePieces();
    void DrawExperiencePieces();
    void BuildSpecialtiesAndArtefacts();
    void BuildRows();
    void ShowValues();
    void ShowPortrait();

    // Skin pieces into Bitmaps[0]; false, after logging the missing file at line, when it is missing.
    bool LoadPiece(const char* file, int line);
    void DrawPiece(const ui::Rect& dest);
    // A picture slot from a spec: "NONE" leaves it visible, disabled and empty; anything else goes
    // to the loader, whose error text is logged as it comes.
    bool IsNone(uintptr_t spec) const;
    void LoadSlot(uintptr_t spec, ui::Image& slot);
    void FillFramedSlot(uintptr_t spec, ui::Image& slot);
    void LogText(const std::string& text) const;
    void LogMissingFile(int line, const std::string& path) const;
    // The host's record read through the checked accessor.
    uintptr_t Field(size_t offset) const;
    int32_t IntField(size_t offset) const;
    std::string TextAt(uintptr_t text) const;

    FrameContext& frame_;
    std::unique_ptr<ui::Form> form_;
    DlgNPC* record_;
    int32_t& DlgResult;
    std::unique_ptr<ui::IniFile> ini_;

    // Taken at entry; the handlers read it, its texts still the host's.
    DlgNPC NPC{};
    // Bitmaps[0]: the work bitmap of the skin pieces (the strips are the frame's).
    std::unique_ptr<ui::Bitmap> piece_;
    int32_t BorderColor0 = 0;
    int32_t BorderColor1 = 0x4EC5DA;
    bool MouseMovable = false;
    bool KeyboardMovable = true;
    bool BeautifulFrameEnabled = true;
    ui::Rect LayoutRect{};
    size_t nameLength_ = 0;
    std::unique_ptr<core::CompanionState> state_;
};

}

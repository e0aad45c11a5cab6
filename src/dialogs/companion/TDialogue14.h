#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

#include "VudoVez1.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Bitmap.h"
#include "ui/Color.h"
#include "ui/Events.h"

namespace foundation {
class ArchiveReader;
}

namespace ui {
class Component;
class Control;
class Image;
class Label;
class Panel;
}

namespace dialogs {

// The controls of one commander panel (the form holds three alike).
struct CommanderPanel {
    ui::Panel* panel;
    ui::Image* picture;  // the panel's background, client-aligned
    ui::Label* name;
    ui::Label* alive1;
    ui::Label* alive2;
    ui::Label* level;
    ui::Label* levelValue;
    ui::Image* portrait;
    ui::Label* control1;
    ui::Label* classHeading;
    ui::Label* classValue;
    std::array<ui::Label*, 8> headings;  // Attack, Defense, HP, Speed, Damage, MagPow, MagRes, Shots
    std::array<ui::Label*, 8> values;
    ui::Label* skills;
    std::array<ui::Image*, 2> skillSlots;
    ui::Label* artifacts;
    std::array<ui::Image*, 6> artifactSlots;
};

// The commander overview: one to three commander panels stacked under a caption line, the first
// filled from the host's record, two answer buttons beside them and a hint line below.
class TDialogue14 : public FramedDialog {
public:
    TDialogue14(HWND parent, FrameContext& frame, const CommanderPanels* record, int32_t& result);
    ~TDialogue14() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    // The panel layout and the window around the panels.
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    // Part 0: the button hints and panel captions; part 1: the caption line and panel 1.
    void BuildOwnStep(int part, FrameContext& frame) override;
    // The panel backgrounds, artefact frames, panel frames and dividers on the tiled background.
    void Draw(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;

    void Button1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button2MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Commander1SkillImage1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);

private:
    void BuildPanel(int number);
    void ReadPanelFonts(const ui::IniFile& ini, FrameContext& frame, CommanderPanel& panel);
    void LayOutPanel(int index, FrameContext& frame);
    void CaptionPanel(int index, FrameContext& frame);
    void FillCommanderPanel1(FrameContext& frame);
    // Sets the label's caption from text line n, or logs the missing line at messageLine.
    void TakeLine(FrameContext& frame, size_t n, int messageLine, std::initializer_list<ui::Label*> labels);
    void LoadPicture(const std::string& spec, ui::Image& image, FrameContext& frame);

    std::unique_ptr<ui::Form> form_;
    const CommanderPanels* record_;
    int32_t& result_;
    int32_t Result = 0;
    int32_t shown_ = 1;  // the host's count, kept within 1 to 3
    ui::Color BorderColor = 0x4EC5DA;
    ui::Bitmap SkillFrameBitmap;
    ui::Bitmap ArtifactFrameBitmap;

    ui::Image* BG;
    ui::Label* CaptionLabel;
    ui::Label* HintLabel;
    ui::Image* Button1;
    ui::Image* Button2;
    foundation::ArchiveReader* LOD1;
    std::array<CommanderPanel, 3> panels_{};
};

}

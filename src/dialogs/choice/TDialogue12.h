#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VudoVez1.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Events.h"

namespace foundation {
class ArchiveReader;
}

namespace ui {
class Bitmap;
class Component;
class Control;
class Image;
class Label;
}

namespace dialogs {

// The icon selection list: a grid of the host's IconList items, rows of at most twelve, each icon
// with its mark below it; the player marks one or several and confirms with OK, which writes the
// marks back. Cancel and the terminate flag leave the record as it was. Items in grid rows below
// every window the list may have get no icon, yet their marks still count and are written back.
class TDialogue12 : public FramedDialog {
public:
    // result is the unit's result, set after the loop.
    TDialogue12(HWND parent, FrameContext& frame, IconList* record, int32_t* result);
    ~TDialogue12() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    // Part 0 settles OK's first state before the strips paint it; part 1 shows Cancel and the caption.
    void BuildOwnStep(int part, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void PlaceControls(FrameContext& frame) override;
    void Draw(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;
    void WriteBack(FrameContext& frame) override;

    void IconMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void IconClick(ui::Component& sender);
    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    int32_t GetResult() const { return FormResult; }

private:
    void LayoutPass();
    // The top of the icons in grid row `row`.
    int64_t IconTop(int row) const;
    void BuildItem(int n, int columns, FrameContext& frame);
    void LoadIcon(ui::Image& icon, const std::string& path, FrameContext& frame);
    // OK is usable while an item is marked or the record lets the player confirm with none.
    void EnableOk();
    uintptr_t Item(int n) const;

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    uintptr_t record_;
    int32_t* result_;
    ui::Image* BG;
    ui::Image* Button1;
    ui::Image* Button2;
    ui::Label* DescriptionLabel;
    ui::Label* CaptionLabel;
    foundation::ArchiveReader* LOD1;
    std::unique_ptr<ui::Bitmap> Chk1Bitmap;
    std::vector<std::string> Descriptions;
    // The items with an icon: those in the grid rows that start inside the tallest window.
    std::vector<ui::Image*> IcoList;
    std::vector<ui::Image*> ChkIcoList;
    // Every item's mark, those without an icon too.
    std::vector<int32_t> CheckedCopy;
    bool NonSelectable;
    bool OnlyOne;
    int32_t BorderColor = 0x4EC5DA;
    int32_t FormResult = 0;
};

}

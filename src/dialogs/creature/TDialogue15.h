#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "VudoVez1.h"
#include "core/ReportValue.h"
#include "dialogs/frame/FramedDialog.h"

namespace foundation {
class ArchiveReader;
}
namespace ui {
class Bitmap;
class Control;
class Image;
class Label;
class Panel;
enum class MouseButton;
enum class ShiftState : unsigned;
}

namespace dialogs {

// The creature information window: caption, picture, a value table with one framed column,
// property icons, an artefact slot and an info text, sized to its content. Clicks on the content
// go to the host's callbacks; the artefact output is switched through a confirmation panel that
// writes the host's record at once.
class TDialogue15 : public FramedDialog {
public:
    // Copies the two callback pointers from the host's record, which it keeps for the handlers.
    TDialogue15(HWND parent, FrameContext& frame, MonsterInfo* info);
    ~TDialogue15() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void Draw(FrameContext& frame) override;

    void CaptionLabelMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button2MouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Button2MouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ArtImageMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ArtImageMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Marc1MouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Value1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void BMPMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void ArtImageMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);

private:
    static constexpr int RowCount = 16;
    static constexpr int IconCount = 8;
    // The artefact and icon spec that names no picture.
    static constexpr const char* NoArtefact = "NONE";
    // The strips in the profile's order.
    enum Strip : size_t { OkStrip, CancelStrip, SpecStrip };

    // Entry steps and, in TDialogue15Layout.cpp, the three passes of the geometry, in the order
    // the profile runs them.
    void SizeButtons();
    void FillFromRecord(FrameContext& frame);
    void LoadCreaturePicture(FrameContext& frame);
    void PlaceHeader();
    void PlaceTableAndIcons();
    void PlaceRest();
    void DrawColumnFrame();

    // The host calls, in TDialogue15Handlers.cpp. OnControlClick for a press on the content; nothing once the window is closing or while
    // another host call runs.
    void ControlClick(int32_t contorIndex, ui::MouseButton button, ui::ShiftState shift, const char* handler,
                      int line);
    // One host call with MainPanel disabled; false after a failure, which is reported.
    bool CallHost(const char* handler, int line, std::string_view callee, uintptr_t callback,
                  const std::vector<core::ReportValue>& arguments, const std::function<int32_t()>& call,
                  int32_t& result);
    void OpenConfirmation();
    void Confirm();
    void Refuse();

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    MonsterInfo* info_;
    SpecButtonPushFn specButtonPush_;
    OnControlClickFn onControlClick_;
    bool inHostCall_ = false;
    bool markLineLogged_ = false;
    int32_t iconCount_ = 0;

    int32_t BorderColor0 = 0;
    int32_t BorderColor1 = 0x4EC5DA;
    int32_t BorderColor2 = 0x808080;
    int32_t IconTop = 0;
    int32_t TableBottom = 0;
    std::unique_ptr<ui::Bitmap> EmptyIconBmp;
    std::unique_ptr<ui::Bitmap> ArtSlotBmp;

    ui::Panel* MainPanel;
    ui::Image* BG;
    ui::Image* BMP;
    ui::Label* CaptionLabel;
    ui::Label* HintLabel;
    std::array<ui::Label*, RowCount> LabelChar{};
    ui::Label* LabelColumns;
    std::array<ui::Label*, RowCount> Value{};
    ui::Label* LabelInfo;
    std::array<ui::Image*, IconCount> Ico{};
    std::array<ui::Label*, IconCount> LabelIco{};
    ui::Image* Button1;
    ui::Image* Button2;
    ui::Image* ArtImage;
    ui::Image* Marc1;
    ui::Label* ArtLabel;
    ui::Label* ArtCopyLabel;
    ui::Panel* Panel1;
    ui::Image* BG1;
    ui::Label* Label19;
    ui::Image* Button3;
    ui::Image* Button4;
    foundation::ArchiveReader* LOD1;
};

}

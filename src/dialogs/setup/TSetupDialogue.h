#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SetupRecordLayout.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Bitmap.h"
#include "ui/Events.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {
class Canvas;
class Control;
class Image;
class Label;
class Panel;
}

namespace dialogs {

class FrameContext;

// The controls of one list place of a page: its caption, its panel and the panel's background.
struct SetupListControls {
    ui::Label* caption = nullptr;
    ui::Panel* panel = nullptr;
    ui::Image* background = nullptr;
};

// The row controls of one list, in row order: entry j is row j's picture or label.
using SetupItemRegister = std::vector<ui::Control*>;

// The multi-page setup dialog over the host's record tree. The tree is read through the checked
// accessor at every use, never copied: the host may change it during every Listener call.
class TSetupDialogue : public FramedDialog {
public:
    TSetupDialogue(HWND parent, FrameContext& frame, uintptr_t record);
    ~TSetupDialogue() override;

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    // Part 0: the skin and the static look.
    void BuildOwnStep(int part, FrameContext& frame) override;
    // The first layout pass.
    void BuildContent(FrameContext& frame) override;

    // Lays the whole dialog out from the record as it stands.
    void DlgDesign(uintptr_t record);
    // Makes page N the active one.
    void PageLabelClick(int32_t page);
    // Paints row j's picture of a list with the cell of a state (0..5) of the list's strip.
    void SetItemsBmp(const SetupItemRegister& pictures, int32_t type, int32_t j, int32_t state);

    // The stored handlers, one per family; n is the button, tab or list position number.
    void ButtonMouseDown(int n, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ButtonMouseMove(int n, ui::Control& sender, ui::ShiftState shift, int x, int y);
    void ButtonMouseUp(int n, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void PageLabelMouseDown(int n, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void PageLabelMouseMove(int n, ui::Control& sender, ui::ShiftState shift, int x, int y);
    void PageLabelMouseUp(int n, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ListCaptionMouseDown(int k, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ListCaptionMouseMove(int k, ui::Control& sender, ui::ShiftState shift, int x, int y);
    void CaptionLabelMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void CaptionLabelMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    // The handlers of the item rows, by the list's record slot (0 LT, 1 LB, 2 RT, 3 RB).
    void ItemMouseMove(int slot, ui::Control& sender, ui::ShiftState shift, int x, int y);
    void ItemMouseDown(int slot, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ItemMouseUp(int slot, ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);

    // The stored controls; arrays are indexed by the number in the control's name (entry 0 unused).
    ui::Panel* MainPanel = nullptr;
    ui::Image* BG = nullptr;
    std::array<ui::Image*, 11> Buttons{};
    ui::Label* Hint = nullptr;
    ui::Label* CaptionLabel = nullptr;
    std::array<ui::Label*, 9> PageLabels{};
    std::array<ui::Panel*, 9> Pages{};
    std::array<ui::Image*, 9> PageBGs{};
    // [page][k], k the position digit: 1 LT, 2 LB, 3 RT, 4 RB.
    std::array<std::array<SetupListControls, 5>, 9> Lists{};
    ui::Panel* IntroPage = nullptr;
    ui::Image* IntroPageBG = nullptr;
    ui::Label* IntroText = nullptr;

    // The call's look, read from the INI file.
    int32_t BorderColor0 = 0;
    int32_t BorderColor1 = 0x4EC5DA;
    int32_t BorderColor2 = 0xC0C0C0;
    int32_t BorderColor3 = 0xC0C0C0;
    bool PaintItemListBorder = true;
    ui::Font DisabledItemFont;

    // Entry 0 the caption plate, entry N button N's strip.
    ui::Bitmap& SkinBitmaps(int n);
    ui::Bitmap& CheckBoxesBitmap();
    ui::Bitmap& RadioButtonsBitmap();

    // The clean background under the tabs, taken before any tab frame was drawn.
    ui::Bitmap TabColumnBitmap;
    ui::Rect TabColumnRect;
    ui::Rect TabColumnBitmapRect;
    // The outline on a list picture's white surface: the stored list panel's size, one row more.
    ui::Size ListOutline;

    // [page - 1][slot], slot in record order 0 LT, 1 LB, 2 RT, 3 RB.
    std::array<std::array<SetupItemRegister, core::SetupListCount>, core::SetupPageCount> ImageItems;
    std::array<std::array<SetupItemRegister, core::SetupListCount>, core::SetupPageCount> TextItems;

    // The root of the host's tree.
    const uintptr_t SetupRecord;

    // What a released control reports to the host's Listener, and where its messages go.
    struct ListenerSite {
        const char* function;
        int reportLine;
        int nullLine;
        bool disablesMainPanel;
    };
    // Calls the Listener with the four arguments and acts on its answer: 1 lays the dialog out
    // again, 2 ends it. A failure of the host's function or of that layout is reported, and the
    // dialog stays open.
    void ListenerCall(int32_t type, int32_t page, int32_t itemList, int32_t item, const ListenerSite& site);
    // The text box over the dialog for a host text; a null text shows nothing.
    void PopUp(uintptr_t text);
    // The hint line emptied and no tab bold.
    void ClearHover();

private:
    void LayOutBar(uintptr_t record);
    void ButtonLook(uintptr_t record, int row);
    void LayOutPage(uintptr_t record, int page);
    void RetireRows(int page);
    void LayOutList(uintptr_t record, int page, int place);
    void BuildRow(uintptr_t record, int page, int place, int32_t j);
    void CloseLayout(uintptr_t record);
    void LogDesignFault(int line, const std::string& body) const;

    void PaintStaticLook();
    void LoadStrip(size_t index);
    void PlaceCaption();
    void PlaceTabs();
    void PlaceIntroPage();
    void PlacePages();
    void DrawPageFrame(int page);
    ui::Canvas& ListSurface(int page, int k);

    FrameContext& frame_;
    HWND parent_;
    // Button calls disable MainPanel; a nested call (Enter handled inside the Listener) must not
    // enable it while the outer one still runs.
    int mainPanelHolds_ = 0;
    std::unique_ptr<ui::Form> form_;
};

}

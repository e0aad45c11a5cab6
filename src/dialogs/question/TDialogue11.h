/*
 * Declares the file-choosing dialog that runs inside the framed-dialog frame. It overrides
 * FramedDialog's hooks for reading its own skin section, building its own steps and content,
 * drawing, taking the result and writing it back. It works on a host ChooseFile record and an
 * int32_t result slot passed at construction, and holds the frame by reference. Its controls are a
 * drive box, a folder and file list, a filter box and a name edit, and its event handlers are
 * public. The result flags, the chosen path and the current folder are held as members.
 */
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VudoVez1.h"
#include "core/FailureReport.h"
#include "core/FileNameRules.h"
#include "dialogs/frame/FramedDialog.h"
#include "ui/Bitmap.h"
#include "ui/Events.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {
class Canvas;
class ComboBox;
class Component;
class Control;
class Edit;
class Image;
class Label;
class ListBox;
class Panel;
}

namespace dialogs {

// The record's dump in the failure report.
core::RecordDump ChooseFileDump(const ChooseFile* record);

// The file chooser: a drive box, the folder's sub-folders and files, a filter box and a name box.
class TDialogue11 : public FramedDialog {
public:
    // record and result are kept as raw pointers and frame by reference, so all three must outlive
    // the dialog.
    TDialogue11(HWND parent, FrameContext& frame, ChooseFile* record, int32_t* result);
    ~TDialogue11() override;

    // Dereferences form_ without a check, so it may only be called once form_ holds a form.
    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, FrameContext& frame) override;
    void BuildOwnStep(int part, FrameContext& frame) override;
    void BuildContent(FrameContext& frame) override;
    void Draw(FrameContext& frame) override;
    void TakeResult(FrameContext& frame) override;
    void WriteBack(FrameContext& frame) override;

    // Reports ResultFlags, which starts at 0.
    int32_t GetResultFlags() const { return ResultFlags; }
    void FillFileList();

    // Handlers.
    void BGMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button1MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void Button2MouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void FileEditMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void DirLabelMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void FileListBoxMouseMove(ui::Control& sender, ui::ShiftState shift, int x, int y);
    void FileEditChange(ui::Component& sender);
    void FileEditContextPopup(ui::Control& sender, ui::Point at, bool& handled);
    void FileListBoxDrawItem(ui::Control& sender, int index, ui::Canvas& canvas, const ui::Rect& rect, bool selected);
    void FileListBoxClick(ui::Component& sender);
    void FileListBoxDblClick(ui::Component& sender);
    void DriveComboBox1Change(ui::Component& sender);
    void FilterComboBox1Change(ui::Component& sender);
    void FormActivate(ui::Component& sender);

private:
    void MakeSystemControls();
    void LoadIcons(FrameContext& frame);
    void PlaceButtonsAndCaption(FrameContext& frame);
    void ApplyRecord(FrameContext& frame);
    void OkStep();
    void OkAction();
    void ClearHint();
    bool NameAcceptable(const std::string& name) const;
    bool OkTakes(const std::string& name);
    void SetOkEnabled(bool enabled);
    std::string FilterMask();
    int TextWidth(const ui::Control& control, const std::string& text) const;

    std::unique_ptr<ui::Form> form_;
    FrameContext& frame_;
    ChooseFile* record_;
    int32_t* result_;
    int32_t ResultFlags = 0;
    bool RecordInvalid = false;
    std::string ChosenPath;
    int32_t FileTypes = 0;
    std::string CurrentDir;
    std::string ListCountText;
    std::string ItemKinds;
    // The filter box's filters, read from the host's FileMask once at entry.
    std::vector<core::FileFilter> Filters;
    int32_t panelBorder_ = 0x4EC5DA;
    int32_t descriptionBorder_ = 0x4EC5DA;
    bool descriptionGiven_ = false;
    // The panel's font from the skin, kept until the panel is made.
    std::optional<ui::Font> panelFont_;
    bool cleaning_ = false;
    bool driveArmed_ = false;
    bool filterArmed_ = false;
    // The bitmaps are held by value, so they live exactly as long as the dialog.
    std::vector<ui::Bitmap> ImageList1;
    // These control pointers have no initializer, unlike the ones made by the build step, so they
    // hold nothing usable until assigned.
    ui::Image* BG;
    ui::Label* CaptionLabel;
    ui::Image* Button1;
    ui::Label* DescriptionLabel;
    ui::Label* FileEditLabel;
    ui::Image* Button2;
    ui::Label* HintLabel;
    // Made by the first own build step.
    ui::Edit* FileEdit = nullptr;
    ui::Panel* FilePanel = nullptr;
    ui::Image* ImageFilePanel = nullptr;
    ui::Label* DirLabel = nullptr;
    ui::ComboBox* DriveComboBox1 = nullptr;
    ui::ListBox* FileListBox = nullptr;
    ui::ComboBox* FilterComboBox1 = nullptr;
};

}

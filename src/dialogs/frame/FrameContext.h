#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameLog.h"
#include "dialogs/frame/StripButton.h"
#include "ui/Geometry.h"

namespace ui {
class Bitmap;
class Control;
class Font;
class Form;
class IniFile;
}

namespace dialogs {

// A font group of a dialog's own section: prefix + FontName, FontColor, FontSize, FontStyle.
struct FontGroup {
    const char* prefix;
    const char* styleDefault;
    const char* nameDefault = "MS Sans Serif";
    int32_t colourDefault = 0x4EC5DA;
    bool hasSize = true;
    bool hasStyle = true;
    int32_t sizeDefault = 10;
};

// The state of one dialog call that the frame and the dialog's own steps share.
class FrameContext {
public:
    FrameContext(const DialogProfile& profile, std::string resDir, std::string hostDir, uint8_t playsnd);
    ~FrameContext();

    const DialogProfile& Profile() const { return profile_; }
    FrameLog& Log() { return log_; }
    const std::string& ResDir() const { return resDir_; }
    const std::string& HostDir() const { return hostDir_; }
    std::string SkinPath(const std::string& fileName) const { return resDir_ + "\\" + fileName; }
    // The path of a skin file that exists; for a missing one the missing-file message is logged at
    // messageLine and there is none.
    std::optional<std::string> SkinFile(const std::string& fileName, int messageLine) const;

    // The "Common" values as read (defaults until then).
    bool WriteVersion = true;
    bool DisabledBeep = true;
    bool AltF4Disabled = true;
    bool W98SoundDisabled = true;
    int32_t ErrorLogLinesCount = 1000;
    int32_t ErrLogMaxLinesCount = 1000;
    std::string TxtResFile = "TxtRes.txt";
    bool SoundOn = false;
    // The version text's colour in the dialogs whose own section sets it.
    int32_t BorderColor1 = 0x4EC5DA;
    uint8_t Playsnd;

    // The font rule: a group of the own section applied to font at the form's pixels per inch.
    void ReadFontGroup(const ui::IniFile& ini, const FontGroup& group, ui::Font& font, int pixelsPerInch) const;
    // The own section's unprefixed group applied to the form's own font.
    void ReadFormFont(const ui::IniFile& ini, ui::Form& form, const char* styleDefault) const;

    // What the profile's size limits leave of a client size: at most 800 x 600 and at least
    // 128 x 128, or the size itself where the profile has no limits. The frame cuts the window to
    // it after the content step; a content step may ask in advance.
    ui::Size LimitedClientSize(ui::Size client) const;
    // How many rows of a list, the first starting firstTop below the client's top and each pitch
    // below the one before, start above the bottom edge of the tallest client the limits leave.
    // The rows after them lie below every window of the dialog: nothing can show or reach them.
    int RowsInReach(int firstTop, int pitch) const;

    // The line number of the dialog's own message site index (the profile's ownLines).
    int OwnLine(size_t index) const { return profile_.ownLines.at(index); }

    // TxtRes line n, or empty after logging the missing line at the dialog's message site.
    std::string TxtResLine(size_t n, int messageLine) const;
    void LoadTxtRes();
    std::vector<std::string>& TxtRes() { return txtRes_; }

    // The strip bitmaps, in the profile's order: empty until the strips step, and after it where the file is missing.
    ui::Bitmap& Strip(size_t index) { return *strips_.at(index); }
    void LoadStrips(ui::Form& form);
    // One of them, for a dialog that loads its strips at places of its own.
    void LoadStrip(size_t index, ui::Form& form);

    // Loads a skin bitmap when its file is there, else logs it as missing at missingLine (nothing
    // with Unlogged) and leaves the bitmap as it was. True when it was loaded.
    bool LoadSkinBitmap(ui::Bitmap& bitmap, const std::string& fileName, int missingLine) const;

    // Plays the click sound when SoundOn is set.
    void Click() const;

    // Called by a content step whose call ends without a window (an empty list, an invalid record):
    // the remaining build steps run, but the window is neither placed nor shown and no loop runs;
    // the profile's after-loop steps still run.
    // The strip buttons wired by WireStripButton, for the inline form of the keys.
    void KeepStripButton(const ui::Control& button, StripButtonSteps steps);
    const StripButtonSteps* StripButton(const ui::Control& button) const;

    void EndWithoutShowing() { endsWithoutShowing_ = true; }
    bool EndsWithoutShowing() const { return endsWithoutShowing_; }

private:
    const DialogProfile& profile_;
    FrameLog log_;
    std::string resDir_;
    std::string hostDir_;
    std::vector<std::string> txtRes_;
    std::vector<std::unique_ptr<ui::Bitmap>> strips_;
    bool endsWithoutShowing_ = false;
    std::map<const ui::Control*, StripButtonSteps> stripButtons_;
};

}

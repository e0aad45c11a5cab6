/*
 * Holds the shared state of one dialog call: the profile, its message log and the skin directory.
 * It reads INI font groups, limits client sizes, resolves skin files (logging missing ones), loads
 * TxtRes lines and strip bitmaps, and keeps per-button strip steps. The strip bitmaps are made in
 * the constructor and filled only by LoadStrips or LoadStrip. TxtResLine sees only what the last
 * LoadTxtRes read.
 */
#include "dialogs/frame/FrameContext.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "core/FontRule.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/FileExists.h"
#include "foundation/SkinHelpers.h"
#include "ui/Bitmap.h"
#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/StringList.h"

namespace dialogs {

namespace {

// Bounds shared by LimitedClientSize and RowsInReach.
constexpr int MaxClientWidth = 800;
constexpr int MaxClientHeight = 600;
constexpr int MinClientSize = 128;

}

// One bitmap per profile strip, each behind a unique_ptr, so references from Strip(i) stay valid
// while the vector is filled.
FrameContext::FrameContext(const DialogProfile& profile, std::string resDir, std::string hostDir, uint8_t playsnd)
    : Playsnd(playsnd),
      profile_(profile),
      log_(profile.unit, profile.function, hostDir + "\\VudoVez1.dll_Errors.log", profile.deferredLines,
           profile.alwaysLines),
      resDir_(std::move(resDir)),
      hostDir_(std::move(hostDir))
{
    // Made at entry, so that handlers wired in the content step can hold them; loaded later.
    for (size_t i = 0; i < profile_.strips.size(); ++i)
        strips_.push_back(std::make_unique<ui::Bitmap>());
}

FrameContext::~FrameContext() = default;

void FrameContext::ReadFontGroup(const ui::IniFile& ini, const FontGroup& group, ui::Font& font,
                                 int pixelsPerInch) const
{
    const std::string section = profile_.section;
    const std::string prefix = group.prefix;
    font.SetName(ini.ReadString(section, prefix + "FontName", group.nameDefault));
    font.SetColor(ini.ReadInteger(section, prefix + "FontColor", group.colourDefault));
    // A size that FontHeight rejects leaves the font's height as it was.
    if (group.hasSize)
        if (const auto height = core::FontHeight(ini.ReadInteger(section, prefix + "FontSize", group.sizeDefault), pixelsPerInch))
            font.SetHeight(*height);
    if (group.hasStyle)
        font.SetStyle(ui::FontStyle(core::FontStyleBits(ini.ReadString(section, prefix + "FontStyle", group.styleDefault))));
}

void FrameContext::ReadFormFont(const ui::IniFile& ini, ui::Form& form, const char* styleDefault) const
{
    ui::Font font = form.Font();
    // An empty prefix reads the plain FontName, FontColor, FontSize and FontStyle keys, with the
    // struct's other defaults.
    ReadFontGroup(ini, {"", styleDefault}, font, form.PixelsPerInch());
    form.SetFont(font);
}

ui::Size FrameContext::LimitedClientSize(ui::Size client) const
{
    if (profile_.clamps == SizeClamps::None)
        return client;
    // Example: 1000 x 50 becomes 800 x 128.
    return {std::max(std::min(client.width, MaxClientWidth), MinClientSize),
            std::max(std::min(client.height, MaxClientHeight), MinClientSize)};
}

int FrameContext::RowsInReach(int firstTop, int pitch) const
{
    // Asking for INT32_MAX height yields 600 under limits, or INT32_MAX without them; int64_t
    // keeps the sum below from overflowing.
    const int64_t bottom = LimitedClientSize({MaxClientWidth, INT32_MAX}).height;
    if (firstTop >= bottom)
        return 0;
    // Ceiling division, with pitch above zero. Example: firstTop 20, pitch 18, bottom 600 gives
    // 597 / 18 = 33 rows; row 32 starts at 596, row 33 at 614.
    return int(std::min<int64_t>((bottom - firstTop + pitch - 1) / pitch, INT32_MAX));
}

std::optional<std::string> FrameContext::SkinFile(const std::string& fileName, int messageLine) const
{
    const std::string path = SkinPath(fileName);
    if (foundation::FileExists(path))
        return path;
    // Unlogged suppresses the message; the result is empty either way.
    if (messageLine != Unlogged)
        log_.Write(messageLine, "\tFile \"" + path + "\" not found.");
    return std::nullopt;
}

void FrameContext::LoadTxtRes()
{
    const std::string path = SkinPath(TxtResFile);
    if (!foundation::FileExists(path)) {
        log_.Write(profile_.lines.txtResMissing, "\tFile \"" + path + "\" not found.");
        return;
    }
    ui::StringList lines;
    lines.LoadFromFile(path);
    // Cleared only once the file exists, so a missing file keeps earlier lines and a reload
    // replaces rather than appends.
    txtRes_.clear();
    for (int i = 0; i < lines.Count(); ++i)
        txtRes_.push_back(lines[i]);
}

std::string FrameContext::TxtResLine(size_t n, int messageLine) const
{
    if (n < txtRes_.size())
        return txtRes_[n];
    if (profile_.txtRes != TxtResUse::NoLineMessage) {
        // FixedName reports resDir\TXTRes.txt whatever TxtResFile holds.
        const std::string path = profile_.txtRes == TxtResUse::FixedName ? resDir_ + "\\TXTRes.txt" : SkinPath(TxtResFile);
        log_.Write(messageLine, "\tLine #" + std::to_string(n) + " in \"" + path + "\" not found.");
    }
    return {};
}

void FrameContext::LoadStrips(ui::Form& form)
{
    for (size_t i = 0; i < profile_.strips.size(); ++i)
        LoadStrip(i, form);
}

void FrameContext::LoadStrip(size_t index, ui::Form& form)
{
    const StripFile& strip = profile_.strips.at(index);
    ui::Bitmap& bitmap = *strips_[index];
    // With the file missing, the buttons are still painted from the bitmap as it was.
    LoadSkinBitmap(bitmap, strip.file, strip.line);
    for (const char* name : strip.buttons) {
        ui::Image& button = form.Find<ui::Image>(name);
        PaintStripCell(button, bitmap, button.Enabled() ? StripCell::Normal : StripCell::Disabled);
    }
}

bool FrameContext::LoadSkinBitmap(ui::Bitmap& bitmap, const std::string& fileName, int missingLine) const
{
    const std::optional<std::string> path = SkinFile(fileName, missingLine);
    if (path)
        bitmap.LoadFromFile(*path);
    return path.has_value();
}

void FrameContext::KeepStripButton(const ui::Control& button, StripButtonSteps steps)
{
    // Keyed by address: wiring a button again replaces its steps.
    stripButtons_[&button] = std::move(steps);
}

const StripButtonSteps* FrameContext::StripButton(const ui::Control& button) const
{
    const auto found = stripButtons_.find(&button);
    return found == stripButtons_.end() ? nullptr : &found->second;
}

void FrameContext::Click() const
{
    // The path is not checked for existence here.
    if (SoundOn)
        foundation::PlaySoundFile(SkinPath("snd1.wav"));
}

}

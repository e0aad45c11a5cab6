#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dialogs {

// The "Common" keys and the other steps that a dialog interleaves with them at its INI reads.
enum class IniStep {
    W98SoundDisabled,
    ErrorLogLinesCount,
    DisabledBeep,
    MainBGColor,
    WriteErrLog,
    WriteVersion,
    TxtResFile,
    AltF4Disabled,
    PixelsPerInch,
    ErrLogMaxLinesCount,
    Own,        // the next part of the dialog's own section (its own reader, part 0, 1, ...)
    SoundRule,  // settle SoundOn and check for the click sound
    BeepOff,    // switch the system beep off
};

enum class TxtResUse {
    None,
    Configured,     // missing-line messages name ResDir, a backslash and TxtResFile
    FixedName,      // they always name ResDir + "\TXTRes.txt"
    NoLineMessage,  // loaded, but the export itself logs no missing line
};

enum class SizeClamps {
    None,
    Full,
    SilentWidth,           // as Full, but a width above 800 is cut without a message
    WidthThenLaterHeight,  // width check first, height check after the layout, then the minimums
};

enum class VersionAnchor { Button1Bottom, Button2Bottom, ClientHeight, BGHeight, Button1Top, LabelInfoBottom, Button1Left };

struct VersionPlace {
    int x;               // ignored with Button1Left, which takes Button1's left
    VersionAnchor anchor;
    int dy;
    bool borderColour1;  // the colour of the dialog's BorderColor1 key instead of 0x4EC5DA
};

enum class AfterLoopStep { Result, WriteBack, Beep, Trim, DeferredLogFlush };

struct TilingTarget {
    const char* control;
    int32_t mode;
};

// A strip's cells are stacked: normal, pressed, disabled.
constexpr int StripCellWidth = 64;
constexpr int StripCellHeight = 30;

struct StripFile {
    const char* file;
    const char* button;
};

// The line number of each message site of the frame in one export.
struct MessageLines {
    int iniMissing;
    int soundMissing;
    int beepOff;
    int heightClamp;
    int widthClamp;
    int stripMissing;
    int txtResMissing;
    int clientRect;
    int beepOn;
    int report;
};

enum class ReportForm { Full, Short };

// Everything the frame does differently from one dialog export to another.
struct DialogProfile {
    const char* exportName;
    const char* unit;
    const char* function;
    const char* section;
    MessageLines lines;
    std::vector<IniStep> iniOrder;
    TxtResUse txtRes;
    std::vector<TilingTarget> tiling;
    std::vector<StripFile> strips;
    SizeClamps clamps;
    VersionPlace version;
    std::vector<AfterLoopStep> afterLoop;
    // Set at entry; unset means the result is written only after the loop.
    std::optional<int32_t> resultPreset;
    ReportForm report;
};

// The profile of a dialog export by its exported name ("_InvokeDialogue01"); raises for an unknown name.
const DialogProfile& ProfileOf(const std::string& exportName);

}

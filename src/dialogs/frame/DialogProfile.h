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
    LoadTxtRes, // the text file of captions and hints, where a dialog loads it among its INI reads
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

// A strip's cells are stacked, each the size of the button it is painted on: normal, pressed, disabled.
enum class StripCell { Normal = 0, Pressed = 1, Disabled = 2 };

// The line of a strip whose missing file goes unlogged.
constexpr int Unlogged = -1;

// One strip file and the buttons it is painted on. At load each button shows its normal cell,
// or its disabled cell when the content step left it disabled.
struct StripFile {
    const char* file;
    std::vector<const char*> buttons;
    int line;  // of the missing-file message
};

// The line number of each message site of the frame in one export; 0 where the export has no such site.
struct MessageLines {
    int iniMissing;
    int soundMissing;
    int beepOff;
    int heightClamp;
    int widthClamp;
    int txtResMissing;
    int clientRect;
    int beepOn;
    int report;
};

enum class KeyTest { Enabled, Visible };

// A property of a named control; a null control means the button that the key drives.
struct KeyCondition {
    KeyTest test;
    const char* control = nullptr;
};

constexpr uint16_t EnterKey = 13;
constexpr uint16_t EscKey = 27;

// A key that drives a button through its own mouse handlers while every condition holds. An
// orElse rule is an alternative to the rules before it for the same key: it is tried only when
// none of them acted.
struct KeyRule {
    uint16_t key;
    const char* button;
    std::vector<KeyCondition> when;
    bool orElse = false;
};

enum class KeyHandling {
    None,        // the form has no key handlers, so Alt+F4 is not swallowed either
    Delegating,  // the rules call the buttons' mouse handlers; key down swallows Alt+F4
    Inline,      // the rules paint the strip buttons' cells and run their steps without their mouse handlers
};

struct KeyProfile {
    KeyHandling handling;
    std::vector<KeyRule> rules;
    bool ownKeys = false;  // the dialog adds keys of its own on top of these
};

enum class ReportForm { Full, Short };

// The steps that build a dialog's window, before the loop. Each profile lists them in its own order;
// a step may appear more than once (an input flush before and after the content, several own steps).
enum class BuildStep {
    IniReads,       // the INI file: "Common" keys, own parts, sound rule and beep, in iniOrder
    TxtRes,         // the text file of captions and hints
    Content,        // FramedDialog::BuildContent
    OwnStep,        // FramedDialog::BuildOwnStep, the next part (0, 1, ...)
    SizeLimits,     // the client size cut to the limits of the profile's clamps
    PlaceControls,  // FramedDialog::PlaceControls
    Tiling,         // "BG1.bmp" on the profile's tiling targets
    Strips,         // the profile's strip files
    InputFlush,     // drop the key and mouse messages queued for the form
    Version,        // the version text, when "WriteVersion" is on
    Draw,           // FramedDialog::Draw: frames, separators and plates on the tiled background
    Cursor,         // the screen cursor becomes the skin's arrow
    Place,          // the window's place (centred over the host, or the dialog's own rule)
    Show,           // show, update, repaint
};

// The order of the text boxes, About box and message box.
const std::vector<BuildStep>& TextBoxBuildOrder();

enum class WindowPlace {
    CentredOverHost,  // centred in the host's client area; GetClientRect failing is logged
    ByDialog,         // FramedDialog::PlaceWindow
};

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
    KeyProfile keys;
    std::vector<BuildStep> buildOrder = TextBoxBuildOrder();
    WindowPlace place = WindowPlace::CentredOverHost;
    // The message sites whose messages are held back during the call and written by the
    // DeferredLogFlush step after the loop (the recruit dialog's deferred log); empty for the others.
    std::vector<int> deferredLines = {};
    // The line numbers of the dialog's own message sites, in the order of its steps (each dialog
    // names its sites by index into this list).
    std::vector<int> ownLines = {};
    // The message sites written whatever "WriteErrLog" says (beside the INI and failure messages).
    std::vector<int> alwaysLines = {};
};

// Every profile, in no particular order.
const std::vector<const DialogProfile*>& AllProfiles();

// The profile of a dialog export by its exported name ("_InvokeDialogue01"); raises for an unknown name.
const DialogProfile& ProfileOf(const std::string& exportName);

}

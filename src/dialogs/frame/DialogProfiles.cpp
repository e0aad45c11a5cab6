#include <stdexcept>

#include "dialogs/frame/DialogProfile.h"

namespace dialogs {

namespace {

using enum IniStep;
using enum AfterLoopStep;
using enum VersionAnchor;

// Line numbers of the frame's message sites that the export's own unit does not fix yet.
constexpr MessageLines LinesToCome{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr MessageLines TextBoxLines(int report)
{
    return {35, 80, 87, 135, 0, 153, 0, 186, 202, report};
}

// Every "Common" key, then the own section, the sound rule and the beep.
std::vector<IniStep> CommonThenOwn(bool txtRes)
{
    std::vector<IniStep> order{W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion};
    if (txtRes)
        order.push_back(TxtResFile);
    order.insert(order.end(), {AltF4Disabled, PixelsPerInch, Own, SoundRule, BeepOff});
    return order;
}

const std::vector<TilingTarget> BG0{{"BG", 0}};
const std::vector<TilingTarget> BG1{{"BG", 1}};
const std::vector<StripFile> Btn1{{"Btn1.bmp", "Button1"}};
const std::vector<StripFile> OkCancel{{"Btn1.bmp", "Button1"}, {"Btn2.bmp", "Button2"}};

const DialogProfile Profiles[] = {
    {"_InvokeSetupDialogue", "SetupDlg", "InvokeSetupDialogue", "SetupDialogue", LinesToCome, CommonThenOwn(true),
     TxtResUse::NoLineMessage, {{"BG", 1}, {"IntroPageBG", 2}}, {}, SizeClamps::None, {20, Button1Bottom, 0, true},
     {Trim, Beep}, std::nullopt, ReportForm::Full},
    {"_InvokeDialogue01", "DLG1", "InvokeDialogue01", "Dialogue01", TextBoxLines(241), CommonThenOwn(false),
     TxtResUse::None, BG0, Btn1, SizeClamps::SilentWidth, {18, Button1Bottom, -4, false}, {Beep, Trim}, std::nullopt,
     ReportForm::Full},
    {"_InvokeDialogue01a", "DLG1", "InvokeDialogue01a", "Dialogue01", TextBoxLines(578), CommonThenOwn(false),
     TxtResUse::None, BG0, Btn1, SizeClamps::SilentWidth, {18, Button1Bottom, -4, false}, {Beep, Trim}, std::nullopt,
     ReportForm::Full},
    {"_InvokeDialogue01b", "DLG1", "InvokeDialogue01b", "Dialogue01", TextBoxLines(889), CommonThenOwn(false),
     TxtResUse::None, BG0, Btn1, SizeClamps::SilentWidth, {18, Button1Bottom, -4, false}, {Beep, Trim, Result},
     std::nullopt, ReportForm::Full},
    {"_InvokeDialogue02", "DLG2", "InvokeDialogue02", "Dialogue02", LinesToCome, CommonThenOwn(true),
     TxtResUse::FixedName, BG1, OkCancel, SizeClamps::None, {20, Button1Bottom, 0, false}, {Beep, Trim, Result},
     std::nullopt, ReportForm::Full},
    {"_InvokeDialogue03", "DLG3", "InvokeDialogue03", "Dialogue03", LinesToCome,
     {W98SoundDisabled, ErrorLogLinesCount, ErrLogMaxLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion,
      TxtResFile, AltF4Disabled, PixelsPerInch, Own, SoundRule, BeepOff},
     TxtResUse::FixedName, {}, OkCancel, SizeClamps::None, {20, Button1Bottom, 0, false},
     {Result, Beep, DeferredLogFlush, Trim}, -1000, ReportForm::Short},
    {"_InvokeDialogue04", "DLG4", "InvokeDialogue04", "Dialogue04", LinesToCome, CommonThenOwn(true),
     TxtResUse::Configured, {{"Image1", 1}}, {}, SizeClamps::None, {20, Button1Bottom, 0, false},
     {Result, Trim, Beep, Trim}, -1000, ReportForm::Short},
    {"_InvokeDialogue051", "DLG5", "InvokeDialogue051", "Dialogue05", LinesToCome,
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, Own, AltF4Disabled,
      PixelsPerInch, SoundRule, Own, TxtResFile, Own, BeepOff},
     TxtResUse::FixedName, BG1, {{"Btn2.bmp", "Button1"}, {"Btn1.bmp", "Button2"}}, SizeClamps::Full,
     {20, Button1Bottom, -5, false}, {Result, WriteBack, Beep, Trim}, -1000, ReportForm::Full},
    {"_InvokeDialogue06", "DLG6", "InvokeDialogue06", "Dialogue06", LinesToCome, CommonThenOwn(true),
     TxtResUse::Configured, BG0, Btn1, SizeClamps::Full, {20, Button1Bottom, 0, false}, {Result, Beep, Trim},
     std::nullopt, ReportForm::Full},
    {"_InvokeDialogue07", "DLG7", "InvokeDialogue07", "Dialogue07", LinesToCome, CommonThenOwn(false),
     TxtResUse::None, BG0, Btn1, SizeClamps::Full, {20, Button1Bottom, 0, false}, {Beep, Trim}, std::nullopt,
     ReportForm::Full},
    {"_InvokeDialogue08", "DLG8", "InvokeDialogue08", "Dialogue08", LinesToCome, CommonThenOwn(true),
     TxtResUse::NoLineMessage, BG0, Btn1, SizeClamps::Full, {20, Button1Bottom, -5, false}, {Beep, WriteBack, Trim},
     std::nullopt, ReportForm::Full},
    {"_InvokeDialogue09", "DLG9", "InvokeDialogue09", "Dialogue09", LinesToCome, CommonThenOwn(true),
     TxtResUse::Configured, {{"BG", 1}, {"BG1", 0}, {"BG2", 0}}, {}, SizeClamps::Full, {20, Button2Bottom, -2, true},
     {Beep, Trim, WriteBack}, 0, ReportForm::Full},
    {"_InvokeDialogue10", "DLG10", "InvokeDialogue10", "Dialogue10", LinesToCome,
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, TxtResFile,
      AltF4Disabled, PixelsPerInch, Own, SoundRule, BeepOff, Own},
     TxtResUse::NoLineMessage, BG0, {}, SizeClamps::Full, {20, ClientHeight, -23, false},
     {Beep, Result, WriteBack, Trim}, -1000, ReportForm::Full},
    {"_InvokeDialogue11", "DLG11", "InvokeDialogue11", "Dialogue11", LinesToCome,
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, AltF4Disabled, PixelsPerInch, Own, SoundRule,
      WriteErrLog, WriteVersion, BeepOff, Own, TxtResFile},
     TxtResUse::Configured, BG1, OkCancel, SizeClamps::Full, {20, BGHeight, -45, false},
     {Result, WriteBack, Beep, Trim}, 0, ReportForm::Full},
    {"_InvokeDialogue12", "DLG12", "InvokeDialogue12", "Dialogue12", LinesToCome,
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, AltF4Disabled, PixelsPerInch, Own, SoundRule,
      WriteErrLog, WriteVersion, BeepOff, Own},
     TxtResUse::None, BG0, OkCancel, SizeClamps::Full, {20, BGHeight, -25, false}, {Result, WriteBack, Beep, Trim}, 0,
     ReportForm::Full},
    {"_InvokeVORNMessageBox", "DLG13", "InvokeVORNMessageBox", "Dialogue13", LinesToCome, CommonThenOwn(false),
     TxtResUse::None, BG0, Btn1, SizeClamps::Full, {20, Button1Bottom, 0, false}, {Beep, Trim}, std::nullopt,
     ReportForm::Full},
    {"_InvokeDialogue14", "DLG14", "InvokeDialogue14", "Dialogue14", LinesToCome, CommonThenOwn(true),
     TxtResUse::Configured, BG1, {}, SizeClamps::Full, {0, Button1Left, -15, false}, {Result, Beep, Trim}, 0,
     ReportForm::Full},
    {"_InvokeDialogue15", "DLG15", "InvokeDialogue15", "Dialogue15", LinesToCome, CommonThenOwn(true),
     TxtResUse::Configured, {{"BG", 1}, {"BG1", 0}}, {}, SizeClamps::WidthThenLaterHeight,
     {18, LabelInfoBottom, 0, false}, {Beep, Trim}, std::nullopt, ReportForm::Full},
};

}

const DialogProfile& ProfileOf(const std::string& exportName)
{
    for (const DialogProfile& profile : Profiles)
        if (exportName == profile.exportName)
            return profile;
    throw std::invalid_argument("No dialog profile for " + exportName);
}

}

#include <stdexcept>

#include "dialogs/frame/DialogProfile.h"

namespace dialogs {

namespace {

using enum IniStep;
using enum AfterLoopStep;
using enum VersionAnchor;
using enum KeyTest;

// The exports whose message lines are not fixed yet log at line 0; only the report line of the
// setup dialog is known.
constexpr MessageLines LinesToCome{0, 0, 0, 0, 0, 0, 0, 0, 0};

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

const KeyProfile EnterButton1{KeyHandling::Delegating, {{EnterKey, "Button1", {}}}};
const KeyProfile EnterIfEnabled{KeyHandling::Delegating, {{EnterKey, "Button1", {{Enabled}}}}};
const KeyProfile OkCancelKeys{KeyHandling::Delegating, {{EnterKey, "Button1", {{Enabled}}}, {EscKey, "Button2", {}}}};
const KeyProfile InlineOkCancel{
    KeyHandling::Inline, {{EscKey, "Button2", {{Enabled}, {Visible}}}, {EnterKey, "Button1", {{Enabled}}}}};

// Lines: INI missing, snd1.wav missing, beep off, height clamp, width clamp, TxtRes missing,
// GetClientRect, beep on, report. A 0 stands where the export has no such site: no clamp, a width
// cut without a message, or no TxtRes file.
const DialogProfile Profiles[] = {
    // The dialog loads its strips itself, each at its place in the static look: the state cells,
    // the ten button strips, the caption plate. No tiling after the content: the static look tiles
    // and then paints over the tiles.
    {"_InvokeSetupDialogue", "Setup_Dlg", "InvokeSetupDialogue", "SetupDialogue",
     {6417, 6445, 6451, 0, 0, 6436, 6521, 6538, 6549},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, AltF4Disabled,
      TxtResFile, PixelsPerInch, Own, LoadTxtRes, SoundRule, BeepOff},
     TxtResUse::Configured, {},
     {{"CheckBoxes.bmp", {}, 6466},
      {"RadioButtons.bmp", {}, 6470},
      {"Btn1.bmp", {"Button1"}, 6476},
      {"Btn14.bmp", {"Button2"}, 6476},
      {"Btn13.bmp", {"Button3"}, 6476},
      {"Btn15.bmp", {"Button4"}, 6476},
      {"Btn16.bmp", {"Button5"}, 6476},
      {"Btn17.bmp", {"Button6"}, 6476},
      {"Btn18.bmp", {"Button7"}, 6476},
      {"Btn19.bmp", {"Button8"}, 6476},
      {"Btn20.bmp", {"Button9"}, 6476},
      {"Btn21.bmp", {"Button10"}, 6476},
      {"Panel3-1.bmp", {}, 6483}},
     SizeClamps::None, {20, Button1Bottom, 0, true}, {Trim, Beep}, std::nullopt, ReportForm::Full, EnterButton1,
     {BuildStep::IniReads, BuildStep::OwnStep, BuildStep::Content, BuildStep::InputFlush, BuildStep::Version,
      BuildStep::Cursor, BuildStep::Place, BuildStep::Show}},
    {"_InvokeDialogue01", "DLG1", "InvokeDialogue01", "Dialogue01", {35, 80, 87, 135, 0, 0, 186, 202, 241},
     CommonThenOwn(false), TxtResUse::None, BG0, {{"Btn1.bmp", {"Button1"}, 153}}, SizeClamps::SilentWidth,
     {18, Button1Bottom, -4, false}, {Beep, Trim}, std::nullopt, ReportForm::Full, EnterButton1},
    {"_InvokeDialogue01a", "DLG1", "InvokeDialogue01a", "Dialogue01", {347, 392, 399, 471, 0, 0, 523, 539, 578},
     CommonThenOwn(false), TxtResUse::None, BG0, {{"Btn1.bmp", {"Button1"}, 491}}, SizeClamps::SilentWidth,
     {18, Button1Bottom, -4, false}, {Beep, Trim}, std::nullopt, ReportForm::Full, EnterButton1},
    // Button2 has no key.
    {"_InvokeDialogue01b", "DLG1", "InvokeDialogue01b", "Dialogue01", {639, 684, 691, 768, 0, 0, 832, 848, 889},
     CommonThenOwn(false), TxtResUse::None, BG0, {{"Btn1.bmp", {"Button1"}, 792}, {"Btn2.bmp", {"Button2"}, 801}},
     SizeClamps::SilentWidth, {18, Button1Bottom, -4, false}, {Beep, Trim, Result}, std::nullopt, ReportForm::Full,
     EnterButton1},
    // OK starts disabled until a town is chosen; Cancel answers -1.
    {"_InvokeDialogue02", "DLG2", "InvokeDialogue02", "Dialogue02", {47, 91, 97, 0, 0, 104, 263, 279, 319},
     CommonThenOwn(true), TxtResUse::FixedName, BG1, {{"Btn1.bmp", {"Button1"}, 206}, {"Btn2.bmp", {"Button2"}, 219}},
     SizeClamps::None, {20, Button1Bottom, 0, false}, {Beep, Trim, Result}, -1, ReportForm::Full, OkCancelKeys,
     // The panel frames go onto the tiled background before the pictures; the labels after the strips.
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::Tiling, BuildStep::Draw, BuildStep::Content,
      BuildStep::Strips, BuildStep::OwnStep, BuildStep::InputFlush, BuildStep::Version, BuildStep::Cursor,
      BuildStep::Place, BuildStep::Show}},
    {"_InvokeDialogue03", "DLG3", "InvokeDialogue03", "Dialogue03", {60, 104, 110, 0, 0, 114, 320, 338, 387},
     {W98SoundDisabled, ErrorLogLinesCount, ErrLogMaxLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion,
      TxtResFile, AltF4Disabled, PixelsPerInch, Own, SoundRule, BeepOff},
     TxtResUse::FixedName, {},
     {{"Btn5.bmp", {"Button3"}, 145},
      {"Btn4R.bmp", {"Button4R"}, 148},
      {"Btn2.bmp", {"Button2"}, 151},
      {"Btn3.bmp", {"Button1"}, 157},
      {"Btn4L.bmp", {"Button4L"}, 160}},
     SizeClamps::None, {20, Button1Bottom, 0, false}, {Result, Beep, DeferredLogFlush, Trim}, -1000, ReportForm::Short,
     OkCancelKeys,
     // Its own background instead of tiling; the strips between the pictures and the captions.
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::Content, BuildStep::Strips, BuildStep::OwnStep,
      BuildStep::InputFlush, BuildStep::Version, BuildStep::Cursor, BuildStep::Place, BuildStep::Show},
     WindowPlace::CentredOverHost,
     // Missing files and lines, and the beep switched back on, are held back for the flush.
     {114, 117, 121, 124, 127, 130, 133, 136, 139, 142, 145, 148, 151, 157, 160, 163, 165, 167, 169, 248, 338},
     {},
     {110}},
    // Each key test stands alone: with the gift panel open both Button2 and Button8 may answer Enter.
    // The amount buttons' strips ("Btn4L.bmp" 786, "Btn4R.bmp" 792) are the dialog's own: they load
    // before its background (803) and knobs (814), and those before the strips here (833 on). Own
    // steps: the user's mark, the resource pictures, the marks, amount strips and knobs, the flags
    // and captions.
    {"_InvokeDialogue04", "DLG4", "InvokeDialogue04", "Dialogue04", {338, 470, 476, 0, 0, 483, 1010, 1053, 1097},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, TxtResFile,
      PixelsPerInch, AltF4Disabled, Own, SoundRule, BeepOff},
     TxtResUse::Configured, {{"Image1", 1}},
     {{"Btn2.bmp", {"Button1", "Button7"}, Unlogged},
      {"Btn6.bmp", {"Button3"}, 833},
      {"Btn7.bmp", {"Button4"}, 842},
      {"Btn8.bmp", {"Button6"}, 850},
      {"Btn1.bmp", {"Button2", "Button8", "Button5"}, 858}},
     SizeClamps::None, {20, Button1Bottom, 0, false}, {Result, WriteBack, Trim, Beep, Trim}, -1000, ReportForm::Short,
     {KeyHandling::Delegating,
      {{EnterKey, "Button2", {{Enabled}}},
       {EscKey, "Button1", {{Enabled}}},
       {EnterKey, "Button8", {{Visible, "Panel1"}}},
       {EscKey, "Button7", {{Visible, "Panel1"}}}}},
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::Content, BuildStep::OwnStep, BuildStep::Tiling,
      BuildStep::OwnStep, BuildStep::Draw, BuildStep::OwnStep, BuildStep::Strips, BuildStep::OwnStep,
      BuildStep::InputFlush, BuildStep::Version, BuildStep::Cursor, BuildStep::Place, BuildStep::Show}},
    // Its own sites: "Chk1.bmp", TxtRes line 0, the answer strip's and the choice strips' "Panel3" files.
    {"_InvokeDialogue051", "DLG5", "InvokeDialogue051", "Dialogue05", {61, 88, 96, 262, 268, 131, 301, 333, 371},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, Own, AltF4Disabled,
      PixelsPerInch, SoundRule, Own, TxtResFile, Own, BeepOff},
     TxtResUse::FixedName, BG1, {{"Btn2.bmp", {"Button1"}, 112}, {"Btn1.bmp", {"Button2"}, 118}}, SizeClamps::Full,
     {20, Button1Bottom, -5, false}, {Result, WriteBack, Beep, Trim}, -1000, ReportForm::Full,
     {KeyHandling::Delegating, {{EnterKey, "Button2", {{Enabled}}}, {EscKey, "Button1", {{Visible}}}}},
     {BuildStep::IniReads, BuildStep::Strips, BuildStep::OwnStep, BuildStep::TxtRes, BuildStep::OwnStep,
      BuildStep::Content, BuildStep::SizeLimits, BuildStep::PlaceControls, BuildStep::Tiling, BuildStep::OwnStep,
      BuildStep::InputFlush, BuildStep::Version, BuildStep::Cursor, BuildStep::Place, BuildStep::Show,
      BuildStep::OwnStep},
     WindowPlace::CentredOverHost, {}, {124, 136, 205, 231}},
    // Nothing is chosen here: every way out answers 0.
    {"_InvokeDialogue06", "DLG6", "InvokeDialogue06", "Dialogue06", {56, 81, 130, 223, 231, 142, 293, 311, 359},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, AltF4Disabled, PixelsPerInch, SoundRule, Own,
      WriteErrLog, WriteVersion, Own, TxtResFile, BeepOff},
     TxtResUse::Configured, BG0, {{"Btn1.bmp", {"Button1"}, 149}}, SizeClamps::Full, {20, Button1Bottom, 0, false},
     {Result, Beep, Trim}, 0, ReportForm::Full, EnterButton1,
     // The strip before the icons; with no icons the window is built but never shown.
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::Strips, BuildStep::Content, BuildStep::SizeLimits,
      BuildStep::PlaceControls, BuildStep::Tiling, BuildStep::Draw, BuildStep::InputFlush, BuildStep::Version,
      BuildStep::Cursor, BuildStep::Place, BuildStep::Show}},
    // A click made while a big picture or clip loads must not close the box.
    {"_InvokeDialogue07", "DLG7", "InvokeDialogue07", "Dialogue07", {36, 78, 86, 124, 132, 0, 186, 204, 243},
     CommonThenOwn(false), TxtResUse::None, BG0, {{"Btn1.bmp", {"Button1"}, 148}}, SizeClamps::Full,
     {20, Button1Bottom, 0, false}, {Beep, Trim}, std::nullopt, ReportForm::Full, EnterButton1,
     {BuildStep::IniReads, BuildStep::InputFlush, BuildStep::Content, BuildStep::SizeLimits, BuildStep::PlaceControls,
      BuildStep::Tiling, BuildStep::Strips, BuildStep::Version, BuildStep::Cursor, BuildStep::Place,
      BuildStep::Show}},
    // Its cell bitmaps are the dialog's own; in radio mode OK starts disabled.
    {"_InvokeDialogue08", "DLG8", "InvokeDialogue08", "Dialogue08", {86, 129, 138, 230, 238, 158, 293, 309, 359},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, TxtResFile,
      AltF4Disabled, PixelsPerInch, Own, SoundRule, Own, BeepOff},
     TxtResUse::NoLineMessage, BG0, {{"Btn1.bmp", {"Button1"}, 174}}, SizeClamps::Full, {20, Button1Bottom, -5, false},
     {Beep, WriteBack, Trim}, std::nullopt, ReportForm::Full, EnterIfEnabled,
     // The caption and width, then the strip, then the cells and items; frames and texts on the tiles.
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::OwnStep, BuildStep::Strips, BuildStep::Content,
      BuildStep::SizeLimits, BuildStep::PlaceControls, BuildStep::Tiling, BuildStep::Draw, BuildStep::InputFlush,
      BuildStep::Version, BuildStep::Cursor, BuildStep::Place, BuildStep::Show}},
    // Button2 shows its disabled cell when the record disables it. Ctrl+Home and the keys of Edit1 are the
    // dialog's own. The own section comes in three parts: the window's switches, its colours, its fonts.
    {"_InvokeDialogue09", "DLG9", "InvokeDialogue09", "Dialogue09", {39, 79, 85, 432, 439, 223, 1639, 1653, 1707},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, TxtResFile,
      AltF4Disabled, Own, PixelsPerInch, Own, SoundRule, BeepOff, Own},
     TxtResUse::Configured, {{"BG", 1}, {"BG1", 0}, {"BG2", 0}},
     {{"Btn1.bmp", {"Button1"}, 534},
      {"Btn12.bmp", {"Button2"}, 553},
      {"Btn1.bmp", {"Button3", "Button5"}, 574},
      {"Btn2.bmp", {"Button4", "Button6"}, 586}},
     SizeClamps::Full, {20, Button2Bottom, -2, true}, {Beep, Trim, WriteBack}, 0, ReportForm::Full,
     {KeyHandling::Delegating,
      {{EscKey, "Button1", {{Enabled, "MainPanel"}}},
       {EscKey, "Button4", {{Visible, "Panel1"}}, true},
       {EscKey, "Button6", {{Visible, "Panel2"}}, true},
       {EnterKey, "Button1", {{Enabled, "MainPanel"}}},
       {EnterKey, "Button3", {{Visible, "Panel1"}}, true},
       {EnterKey, "Button5", {{Visible, "Panel2"}, {Enabled}}, true}},
      true},
     // The layout tiles and cuts the strips between its own steps and draws over them: the captions;
     // the window's size; the panels; the hint line, name plate and button sizes; then the rest.
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::OwnStep, BuildStep::OwnStep, BuildStep::SizeLimits,
      BuildStep::OwnStep, BuildStep::Tiling, BuildStep::OwnStep, BuildStep::Strips, BuildStep::Content,
      BuildStep::InputFlush, BuildStep::Version, BuildStep::Cursor, BuildStep::Place, BuildStep::Show}},
    // No keys but the Alt+F4 rule. It places its own window and draws its rows before the version
    // text; own line: "RadioButtons.bmp" missing.
    {"_InvokeDialogue10", "DLG10", "InvokeDialogue10", "Dialogue10", {41, 62, 70, 118, 121, 81, 0, 204, 233},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, TxtResFile,
      AltF4Disabled, PixelsPerInch, Own, SoundRule, BeepOff, Own},
     TxtResUse::NoLineMessage, BG0, {}, SizeClamps::Full, {20, ClientHeight, -23, false},
     {Beep, Result, WriteBack, Trim}, -1000, ReportForm::Full, {KeyHandling::Delegating, {}},
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::Content, BuildStep::SizeLimits, BuildStep::PlaceControls,
      BuildStep::Tiling, BuildStep::Place, BuildStep::Draw, BuildStep::InputFlush, BuildStep::Version,
      BuildStep::Cursor, BuildStep::Show},
     WindowPlace::ByDialog, {}, {96}},
    // Its own sites: "icocol1.bmp", then TxtRes lines 95, 84, 11, 96 and 97.
    {"_InvokeDialogue11", "DLG11", "InvokeDialogue11", "Dialogue11", {58, 84, 92, 152, 158, 110, 318, 347, 389},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, AltF4Disabled, PixelsPerInch, Own, SoundRule,
      WriteErrLog, WriteVersion, BeepOff, Own, TxtResFile},
     TxtResUse::Configured, BG1, {{"Btn1.bmp", {"Button1"}, 124}, {"Btn2.bmp", {"Button2"}, 131}}, SizeClamps::Full,
     {20, BGHeight, -45, false}, {Result, WriteBack, Beep, Trim}, 0, ReportForm::Full, InlineOkCancel,
     {BuildStep::IniReads, BuildStep::TxtRes, BuildStep::Strips, BuildStep::OwnStep, BuildStep::Content,
      BuildStep::SizeLimits, BuildStep::OwnStep, BuildStep::Tiling, BuildStep::InputFlush, BuildStep::Draw,
      BuildStep::Version, BuildStep::OwnStep, BuildStep::Cursor, BuildStep::OwnStep, BuildStep::Place,
      BuildStep::Show},
     WindowPlace::CentredOverHost, {}, {143, 181, 185, 189, 193, 197}},
    // OK's first state is settled before the strips paint it; the strips come before "Chk1.bmp" and
    // the icons, the separator and frames before the version text, Cancel and the caption after it.
    // Own lines: "Chk1.bmp" missing, an archive icon's error, an icon file not found.
    {"_InvokeDialogue12", "DLG12", "InvokeDialogue12", "Dialogue12", {44, 66, 73, 170, 173, 0, 196, 236, 262},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, AltF4Disabled, PixelsPerInch, Own, SoundRule,
      WriteErrLog, WriteVersion, BeepOff, Own},
     TxtResUse::None, BG0, {{"Btn1.bmp", {"Button1"}, 95}, {"Btn2.bmp", {"Button2"}, 104}}, SizeClamps::Full,
     {20, BGHeight, -25, false}, {Result, WriteBack, Beep, Trim}, 0, ReportForm::Full, InlineOkCancel,
     {BuildStep::IniReads, BuildStep::OwnStep, BuildStep::Strips, BuildStep::Content, BuildStep::SizeLimits,
      BuildStep::PlaceControls, BuildStep::Tiling, BuildStep::Draw, BuildStep::InputFlush, BuildStep::Version,
      BuildStep::OwnStep, BuildStep::Cursor, BuildStep::Place, BuildStep::Show},
     WindowPlace::CentredOverHost, {}, {112, 141, 147}},
    {"_InvokeVORNMessageBox", "DLG13", "InvokeVORNMessageBox", "Dialogue13", {32, 74, 81, 108, 115, 0, 168, 183, 220},
     CommonThenOwn(false), TxtResUse::None, BG0, {{"Btn1.bmp", {"Button1"}, 136}}, SizeClamps::Full,
     {20, Button1Bottom, 0, false}, {Beep, Trim}, std::nullopt, ReportForm::Full, EnterButton1},
    // The record enables or disables each button; the form has no key handlers at all.
    {"_InvokeDialogue14", "DLG14", "InvokeDialogue14", "Dialogue14",
     {158, 184, 193, 1100, 1108, 1121, 1819, 1842, 1882},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, AltF4Disabled, PixelsPerInch, Own, SoundRule,
      WriteErrLog, WriteVersion, BeepOff, Own, TxtResFile},
     TxtResUse::Configured, BG1, {{"Btn1.bmp", {"Button1"}, 459}, {"Btn2.bmp", {"Button2"}, 471}}, SizeClamps::Full,
     {0, Button1Left, -15, false}, {Result, Beep, Trim}, 0, ReportForm::Full, {KeyHandling::None, {}},
     // The strips before the panels; the text file after the size limits; the panel backgrounds and
     // frames on the tile; the caption and panel 1 filled after the version text.
     {BuildStep::IniReads, BuildStep::Strips, BuildStep::Content, BuildStep::SizeLimits, BuildStep::PlaceControls,
      BuildStep::TxtRes, BuildStep::OwnStep, BuildStep::Tiling, BuildStep::Draw, BuildStep::InputFlush,
      BuildStep::Version, BuildStep::OwnStep, BuildStep::Cursor, BuildStep::Place, BuildStep::Show}},
    {"_InvokeDialogue15", "DLG15", "InvokeDialogue15", "Dialogue15", {43, 193, 200, 1172, 887, 219, 1353, 1368, 1412},
     {W98SoundDisabled, ErrorLogLinesCount, DisabledBeep, MainBGColor, WriteErrLog, WriteVersion, AltF4Disabled,
      PixelsPerInch, Own, TxtResFile, SoundRule, BeepOff},
     TxtResUse::Configured, {{"BG", 1}, {"BG1", 0}},
     {{"Btn1.bmp", {"Button1", "Button3"}, 1261},
      {"Btn2.bmp", {"Button4"}, 1267},
      {"Btn24.bmp", {"Button2"}, 1273}},
     SizeClamps::WidthThenLaterHeight, {18, LabelInfoBottom, 0, false}, {Beep, Trim}, std::nullopt, ReportForm::Full,
     {KeyHandling::Delegating,
      {{EscKey, "Button4", {{Visible, "Panel1"}}},
       {EnterKey, "Button3", {{Visible, "Panel1"}}},
       {EnterKey, "Button1", {}, true}}},
     // Its geometry in three parts: the width is cut before the table is laid out under it, the
     // height before the controls that hang from the bottom.
     {BuildStep::IniReads, BuildStep::OwnStep, BuildStep::TxtRes, BuildStep::Content, BuildStep::OwnStep,
      BuildStep::SizeLimits, BuildStep::OwnStep, BuildStep::SizeLimits, BuildStep::OwnStep, BuildStep::Tiling,
      BuildStep::Strips, BuildStep::InputFlush, BuildStep::Version, BuildStep::Draw, BuildStep::Cursor,
      BuildStep::Place, BuildStep::Show}},
};

}

const std::vector<BuildStep>& TextBoxBuildOrder()
{
    using enum BuildStep;
    static const std::vector<BuildStep> order{IniReads, TxtRes,  Content, SizeLimits, PlaceControls, Tiling,
                                              Strips,   InputFlush, Version, Cursor,   Place,         Show};
    return order;
}

const DialogProfile& ProfileOf(const std::string& exportName)
{
    for (const DialogProfile& profile : Profiles)
        if (exportName == profile.exportName)
            return profile;
    throw std::invalid_argument("No dialog profile for " + exportName);
}

const std::vector<const DialogProfile*>& AllProfiles()
{
    static const std::vector<const DialogProfile*> all = [] {
        std::vector<const DialogProfile*> pointers;
        for (const DialogProfile& profile : Profiles)
            pointers.push_back(&profile);
        return pointers;
    }();
    return all;
}

}

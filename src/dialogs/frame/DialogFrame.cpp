/*
 * Runs a dialog export from the host's call to its return, driven entirely by the export's
 * DialogProfile. FrameRun holds the call's parts in creation order: it builds the window by
 * running the profile's build steps (INI reads and Common keys among them), runs the message loop,
 * then the after-loop steps. RunDialogFrame wraps it all so that any exception becomes a failure
 * report, the beep is restored and the dialog is freed before control goes back to the host.
 * Members are declared so that destruction runs in reverse: the dialog goes first, then the beep
 * switch, then the frame context both depend on.
 */
#include "dialogs/frame/DialogFrame.h"

#include <algorithm>

#include "core/Centring.h"
#include "core/ErrorHead.h"
#include "core/FontRule.h"
#include "dialogs/frame/BeepSwitch.h"
#include "dialogs/frame/DialogLoop.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/LogTrimming.h"
#include "dialogs/frame/ReportDelivery.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/PictureBatch.h"
#include "foundation/DllVersion.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/FileExists.h"
#include "foundation/SkinHelpers.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/HeldKeys.h"
#include "ui/Image.h"
#include "ui/IniFile.h"
#include "ui/MessagePump.h"
#include "ui/Screen.h"

namespace dialogs {

namespace {

constexpr int32_t DefaultColour = 0x4EC5DA;

// Returns the host executable's folder without a trailing slash, or an empty string when the path
// has no separator. The length is capped at the buffer size so a truncated path still yields a
// valid string.
std::string HostProgramFolder()
{
    char path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    const std::string full(path, std::min<DWORD>(length, sizeof path));
    const size_t slash = full.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

// True on the Windows 9x platform family; GetVersionExA is deprecated, hence the suppressed
// warning. A failing call counts as not 9x.
bool Windows9x()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
#pragma GCC diagnostic pop
}

// The parts of one call that must be undone on both paths, in the order of their making.
class FrameRun {
public:
    FrameRun(const DialogProfile& profile, const DialogCall& call) : profile_(profile), call_(call) {}

    void Build();
    LoopEnd Loop()
    {
        // A dialog whose content step ended the call skips the loop entirely and counts as done.
        if (frame_->EndsWithoutShowing())
            return LoopEnd::Done;
        return RunDialogLoop(dialog_->Form(), dialog_->Done, call_.parent);
    }
    void AfterLoop();
    void Free() { dialog_.reset(); }
    void ReportFailure();
    void RestoreBeep()
    {
        if (beep_)
            beep_->Restore();
    }

private:
    void RunStep(BuildStep step, int& ownStep);
    void ReadIni();
    void ReadCommon(IniStep step, const ui::IniFile& ini);
    void SettleSound();
    void ClampSize();
    void DrawVersion();
    void Centre();

    const DialogProfile& profile_;
    const DialogCall& call_;
    // First in, last out: the cursors that the dialog's windows show outlive them.
    ui::Screen::Use screenUse_;
    // Built before beep_ and dialog_, which both take references into it, so it must be destroyed
    // after them.
    std::unique_ptr<FrameContext> frame_;
    std::unique_ptr<BeepSwitch> beep_;
    std::unique_ptr<FramedDialog> dialog_;
};

void FrameRun::Build()
{
    // The window's archive pictures share one registry read and one read of each archive's directory.
    const foundation::PictureBatch pictures;
    // The skin folder is read from the host's pointer through the host-memory accessor rather than
    // dereferenced directly.
    foundation::ProcessHostMemory memory;
    frame_ = std::make_unique<FrameContext>(profile_, memory.ReadTextOrEmpty(foundation::HostAddress(call_.resDir)),
                                            HostProgramFolder(), call_.playsnd);
    beep_ = std::make_unique<BeepSwitch>(frame_->Log(), profile_.lines.beepOff, profile_.lines.beepOn);
    dialog_ = call_.make(call_.parent, *frame_);
    ui::Form& form = dialog_->Form();
    // Before the content step, so that a dialog with keys of its own can replace or wrap them.
    WireProfileKeys(form, *frame_);
    foundation::SetCursors(-2, -3, ui::Screen::Instance(), form, frame_->ResDir());
    // Counts OwnStep occurrences so each one passes the next part index (0, 1, 2, ...) to the
    // dialog.
    int ownStep = 0;
    for (BuildStep step : profile_.buildOrder)
        RunStep(step, ownStep);
}

void FrameRun::RunStep(BuildStep step, int& ownStep)
{
    ui::Form& form = dialog_->Form();
    // A dialog that ended its call in the content step is built but never placed or shown.
    const bool shown = !frame_->EndsWithoutShowing();
    switch (step) {
    case BuildStep::IniReads: ReadIni(); break;
    case BuildStep::TxtRes:
        if (profile_.txtRes != TxtResUse::None)
            frame_->LoadTxtRes();
        break;
    case BuildStep::Content: dialog_->BuildContent(*frame_); break;
    case BuildStep::OwnStep: dialog_->BuildOwnStep(ownStep++, *frame_); break;
    case BuildStep::SizeLimits: ClampSize(); break;
    case BuildStep::PlaceControls: dialog_->PlaceControls(*frame_); break;
    case BuildStep::Tiling:
        // Each target's Image control gets "BG1.bmp" tiled in its mode; the log switch and path
        // are passed so a missing picture can be logged.
        for (const TilingTarget& target : profile_.tiling)
            foundation::BGTiling(frame_->Log().Enabled(), "BG1.bmp", target.mode, frame_->Log().LogPath(),
                                 form.Find<ui::Image>(target.control), frame_->ResDir());
        break;
    case BuildStep::Strips: frame_->LoadStrips(form); break;
    case BuildStep::InputFlush: ui::DropQueuedInput(form.Handle()); break;
    case BuildStep::Version:
        if (frame_->WriteVersion)
            DrawVersion();
        break;
    case BuildStep::Draw: dialog_->Draw(*frame_); break;
    case BuildStep::Cursor: ui::Screen::Instance().SetCursor(-2); break;
    case BuildStep::Place:
        if (!shown)
            break;
        if (profile_.place == WindowPlace::ByDialog)
            dialog_->PlaceWindow(*frame_);
        else
            Centre();
        break;
    case BuildStep::Show:
        if (!shown)
            break;
        // Cleared just before showing, so the loop starts not done whatever the build steps left
        // in the flag.
        dialog_->Done = 0;
        form.Show();
        form.Update();
        form.Repaint();
        break;
    }
}

void FrameRun::ReadIni()
{
    FrameLog& log = frame_->Log();
    // Logging is switched on for the INI reads; the WriteErrLog key, when it appears in iniOrder,
    // may switch it off again.
    log.SetEnabled(true);
    const std::string path = frame_->SkinPath("VudoVez1.Ini");
    // A missing INI is logged but still opened, so every key below falls back to its default.
    if (!foundation::FileExists(path))
        log.WriteAlways(profile_.lines.iniMissing, "\tFile \"" + path + "\" not found.");
    const ui::IniFile ini(path);
    // Like ownStep, each Own entry gets the next section part index.
    int ownPart = 0;
    for (IniStep step : profile_.iniOrder) {
        switch (step) {
        case IniStep::Own: dialog_->ReadOwnSection(ownPart++, ini, *frame_); break;
        case IniStep::SoundRule: SettleSound(); break;
        case IniStep::LoadTxtRes: frame_->LoadTxtRes(); break;
        case IniStep::BeepOff:
            if (frame_->DisabledBeep)
                beep_->Off();
            break;
        // Every other step is a Common key; the steps handled above never reach ReadCommon.
        default: ReadCommon(step, ini); break;
        }
    }
}

void FrameRun::ReadCommon(IniStep step, const ui::IniFile& ini)
{
    const std::string section = "Common";
    // Each key sets one frame field or form property, with the default shown in its call when the
    // key is absent; integer switches count as on when nonzero.
    FrameContext& f = *frame_;
    ui::Form& form = dialog_->Form();
    switch (step) {
    case IniStep::W98SoundDisabled: f.W98SoundDisabled = ini.ReadBool(section, "W98SoundDisabled", true); break;
    case IniStep::ErrorLogLinesCount: f.ErrorLogLinesCount = ini.ReadInteger(section, "ErrorLogLinesCount", 1000); break;
    case IniStep::DisabledBeep: f.DisabledBeep = ini.ReadInteger(section, "Disabled_SPI_SETBEEP", 1) != 0; break;
    case IniStep::MainBGColor: form.SetColor(ini.ReadInteger(section, "MainBGColor", 0x102439)); break;
    case IniStep::WriteErrLog: f.Log().SetEnabled(ini.ReadInteger(section, "WriteErrLog", 1) != 0); break;
    case IniStep::WriteVersion: f.WriteVersion = ini.ReadInteger(section, "WriteVersion", 1) != 0; break;
    case IniStep::TxtResFile: f.TxtResFile = ini.ReadString(section, "TxtResFile", "TxtRes.txt"); break;
    case IniStep::AltF4Disabled: f.AltF4Disabled = ini.ReadBool(section, "AltF4_Disabled", true); break;
    case IniStep::PixelsPerInch:
        // The form's pixels per inch change only when TakenPixelsPerInch returns a value for the
        // INI figure and the screen's.
        if (const auto ppi = core::TakenPixelsPerInch(ini.ReadInteger(section, "Window_PixelsPerInch", 96),
                                                      ui::Screen::Instance().PixelsPerInch()))
            form.SetPixelsPerInch(*ppi);
        break;
    case IniStep::ErrLogMaxLinesCount: f.ErrLogMaxLinesCount = ini.ReadInteger(section, "ErrLogMaxLinesCount", 1000); break;
    // Own, SoundRule, LoadTxtRes and BeepOff are handled in ReadIni and do nothing here.
    default: break;
    }
}

void FrameRun::SettleSound()
{
    FrameContext& f = *frame_;
    // Sound is on only when the host asked for it (nonzero Playsnd) and not on 9x with
    // W98SoundDisabled set; with the default true, 9x is silent whatever the host asks. The rule
    // reads W98SoundDisabled as iniOrder has left it, so that key must come earlier.
    f.SoundOn = !(Windows9x() && f.W98SoundDisabled) && f.Playsnd != 0;
    // The missing click sound is only worth logging when sound would play.
    if (f.SoundOn && !foundation::FileExists(f.SkinPath("snd1.wav")))
        f.Log().Write(profile_.lines.soundMissing, " File \"" + f.SkinPath("snd1.wav") + "\" not found.");
}

void FrameRun::ClampSize()
{
    // With no clamps the client size stays as the earlier steps left it.
    if (profile_.clamps == SizeClamps::None)
        return;
    ui::Form& form = dialog_->Form();
    FrameLog& log = frame_->Log();
    const ui::Size client{form.ClientWidth(), form.ClientHeight()};
    const ui::Size limited = frame_->LimitedClientSize(client);
    // Example: a client height of 700 with a limit of 600 writes "Window height = 700, maximum
    // value = 600."; no message when within the limit.
    const auto height = [&] {
        if (client.height > limited.height)
            log.Write(profile_.lines.heightClamp, "\tWindow height = " + std::to_string(client.height) +
                                                      ", maximum value = " + std::to_string(limited.height) + ".");
    };
    const auto width = [&] {
        // SilentWidth still cuts the width below; it only skips the message.
        if (client.width > limited.width && profile_.clamps != SizeClamps::SilentWidth)
            log.Write(profile_.lines.widthClamp, "\tWindow width = " + std::to_string(client.width) +
                                                     ", maximum value = " + std::to_string(limited.width) + ".");
    };
    // The order only changes which message is written first.
    if (profile_.clamps == SizeClamps::WidthThenLaterHeight) {
        width();
        height();
    } else {
        height();
        width();
    }
    // Applied whether or not a message was written, so the form always ends at the limited size.
    form.SetClientSize(limited.width, limited.height);
}

void FrameRun::DrawVersion()
{
    ui::Form& form = dialog_->Form();
    const VersionPlace& place = profile_.version;
    const auto control = [&](const char* name) -> ui::Control& { return form.Find<ui::Control>(name); };
    // y is the anchor's position plus dy; for example Button1Bottom with Button1 at top 200 and
    // height 25 and dy -4 gives y = 221.
    int x = place.x;
    int y = place.dy;
    switch (place.anchor) {
    case VersionAnchor::Button1Bottom: y += control("Button1").Top() + control("Button1").Height(); break;
    case VersionAnchor::Button2Bottom: y += control("Button2").Top() + control("Button2").Height(); break;
    case VersionAnchor::ClientHeight: y += form.ClientHeight(); break;
    case VersionAnchor::BGHeight: y += control("BG").Height(); break;
    case VersionAnchor::Button1Top: y += control("Button1").Top(); break;
    case VersionAnchor::LabelInfoBottom: y += control("LabelInfo").Top() + control("LabelInfo").Height(); break;
    case VersionAnchor::Button1Left:
        // Button1Left replaces the profile's x with Button1's left edge.
        x = control("Button1").Left();
        y += control("Button1").Top();
        break;
    }
    // The text goes onto the BG image's canvas with a clear brush, so the tiled background shows
    // around the letters.
    ui::Canvas& canvas = form.Find<ui::Image>("BG").Canvas();
    canvas.Brush().style = ui::BrushStyle::Clear;
    ui::Font font;
    font.SetName("Small Fonts");
    font.SetHeight(*core::FontHeight(6, form.PixelsPerInch()));
    font.SetStyle(ui::FontStyle::None);
    // The dialog's BorderColor1 when the profile asks for it, otherwise the fixed default colour.
    font.SetColor(place.borderColour1 ? frame_->BorderColor1 : DefaultColour);
    canvas.SetFont(font);
    canvas.TextOut(x, y, foundation::GetDllVersion());
}

void FrameRun::Centre()
{
    ui::Form& form = dialog_->Form();
    // The form first moves to the parent's top-left, so that is where it stays when the parent's
    // client rectangle cannot be read.
    form.SetBounds(0, 0, form.Width(), form.Height());
    RECT rect{};
    if (!GetClientRect(call_.parent, &rect)) {
        frame_->Log().Write(profile_.lines.clientRect, "\tGetClientRect(ParentWindow,&PWRect)=0");
        return;
    }
    const core::Origin origin =
        core::CentredOrigin(rect.left, rect.top, rect.right, rect.bottom, form.Width(), form.Height());
    form.SetBounds(origin.left, origin.top, form.Width(), form.Height());
}

void FrameRun::AfterLoop()
{
    // Steps run in the profile's order and may repeat, as one profile trims twice.
    for (AfterLoopStep step : profile_.afterLoop) {
        switch (step) {
        case AfterLoopStep::Result: dialog_->TakeResult(*frame_); break;
        case AfterLoopStep::WriteBack: dialog_->WriteBack(*frame_); break;
        case AfterLoopStep::Beep: RestoreBeep(); break;
        // Trimming uses ErrorLogLinesCount, while the deferred flush uses ErrLogMaxLinesCount; the
        // two keys are read separately.
        case AfterLoopStep::Trim: TrimLogFile(frame_->Log().LogPath(), frame_->ErrorLogLinesCount); break;
        case AfterLoopStep::DeferredLogFlush: frame_->Log().FlushDeferred(frame_->ErrLogMaxLinesCount); break;
        }
    }
}

void FrameRun::ReportFailure()
{
    // Memory status and the caught failure are taken first, before the report's own strings and
    // objects are built.
    const core::MemoryStatus status = CurrentMemoryStatus();
    const core::CaughtFailure failure = core::CaughtFailure::Current();
    const std::string logPath = HostProgramFolder() + "\\VudoVez1.dll_Errors.log";
    foundation::ProcessHostMemory memory;
    const core::FailureReport report(memory, core::ErrorHead(profile_.unit, profile_.function, profile_.lines.report),
                                     logPath);
    std::string text;
    if (profile_.report == ReportForm::Short)
        text = report.Short(failure);
    else
        // The dump is written under the report's own guard: one that fails still lets the report out.
        text = report.Full(status, failure, reinterpret_cast<uintptr_t>(call_.parent),
                           call_.reportArguments ? call_.reportArguments() : std::vector<core::ReportValue>{},
                           [&] {
                               if (call_.reportDumpText)
                                   return call_.reportDumpText(memory);
                               return report.DumpText(call_.reportDump ? call_.reportDump() : std::nullopt);
                           });
    // Delivered whichever form was built.
    DeliverReport(logPath, text);
}

}

std::vector<core::ReportValue> SkinArguments(const char* resDir, uint8_t playsnd)
{
    // ResDir is recorded by the host's address so the report reads the text through the checked
    // accessor.
    return {core::ReportValue::Held("ResDir", core::ReportKind::Text, foundation::HostAddress(resDir)),
            core::ReportValue::Held("Playsnd", core::ReportKind::ByteSwitch, playsnd)};
}

DialogCall SkinCall(void* parent, const char* resDir, uint8_t playsnd)
{
    DialogCall call;
    call.parent = static_cast<HWND>(parent);
    call.resDir = resDir;
    call.playsnd = playsnd;
    // Captures the pointer and the byte by value; the host text is only read when a full report
    // asks for the arguments. make and the dumps stay empty for the export to fill.
    call.reportArguments = [resDir, playsnd] { return SkinArguments(resDir, playsnd); };
    return call;
}

void RunDialogFrame(const DialogProfile& profile, const DialogCall& call, int32_t* result)
{
    // Preset before anything can fail, so a failing call still returns the profile's preset
    // result.
    if (result && profile.resultPreset)
        *result = *profile.resultPreset;
    bool quit = false;
    {
        FrameRun run(profile, call);
        try {
            run.Build();
            quit = run.Loop() == LoopEnd::Quit;
            run.AfterLoop();
            // On the normal path the dialog is freed here while the frame it refers to is still
            // alive.
            run.Free();
        } catch (...) {
            // The report, the beep and the freeing each get their turn even when one fails.
            try {
                run.ReportFailure();
            } catch (...) {
            }
            try {
                run.RestoreBeep();
            } catch (...) {
            }
            try {
                run.Free();
            } catch (...) {
            }
            // Loop may have thrown before returning Quit, so a WM_QUIT seen by the message pump is
            // checked as well.
            quit = quit || ui::QuitReceived();
        }
    }
    // The loop consumed the WM_QUIT; posting it again lets the host's own loop see it.
    if (quit || ui::QuitReceived())
        ui::RepostQuit();
    // A dialog opened from another one hands the keys still held back to it as held over.
    ui::HeldKeys::Mark();
    // A destroyed host (the HostGone end) gets no focus call.
    if (call.parent && IsWindow(call.parent))
        SetFocus(call.parent);
}

}

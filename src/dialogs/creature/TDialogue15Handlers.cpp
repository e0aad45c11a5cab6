// The information window's handlers: host calls, the special and close buttons, the artefact
// toggle and the hint line.
#include <string>

#include "core/ErrorHead.h"
#include "dialogs/creature/TDialogue15.h"
#include "dialogs/frame/CallbackGuard.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/ReportDelivery.h"
#include "dialogs/frame/StripButton.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/MessagePump.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace dialogs {

namespace {

// Numbers given to ErrorHead: the first group tags log lines for a missing callback or text line,
// the second tags the failure reports of each handler's host call.
constexpr int SpecButtonPushMissing = 1712, QuestionOffMissing = 1733, QuestionOnMissing = 1742,
              MarkSuffixMissing = 1900;
constexpr int Button2DownReport = 1657, Button2UpReport = 1699, CaptionReport = 1824, ArtImageReport = 1866;

// The host's numbering: left is 0, right is 1, and any other button is 2.
int32_t MouseButtonNumber(ui::MouseButton button)
{
    return button == ui::MouseButton::Left ? 0 : button == ui::MouseButton::Right ? 1 : 2;
}

}

// Sets inHostCall_ and disables MainPanel for the whole call, so clicks the host's own message
// handling lets through are dropped by ControlClick and Button2MouseUp. On failure the call never
// assigns result, so the caller's initial value stands. The panel is re-enabled only after the
// report is written.
bool TDialogue15::CallHost(const char* handler, int line, std::string_view callee, uintptr_t callback,
                           const std::vector<core::ReportValue>& arguments, const std::function<int32_t()>& call,
                           int32_t& result)
{
    inHostCall_ = true;
    MainPanel->SetEnabled(false);
    CallbackGuard guard;
    const bool returned = guard.Run([&] { result = call(); });
    if (!returned)
        ReportCallbackFailure(core::ErrorHead("DLG15", handler, line), frame_.Log().LogPath(), guard.Failure(), callee,
                              callback, arguments);
    MainPanel->SetEnabled(true);
    inHostCall_ = false;
    return returned;
}

void TDialogue15::ControlClick(int32_t contorIndex, ui::MouseButton button, ui::ShiftState shift, const char* handler,
                               int line)
{
    if (!onControlClick_ || Done || inHostCall_)
        return;
    const int32_t mouseButton = MouseButtonNumber(button);
    // Only the low seven bits of the shift state reach the host.
    const int32_t shiftState = int32_t(unsigned(shift) & 0x7F);
    // The same copy is both reported and called, so a failure report names the address that
    // actually ran.
    const OnControlClickFn callback = onControlClick_;
    int32_t result = 1;
    CallHost(handler, line, "MonsterInfo.OnControlClick(ContorIndex,MouseButton,ShiftState)=",
             reinterpret_cast<uintptr_t>(callback),
             {core::ReportValue::Constant("ContorIndex", contorIndex),
              core::ReportValue::Constant("MouseButton", mouseButton),
              core::ReportValue::Constant("ShiftState", shiftState)},
             [&] { return callback(contorIndex, mouseButton, shiftState); }, result);
    // A failed call leaves the result at 1: the window closes after its report.
    if (result == 1)
        Done = 1;
}

// The sender's Tag is passed as the host's control index.
void TDialogue15::CaptionLabelMouseDown(ui::Control& sender, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    ControlClick(sender.Tag(), button, shift, "TDialogue15::CaptionLabelMouseDown", CaptionReport);
}

void TDialogue15::Button2MouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    // A left press only paints the pressed cell and the release does the work; any other button
    // goes to the host at once.
    if (button == ui::MouseButton::Left)
        PaintStripCell(*Button2, frame_.Strip(SpecStrip), StripCell::Pressed);
    else
        ControlClick(Button2->Tag(), button, shift, "TDialogue15::Button2MouseDown", Button2DownReport);
}

void TDialogue15::Button2MouseUp(ui::Control&, ui::MouseButton button, ui::ShiftState, int, int)
{
    if (button != ui::MouseButton::Left)
        return;
    // The repaint runs before ProcessMessages so the normal cell shows first. The queue can run
    // other handlers here, hence the check below.
    PaintStripCell(*Button2, frame_.Strip(SpecStrip), StripCell::Normal);
    ui::ProcessMessages();
    frame_.Click();
    // The queue may have closed the window, or be inside another host call, meanwhile.
    if (Done || inHostCall_)
        return;
    // Logged on every release; nothing else happens.
    if (!specButtonPush_) {
        frame_.Log().WriteText(core::ErrorHead("DLG15", "TDialogue15::Button2MouseUp", SpecButtonPushMissing) +
                               "\t SpecButtonPush=NULL");
        return;
    }
    const SpecButtonPushFn callback = specButtonPush_;
    int32_t result = 0;
    // Unlike ControlClick, a failed call leaves result at 0, so the window closes only when the
    // call returns 1.
    if (CallHost("TDialogue15::Button2MouseUp", Button2UpReport, "SpecButtonPush()=",
                 reinterpret_cast<uintptr_t>(callback), {}, [&] { return callback(); }, result) &&
        result == 1)
        Done = 1;
}

void TDialogue15::ArtImageMouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    // A left press does nothing here; the toggle happens on the release.
    if (button != ui::MouseButton::Left)
        ControlClick(ArtImage->Tag(), button, shift, "TDialogue15::ArtImageMouseDown", ArtImageReport);
}

void TDialogue15::Marc1MouseDown(ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int)
{
    // Marc1 sits over ArtImage at the same place, so its presses are handled as ArtImage's, with
    // ArtImage's Tag.
    ArtImageMouseDown(*ArtImage, button, shift, 0, 0);
}

void TDialogue15::ArtImageMouseUp(ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int)
{
    // Only a left release reported by ArtImage itself counts.
    if (button != ui::MouseButton::Left || &sender != ArtImage || Done)
        return;
    const foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    // The host record is read through process memory. No panel opens when the artefact spec is
    // NoArtefact or bit 0 of Flags is clear.
    if (memory.ReadTextOrEmpty(memory.ReadPointer(at, offsetof(MonsterInfo, ArtIcon))) == NoArtefact ||
        !(memory.ReadInt32(at, offsetof(MonsterInfo, Flags)) & 1))
        return;
    ui::ProcessMessages();
    frame_.Click();
    // A second click while the panel shows does not reopen it.
    if (Done || Panel1->Visible())
        return;
    OpenConfirmation();
}

void TDialogue15::OpenConfirmation()
{
    // If centring fails, nothing is shown and MainPanel stays enabled.
    if (!ui::CentreOnDesktop(*Panel1))
        return;
    const bool markShown = Marc1->Visible();
    const size_t question = markShown ? 100 : 102;
    if (question < frame_.TxtRes().size())
        Label19->SetCaption(frame_.TxtRes()[question]);
    else
        frame_.Log().WriteText(core::ErrorHead("DLG15", "TDialogue15::ArtImageMouseUp",
                                               markShown ? QuestionOnMissing : QuestionOffMissing) +
                               "\tLine #" + std::to_string(question) + " in \"" + frame_.SkinPath(frame_.TxtResFile) +
                               "\" not found.");
    Panel1->Show();
    // Only the panel's buttons act from here; Confirm and Refuse enable MainPanel again.
    MainPanel->SetEnabled(false);
    ui::Screen::Instance().SetCursor(-2);
}

// Yes and no let queued messages run first; they act only while the panel still shows.
void TDialogue15::Confirm()
{
    if (!Panel1->Visible() || Done)
        return;
    Panel1->Hide();
    // The mark and ArtOutput flip together: 0 becomes 1 and any non-zero value becomes 0. The
    // record is written at once, with no host call.
    Marc1->SetVisible(!Marc1->Visible());
    foundation::ProcessHostMemory memory;
    const uintptr_t at = foundation::HostAddress(info_);
    const int32_t output = memory.ReadInt32(at, offsetof(MonsterInfo, ArtOutput));
    memory.Write32(at, offsetof(MonsterInfo, ArtOutput), output == 0 ? 1u : 0u);
    MainPanel->SetEnabled(true);
}

void TDialogue15::Refuse()
{
    // Unlike Confirm, this does not check Done: it only hides the panel and enables the content
    // again.
    if (!Panel1->Visible())
        return;
    Panel1->Hide();
    MainPanel->SetEnabled(true);
}

void TDialogue15::BGMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    // Over the background the hint line is cleared.
    HintLabel->SetCaption("");
}

void TDialogue15::Value1MouseMove(ui::Control& sender, ui::ShiftState, int, int)
{
    // Shared by the value labels: the hint is the sending label's own.
    HintLabel->SetCaption(sender.Hint());
}

void TDialogue15::BMPMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    HintLabel->SetCaption(BMP->Hint());
}

void TDialogue15::ArtImageMouseMove(ui::Control&, ui::ShiftState, int, int)
{
    std::string hint = ArtImage->Hint();
    if (Marc1->Visible()) {
        if (80 < frame_.TxtRes().size()) {
            hint += " (" + frame_.TxtRes()[80] + ")";
        } else if (!markLineLogged_) {
            // Once a call: the pointer moves over the slot many times.
            markLineLogged_ = true;
            frame_.Log().WriteText(core::ErrorHead("DLG15", "TDialogue15::ArtImageMouseMove", MarkSuffixMissing) +
                                   "\tLine #80 in \"" + frame_.SkinPath(frame_.TxtResFile) + "\" not found.");
        }
    }
    HintLabel->SetCaption(hint);
}

}

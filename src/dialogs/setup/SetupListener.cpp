// What every released control of the setup dialog does last: the call of the host's Listener.
#include "VudoVez1Api.h"
#include "core/ErrorHead.h"
#include "core/ReportValue.h"
#include "dialogs/frame/CallbackGuard.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/frame/ReportDelivery.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

using ListenerFn = int32_t(__cdecl*)(int32_t, int32_t, int32_t, int32_t);

}

void TSetupDialogue::ListenerCall(int32_t type, int32_t page, int32_t itemList, int32_t item, const ListenerSite& site)
{
    // Read from the record on each call, so a Listener the host swaps in takes effect on the next
    // one.
    const uintptr_t listener =
        foundation::ProcessHostMemory().ReadPointer(SetupRecord, core::HostSetupLayout.Listener());
    if (!listener) {
        // A missing Listener is logged with the site's nullLine, and the main panel is never
        // touched.
        frame_.Log().WriteText(core::ErrorHead("Setup_Dlg", site.function, site.nullLine) + "\t Listener=NULL");
        return;
    }
    // A hold count: only the first hold disables and only the last release enables, so with an
    // outer call at 1 an inner call that a layout pass triggers takes it to 2, then back to 1, and
    // the panel stays disabled until the outer call is done.
    if (site.disablesMainPanel && mainPanelHolds_++ == 0)
        MainPanel->SetEnabled(false);
    CallbackGuard guard;
    const bool answered = guard.Run([&] {
        const int32_t answer = reinterpret_cast<ListenerFn>(listener)(type, page, itemList, item);
        // Answer 1 runs a whole layout pass inside this call, answer 2 sets Done to 1, and any
        // other answer does nothing.
        if (answer == 1)
            DlgDesign(SetupRecord);
        else if (answer == 2)
            Done = 1;
    });
    if (!answered)
        ReportCallbackFailure(core::ErrorHead("Setup_Dlg", site.function, site.reportLine), frame_.Log().LogPath(),
                              guard.Failure(), "DlgSetup.Listener(Type,Page,ItemList,Item)=", listener,
                              {core::ReportValue::Constant("Type", type), core::ReportValue::Constant("Page", page),
                               core::ReportValue::Constant("ItemList", itemList),
                               core::ReportValue::Constant("Item", item)});
    // Reached after a failed call too, since the guard reports failure through its result, so the
    // hold count always returns to where it was.
    if (site.disablesMainPanel && --mainPanelHolds_ == 0)
        MainPanel->SetEnabled(true);
}

void TSetupDialogue::PopUp(uintptr_t text)
{
    // A null text shows nothing and leaves the form enabled.
    if (!text)
        return;
    // With the host inactive there may be no active window; the box then stands over the host's.
    HWND owner = GetActiveWindow();
    if (!owner)
        owner = parent_;
    // The form is disabled while the box is up and enabled again after it returns.
    form_->SetEnabled(false);
    // The text address is read as a C string in this process; the resource folder and sound
    // setting come from the frame.
    _InvokeDialogue01a(owner, reinterpret_cast<const char*>(text), "NONE", frame_.ResDir().c_str(),
                       frame_.SoundOn ? 1 : 0);
    form_->SetEnabled(true);
}

void TSetupDialogue::ClearHover()
{
    Hint->SetCaption("");
    for (int n = 1; n <= 8; ++n) {
        ui::Font font = PageLabels[size_t(n)]->Font();
        // Clears only the bold bit, keeping italic, underline and the rest on all eight tabs.
        font.SetStyle(ui::FontStyle(unsigned(font.Style()) & ~unsigned(ui::FontStyle::Bold)));
        PageLabels[size_t(n)]->SetFont(font);
    }
}

}

/*
 * Exports the intro dialog, which shows a picture or an AVI clip. The call carries the host's
 * Intro pointer into TDialogue07. Its dump prints the record's two fields by their offsets in
 * Intro.
 */
#include <cstddef>
#include <memory>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/text/TDialogue07.h"
#include "foundation/HostAddress.h"

namespace {

// Each entry names a field, says how to print it and gives its offset in Intro. The dump reads
// each field at the record's address plus that offset.
const core::RecordField IntroFields[] = {
    {"AVIBMPPath", core::ReportKind::Text, offsetof(Intro, AVIBMPPath)},
    {"Cicling", core::ReportKind::ByteSwitch, offsetof(Intro, Cicling)},
};

}

extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue07(void* parentWindow, const Intro* intro, const char* resDir,
                                                     uint8_t playsnd)
{
    dialogs::DialogCall call = dialogs::SkinCall(parentWindow, resDir, playsnd);
    call.make = [intro](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue07>(parent, frame, intro);
    };
    // The record's own pointer is not printed: a null one shows as two unreadable fields.
    call.reportDump = [intro] {
        core::RecordDump dump;
        dump.name = "Intro";
        // A null intro still yields both entries; they are only shown as unreadable.
        dump.fields = core::RecordFields(IntroFields, foundation::HostAddress(intro));
        return std::optional<core::RecordDump>(std::move(dump));
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue07"), call);
}

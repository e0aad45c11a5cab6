// The companion window.
#include <memory>

#include "VudoVez1Api.h"
#include "core/CompanionRecord.h"
#include "dialogs/companion/TDialogue09.h"
#include "dialogs/frame/DialogFrame.h"
#include "foundation/HostAddress.h"

namespace {

// The dump walks the record by its own table; both must agree with the host's header.
static_assert(core::CompanionRecordSize == sizeof(DlgNPC));
static_assert(core::CompanionOffset("Request") == offsetof(DlgNPC, Request));
static_assert(core::CompanionOffset("ArtOutput") == offsetof(DlgNPC, ArtOutput));


}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue09(void* parentWindow, DlgNPC* record, const char* resDir,
                                                        uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [record, &result](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue09>(parent, frame, record, result);
    };
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, playsnd); };
    // Read from the host's record when the report is built: it shows what the host holds then.
    call.reportDump = [record] {
        core::RecordDump dump;
        dump.name = "DlgNPC";
        dump.fields = core::CompanionDump(foundation::HostAddress(record));
        return std::optional<core::RecordDump>(std::move(dump));
    };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue09"), call, &result);
    return result;
}

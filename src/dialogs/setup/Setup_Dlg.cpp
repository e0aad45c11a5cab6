// The setup dialog export.
#include <cstddef>
#include <memory>

#include "VudoVez1Api.h"
#include "core/SetupRecordDump.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/HostAddress.h"

namespace {

// The build stops here if the offsets and sizes that core::HostSetupLayout gives ever differ from
// the DlgSetup structs. The record is read through those offsets, so a mismatch would make it read
// the wrong fields.
constexpr core::SetupRecordLayout Layout = core::HostSetupLayout;
static_assert(Layout.Page(0) == offsetof(DlgSetup, Pages) && Layout.Listener() == offsetof(DlgSetup, Listener) &&
              Layout.Flags() == offsetof(DlgSetup, Flags) && Layout.RootSize() == sizeof(DlgSetup));
// Only the first (LT) and last (RB) list offsets of a page are checked here, together with its
// Enabled flag and its size.
static_assert(Layout.PageList(0) == offsetof(DlgSetupPage, ItemListLT) &&
              Layout.PageList(3) == offsetof(DlgSetupPage, ItemListRB) &&
              Layout.PageEnabled() == offsetof(DlgSetupPage, Enabled) && Layout.PageSize() == sizeof(DlgSetupPage));
static_assert(Layout.ItemState() == offsetof(DlgSetupItemList, ItemState) &&
              Layout.ItemPopUp() == offsetof(DlgSetupItemList, ItemPopUp) &&
              Layout.ListType() == offsetof(DlgSetupItemList, Type) &&
              Layout.ItemCount() == offsetof(DlgSetupItemList, ItemCount) && Layout.ListSize() == sizeof(DlgSetupItemList));

}

extern "C" VUDO_ENTRY void __cdecl _InvokeSetupDialogue(void* parentWindow, DlgSetup* setup, const char* resDir,
                                                        char playsnd)
{
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = uint8_t(playsnd);
    // The lambdas capture the record as a plain address, never the pointer, so the dialog and the
    // dump read the tree through the same address form.
    const uintptr_t record = foundation::HostAddress(setup);
    call.make = [record](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TSetupDialogue>(parent, frame, record);
    };
    // The frame calls these two lambdas only when it describes the call: one gives the skin
    // arguments and the other gives a text dump of the setup record tree.
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, uint8_t(playsnd)); };
    call.reportDumpText = [record](const core::HostMemory& memory) { return core::SetupRecordDump(memory, record); };
    // The profile is looked up by the export's own name, so each export keeps its own settings.
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeSetupDialogue"), call);
}

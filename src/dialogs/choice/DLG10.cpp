// The pop-up radio list.
#include <cstddef>
#include <memory>
#include <string>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/choice/TDialogue10.h"
#include "dialogs/frame/DialogFrame.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"

namespace {

// These fields are dumped before the text list, in this order.
const core::RecordField Head[] = {
    {"Caption", core::ReportKind::Text, offsetof(PopUpRadioButtons, Caption)},
    {"Number", core::ReportKind::Number, offsetof(PopUpRadioButtons, Number)},
};

// These fields are dumped after the text list, in this order.
const core::RecordField Tail[] = {
    {"SelIndex", core::ReportKind::Number, offsetof(PopUpRadioButtons, SelIndex)},
    {"DlgLeft", core::ReportKind::Number, offsetof(PopUpRadioButtons, DlgLeft)},
    {"DlgTop", core::ReportKind::Number, offsetof(PopUpRadioButtons, DlgTop)},
};

// The host's record as it stands at the failure, the texts walked while i < Number.
core::RecordDump Dump(uintptr_t record)
{
    foundation::ProcessHostMemory memory;
    // The dump starts with Caption and Number; the texts and then Tail are added below.
    core::RecordDump dump{"PopUpRadioButtons", core::RecordFields(Head, record), core::DumpShape::Record, {}};
    // Number gives the count, read afresh at every test; a cut note carries the label " Text".
    const auto rows = core::CountedListFields(
        memory, record, offsetof(PopUpRadioButtons, Number), " Text",
        [record](int32_t i) {
            // Text[i] reads the record's Text pointer, then the text pointer i pointer sizes past
            // it: with 4-byte pointers, Text[2] is at Text + 8.
            return std::vector<core::ReportValue>{
                core::ReportValue::Indirect("Text[" + std::to_string(i) + "]", core::ReportKind::Text, record,
                                            offsetof(PopUpRadioButtons, Text), intptr_t(i) * intptr_t(sizeof(char*)))};
        },
        [](int32_t i) { return "Text[" + std::to_string(i) + "][]: ERROR!"; });
    // The texts go between Head and Tail, so the order is Caption, Number, Text[0..], SelIndex,
    // DlgLeft, DlgTop.
    dump.fields.insert(dump.fields.end(), rows.begin(), rows.end());
    for (core::ReportValue& value : core::RecordFields(Tail, record))
        dump.fields.push_back(std::move(value));
    return dump;
}

}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue10(void* parentWindow, PopUpRadioButtons* list,
                                                        const char* resDir, uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    // The make lambda holds result by reference, so it may only run while this call lasts; the
    // dialog is given &result.
    call.make = [list, &result](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue10>(parent, frame, list, &result);
    };
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, playsnd); };
    // The dump lambda reads the host record only when a report is built, from the pointer the host
    // passed.
    call.reportDump = [list] { return std::optional<core::RecordDump>(Dump(foundation::HostAddress(list))); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue10"), call, &result);
    return result;
}

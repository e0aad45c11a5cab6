// The icon selection list.
#include <cstddef>
#include <memory>
#include <string>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/choice/TDialogue12.h"
#include "dialogs/frame/DialogFrame.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"

namespace {

// The root fields are dumped first, in this order; ItemCount also bounds the item walk.
const core::RecordField Head[] = {
    {"Caption", core::ReportKind::Text, offsetof(IconList, Caption)},
    {"ItemCount", core::ReportKind::Number, offsetof(IconList, ItemCount)},
    {"OnlyOne", core::ReportKind::Number, offsetof(IconList, OnlyOne)},
    {"ShowCancel", core::ReportKind::Number, offsetof(IconList, ShowCancel)},
    {"NonSelectable", core::ReportKind::Number, offsetof(IconList, NonSelectable)},
    {"Flag1", core::ReportKind::Number, offsetof(IconList, Flag1)},
};

// Each item's fields, given as offsets inside one IconListItem, in the order they are dumped.
const core::RecordField ItemFields[] = {
    {"Description", core::ReportKind::Text, offsetof(IconListItem, Description)},
    {"Path", core::ReportKind::Text, offsetof(IconListItem, Path)},
    {"Checked", core::ReportKind::Number, offsetof(IconListItem, Checked)},
};

// The host's record as it stands at the failure (not the dialog's working copy), the items
// walked while I < ItemCount.
core::RecordDump Dump(uintptr_t record)
{
    foundation::ProcessHostMemory memory;
    // The dump starts with the six root fields; the items follow, and nothing comes after them.
    core::RecordDump dump{"IconList", core::RecordFields(Head, record), core::DumpShape::Record, {}};
    // The walk reads ItemCount afresh at each test and is cut at CountedListCap (4096), giving the
    // note ",\r\n IconList.Items: items from 4096 on not dumped".
    const auto items = core::CountedListFields(
        memory, record, offsetof(IconList, ItemCount), " IconList.Items",
        [record](int32_t i) {
            const std::string name = "IconList.Items[" + std::to_string(i) + "].";
            std::vector<core::ReportValue> fields;
            // Each field reads the record's Items pointer, then lies i items plus the field's
            // offset past it: item 2's Checked is at Items + 2 * sizeof(IconListItem) +
            // offsetof(IconListItem, Checked).
            for (const core::RecordField& field : ItemFields)
                fields.push_back(core::ReportValue::Indirect(name + field.name, field.kind, record,
                                                             offsetof(IconList, Items),
                                                             intptr_t(i) * intptr_t(sizeof(IconListItem)) + field.offset));
            // Each item gives three values, named like "IconList.Items[2].Path".
            return fields;
        },
        [](int32_t i) { return "IconList.Items[" + std::to_string(i) + "]: ERROR!"; });
    dump.fields.insert(dump.fields.end(), items.begin(), items.end());
    return dump;
}

}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue12(void* parentWindow, IconList* list, const char* resDir,
                                                        uint8_t playsnd)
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
        return std::make_unique<dialogs::TDialogue12>(parent, frame, list, &result);
    };
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, playsnd); };
    // The dump lambda reads the host's record only when a report is built, from the list pointer
    // the host passed.
    call.reportDump = [list] { return std::optional<core::RecordDump>(Dump(foundation::HostAddress(list))); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue12"), call, &result);
    return result;
}

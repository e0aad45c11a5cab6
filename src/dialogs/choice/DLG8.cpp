// The check-box and radio list.
#include <cstddef>
#include <memory>
#include <string>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/choice/TDialogue08.h"
#include "dialogs/frame/DialogFrame.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"

namespace {

// The record's two head fields, each with its report kind and its byte offset inside CheckBoxes,
// make up the dump's record part.
const core::RecordField HeadFields[] = {
    {"Caption", core::ReportKind::Text, offsetof(CheckBoxes, Caption)},
    {"Number", core::ReportKind::Number, offsetof(CheckBoxes, Number)},
};

// The caption, the count as the host gave it, then each item's text and state while i < Number,
// the count read again at every test.
core::RecordDump CheckBoxesDump(const CheckBoxes* checkBoxes)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t record = foundation::HostAddress(checkBoxes);
    core::RecordDump dump{"CheckBoxes", core::RecordFields(HeadFields, record), core::DumpShape::Record, {}};
    // CountedListFields takes the item count from the Number offset of the host record. It calls
    // the first lambda for each index to get that item's values, and the second to get the error
    // text for that index.
    const auto items = core::CountedListFields(
        memory, record, offsetof(CheckBoxes, Number), " Text/State",
        [record](int32_t i) {
            // Text[i] is read through the Text pointer at byte offset i * sizeof(char*), and
            // State[i] through the State pointer at i * 4. For example, i = 2 reads the third slot
            // of each array.
            const std::string index = "[" + std::to_string(i) + "]";
            return std::vector<core::ReportValue>{
                core::ReportValue::Indirect("Text" + index, core::ReportKind::Text, record, offsetof(CheckBoxes, Text),
                                            intptr_t(i) * intptr_t(sizeof(char*))),
                core::ReportValue::Indirect("State" + index, core::ReportKind::Number, record,
                                            offsetof(CheckBoxes, State), intptr_t(i) * intptr_t(sizeof(int32_t)))};
        },
        [](int32_t i) {
            const std::string index = "[" + std::to_string(i) + "]";
            return "Text" + index + "[]/State" + index + ": ERROR!";
        });
    // The head fields come first, then the items in index order.
    dump.fields.insert(dump.fields.end(), items.begin(), items.end());
    return dump;
}

}

// The exported entry builds a skinned call and gives it a factory that makes TDialogue08 over the
// host's record. It also gives it a dump callback, then runs the frame under the profile named
// after this export.
extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue08(void* parentWindow, CheckBoxes* checkBoxes, const char* resDir,
                                                     uint8_t playsnd)
{
    dialogs::DialogCall call = dialogs::SkinCall(parentWindow, resDir, playsnd);
    call.make = [checkBoxes](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue08>(parent, frame, checkBoxes);
    };
    // The dump is built only when the callback is called, so it reads the host record as it stands
    // at that moment.
    call.reportDump = [checkBoxes] { return std::optional<core::RecordDump>(CheckBoxesDump(checkBoxes)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue08"), call);
}

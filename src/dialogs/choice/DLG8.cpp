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

const core::RecordField HeadFields[] = {
    {"Caption", core::ReportKind::Text, offsetof(CheckBoxes, Caption)},
    {"Number", core::ReportKind::Number, offsetof(CheckBoxes, Number)},
};

// The caption, the count as the host gave it, then each item's text and state. Reading the record
// for the walk itself may fail: that ends the walk with one mark for the item reached.
core::RecordDump CheckBoxesDump(const CheckBoxes* checkBoxes)
{
    foundation::ProcessHostMemory memory;
    const uintptr_t record = foundation::HostAddress(checkBoxes);
    core::RecordDump dump{"CheckBoxes", core::RecordFields(HeadFields, record), core::DumpShape::Record, {}};
    int32_t i = 0;
    try {
        const auto pointerAt = [](int32_t index) { return intptr_t(index) * intptr_t(sizeof(uintptr_t)); };
        for (; i < int32_t(memory.Read32(record, offsetof(CheckBoxes, Number))); ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            dump.fields.push_back(core::ReportValue::Field(
                "Text" + index, core::ReportKind::Text, memory.ReadPointer(record, offsetof(CheckBoxes, Text)),
                pointerAt(i)));
            dump.fields.push_back(core::ReportValue::Field(
                "State" + index, core::ReportKind::Number, memory.ReadPointer(record, offsetof(CheckBoxes, State)),
                intptr_t(i) * intptr_t(sizeof(int32_t))));
        }
    } catch (...) {
        const std::string index = "[" + std::to_string(i) + "]";
        dump.tail = "Text" + index + "[]/State" + index + ": ERROR!";
    }
    return dump;
}

}

extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue08(void* parentWindow, CheckBoxes* checkBoxes, const char* resDir,
                                                     uint8_t playsnd)
{
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = playsnd;
    call.make = [checkBoxes](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue08>(parent, frame, checkBoxes);
    };
    call.reportArguments = [resDir, playsnd] { return dialogs::SkinArguments(resDir, playsnd); };
    call.reportDump = [checkBoxes] { return std::optional<core::RecordDump>(CheckBoxesDump(checkBoxes)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue08"), call);
}

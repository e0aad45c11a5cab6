// The icon show.
#include <cstddef>
#include <memory>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/choice/TDialogue06.h"
#include "dialogs/frame/DialogFrame.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"

namespace {

struct TextArray {
    const char* name;
    size_t offset;
};

constexpr TextArray Arrays[] = {
    {"Pics", offsetof(CurseShow, Pics)},
    {"Text1", offsetof(CurseShow, Text1)},
    {"Text2", offsetof(CurseShow, Text2)},
};

// Each array walked to its own null pointer; one that cannot be read ends its own walk only.
core::RecordDump CurseShowDump(const CurseShow* curseShow)
{
    foundation::ProcessHostMemory memory;
    core::RecordDump dump{"CurseShow", {}, core::DumpShape::Walks, {}};
    for (const TextArray& array : Arrays) {
        uintptr_t first = 0;
        try {
            first = memory.ReadPointer(foundation::HostAddress(curseShow), intptr_t(array.offset));
        } catch (...) {
        }
        core::RecordDump walk = core::TextListDump(memory, array.name, first);
        for (core::ReportValue& value : walk.fields)
            dump.fields.push_back(std::move(value));
        if (!walk.tail.empty())
            dump.fields.push_back(core::ReportValue::Note(walk.tail));
    }
    return dump;
}

}

extern "C" VUDO_ENTRY int32_t __cdecl _InvokeDialogue06(void* parentWindow, const CurseShow* curseShow,
                                                        const char* resDir, uint8_t playsnd)
{
    // The call's own, as calls on other threads may run at the same time; the frame presets it.
    int32_t result = 0;
    dialogs::DialogCall call = dialogs::SkinCall(parentWindow, resDir, playsnd);
    call.make = [curseShow, &result](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue06>(parent, frame, curseShow, &result);
    };
    call.reportDump = [curseShow] { return std::optional<core::RecordDump>(CurseShowDump(curseShow)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue06"), call, &result);
    return result;
}

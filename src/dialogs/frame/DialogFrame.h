#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FailureReport.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FramedDialog.h"

namespace dialogs {

// One call of a dialog export as the host made it.
struct DialogCall {
    HWND parent;
    const char* resDir;  // the host's pointer, read through the checked accessor
    uint8_t playsnd;
    // Makes the dialog and its form as a child of parent.
    std::function<std::unique_ptr<FramedDialog>(HWND parent, FrameContext& frame)> make;
    // The export's arguments after ParentWindow and its record's dump, for the full report.
    std::function<std::vector<core::ReportValue>()> reportArguments;
    std::function<std::optional<core::RecordDump>()> reportDump;
    // Instead of reportDump: a dump the dialog writes itself (a record tree), from its opening to its "}".
    std::function<std::string(const core::HostMemory& memory)> reportDumpText;
};

// The report entries of the two arguments that end every dialog export's list: "ResDir" and "Playsnd".
std::vector<core::ReportValue> SkinArguments(const char* resDir, uint8_t playsnd);

// A call whose arguments after ParentWindow are only the skin folder and the sound switch, with
// those two as its report's arguments; the export adds its maker and its record's dump.
DialogCall SkinCall(void* parent, const char* resDir, uint8_t playsnd);

// The sequence every dialog export runs from the host's call to its return: build, skin, show,
// loop, restore, trim, result, free, focus back to the host. Nothing escapes it: a failure is
// reported (log and report box) and the call returns all the same. result is the export's unit
// result variable, preset here when the profile says so.
void RunDialogFrame(const DialogProfile& profile, const DialogCall& call, int32_t* result = nullptr);

}

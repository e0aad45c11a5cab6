#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/FailureReport.h"

namespace dialogs {

// A failure report reaches the log whatever WriteErrLog says, then the user in the modal report
// box, which returns when the user closes it.
void DeliverReport(const std::string& logPath, const std::string& text);

// A host callback called by a handler failed (head names the handler): its report in the
// callback form is delivered, and the dialog stays open.
void ReportCallbackFailure(const std::string& head, const std::string& logPath, const core::CaughtFailure& failure,
                           std::string_view callee, uintptr_t callback, const std::vector<core::ReportValue>& arguments);

// The process heap's figures at this moment, for the full report form.
core::MemoryStatus CurrentMemoryStatus();

}

#pragma once
#include <string>

#include "core/FailureReport.h"

namespace dialogs {

// A failure report reaches the log whatever WriteErrLog says, then the user in the modal report
// box, which returns when the user closes it.
void DeliverReport(const std::string& logPath, const std::string& text);

// The process heap's figures at this moment, for the full report form.
core::MemoryStatus CurrentMemoryStatus();

}

#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace dialogs {

// Cuts the error log back to its last keep lines after a dialog (core::TrimLog). The new log is
// written beside the old one and then replaces it, so a crash half way leaves one of the two
// whole. A missing log is not created; a log that cannot be saved raises core::FileError.
void TrimLogFile(const std::string& path, int32_t keep);

// The whole log, or nothing when it cannot be opened (it may be missing, or locked by another program).
std::optional<std::string> ReadLogFile(const std::string& path);

// Writes text beside the log and lets it replace the log whole; raises core::FileError when it cannot.
void ReplaceLogFile(const std::string& path, const std::string& text);

}

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dialogs {

// Makes the log's new text from its current text (nothing when the file cannot be opened: it may
// be missing, or locked by another program); nothing back, or the same text, leaves the file as it is.
using LogRewrite = std::function<std::optional<std::string>(const std::optional<std::string>& current)>;

// Reads the log, lets rewrite make its new text and lets that replace the log whole, all in the
// log's turn (foundation::LogFileLock), so no line that another writer appends meanwhile is lost.
// The new text is written beside the log under a name of this thread's own and then moved over
// the log, so a crash half way leaves one of the two whole. Raises core::FileError when the new
// file cannot be made or cannot replace the log.
void RewriteLogFile(const std::string& path, const LogRewrite& rewrite);

// Cuts the error log back to its last keep lines after a dialog (core::TrimLog). A missing log is
// not created; a log that cannot be saved raises core::FileError.
void TrimLogFile(const std::string& path, int32_t keep);

}

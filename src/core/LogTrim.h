#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The error log cut back after a dialog: of a log of more than keep lines, the last keep lines
// with the line "   ..." in front, each line ending in CR LF. Nothing when the log has keep lines
// or fewer, or when keep is negative: the file is then left as it is.
std::optional<std::string> TrimLog(std::string_view log, int32_t keep);

}

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The log after a deferred flush: the lines of the existing log (none when there is no file),
// the separator "   ===" (only after an existing log), then the entries; cut from the front while
// it holds maxLines lines or more, and then headed by "   === Deleted (ErrLogMaxLinesCount = N) ===",
// so that a cut log holds exactly maxLines lines. Every line ends in CR LF. A limit below 1 cuts
// nothing.
std::string FlushDeferredLog(const std::optional<std::string>& existing, const std::vector<std::string>& entries,
                             int32_t maxLines);

}

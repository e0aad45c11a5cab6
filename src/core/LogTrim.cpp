#include "core/LogTrim.h"

#include "core/TextLines.h"

namespace core {

std::optional<std::string> TrimLog(std::string_view log, int32_t keep)
{
    if (keep < 0)
        return std::nullopt;
    const auto lines = SplitLines(log);
    if (lines.size() <= size_t(keep))
        return std::nullopt;
    std::string trimmed = "   ...\r\n";
    trimmed.reserve(log.size());
    for (size_t i = lines.size() - size_t(keep); i < lines.size(); ++i) {
        trimmed += lines[i];
        trimmed += "\r\n";
    }
    return trimmed;
}

}

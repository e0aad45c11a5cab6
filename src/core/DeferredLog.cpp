#include "core/DeferredLog.h"

#include "core/TextLines.h"

namespace core {

std::string FlushDeferredLog(const std::optional<std::string>& existing, const std::vector<std::string>& entries,
                             int32_t maxLines)
{
    std::vector<std::string> lines;
    if (existing) {
        for (std::string_view line : SplitLines(*existing))
            lines.emplace_back(line);
        lines.push_back("   ===");
    }
    lines.insert(lines.end(), entries.begin(), entries.end());
    size_t first = 0;
    bool cut = false;
    // Lines go from the front while the list holds at least maxLines; the header then makes it
    // maxLines. A limit below 1 could only be met by an empty log: it cuts nothing.
    if (maxLines >= 1 && lines.size() >= size_t(maxLines)) {
        first = lines.size() - (size_t(maxLines) - 1);
        cut = true;
    }
    std::string text;
    if (cut)
        text += "   === Deleted (ErrLogMaxLinesCount = " + std::to_string(maxLines) + ") ===\r\n";
    for (size_t i = first; i < lines.size(); ++i)
        text += lines[i] + "\r\n";
    return text;
}

}

#include "core/DeferredLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Lines(int first, int last)
{
    std::string text;
    for (int i = first; i <= last; ++i)
        text += std::to_string(i) + "\r\n";
    return text;
}

TEST(DeferredLog, EntriesFollowTheOldLogAndACutLogHoldsExactlyTheLimit)
{
    const std::string header = "   === Deleted (ErrLogMaxLinesCount = 4) ===\r\n";
    const struct {
        std::optional<std::string> existing;
        std::vector<std::string> entries;
        int32_t max;
        std::string flushed;
    } cases[] = {
        {std::nullopt, {"e1", "e2"}, 1000, "e1\r\ne2\r\n"},                   // no file yet: no separator
        {"a\r\nb\r\n", {"e1"}, 1000, "a\r\nb\r\n   ===\r\ne1\r\n"},
        {"a\r\nb", {"e1"}, 5, "a\r\nb\r\n   ===\r\ne1\r\n"},                  // 4 lines: below the limit
        {"a\r\nb\r\n", {"e1"}, 4, header + "b\r\n   ===\r\ne1\r\n"},         // 4 lines: at the limit, cut
        {Lines(1, 6), {"e1"}, 4, header + "6\r\n   ===\r\ne1\r\n"},
        {std::nullopt, {"e1", "e2", "e3", "e4"}, 4, header + "e2\r\ne3\r\ne4\r\n"},
        {"a\r\n", {"e1", "e2"}, 1, "   === Deleted (ErrLogMaxLinesCount = 1) ===\r\n"},  // the header alone
        {"", {"e1"}, 1000, "   ===\r\ne1\r\n"},                            // an empty log still has a file
        // A limit below 1 could only be met by an empty log: it cuts nothing and writes no header.
        {"a\r\n", {"e1"}, 0, "a\r\n   ===\r\ne1\r\n"},
        {"a\r\n", {"e1"}, -3, "a\r\n   ===\r\ne1\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::FlushDeferredLog(c.existing, c.entries, c.max), c.flushed)
            << c.existing.value_or("(none)") << " / " << c.max;
}

TEST(DeferredLog, ALongLogIsCutToTheLimitWithTheNewestLinesLast)
{
    const std::string flushed = core::FlushDeferredLog(Lines(1, 1500), {"x", "y", "z"}, 1000);
    // 1504 lines, the first 505 go: the header, then lines 506 .. 1500, the separator and the entries.
    EXPECT_EQ(flushed, "   === Deleted (ErrLogMaxLinesCount = 1000) ===\r\n" + Lines(506, 1500) + "   ===\r\nx\r\ny\r\nz\r\n");
}

}

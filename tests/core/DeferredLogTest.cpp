#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeferredLog.h"
#include "core/TextLines.h"

namespace {

std::string Numbered(int count)
{
    std::string log;
    for (int i = 1; i <= count; ++i)
        log += "old " + std::to_string(i) + "\r\n";
    return log;
}

TEST(DeferredLog, FlushKeepsTheOrderAndCutsToTheLimitWithItsHeader)
{
    const std::vector<std::string> three{"[a] one", "[b] two", "[c] three"};
    const struct {
        const char* what;
        std::optional<std::string> existing;
        std::vector<std::string> entries;
        int32_t limit;
        std::string expected;
    } cases[] = {
        {"no log yet: the entries only, no separator", std::nullopt, {"[a] one", "[b] two"}, 1000,
         "[a] one\r\n[b] two\r\n"},
        {"an existing log, the separator, the entries", std::string("x\r\ny\r\n"), three, 1000,
         "x\r\ny\r\n   ===\r\n[a] one\r\n[b] two\r\n[c] three\r\n"},
        {"an empty log file still gets its separator", std::string(), {"[a] one"}, 1000, "   ===\r\n[a] one\r\n"},
        {"one line under the limit is not cut", std::string("x\r\n"), {"[a] one"}, 4, "x\r\n   ===\r\n[a] one\r\n"},
        {"exactly the limit is cut to limit - 1 lines and the header", std::string("x\r\n"), three, 5,
         "   === Deleted (ErrLogMaxLinesCount = 5) ===\r\n   ===\r\n[a] one\r\n[b] two\r\n[c] three\r\n"},
        {"a limit of 1 leaves the header alone", std::string("x\r\n"), three, 1,
         "   === Deleted (ErrLogMaxLinesCount = 1) ===\r\n"},
        {"a limit of 0 cuts nothing and writes no header", std::string("x\r\n"), {"[a] one"}, 0,
         "x\r\n   ===\r\n[a] one\r\n"},
        {"a negative limit cuts nothing either", std::nullopt, {"[a] one"}, -3, "[a] one\r\n"},
        {"a last line without its line break is kept whole", std::string("x\r\ny"), {"[a] one"}, 1000,
         "x\r\ny\r\n   ===\r\n[a] one\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::FlushDeferredLog(c.existing, c.entries, c.limit), c.expected) << c.what;
}

TEST(DeferredLog, LongLogLosesItsOldestLinesAndHoldsExactlyTheLimit)
{
    // 1500 old lines, the separator and three entries: the header and the last 999 of those 1504.
    const std::vector<std::string> entries{"[a] one", "[b] two", "[c] three"};
    const std::string flushed = core::FlushDeferredLog(Numbered(1500), entries, 1000);
    const auto lines = core::SplitLines(flushed);
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines[0], "   === Deleted (ErrLogMaxLinesCount = 1000) ===");
    EXPECT_EQ(lines[1], "old 506");
    EXPECT_EQ(lines[995], "old 1500");
    EXPECT_EQ(lines[996], "   ===");
    EXPECT_EQ(lines[999], "[c] three");
}

}

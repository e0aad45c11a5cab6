#include "core/LogTrim.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTrim, KeepsTheLastLinesBehindAnEllipsis)
{
    const struct {
        const char* log;
        int32_t keep;
        std::optional<std::string> trimmed;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", 3, std::nullopt},
        {"a\r\nb\r\nc\r\n", 4, std::nullopt},
        {"a\r\nb\r\nc\r\n", 2, "   ...\r\nb\r\nc\r\n"},
        {"a\r\nb\r\nc\r\n", 0, "   ...\r\n"},
        {"a\r\nb\r\nc\r\n", -1, std::nullopt},
        {"a\r\nb\r\nc", 1, "   ...\r\nc\r\n"},               // a last line without its ending
        {"a\nb\rc\r\nd", 3, "   ...\r\nb\r\nc\r\nd\r\n"},     // every ending counts and becomes CR LF
        {"a\r\n\r\n\r\nb\r\n", 2, "   ...\r\n\r\nb\r\n"},     // empty lines are lines
        {"x\n\ry\n", 2, "   ...\r\n\r\ny\r\n"},               // LF then CR: two endings
        {"", 0, std::nullopt},
        {"\r\n", 0, "   ...\r\n"},
        {"   ...\r\nb\r\nc\r\n", 2, "   ...\r\nb\r\nc\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::TrimLog(c.log, c.keep), c.trimmed) << c.log << " / " << c.keep;
}

TEST(LogTrim, MessageLinesOfOneEntryCountOneByOne)
{
    const std::string entry = ":::>>>\tMon Dec 14 08:55:47 2026\t1.0.0.1\treport\r\nline 2\r\nline 3\r\n";
    const auto trimmed = core::TrimLog(entry + entry, 4);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(*trimmed, "   ...\r\nline 3\r\n" + entry);
}

}

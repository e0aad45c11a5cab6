/*
 * Checks the ctime-style time text and the layout of one log line built from a time, a version and
 * a message.
 */
#include "core/LogLine.h"

#include <gtest/gtest.h>

namespace {

// Only the calendar fields are set. The weekday is given by hand and must match the date for the
// expected text to hold.
std::tm At(int year, int month, int day, int hour, int minute, int second, int weekday)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_wday = weekday;
    return t;
}

// Every time text is 24 characters long; the day is zero-padded, as in "Dec 07".
TEST(LogLine, TimeTextIsCtimeWithTwoDigitDay)
{
    struct Case {
        std::tm time;
        const char* text;
    } cases[] = {
        {At(2026, 12, 7, 9, 5, 1, 1), "Mon Dec 07 09:05:01 2026"},
        {At(2027, 1, 1, 0, 0, 0, 5), "Fri Jan 01 00:00:00 2027"},
        {At(2026, 6, 30, 23, 59, 59, 2), "Tue Jun 30 23:59:59 2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::TimeText(c.time), c.text);
        EXPECT_EQ(core::TimeText(c.time).size(), 24u);
    }
}

TEST(LogLine, ComposesFieldsAndKeepsMessageBytes)
{
    const std::tm t = At(2026, 12, 14, 8, 55, 47, 1);
    // A line is ":::>>>", a tab, the time, a tab, the version, a tab, the message and CR LF.
    // Percent signs, CR LF and NUL in the message are copied byte for byte, so the NUL case is 39
    // bytes long.
    EXPECT_EQ(core::ComposeLogLine(t, "1.0.0.1", "%s%n 100%\r\nsecond"),
              ":::>>>\tMon Dec 14 08:55:47 2026\t1.0.0.1\t%s%n 100%\r\nsecond\r\n");
    EXPECT_EQ(core::ComposeLogLine(t, "", "x"), ":::>>>\tMon Dec 14 08:55:47 2026\t\tx\r\n");
    EXPECT_EQ(core::ComposeLogLine(t, "1", std::string_view("a\0b", 3)),
              std::string(":::>>>\tMon Dec 14 08:55:47 2026\t1\ta\0b\r\n", 39));
}

}

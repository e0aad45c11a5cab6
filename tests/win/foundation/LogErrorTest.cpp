/*
 * Checks the result codes LogError(enabled, path, text) returns and the exact line it appends
 * after bytes already in the log. It also checks that a log another handle holds exclusively is
 * refused without being changed. A final check confirms that lines from threads writing at the
 * same moment each arrive whole.
 */
#include "foundation/LogError.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>
#include <vector>

#include "e2e/TestFiles.h"

namespace {

using foundation::LogError;

TEST(LogError, ResultCodes)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    const std::string missingFolder = folder.File("missing\\errors.log");
    struct Case {
        uint8_t enabled;
        const char* path;
        const char* text;
        int32_t code;
    } cases[] = {
        {0, log.c_str(), nullptr, 0},
        {0, log.c_str(), "off", 0},
        {1, log.c_str(), nullptr, -1},
        {255, log.c_str(), "", -1},
        {1, missingFolder.c_str(), "text", -3},
        {1, "", "text", -3},
        {1, nullptr, "text", -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogError(c.enabled, c.path, c.text), c.code) << int(c.enabled) << " " << (c.text ? c.text : "null");
    EXPECT_FALSE(e2e::FileExists(log)) << "no case above may create the log";
}

TEST(LogError, AppendsOneLineOfTheSpecifiedShape)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    e2e::WriteWholeFile(log, "earlier bytes\r\n");
    // The local time is read before the call, so the day and year in the line can be compared with
    // it.
    SYSTEMTIME before;
    GetLocalTime(&before);
    // The text holds %s, %n, a lone % and a CR LF. The regex below expects them verbatim, so the
    // text must not be used as a format string or split into lines.
    ASSERT_EQ(LogError(1, log.c_str(), "<DLG1; InvokeDialogue01; line 241>\t%s%n 100%\r\nsecond"), 0);

    const std::string text = e2e::ReadWholeFile(log);
    ASSERT_EQ(text.rfind("earlier bytes\r\n", 0), 0u) << "the old bytes are kept";
    // Skips the 15 bytes of "earlier bytes\r\n" (13 characters plus CR LF).
    const std::string line = text.substr(15);
    // Expected line: the marker, a tab, the weekday, month, two-digit day, time and year, a tab,
    // the version text, a tab, the message, and a final CR LF.
    const std::regex shape(":::>>>\t(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                           "(\\d\\d) \\d\\d:\\d\\d:\\d\\d (\\d{4})\t" VUDO_VERSION_TEXT
                           "\t<DLG1; InvokeDialogue01; line 241>\t%s%n 100%\r\nsecond\r\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
    EXPECT_EQ(std::stoi(match[3]), before.wDay) << "two-digit day of the month";
    EXPECT_EQ(std::stoi(match[4]), before.wYear);
}

TEST(LogError, ALogThatAnotherProgramLocksCannotBeOpened)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    e2e::WriteWholeFile(log, "kept");
    // A share mode of 0 denies every other open, so LogError must fail with -3 and leave "kept" as
    // it was.
    HANDLE locked = CreateFileA(log.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(LogError(1, log.c_str(), "text"), -3);
    CloseHandle(locked);
    EXPECT_EQ(e2e::ReadWholeFile(log), "kept");
}

TEST(LogError, LinesOfConcurrentWritersNeverInterleave)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    const int writers = 4, lines = 100;
    const size_t length = 5000;  // more than one page, so a split write would show
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            const std::string message(length, static_cast<char>('a' + w));
            for (int i = 0; i < lines; ++i)
                LogError(1, log.c_str(), message.c_str());
        });
    }
    for (auto& thread : threads)
        thread.join();

    const std::string text = e2e::ReadWholeFile(log);
    int counted = 0;
    // Each line ends in CR LF, and its message is what follows the last tab before that end. A
    // message of full length, made of one letter only, shows that no other writer's bytes got into
    // it.
    for (size_t start = 0; start < text.size(); ++counted) {
        const size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string message = text.substr(text.rfind('\t', end) + 1, end - text.rfind('\t', end) - 1);
        ASSERT_EQ(message.size(), length) << "line " << counted;
        EXPECT_EQ(message.find_first_not_of(message[0]), std::string::npos) << "line " << counted;
        start = end + 2;
    }
    EXPECT_EQ(counted, writers * lines);
}

}

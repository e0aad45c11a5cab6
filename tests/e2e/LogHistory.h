#pragma once
// The error log after several writers appended, flushed and trimmed it at once. Each writer works
// in rounds, and every line of a round carries the round's tag (a text found in no other line).
// Trimming only ever takes lines from the head of the log, and a writer's rounds follow one another,
// so a log that lost nothing holds, for each writer, an unbroken run of its last rounds: each of them
// whole but the oldest, whose head the trimming may have taken. A line lost to a replace that did not
// see it, or written twice, breaks that run or a round's count. Header-only, so the in-process tests
// can share it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The log's lines without their CR LF.
inline std::vector<std::string> LogLines(const std::string& log)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < log.size();) {
        const size_t end = log.find("\r\n", start);
        lines.push_back(log.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? log.size() : end + 2;
    }
    return lines;
}

// A line the library writes whole: a log line, a deferred entry, or a header of the trimming or the
// deferred flush. Anything else is a torn or mixed line.
inline bool WholeLogLine(std::string_view line)
{
    return line.starts_with(":::>>>\t") || line.starts_with("[") || line == "   ..." || line == "   ===" ||
           (line.starts_with("   === Deleted (ErrLogMaxLinesCount = ") && line.ends_with(") ==="));
}

// rounds[w] holds the tags of writer w's rounds in the order it wrote them; every round writes the
// same number of lines. Expects every line whole, and for each writer an unbroken run of its last
// rounds (at least its final one) with every round but the oldest of the run complete.
inline void ExpectNoLineLost(const std::string& log, const std::vector<std::vector<std::string>>& rounds)
{
    const std::vector<std::string> lines = LogLines(log);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(WholeLogLine(lines[i])) << "line " << i << ": " << lines[i];
    for (size_t w = 0; w < rounds.size(); ++w) {
        std::vector<size_t> counts;
        for (const std::string& tag : rounds[w]) {
            size_t count = 0;
            for (const std::string& line : lines)
                count += line.find(tag) != std::string::npos;
            counts.push_back(count);
        }
        ASSERT_FALSE(counts.empty());
        const size_t whole = counts.back();
        EXPECT_GT(whole, 0u) << "writer " << w << ": the final round is missing";
        size_t oldest = 0;
        while (oldest < counts.size() && counts[oldest] == 0)
            ++oldest;
        for (size_t r = oldest; r < counts.size(); ++r) {
            if (r == oldest)
                EXPECT_LE(counts[r], whole) << "writer " << w << ", round " << rounds[w][r] << ": a line twice";
            else
                EXPECT_EQ(counts[r], whole) << "writer " << w << ", round " << rounds[w][r] << " (rounds kept from "
                                            << rounds[w][oldest] << ")";
        }
    }
}

}

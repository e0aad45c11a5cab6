#include "foundation/LogFileLock.h"

#include <gtest/gtest.h>

#include <barrier>
#include <memory>
#include <thread>
#include <vector>

#include "core/CoreError.h"
#include "core/PathLockName.h"
#include "dialogs/frame/FrameLog.h"
#include "dialogs/frame/LogTrimming.h"
#include "e2e/LogHistory.h"
#include "e2e/TestFiles.h"
#include "foundation/LogError.h"

namespace {

using foundation::LogFileLock;

// The files beside the log whose names begin with the log's own.
std::vector<std::string> FilesBeside(const e2e::TempFolder& folder, const std::string& logName)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(folder.File(logName + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// Writers on several threads, each in rounds of two appended lines, a deferred flush of two entries
// and a trim to a few lines, as dialogs closing at once on several threads do: no writer fails, and
// none loses another's lines.
TEST(LogFileLock, AppendsFlushesAndTrimsOfManyThreadsLoseNoLine)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    const int writers = 4, rounds = 50;
    // Room for every writer's final round (four lines each, and the flush separators), so that
    // those are certain to stay; far fewer lines than the rounds write, so that trims happen all along.
    const int32_t keep = 40;
    std::vector<std::vector<std::string>> tags(writers);
    std::vector<std::string> failures(writers);
    // The final round starts together, so that no writer's last lines are trimmed away by the
    // others' later rounds.
    std::barrier beforeTheFinalRound(writers);
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        for (int r = 0; r <= rounds; ++r)
            tags[w].push_back("{w" + std::to_string(w) + "r" + std::to_string(r) + "}");
        threads.emplace_back([&, w] {
            try {
                for (int r = 0; r <= rounds; ++r) {
                    if (r == rounds)
                        beforeTheFinalRound.arrive_and_wait();
                    const std::string& tag = tags[w][r];
                    foundation::LogError(1, log.c_str(), ("appended " + tag + " a").c_str());
                    dialogs::FrameLog frameLog("UNIT", "Function", log);
                    frameLog.Defer(1, "\tdeferred " + tag + " a");
                    frameLog.Defer(2, "\tdeferred " + tag + " b");
                    foundation::LogError(1, log.c_str(), ("appended " + tag + " b").c_str());
                    frameLog.FlushDeferred(1000);
                    dialogs::TrimLogFile(log, keep);
                }
            } catch (const std::exception& error) {
                failures[w] = error.what();
                beforeTheFinalRound.arrive_and_drop();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    for (int w = 0; w < writers; ++w)
        EXPECT_EQ(failures[w], "") << "writer " << w;
    e2e::ExpectNoLineLost(e2e::ReadWholeFile(log), tags);
    EXPECT_EQ(FilesBeside(folder, "errors.log"), std::vector<std::string>{"errors.log"}) << "no replacement left";
}

// A thread that ended while holding the turn (a host thread killed in the middle of a write)
// leaves the lock abandoned: the next writer takes it over.
TEST(LogFileLock, ATurnLeftByAnEndedThreadIsTakenOver)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    std::unique_ptr<LogFileLock> left;
    std::thread([&] {
        left = std::make_unique<LogFileLock>(log);
        EXPECT_TRUE(left->Held());
    }).join();

    EXPECT_TRUE(LogFileLock(log).Held());
    EXPECT_EQ(foundation::LogError(1, log.c_str(), "after"), 0);
    EXPECT_NE(e2e::ReadWholeFile(log).find("\tafter\r\n"), std::string::npos);
}

// The lock is one for the file, however the path is spelt: relative, in other letter case, with
// forward slashes.
TEST(LogFileLock, OneTurnForEverySpellingOfThePath)
{
    e2e::TempFolder folder;
    char before[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    const std::string name = core::LogLockName(folder.File("errors.log"));
    for (const std::string& spelling : {std::string("errors.log"), std::string(".\\ERRORS.LOG"),
                                        folder.Path() + "/Errors.Log", folder.File("sub\\..\\errors.log")}) {
        const LogFileLock turn(spelling);
        ASSERT_TRUE(turn.Held()) << spelling;
        DWORD seen = WAIT_FAILED;
        std::thread([&] {
            const foundation::UniqueKernelHandle same(OpenMutexA(SYNCHRONIZE, FALSE, name.c_str()));
            ASSERT_TRUE(same) << spelling;
            seen = WaitForSingleObject(same.get(), 0);
            if (seen == WAIT_OBJECT_0)
                ReleaseMutex(same.get());
        }).join();
        EXPECT_EQ(seen, DWORD(WAIT_TIMEOUT)) << spelling << ": another thread finds the turn taken";
    }
    SetCurrentDirectoryA(before);
}

// A log that truly cannot be replaced (another program holds it open, reading) fails as before,
// and its replacement is not left behind.
TEST(LogFileLock, ALogThatCannotBeReplacedIsReportedAndNoReplacementStays)
{
    e2e::TempFolder folder;
    const std::string log = folder.File("errors.log");
    e2e::WriteWholeFile(log, "a\r\nb\r\nc\r\n");
    const foundation::UniqueKernelHandle reader(foundation::OwnFile(
        CreateFileA(log.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    ASSERT_TRUE(reader);
    try {
        dialogs::TrimLogFile(log, 1);
        ADD_FAILURE() << "no error";
    } catch (const core::FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot save file \"" + log + "\"");
    }
    EXPECT_EQ(e2e::ReadWholeFile(log), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(FilesBeside(folder, "errors.log"), std::vector<std::string>{"errors.log"});
}

}

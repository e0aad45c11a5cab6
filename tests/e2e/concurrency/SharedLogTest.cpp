// Hosts that share one error log: two threads of this program and two of a second copy of it, started
// from the same folder, open and close dialogs that log, flush their deferred entries and trim the log,
// all at once. No dialog ends in a failure report, and no line is lost or written twice.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ChildProgram.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "LogHistory.h"
#include "ReportBox.h"
#include "TestFiles.h"
#include "WindowDriver.h"
#include "foundation/UniqueHandles.h"

namespace {

using namespace std::chrono_literals;

// Names the run to the second copy, which takes part as process 1.
constexpr char PeerSwitch[] = "VUDO_SHARED_LOG_RUN";
constexpr int Processes = 2, Threads = 2, Rounds = 50;
// The log is cut far more often than the rounds fill it, yet keeps the final round of every writer
// (about twenty lines each).
constexpr char SkinIni[] = "[Common]\r\nWriteErrLog=1\r\nErrorLogLinesCount=150\r\nDisabled_SPI_SETBEEP=0\r\n"
                           "WriteVersion=0\r\n";

// Every line that a round's dialogs log names the round's skin folder, whose name is the round's tag.
std::string RoundTag(int process, int thread, int round)
{
    return "{p" + std::to_string(process) + "t" + std::to_string(thread) + "r" + std::to_string(round) + "}";
}

// A meeting point of every writer of both processes: each waits until all have come.
class Rendezvous {
public:
    Rendezvous(const std::string& run, const char* what)
        : arrived_(CreateSemaphoreA(nullptr, 0, Processes * Threads, ("Local\\" + run + what + ".arrived").c_str())),
          all_(CreateEventA(nullptr, TRUE, FALSE, ("Local\\" + run + what + ".all").c_str()))
    {
    }
    // False when the others did not come (the other process did not start, or failed).
    bool Meet()
    {
        LONG before = 0;
        if (ReleaseSemaphore(arrived_.get(), 1, &before) && before + 1 == Processes * Threads)
            SetEvent(all_.get());
        return WaitForSingleObject(all_.get(), 120000) == WAIT_OBJECT_0;
    }

private:
    foundation::UniqueKernelHandle arrived_;
    foundation::UniqueKernelHandle all_;
};

// Closes every report box of this process that shows meanwhile, as a player would, and keeps its text.
class ReportWatch {
public:
    ReportWatch()
        : thread_([this] {
              while (!stop_) {
                  if (const HWND box = OwnReportBox()) {
                      const std::string text = e2e::WindowText(FindWindowExA(box, nullptr, "Edit", nullptr));
                      {
                          const std::lock_guard hold(mutex_);
                          reports_.push_back(text);
                      }
                      e2e::PressKey(box, VK_RETURN);
                      e2e::WaitUntilGone(box, 5s);
                  }
                  std::this_thread::sleep_for(20ms);
              }
          })
    {
    }
    ~ReportWatch()
    {
        stop_ = true;
        thread_.join();
    }
    ReportWatch(const ReportWatch&) = delete;
    ReportWatch& operator=(const ReportWatch&) = delete;

    std::vector<std::string> Reports()
    {
        const std::lock_guard hold(mutex_);
        return reports_;
    }

private:
    static HWND OwnReportBox()
    {
        for (HWND box = nullptr; (box = FindWindowExA(nullptr, box, e2e::ReportBoxClass, "VudoVez1.dll: Error!"));) {
            DWORD process = 0;
            GetWindowThreadProcessId(box, &process);
            if (process == GetCurrentProcessId())
                return box;
        }
        return nullptr;
    }

    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> reports_;
    std::thread thread_;
};

// One host thread: its own window, each round a text box with a missing picture (logged at once)
// and a recruit dialog on an empty skin (its messages held back and flushed after the loop), both
// trimming the log as they close. The terminate flag, set for the whole run, closes each dialog
// after its first pass.
void HostThread(const std::string& run, int process, int thread)
{
    Rendezvous start(run, ".start"), last(run, ".last");
    e2e::TempFolder skins;
    e2e::HostWindow host;
    CreatureRecruitRecord record{};
    record.Title = record.CreatureName = "Pikeman";
    record.LowerText = record.SideText = "";
    record.Available = 3;
    ASSERT_TRUE(start.Meet()) << "the other process did not come";
    for (int round = 0; round <= Rounds; ++round) {
        // The final round starts together, so that no writer's last lines are trimmed away by
        // another's later rounds.
        if (round == Rounds) {
            ASSERT_TRUE(last.Meet()) << "the other process did not come";
        }
        const std::string skin = skins.File(RoundTag(process, thread, round));
        CreateDirectoryA(skin.c_str(), nullptr);
        e2e::WriteWholeFile(skin + "\\VudoVez1.Ini", SkinIni);
        const std::string picture = skin + "\\missing.bmp";
        HOST_EXPORT(_InvokeDialogue01a)(host.Handle(), "A text", picture.c_str(), skin.c_str(), 0);
        HOST_EXPORT(_InvokeDialogue03)(host.Handle(), &record, skin.c_str(), 0);
    }
}

// Both host threads of one process, with the report boxes watched; returns the reports seen.
std::vector<std::string> HostProcess(const std::string& run, int process)
{
    ReportWatch watch;
    e2e::TerminateFlag() = 1;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < Threads; ++thread)
        threads.emplace_back(HostThread, run, process, thread);
    for (auto& thread : threads)
        thread.join();
    e2e::TerminateFlag() = 0;
    return watch.Reports();
}

// The second copy's part, run only when started by SharedLog.
TEST(SharedLogPeer, HostThreads)
{
    const char* run = std::getenv(PeerSwitch);
    if (!run)
        GTEST_SKIP() << "runs as the second process of SharedLog";
    EXPECT_EQ(HostProcess(run, 1), std::vector<std::string>{});
}

TEST(SharedLog, DialogsOfTwoThreadsInTwoProcessesLoseNoLineAndReportNothing)
{
    e2e::ClearLog();
    const std::string run = "VudoSharedLog." + std::to_string(GetCurrentProcessId());
    // Made before the second copy starts, so that both find the same meeting points.
    Rendezvous start(run, ".start"), last(run, ".last");

    e2e::ChildProgram peer("SharedLogPeer.*", PeerSwitch, run);
    ASSERT_TRUE(peer.Started()) << peer.StartError();

    EXPECT_EQ(HostProcess(run, 0), std::vector<std::string>{});
    const std::optional<DWORD> code = peer.Wait(120s);
    ASSERT_TRUE(code) << "the second process did not end";
    EXPECT_EQ(*code, 0u) << "the second process's own checks failed";

    std::vector<std::vector<std::string>> rounds;
    for (int process = 0; process < Processes; ++process)
        for (int thread = 0; thread < Threads; ++thread) {
            rounds.emplace_back();
            for (int round = 0; round <= Rounds; ++round)
                rounds.back().push_back(RoundTag(process, thread, round));
        }
    const std::string log = e2e::ReadLog();
    e2e::ExpectNoLineLost(log, rounds);
    EXPECT_EQ(log.find(RoundTag(0, 0, 0)), std::string::npos) << "the first rounds are trimmed away";
    EXPECT_EQ(log.find("Cannot "), std::string::npos) << log;
}

}

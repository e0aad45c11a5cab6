/*
 * Watches each test with a gtest listener that is appended before main. At each test's start, a
 * watcher thread waits on a condition variable until running_ is cleared or TestLimit passes. On a
 * timeout it records a failure, sets the watched flag, closes this process's report boxes, and
 * then waits Grace more before ending the process with exit code 3. OnTestEnd, the next
 * OnTestStart and the destructor all stop and join the watcher through Stop.
 */
#include "TestWatchdog.h"
#include "OwnWindows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testwatch {

namespace {

using namespace std::chrono_literals;

// After the teardown the test has this long to end before the program is ended.
constexpr auto Grace = 15s;

// Atomic because the test thread sets it and the watcher thread reads it.
std::atomic<volatile int32_t*> WatchedFlag{nullptr};

// Arms a timer at the start of each test and acts when the test outlives it.
class Watchdog : public testing::EmptyTestEventListener {
public:
    ~Watchdog() override { Stop(); }

    void OnTestStart(const testing::TestInfo& test) override
    {
        // Joins any earlier watcher before thread_ is assigned again, because assigning to a
        // joinable std::thread calls std::terminate.
        Stop();
        std::lock_guard lock(mutex_);
        name_ = std::string(test.test_suite_name()) + "." + test.name();
        running_ = true;
        thread_ = std::thread([this] { Watch(); });
    }

    void OnTestEnd(const testing::TestInfo&) override { Stop(); }

private:
    void Stop()
    {
        {
            std::lock_guard lock(mutex_);
            // running_ changes under the lock, but the join happens outside it, because the
            // watcher needs the mutex to wake up and return.
            running_ = false;
        }
        ended_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    void Watch()
    {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, TestLimit(), [this] { return !running_; }))
            return;
        std::fprintf(stderr, "watchdog: %s still runs after %lld s: closing its report boxes and dialogs\n",
                     name_.c_str(), static_cast<long long>(TestLimit().count()));
        std::fflush(stderr);
        // Releases the mutex while reporting and closing boxes, so that a test which ends now is
        // not blocked in Stop.
        lock.unlock();
        ADD_FAILURE() << "the test ran out of its " << TestLimit().count() << " s";
        if (volatile int32_t* flag = WatchedFlag.load())
            *flag = 1;
        CloseOwnReportBoxes();
        lock.lock();
        if (ended_.wait_for(lock, Grace, [this] { return !running_; }))
            return;
        std::fprintf(stderr, "watchdog: %s did not end after its teardown: ending the program\n", name_.c_str());
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    std::thread thread_;
    std::string name_;
    bool running_ = false;
};

// Installed before main: every program that links this file is watched.
const bool Installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return true;
}();

}

std::chrono::seconds TestLimit()
{
    // Parsed as decimal; a value that is zero, negative or not a number falls back to 120 s, so
    // "abc" gives 120 s.
    if (const char* text = std::getenv("VUDO_TEST_LIMIT_SECONDS"))
        if (const long seconds = std::strtol(text, nullptr, 10); seconds > 0)
            return std::chrono::seconds(seconds);
    return 120s;
}

int TimeScale()
{
    // Only 2 to 99 is accepted; 1, 100 or text that is not a number gives 1.
    if (const char* text = std::getenv("VUDO_TIME_SCALE"))
        if (const long scale = std::strtol(text, nullptr, 10); scale > 1 && scale < 100)
            return int(scale);
    return 1;
}

void WatchFlag(volatile int32_t* flag)
{
    // The watcher writes 1 through this pointer on a timeout; null means nothing is written.
    WatchedFlag = flag;
}

}

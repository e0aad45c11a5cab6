/*
 * Runs a dialog call on the caller's thread while a watcher thread polls the host window every 5
 * ms. When a visible child first appears, or 60 s have passed, the watcher records the timing and
 * raises the terminate flag. On every pass it also reads and dismisses any report box. The watcher
 * and the caller share outcome, flagged and returned by reference; the join comes before outcome
 * is read, so the watcher has stopped writing by then.
 */
#include "HostileCall.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "DialogHarness.h"
#include "ReportBox.h"
#include "TestWatchdog.h"
#include "WindowDriver.h"

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Converts a steady-clock span to fractional seconds; for example, 1500 ms apart gives 1.5.
double SecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Walks host's direct children in z-order and returns the first visible one, or nullptr when there
// is none.
HWND VisibleChild(HWND host)
{
    for (HWND child = FindWindowExA(host, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(host, child, nullptr, nullptr))
        if (IsWindowVisible(child))
            return child;
    return nullptr;
}

// Reads and closes a report box that shows, as a user would; empty when none shows.
std::string CloseReportBox()
{
    // Matches only a top-level window with exactly this class and title; a box that exists but is
    // hidden counts as none.
    const HWND box = FindWindowA(ReportBoxClass, "VudoVez1.dll: Error!");
    if (!box || !IsWindowVisible(box))
        return {};
    std::string text = WindowText(FindWindowExA(box, nullptr, "Edit", nullptr));
    PressKey(box, VK_RETURN);
    // Waiting until the box is gone keeps the next poll from reading the same box a second time.
    WaitUntilGone(box, 5s);
    // A box with an empty Edit still returns a non-empty marker, so the caller's empty test still
    // counts it.
    return text.empty() ? std::string("(an empty report)") : text;
}

}

double GenerousSeconds()
{
    // Ten seconds times the watchdog's scale; a scale of 3 gives 30 s.
    return 10.0 * testwatch::TimeScale();
}

HostileOutcome RunUntilFlag(HWND host, const std::function<void()>& open)
{
    volatile int32_t& flag = TerminateFlag();
    // Cleared before the watcher starts, so its `!flag` test applies to this call alone.
    flag = 0;
    HostileOutcome outcome;
    std::atomic<bool> returned{false};
    const Clock::time_point start = Clock::now();
    Clock::time_point flagged = start;
    std::thread watcher([&] {
        while (!returned) {
            // Once the flag is 1 this branch cannot run again, so only the first show or the 60 s
            // timeout is timed.
            if (!flag && (VisibleChild(host) || Clock::now() - start > 60s)) {
                // Checked again rather than assumed, so a timeout with nothing visible records
                // shown as false.
                outcome.shown = VisibleChild(host) != nullptr;
                flagged = Clock::now();
                outcome.secondsToShow = SecondsBetween(start, flagged);
                flag = 1;
            }
            if (std::string report = CloseReportBox(); !report.empty())
                outcome.reports.push_back(report);
            std::this_thread::sleep_for(5ms);
        }
    });
    open();
    const Clock::time_point end = Clock::now();
    // Ends the watcher's loop; the join then guarantees that outcome and flagged are no longer
    // written.
    returned = true;
    watcher.join();
    // Zero when the flag was never raised, that is, when open returned before any child showed.
    outcome.secondsAfterFlag = flag ? SecondsBetween(flagged, end) : 0;
    flag = 0;
    return outcome;
}

std::string LongText(size_t bytes)
{
    // Each copy is 62 bytes, so a request for 100 bytes takes two copies (124 bytes) and is cut to
    // 100.
    static const std::string words = "The long night over the northern marches ends in a cold dawn. ";
    std::string text;
    // The overshoot is less than one copy of words, so this single reserve covers every append.
    text.reserve(bytes + words.size());
    while (text.size() < bytes)
        text += words;
    text.resize(bytes);
    return text;
}

}

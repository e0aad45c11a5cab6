#include "dialogs/frame/BeepSwitch.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "FrameTestDialog.h"
#include "dialogs/frame/FrameLog.h"

namespace {

using dialogs::BeepSwitch;

using frametest::BeepOn;
using frametest::SetBeep;

void OnAnotherThread(const std::function<void()>& step)
{
    std::thread(step).join();
}

// Two dialogs whose sessions overlap, the second on a thread of its own: the beep stays off while
// either is open and comes back to what it was before the first, whichever closes first.
TEST(BeepSwitch, OverlappingSessionsGiveBackTheStateBeforeTheFirst)
{
    const dialogs::FrameLog log("UNIT", "Function", "");
    for (const bool before : {true, false}) {
        for (const bool firstClosesFirst : {true, false}) {
            const std::string what = std::string("beep ") + (before ? "on" : "off") +
                                     (firstClosesFirst ? ", first closes first" : ", second closes first");
            SetBeep(before);
            BeepSwitch first(log, 1, 2), second(log, 3, 4);
            first.Off();
            EXPECT_FALSE(BeepOn()) << what;
            OnAnotherThread([&] { second.Off(); });
            EXPECT_FALSE(BeepOn()) << what;
            if (firstClosesFirst)
                first.Restore();
            else
                OnAnotherThread([&] { second.Restore(); });
            EXPECT_FALSE(BeepOn()) << what << ": one dialog is still open";
            if (firstClosesFirst)
                OnAnotherThread([&] { second.Restore(); });
            else
                first.Restore();
            EXPECT_EQ(BeepOn(), before) << what;
        }
    }
    SetBeep(true);
}

// One dialog after another, each reading the state afresh; a second Restore, or one without Off,
// changes nothing.
TEST(BeepSwitch, SessionsInTurnEachRestoreWhatTheyRead)
{
    const dialogs::FrameLog log("UNIT", "Function", "");
    for (const bool before : {false, true}) {
        SetBeep(before);
        BeepSwitch dialog(log, 1, 2);
        dialog.Restore();
        EXPECT_EQ(BeepOn(), before);
        dialog.Off();
        EXPECT_FALSE(BeepOn());
        dialog.Restore();
        EXPECT_EQ(BeepOn(), before);
        SetBeep(!before);
        dialog.Restore();
        EXPECT_EQ(BeepOn(), !before) << "restored once only";
    }
    SetBeep(true);
}

}

/*
 * Runs the report box export on the calling thread while a second thread waits for the box, hands
 * its window, memo and toolbar to the driving callback, then checks that the box has closed.
 */
#include "ReportBox.h"
#include "HostLibrary.h"
#include "WindowDriver.h"

#include <thread>

namespace e2e {

const char ReportBoxClass[] = "VudoVez1.TMesBox";

void DriveReportBox(intptr_t first, const char* caption, const char* text,
                    const std::function<void(const ReportBox&)>& drive)
{
    auto invoke = HOST_EXPORT(_InvokeMesBox);
    ASSERT_NE(invoke, nullptr);
    // Captures by reference, which is sound only because join below runs before this frame ends.
    std::thread driver([&] {
        // Generous: the 32-bit smoke run is emulated and slow.
        const HWND window = WaitForWindow(ReportBoxClass, caption ? caption : "", 60s);
        if (!window) {
            ADD_FAILURE() << "the report box did not show";
            return;
        }
        // The memo is the box's first Edit child and the toolbar its first ToolbarWindow32; either
        // is null if the box lacks it.
        const ReportBox box{window, FindWindowExA(window, nullptr, "Edit", nullptr),
                            FindWindowExA(window, nullptr, "ToolbarWindow32", nullptr)};
        drive(box);
        if (!WaitUntilGone(window, 30s)) {
            ADD_FAILURE() << "the report box is still open";
            // Posting WM_CLOSE lets the blocked invoke return, so the join below cannot hang.
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
    });
    // This call blocks until the box closes, whether the driver closes it or the forced close
    // above does.
    invoke(first, caption, text);
    driver.join();
}

}

#pragma once
// The report box as the tests meet it: opened through the export on the test's own thread while
// a second thread drives it like a user.
#include <windows.h>

#include <functional>
#include <string>

namespace e2e {

extern const char ReportBoxClass[];

struct ReportBox {
    HWND window;
    HWND memo;
    HWND toolBar;
};

// Calls _InvokeMesBox(first, caption, text) and, meanwhile, drive(box) on another thread once
// the box is shown. A box that drive leaves open is closed by force and fails the test.
void DriveReportBox(intptr_t first, const char* caption, const char* text,
                    const std::function<void(const ReportBox&)>& drive);

}

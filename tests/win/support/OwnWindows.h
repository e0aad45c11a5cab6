#pragma once
// Windows of this test program only: other programs may show theirs on the same display.
#include <windows.h>

namespace testwatch {

// Closes the report boxes of this process as a user would; returns how many there were.
int CloseOwnReportBoxes();

// A visible top-level window of this process with that class and caption, or null.
HWND FindOwnWindow(const char* className, const char* caption);

}

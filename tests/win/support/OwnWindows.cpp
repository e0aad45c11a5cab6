/*
 * Looks only at top-level windows that are visible, belong to this process and have exactly the
 * given class name, and also exactly the given caption when one is passed. A lookup stops at its
 * first match and returns it. The closing pass goes through every window and posts WM_CLOSE to
 * each report box, counting them as it goes.
 */
#include "OwnWindows.h"

#include <cstring>

namespace testwatch {

namespace {

constexpr char ReportBoxClass[] = "VudoVez1.TMesBox";

// Carries both what to look for and what was found between the caller and Match, through the
// LPARAM of EnumWindows.
struct Search {
    const char* className;
    const char* caption;  // null matches any caption
    HWND found = nullptr;
    int count = 0;
    bool all = false;
};

BOOL CALLBACK Match(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[128] = {};
    GetClassNameA(window, className, sizeof className);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) || std::strcmp(className, search.className) != 0)
        return TRUE;
    if (search.caption) {
        char text[256] = {};
        GetWindowTextA(window, text, sizeof text);
        if (std::strcmp(text, search.caption) != 0)
            return TRUE;
    }
    search.found = window;
    ++search.count;
    if (search.all)
        PostMessageA(window, WM_CLOSE, 0, 0);
    // Returning FALSE stops EnumWindows, so a lookup ends at its first match; with all set, the
    // walk goes on to the last window.
    return search.all;
}

}

int CloseOwnReportBoxes()
{
    Search search{ReportBoxClass, nullptr};
    search.all = true;
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.count;
}

HWND FindOwnWindow(const char* className, const char* caption)
{
    Search search{className, caption};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}

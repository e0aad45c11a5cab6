// The floor of one dialog's windows: the same windows (their classes, styles, places and nesting)
// made, shown and painted by plain calls, left in the bare wait loop until a flag is set, and
// destroyed. What a dialog costs above it is the library's own work.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

namespace bench {

class WindowTree {
public:
    // The windows of the open dialog whose top window is top, read from any thread. Our own windows
    // become plain ones of a bare class; a system control keeps its class and makes its own parts.
    static WindowTree Of(HWND top);

    size_t Count() const { return windows_.size(); }
    bool Empty() const { return windows_.empty(); }
    // The windows made again under parent, the top one hidden; returns the top one. Our own
    // windows take the bare class, which MeasureTwin registers.
    HWND Make(HWND parent) const;

private:
    struct Window {
        int parent;  // index of an earlier entry, -1 for the top window
        std::string windowClass;
        DWORD style, exStyle;
        RECT rect;  // in the parent's client area
    };
    void Add(HWND window, int parent);

    std::vector<Window> windows_;
};

struct BareFigures {
    std::vector<double> paints, flags;  // ms each
};

// rounds calls of the twin: call to painted, and flag to destroyed with the flag set as the
// benchmark sets it for the dialog (a few ms after the paint, falling at every point of the wait).
BareFigures MeasureTwin(const WindowTree& tree, HWND host, int rounds, DWORD loopWait);

}

/*
 * Tests whether a screen point lies on the desktop. The monitors' rectangles, gathered from the
 * system by enumeration, give the smallest left and top; the point must lie strictly right of and
 * below those, and then inside one monitor. No monitors means no point counts.
 */
#include "ui/Desktop.h"

#include <windows.h>

#include <algorithm>

#include "ui/Container.h"
#include "ui/Control.h"

namespace ui {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT area, LPARAM monitors)
{
    reinterpret_cast<std::vector<Rect>*>(monitors)->push_back({area->left, area->top, area->right, area->bottom});
    return TRUE;
}

}

bool OnDesktop(Point screen, const std::vector<Rect>& monitors)
{
    if (monitors.empty())
        return false;
    int left = monitors.front().left;
    int top = monitors.front().top;
    for (const Rect& monitor : monitors) {
        left = std::min(left, monitor.left);
        top = std::min(top, monitor.top);
    }
    // With one monitor whose left and top are 0, a point with x of 0 fails here and one with x of
    // 1 goes on to the monitor test.
    if (screen.x <= left || screen.y <= top)
        return false;
    return std::any_of(monitors.begin(), monitors.end(), [&](const Rect& monitor) { return monitor.Contains(screen); });
}

bool OnDesktop(Point screen)
{
    std::vector<Rect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return OnDesktop(screen, monitors);
}

bool CentreOnDesktop(const Control& control)
{
    const Point centre{control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
    // The centre is in the parent's client coordinates and is converted to the screen; a
    // parentless control's position is taken as a screen position.
    return OnDesktop(control.Parent() ? control.Parent()->ClientToScreen(centre) : centre);
}

}

/*
 * Copies one open dialog's window tree and times it against a dialog built from plain window
 * calls. Of walks the live tree depth first into a flat list of class, styles, rectangle and
 * parent index, and descends only into the library's own windows. Make replays that list in order
 * under a host window. MeasureTwin registers the bare class once, then in each round makes, shows
 * and paints the copy, spins the wait loop until a second thread sets a flag, and destroys the
 * copy. Each round records two times: call to paint, and flag to destroyed.
 */
#include "BareTwin.h"

#include <thread>

#include "FirstPaint.h"

namespace bench {

namespace {

constexpr char BareClass[] = "VudoBenchTwin";
// A class name beginning with this marks a window as the library's own; such windows are recorded
// under BareClass, and their children are followed.
constexpr char OwnClassPrefix[] = "VudoVez1.";

void RegisterBareClass()
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    // With DefWindowProcA as its procedure, a bare window only paints its background and does
    // nothing else.
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // Win32 takes a system colour index plus one as a brush handle, so the background is the
    // button face colour.
    windowClass.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = BareClass;
    RegisterClassA(&windowClass);  // fails harmlessly when already there
}

void PumpQueued()
{
    MSG message;
    // Drains every queued message without blocking, so it returns at once when the queue is empty.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}

WindowTree WindowTree::Of(HWND top)
{
    WindowTree tree;
    // A null top gives an empty tree, and MeasureTwin then returns empty figures without timing
    // anything.
    if (top)
        tree.Add(top, -1);
    return tree;
}

void WindowTree::Add(HWND window, int parent)
{
    char className[128] = "";
    // A class name longer than 127 characters is cut short, and the prefix test still works on it.
    GetClassNameA(window, className, sizeof className);
    const bool own = std::string(className).starts_with(OwnClassPrefix);
    RECT rect{};
    GetWindowRect(window, &rect);
    // Turns screen coordinates into the parent's client coordinates; for the top window the parent
    // is the dialog's host.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    // The entry's index is taken before its children are added, so every child stores a smaller
    // parent index than its own.
    const int index = int(windows_.size());
    windows_.push_back({parent, own ? BareClass : className, DWORD(GetWindowLongA(window, GWL_STYLE)),
                        DWORD(GetWindowLongA(window, GWL_EXSTYLE)), rect});
    if (!own)
        return;
    // Made bottom first, as they were made: a new child goes below its older siblings.
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children)
        Add(child, index);
}

HWND WindowTree::Make(HWND parent) const
{
    std::vector<HWND> made;
    for (const Window& w : windows_) {
        // This relies on parents coming before children in windows_; the index comes from Add, so
        // made[w.parent] already exists.
        const HWND under = w.parent < 0 ? parent : made[size_t(w.parent)];
        // Only the top window drops WS_VISIBLE, so the whole tree is built hidden and then shown
        // once by MeasureTwin.
        const DWORD style = w.parent < 0 ? w.style & ~WS_VISIBLE : w.style;
        made.push_back(CreateWindowExA(w.exStyle, w.windowClass.c_str(), "", style, w.rect.left, w.rect.top,
                                       w.rect.right - w.rect.left, w.rect.bottom - w.rect.top, under, nullptr,
                                       GetModuleHandleA(nullptr), nullptr));
    }
    // Entry 0 is always the top window, which Of adds first.
    return made.empty() ? nullptr : made.front();
}

BareFigures MeasureTwin(const WindowTree& tree, HWND host, int rounds, DWORD loopWait)
{
    BareFigures figures;
    if (tree.Empty())
        return figures;
    // Once, outside the timed calls: a dialog's window classes are registered before its first call.
    RegisterBareClass();
    for (int round = 0; round < rounds; ++round) {
        std::atomic<bool> painted{false}, flag{false};
        LARGE_INTEGER setAt{};
        // As the benchmark's setter: it polls for the paint, waits a few ms more, sets the flag.
        std::thread setter([&] {
            // Polls for up to about 5000 ms (5000 sleeps of 1 ms) for the main thread's painted
            // signal.
            for (int i = 0; i < 5000 && !painted; ++i)
                Sleep(1);
            // Spreads the extra delay over 0 to 12 ms: rounds 0, 1, 2 and 3 give 0, 5, 10 and 2
            // ms.
            Sleep(DWORD(round * 5 % 13));
            setAt = Now();
            flag = true;
        });
        const LARGE_INTEGER called = Now();
        const HWND top = tree.Make(host);
        ShowWindow(top, SW_SHOW);
        // UpdateWindow sends WM_PAINT straight to the windows, so the painting has finished when
        // paintEnd is read.
        UpdateWindow(top);
        const LARGE_INTEGER paintEnd = Now();
        painted = true;
        // Copies a dialog's wait loop: drain the queue, check the flag, then sleep until input
        // arrives or loopWait ms pass.
        for (;;) {
            PumpQueued();
            if (flag)
                break;
            MsgWaitForMultipleObjectsEx(0, nullptr, loopWait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
        DestroyWindow(top);
        // The flag figure is the time from setAt to this point, so destroying the window tree is
        // counted in it.
        const LARGE_INTEGER back = Now();
        setter.join();
        figures.paints.push_back(Seconds(called, paintEnd) * 1000);
        figures.flags.push_back(Seconds(setAt, back) * 1000);
        // Clears messages left by the destroyed windows so that they are not handled inside the
        // next round's timing.
        PumpQueued();
    }
    return figures;
}

}

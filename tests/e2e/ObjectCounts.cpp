#include "ObjectCounts.h"

namespace e2e {

namespace {

// Every live GDI object of the process, found by its table index. Wine answers a handle that
// carries only the index, as Windows did for 16-bit programs; used where GetGuiResources is not
// implemented.
DWORD ScanGdiObjects()
{
    DWORD count = 0;
    for (uintptr_t index = 0x20; index < 0x10000; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)))
            ++count;
    return count;
}

// Windows, cursors and icons of the process, found the same way.
DWORD ScanUserObjects()
{
    DWORD count = 0;
    for (uintptr_t index = 0x20; index < 0x10000; index += 2) {
        const auto handle = reinterpret_cast<HANDLE>(index);
        if (IsWindow(static_cast<HWND>(handle))) {
            DWORD process = 0;
            GetWindowThreadProcessId(static_cast<HWND>(handle), &process);
            count += process == GetCurrentProcessId();
            continue;
        }
        ICONINFO info{};
        if (GetIconInfo(static_cast<HICON>(handle), &info)) {
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            ++count;
        }
    }
    return count;
}

// Every open kernel handle of the process; used where the handle count is not implemented.
DWORD ScanHandles()
{
    DWORD count = 0;
    for (uintptr_t value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

}

ObjectCounts CountObjects()
{
    const HANDLE self = GetCurrentProcess();
    ObjectCounts counts{GetGuiResources(self, GR_GDIOBJECTS), GetGuiResources(self, GR_USEROBJECTS), 0};
    if (!counts.gdi)
        counts.gdi = ScanGdiObjects();
    if (!counts.user)
        counts.user = ScanUserObjects();
    if (!GetProcessHandleCount(self, &counts.handles) || !counts.handles)
        counts.handles = ScanHandles();
    return counts;
}

}

#pragma once
// Host memory that a careless host might hand over: a readable, writable page directly followed
// by a page that can be neither read nor written. Header-only, shared with the in-process tests.
#include <windows.h>

#include <cstring>
#include <string>

namespace e2e {

class BadHostMemory {
public:
    BadHostMemory()
    {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        page_ = system.dwPageSize;
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old);
        std::memset(base_, 'x', page_);
    }
    ~BadHostMemory() { VirtualFree(base_, 0, MEM_RELEASE); }
    BadHostMemory(const BadHostMemory&) = delete;
    BadHostMemory& operator=(const BadHostMemory&) = delete;

    // The first byte that faults.
    char* NoAccess() const { return base_ + page_; }
    // A text without a NUL that runs into the page that faults.
    const char* RunawayText() const { return base_ + page_ - 8; }
    // Writable room of that many bytes right before the page that faults.
    char* RoomBeforeNoAccess(size_t bytes) const { return base_ + page_ - bytes; }

private:
    size_t page_ = 0;
    char* base_ = nullptr;
};

}

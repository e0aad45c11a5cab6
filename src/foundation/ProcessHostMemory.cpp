/*
 * Backs core::HostMemory with direct access to this process's address space. Accessible tells how
 * many bytes from an address lie in one committed region that is readable or writable. Load and
 * Store copy bytes in place with no check of their own.
 */
#include "foundation/ProcessHostMemory.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace foundation {

namespace {

constexpr DWORD ReadableProtections = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                      PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD WritableProtections = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE |
                                      PAGE_EXECUTE_WRITECOPY;

}

size_t ProcessHostMemory::Accessible(uintptr_t address, size_t limit, core::AccessKind kind) const
{
    MEMORY_BASIC_INFORMATION info;
    if (VirtualQuery(reinterpret_cast<LPCVOID>(address), &info, sizeof info) == 0)
        return 0;
    // Reserved, free, guard or no-access pages give 0.
    if (info.State != MEM_COMMIT || (info.Protect & (PAGE_GUARD | PAGE_NOACCESS)))
        return 0;
    const DWORD wanted = kind == core::AccessKind::Read ? ReadableProtections : WritableProtections;
    if ((info.Protect & wanted) == 0)
        return 0;
    const size_t intoRegion = address - reinterpret_cast<uintptr_t>(info.BaseAddress);
    // Only the rest of this one region counts: in a region at 0x1000 of size 0x2000, an address of
    // 0x2800 gets at most 0x800 bytes.
    return std::min(limit, static_cast<size_t>(info.RegionSize) - intoRegion);
}

void ProcessHostMemory::Load(uintptr_t address, void* into, size_t size) const
{
    if (size == sizeof(uint32_t)) {
        // One 32-bit read, never cached: the terminate flag is set by other host threads.
        const uint32_t value = *reinterpret_cast<const volatile uint32_t*>(address);
        std::memcpy(into, &value, sizeof value);
    } else {
        std::memcpy(into, reinterpret_cast<const void*>(address), size);
    }
}

void ProcessHostMemory::Store(uintptr_t address, const void* from, size_t size)
{
    std::memcpy(reinterpret_cast<void*>(address), from, size);
}

}

#pragma once
#include <cstdint>

namespace foundation {

// A pointer the host handed over, as the address the checked accessor takes.
inline uintptr_t HostAddress(const volatile void* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

}

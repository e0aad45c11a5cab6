#pragma once
#include "core/HostMemory.h"

namespace foundation {

// Host memory of this process, checked with VirtualQuery: only committed pages with a readable
// (or writable) protection and no guard flag pass.
class ProcessHostMemory : public core::HostMemory {
protected:
    size_t Accessible(uintptr_t address, size_t limit, core::AccessKind kind) const override;
    void Load(uintptr_t address, void* into, size_t size) const override;
    void Store(uintptr_t address, const void* from, size_t size) override;
};

}

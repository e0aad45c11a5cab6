#pragma once
#include <map>

#include "core/HostMemory.h"

namespace core {

// A made-up address space of separate byte ranges, for testing code that reads host records
// without a host: everything outside the mapped ranges is unreadable.
class HostMemoryMap : public HostMemory {
public:
    // Makes [base, base + bytes.size()) accessible; a read-only range refuses writes. Ranges
    // must not overlap; adjacent ones form one readable stretch.
    void Map(uintptr_t base, std::vector<uint8_t> bytes, bool writable = true);
    void Map(uintptr_t base, std::string_view bytes, bool writable = true);
    // The current bytes of the range mapped at base.
    const std::vector<uint8_t>& Bytes(uintptr_t base) const;

protected:
    size_t Accessible(uintptr_t address, size_t limit, AccessKind kind) const override;
    void Load(uintptr_t address, void* into, size_t size) const override;
    void Store(uintptr_t address, const void* from, size_t size) override;

private:
    struct Range {
        std::vector<uint8_t> bytes;
        bool writable;
    };
    using Ranges = std::map<uintptr_t, Range>;

    Ranges::const_iterator Find(uintptr_t address) const;
    // Calls fn(base, start, size) for each range piece of an already checked span.
    template <typename Fn>
    void ForEachPiece(uintptr_t address, size_t size, Fn fn) const;

    Ranges ranges_;
};

}

/*
 * Serves the checked accessor from a sorted map of byte vectors keyed by base address. Find
 * locates the range holding an address, and Accessible answers up to that range's end. Load and
 * Store split an already checked span into per-range copies.
 */
#include "core/HostMemoryMap.h"

#include <algorithm>
#include <cstring>

namespace core {

void HostMemoryMap::Map(uintptr_t base, std::vector<uint8_t> bytes, bool writable)
{
    // Mapping the same base again replaces that range.
    ranges_[base] = Range{std::move(bytes), writable};
}

void HostMemoryMap::Map(uintptr_t base, std::string_view bytes, bool writable)
{
    Map(base, std::vector<uint8_t>(bytes.begin(), bytes.end()), writable);
}

const std::vector<uint8_t>& HostMemoryMap::Bytes(uintptr_t base) const
{
    return ranges_.at(base).bytes;
}

HostMemoryMap::Ranges::const_iterator HostMemoryMap::Find(uintptr_t address) const
{
    auto it = ranges_.upper_bound(address);
    if (it == ranges_.begin())
        return ranges_.end();
    --it;
    // The range with the largest base not above address, and only if address lies within it: a
    // 10-byte range at 100 holds 105 but not 110.
    return address - it->first < it->second.bytes.size() ? it : ranges_.end();
}

size_t HostMemoryMap::Accessible(uintptr_t address, size_t limit, AccessKind kind) const
{
    auto it = Find(address);
    if (it == ranges_.end() || (kind == AccessKind::Write && !it->second.writable))
        return 0;
    // Never past the range's end; an adjacent range is reached when HostMemory asks again from
    // there.
    return std::min(limit, it->second.bytes.size() - (address - it->first));
}

template <typename Fn>
void HostMemoryMap::ForEachPiece(uintptr_t address, size_t size, Fn fn) const
{
    while (size > 0) {
        auto it = Find(address);
        const size_t start = address - it->first;
        const size_t piece = std::min(size, it->second.bytes.size() - start);
        fn(it->first, start, piece);
        address += piece;
        size -= piece;
    }
}

void HostMemoryMap::Load(uintptr_t address, void* into, size_t size) const
{
    auto out = static_cast<uint8_t*>(into);
    ForEachPiece(address, size, [&](uintptr_t base, size_t start, size_t piece) {
        std::memcpy(out, ranges_.at(base).bytes.data() + start, piece);
        out += piece;
    });
}

void HostMemoryMap::Store(uintptr_t address, const void* from, size_t size)
{
    auto in = static_cast<const uint8_t*>(from);
    ForEachPiece(address, size, [&](uintptr_t base, size_t start, size_t piece) {
        std::memcpy(ranges_.at(base).bytes.data() + start, in, piece);
        in += piece;
    });
}

}

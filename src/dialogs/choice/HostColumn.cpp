/*
 * Reads one int32 field of a run of host array elements, a block of at most BlockElements at a
 * time, and hands each value to a callback until it answers false.
 */
#include "dialogs/choice/HostColumn.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/ProcessHostMemory.h"

namespace dialogs {

namespace {

constexpr int BlockElements = 4096;

}

void HostColumn::Walk(int first, int end, const std::function<bool(int index, int32_t value)>& each) const
{
    const foundation::ProcessHostMemory memory;
    for (int from = first; from < end;) {
        const int count = std::min(end - from, BlockElements);
        const intptr_t at = intptr_t(from) * intptr_t(stride_) + intptr_t(offset_);
        const std::vector<uint8_t> block =
            memory.ReadBytes(array_, at, size_t(count - 1) * stride_ + sizeof(int32_t));
        for (int k = 0; k < count; ++k) {
            int32_t value;
            std::memcpy(&value, block.data() + size_t(k) * stride_, sizeof value);
            if (!each(from + k, value))
                return;
        }
        from += count;
    }
}

}

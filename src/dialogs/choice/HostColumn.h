#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace dialogs {

// One 32-bit field of every element of a host array, such as the states of a list's rows, read a
// block of elements at a time: a list of a million rows takes a few hundred checked reads instead
// of a million.
class HostColumn {
public:
    HostColumn(uintptr_t array, size_t stride, size_t offset) : array_(array), stride_(stride), offset_(offset) {}

    // Calls each(index, value) for the elements from first to end - 1, in order, until it answers
    // false. A block that cannot be read raises, as a single value would.
    void Walk(int first, int end, const std::function<bool(int index, int32_t value)>& each) const;

private:
    uintptr_t array_;
    size_t stride_;
    size_t offset_;
};

}

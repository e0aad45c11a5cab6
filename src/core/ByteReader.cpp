/*
 * Implements the wider reads. U32 reads directly when all four bytes lie inside, and otherwise
 * assembles them one by one with outside bytes as zero. Copy does the same for a run of bytes.
 */
#include "core/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace core {

uint32_t ByteReader::U32(int64_t pos) const
{
    if (Holds(pos, 4)) {
        const uint8_t* p = Bytes.data() + pos;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    return uint32_t(U8(pos)) | uint32_t(U8(pos + 1)) << 8 | uint32_t(U8(pos + 2)) << 16 |
           uint32_t(U8(pos + 3)) << 24;
}

void ByteReader::Copy(int64_t pos, uint8_t* dest, size_t count) const
{
    if (Holds(pos, int64_t(count))) {
        std::memcpy(dest, Bytes.data() + pos, count);
        return;
    }
    const int64_t end = pos + int64_t(count);
    // Example: with Size 10, pos 8 and count 4, from is 8 and to is 10, so two bytes land in
    // dest[0..1] and dest[2..3] stay zero.
    const int64_t from = std::clamp<int64_t>(pos, 0, Size());
    const int64_t to = std::clamp<int64_t>(end, 0, Size());
    std::memset(dest, 0, count);
    if (from < to)
        std::memcpy(dest + (from - pos), Bytes.data() + from, size_t(to - from));
}

}

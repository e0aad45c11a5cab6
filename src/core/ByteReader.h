#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace core {

// Little-endian reads at any position of an entry. Bytes outside the entry read as zero, so an
// offset taken from the entry can never reach past its buffer.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : Bytes(bytes) {}

    int64_t Size() const { return int64_t(Bytes.size()); }
    bool Holds(int64_t pos, int64_t count) const { return pos >= 0 && count >= 0 && count <= Size() - pos; }

    uint8_t U8(int64_t pos) const { return pos >= 0 && pos < Size() ? Bytes[size_t(pos)] : 0; }
    uint16_t U16(int64_t pos) const { return uint16_t(U8(pos) | U8(pos + 1) << 8); }
    uint32_t U32(int64_t pos) const;
    int32_t I32(int64_t pos) const { return int32_t(U32(pos)); }

    // Copies count bytes from pos; what lies outside the entry comes out as zeros.
    void Copy(int64_t pos, uint8_t* dest, size_t count) const;

private:
    std::span<const uint8_t> Bytes;
};

}

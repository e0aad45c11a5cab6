/*
 * Builds every checked host access on three virtual primitives. Accessible answers how far a range
 * can be read or written, and Load and Store copy bytes. Fixed-size reads and writes, byte blocks
 * and the Check calls first walk their whole range through Checked. The text readers instead scan
 * page by page, asking Accessible and loading one piece at a time until a NUL turns up. A refusal
 * throws before any byte of the refused piece is copied, so a write that fails stores nothing.
 */
#include "core/HostMemory.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

// Out of line, so the raise address it reports lies in the checking code that refused.
[[noreturn]] __attribute__((noinline)) void Refuse(uintptr_t address, AccessKind kind)
{
    throw Exception::AccessViolation(reinterpret_cast<uintptr_t>(__builtin_return_address(0)), address, kind);
}

}

uintptr_t HostMemory::Checked(uintptr_t address, intptr_t offset, size_t size, AccessKind kind) const
{
    const uintptr_t target = address + static_cast<uintptr_t>(offset);
    // The wrap test: a negative offset must not raise the address and a positive one must not
    // lower it, so address 0x10 with offset -0x20 is refused.
    if (offset >= 0 ? target < address : target > address)
        Refuse(target, kind);
    uintptr_t at = target;
    // Accessible may answer in pieces, so it is asked again from each piece's end. A zero answer
    // refuses at the first byte that failed, and a range running past the top of the address space
    // is refused at 0. With size 0 only the wrap test runs.
    for (size_t left = size; left > 0;) {
        const size_t piece = std::min(Accessible(at, left, kind), left);
        if (piece == 0)
            Refuse(at, kind);
        left -= piece;
        at += piece;
        if (left > 0 && at == 0)
            Refuse(at, kind);
    }
    return target;
}

template <typename T>
T HostMemory::ReadValue(uintptr_t address, intptr_t offset) const
{
    T value;
    Load(Checked(address, offset, sizeof value, AccessKind::Read), &value, sizeof value);
    return value;
}

template <typename T>
void HostMemory::WriteValue(uintptr_t address, intptr_t offset, T value)
{
    Store(Checked(address, offset, sizeof value, AccessKind::Write), &value, sizeof value);
}

uint8_t HostMemory::Read8(uintptr_t address, intptr_t offset) const
{
    return ReadValue<uint8_t>(address, offset);
}

uint16_t HostMemory::Read16(uintptr_t address, intptr_t offset) const
{
    return ReadValue<uint16_t>(address, offset);
}

uint32_t HostMemory::Read32(uintptr_t address, intptr_t offset) const
{
    return ReadValue<uint32_t>(address, offset);
}

int32_t HostMemory::ReadInt32(uintptr_t address, intptr_t offset) const
{
    return ReadValue<int32_t>(address, offset);
}

uintptr_t HostMemory::ReadPointer(uintptr_t address, intptr_t offset) const
{
    return ReadValue<uintptr_t>(address, offset);
}

std::string HostMemory::ReadText(uintptr_t address, intptr_t offset) const
{
    std::string text;
    char chunk[PageSize];
    for (uintptr_t at = Checked(address, offset, 0, AccessKind::Read);;) {
        // Each piece stops at the page end (at 4090 it allows 6 bytes). The scan therefore never
        // touches a page beyond the one holding the NUL, and a piece always fits chunk.
        const size_t limit = PageSize - at % PageSize;
        const size_t piece = std::min(Accessible(at, limit, AccessKind::Read), limit);
        if (piece == 0)
            Refuse(at, AccessKind::Read);
        Load(at, chunk, piece);
        if (const void* end = std::memchr(chunk, 0, piece)) {
            text.append(chunk, static_cast<const char*>(end) - chunk);
            return text;
        }
        text.append(chunk, piece);
        at += piece;
        if (at == 0)
            Refuse(at, AccessKind::Read);
    }
}

HostMemory::BoundedText HostMemory::ReadTextWithin(uintptr_t address, size_t limit) const
{
    BoundedText result{{}, false};
    char chunk[PageSize];
    for (uintptr_t at = Checked(address, 0, 0, AccessKind::Read); result.text.size() < limit;) {
        // The piece is also bounded by the bytes still allowed. Limit 0 skips the loop, giving
        // empty text with terminated false, without asking Accessible.
        const size_t wanted = std::min(PageSize - at % PageSize, limit - result.text.size());
        const size_t piece = std::min(Accessible(at, wanted, AccessKind::Read), wanted);
        if (piece == 0)
            Refuse(at, AccessKind::Read);
        Load(at, chunk, piece);
        if (const void* end = std::memchr(chunk, 0, piece)) {
            result.text.append(chunk, static_cast<const char*>(end) - chunk);
            result.terminated = true;
            return result;
        }
        result.text.append(chunk, piece);
        at += piece;
        // Reaching the top of the address space is refused only when more bytes are still wanted.
        if (at == 0 && result.text.size() < limit)
            Refuse(at, AccessKind::Read);
    }
    return result;
}

std::string HostMemory::ReadTextOrEmpty(uintptr_t text) const
{
    return text ? ReadText(text) : std::string();
}

std::vector<uint8_t> HostMemory::ReadBytes(uintptr_t address, intptr_t offset, size_t size) const
{
    const uintptr_t target = Checked(address, offset, size, AccessKind::Read);
    std::vector<uint8_t> bytes(size);
    if (size > 0)
        Load(target, bytes.data(), size);
    return bytes;
}

void HostMemory::Write8(uintptr_t address, intptr_t offset, uint8_t value)
{
    WriteValue(address, offset, value);
}

void HostMemory::Write16(uintptr_t address, intptr_t offset, uint16_t value)
{
    WriteValue(address, offset, value);
}

void HostMemory::Write32(uintptr_t address, intptr_t offset, uint32_t value)
{
    WriteValue(address, offset, value);
}

void HostMemory::WriteText(uintptr_t address, intptr_t offset, std::string_view text)
{
    // The whole size + 1 is checked before the first Store, so a refused write leaves the buffer
    // untouched.
    const uintptr_t target = Checked(address, offset, text.size() + 1, AccessKind::Write);
    Store(target, text.data(), text.size());
    const char nul = 0;
    Store(target + text.size(), &nul, 1);
}

void HostMemory::WriteBytes(uintptr_t address, intptr_t offset, const void* bytes, size_t size)
{
    const uintptr_t target = Checked(address, offset, size, AccessKind::Write);
    if (size > 0)
        Store(target, bytes, size);
}

void HostMemory::CheckRead(uintptr_t address, intptr_t offset, size_t size) const
{
    Checked(address, offset, size, AccessKind::Read);
}

void HostMemory::CheckWrite(uintptr_t address, intptr_t offset, size_t size) const
{
    Checked(address, offset, size, AccessKind::Write);
}

}

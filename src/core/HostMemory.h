#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"

namespace core {

// The one way the library touches memory that the host handed over (records, arrays, texts,
// result pointers). Every access is checked first, over its whole range; an address that cannot
// be read or written raises Exception::AccessViolation instead of faulting inside the host.
// Addresses are the host's pointer values; offsets are added to them (a wrap-around is refused).
class HostMemory {
public:
    virtual ~HostMemory() = default;

    uint8_t Read8(uintptr_t address, intptr_t offset = 0) const;
    uint16_t Read16(uintptr_t address, intptr_t offset = 0) const;
    uint32_t Read32(uintptr_t address, intptr_t offset = 0) const;
    int32_t ReadInt32(uintptr_t address, intptr_t offset = 0) const;
    uintptr_t ReadPointer(uintptr_t address, intptr_t offset = 0) const;
    // A NUL-terminated text; each page is checked only once the scan reaches it.
    std::string ReadText(uintptr_t address, intptr_t offset = 0) const;
    // For host texts where a null pointer stands for the empty text.
    std::string ReadTextOrEmpty(uintptr_t text) const;
    std::vector<uint8_t> ReadBytes(uintptr_t address, intptr_t offset, size_t size) const;
    // A text in a buffer of limit bytes: up to its NUL, or all limit bytes (terminated false) when
    // none comes; nothing past the NUL or the limit is touched.
    struct BoundedText {
        std::string text;
        bool terminated;
    };
    BoundedText ReadTextWithin(uintptr_t address, size_t limit) const;

    void Write8(uintptr_t address, intptr_t offset, uint8_t value);
    void Write16(uintptr_t address, intptr_t offset, uint16_t value);
    void Write32(uintptr_t address, intptr_t offset, uint32_t value);
    // The text and its terminating NUL: size + 1 bytes.
    void WriteText(uintptr_t address, intptr_t offset, std::string_view text);
    void WriteBytes(uintptr_t address, intptr_t offset, const void* bytes, size_t size);

    // Raises unless all size bytes can be read (or written); for callers that must know before
    // they start, such as a file read into a host buffer.
    void CheckRead(uintptr_t address, intptr_t offset, size_t size) const;
    void CheckWrite(uintptr_t address, intptr_t offset, size_t size) const;

    static constexpr size_t PageSize = 4096;

protected:
    // How many bytes from address on, at most limit, can be accessed in one piece (0: none).
    // A shorter answer is asked again from where it ends.
    virtual size_t Accessible(uintptr_t address, size_t limit, AccessKind kind) const = 0;
    // Raw copies over ranges already checked.
    virtual void Load(uintptr_t address, void* into, size_t size) const = 0;
    virtual void Store(uintptr_t address, const void* from, size_t size) = 0;

private:
    uintptr_t Checked(uintptr_t address, intptr_t offset, size_t size, AccessKind kind) const;
    template <typename T>
    T ReadValue(uintptr_t address, intptr_t offset) const;
    template <typename T>
    void WriteValue(uintptr_t address, intptr_t offset, T value);
};

}

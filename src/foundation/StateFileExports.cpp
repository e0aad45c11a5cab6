// The setup-state exports: a raw block saved to or loaded from a file the host names. The
// length and the host buffer are checked before the file is touched.
#include "VudoVez1Api.h"
#include "foundation/HostAddress.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/UniqueHandles.h"

#include <algorithm>
#include <vector>

using foundation::HostAddress;

extern "C" int32_t __cdecl _SaveSetupState(const char* path, const void* block, int32_t length)
{
    // Saved when every byte is written; NotAllSaved for a negative length, an unreadable block or
    // a short write; CannotOpen when the file cannot be opened or anything else throws.
    constexpr int32_t Saved = 0, NotAllSaved = 1, CannotOpen = -1;
    try {
        if (length < 0)
            return NotAllSaved;
        foundation::ProcessHostMemory memory;
        std::vector<uint8_t> bytes;
        try {
            // The block is copied before the file is created, so an unreadable block leaves an
            // existing file as it was.
            bytes = memory.ReadBytes(HostAddress(block), 0, static_cast<size_t>(length));
        } catch (...) {
            return NotAllSaved;
        }
        const std::string name = memory.ReadText(HostAddress(path));
        // CREATE_ALWAYS empties an existing file before the write.
        const auto file = foundation::OwnFile(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                                          nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            return CannotOpen;
        DWORD written = 0;
        const BOOL ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(length), &written, nullptr);
        return ok && written == static_cast<DWORD>(length) ? Saved : NotAllSaved;
    } catch (...) {
        return CannotOpen;
    }
}

extern "C" int32_t __cdecl _LoadSetupState(const char* path, void* buffer, int32_t length)
{
    // Returns the count of bytes read; Failed for any error; NothingRead when the file or the
    // length is empty.
    constexpr int32_t Failed = -1, NothingRead = -2;
    try {
        if (length < 0)
            return Failed;
        foundation::ProcessHostMemory memory;
        // The host buffer is checked for the whole claimed length before the file is opened.
        memory.CheckWrite(HostAddress(buffer), 0, static_cast<size_t>(length));
        const std::string name = memory.ReadText(HostAddress(path));
        const auto file = foundation::OwnFile(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            return Failed;
        // Room for what the file holds, not for whatever length the host claims.
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.get(), &size))
            return Failed;
        // A 100-byte file with length 40 reads 40 bytes; a 10-byte file with length 40 reads 10.
        std::vector<uint8_t> bytes(static_cast<size_t>(std::min<LONGLONG>(size.QuadPart, length)));
        DWORD read = 0;
        // An empty vector skips ReadFile and leaves read at 0.
        if (!bytes.empty() && !ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
            return Failed;
        if (read == 0)
            return NothingRead;
        memory.WriteBytes(HostAddress(buffer), 0, bytes.data(), read);
        // The count fits int32_t, being at most length.
        return static_cast<int32_t>(read);
    } catch (...) {
        return Failed;
    }
}

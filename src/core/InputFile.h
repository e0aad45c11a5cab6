#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace core {

// A file opened for reading, shared with other readers and writers, closed on every path.
// Offsets are 64-bit so that an archive larger than 2 GB still seeks correctly.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    bool Open(const std::string& path);
    std::optional<uint64_t> Size();
    bool Seek(uint64_t offset);
    // Returns the number of bytes read; fewer than count at the end of the file or on an error.
    size_t Read(void* dest, size_t count);

private:
    std::FILE* File = nullptr;
};

}

#pragma once
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace core {

// A file created, or truncated when it exists, for writing. Every failure raises FileError, and the
// file is closed on every path.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void Write(std::span<const uint8_t> bytes);
    // Flushes and closes; raises when the bytes did not all reach the file.
    void Close();

    // Creates the file at path holding exactly bytes.
    static void WriteAll(const std::string& path, std::span<const uint8_t> bytes);

private:
    std::string Path;
    std::FILE* File = nullptr;
};

}

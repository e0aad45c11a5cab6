#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "foundation/NamedPathLock.h"
#include "foundation/UniqueHandles.h"

namespace foundation {

// The system's temporary folder with a trailing backslash; empty when the system has none to give.
std::string TempFolder();

// A temporary file of a fixed name, the holder's own for its life: it holds the path's turn
// (threads and processes that use the same name wait), and the file is gone when the holder goes,
// on every path out of the code that made it, before the turn is given up.
class TempFile {
public:
    explicit TempFile(std::string path) : turn_("temp", path), path_(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const std::string& Path() const { return path_; }

    // Creates the file afresh (one of that name is truncated) holding exactly bytes. It stays open
    // until the holder goes, and the system deletes it as it closes: cheaper than a delete by name.
    // Raises core::FileError when the file cannot be created or written.
    void Write(std::span<const uint8_t> bytes);

private:
    NamedPathLock turn_;
    std::string path_;
    UniqueKernelHandle file_;
};

}

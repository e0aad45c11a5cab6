#pragma once
#include <string>

#include "foundation/NamedPathLock.h"

namespace foundation {

// The system's temporary folder with a trailing backslash; empty when the system has none to give.
std::string TempFolder();

// A temporary file of a fixed name, the holder's own for its life: it holds the path's turn
// (threads and processes that use the same name wait), and deletes the file when it goes, on every
// path out of the code that made it, before giving the turn up.
class TempFile {
public:
    explicit TempFile(std::string path) : turn_("temp", path), path_(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const std::string& Path() const { return path_; }

private:
    NamedPathLock turn_;
    std::string path_;
};

}

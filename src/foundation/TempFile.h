#pragma once
#include <string>

namespace foundation {

// The system's temporary folder with a trailing backslash; empty when the system has none to give.
std::string TempFolder();

// Deletes the file at its path when it goes, on every path out of the code that made it.
class TempFile {
public:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}

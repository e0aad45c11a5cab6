#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Where a thread's picture files come from while one is set (a dialog window's build sets one that
// keeps the files it has read): the bytes of the file at path, or null for the reader to read the
// file itself, and fail as it does.
class FileSource {
public:
    virtual std::shared_ptr<const std::vector<unsigned char>> Bytes(const std::string& path) = 0;

protected:
    ~FileSource() = default;
};

// Sets the calling thread's file source (null for none) and returns the one it replaces.
FileSource* SetThreadFileSource(FileSource* source);

// The whole content of a file: from the thread's file source when it gives it, else read with
// one system call. Throws ui::Error when it cannot be opened. The picture readers use it: a stream
// read costs several times more under some Windows layers.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
// The same read from the file system alone, never from a source.
std::vector<unsigned char> ReadFileFromDisk(const std::string& path);

}

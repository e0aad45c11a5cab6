/*
 * Reads whole files into memory, first asking the calling thread's file source when one is set and
 * otherwise reading the file from disk. The source pointer is thread_local, so SetThreadFileSource
 * affects only the thread that calls it. Its return value lets a caller put back the source it
 * replaced.
 */
#include "ui/FileBytes.h"

#include <windows.h>

#include <memory>

#include "ui/Error.h"

namespace ui {

namespace {

// Nothing here deletes the source; it must stay alive for as long as it is set.
thread_local FileSource* ThreadSource = nullptr;

}

FileSource* SetThreadFileSource(FileSource* source)
{
    FileSource* before = ThreadSource;
    ThreadSource = source;
    return before;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    // A null result from the source falls through to the disk read, so a source can serve some
    // paths and leave the rest to the file system.
    if (ThreadSource)
        if (const std::shared_ptr<const std::vector<unsigned char>> bytes = ThreadSource->Bytes(path))
            return *bytes;
    return ReadFileFromDisk(path);
}

std::vector<unsigned char> ReadFileFromDisk(const std::string& path)
{
    const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw Error("Cannot open file \"" + path + "\"");
    const std::unique_ptr<void, decltype(&CloseHandle)> file(handle, &CloseHandle);
    LARGE_INTEGER size{};
    // ReadFile takes a DWORD count, so a file above MAXDWORD bytes is refused here rather than
    // read only in part.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > MAXDWORD)
        throw Error("Cannot read file \"" + path + "\"");
    std::vector<unsigned char> bytes(size_t(size.QuadPart));
    DWORD read = 0;
    // An empty file skips ReadFile and returns an empty vector.
    if (!bytes.empty() && !ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr))
        throw Error("Cannot read file \"" + path + "\"");
    // Shrinks the vector to the bytes actually read, in case the file got shorter after its size
    // was taken.
    bytes.resize(read);
    return bytes;
}

}

/*
 * Writes a file through C stdio and raises a FileError naming the path when it cannot be created,
 * written or closed.
 */
#include "core/OutputFile.h"

#include "core/CoreError.h"

namespace core {

OutputFile::OutputFile(const std::string& path) : Path(path)
{
    File = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!File)
        throw FileError("Cannot create file \"" + Path + "\".");
}

OutputFile::~OutputFile()
{
    if (File)
        std::fclose(File);
}

void OutputFile::Write(std::span<const uint8_t> bytes)
{
    // An empty write to an open file does nothing; after Close, even an empty write raises.
    if (bytes.empty() && File)
        return;
    if (!File || std::fwrite(bytes.data(), 1, bytes.size(), File) != bytes.size())
        throw FileError("Cannot write file \"" + Path + "\".");
}

void OutputFile::Close()
{
    std::FILE* file = File;
    // File is cleared before fclose, so the destructor never closes it a second time, even when
    // this call raises.
    File = nullptr;
    if (!file || std::fclose(file) != 0)
        throw FileError("Cannot write file \"" + Path + "\".");
}

void OutputFile::WriteAll(const std::string& path, std::span<const uint8_t> bytes)
{
    OutputFile file(path);
    file.Write(bytes);
    file.Close();
}

}

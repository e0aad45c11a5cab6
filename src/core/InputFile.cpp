/*
 * Reads a file through C stdio with 64-bit offsets: _fseeki64 and _ftelli64 on Windows, fseeko and
 * ftello elsewhere. Open may be called again on the same object, and it closes the earlier file
 * first.
 */
#include "core/InputFile.h"

namespace core {

namespace {

bool SeekTo(std::FILE* file, int64_t offset, int origin)
{
#if defined(_WIN32)
    return _fseeki64(file, offset, origin) == 0;
#else
    return fseeko(file, off_t(offset), origin) == 0;
#endif
}

int64_t Tell(std::FILE* file)
{
#if defined(_WIN32)
    return _ftelli64(file);
#else
    return int64_t(ftello(file));
#endif
}

}

InputFile::~InputFile()
{
    if (File)
        std::fclose(File);
}

bool InputFile::Open(const std::string& path)
{
    if (File)
        std::fclose(File);
    File = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    return File != nullptr;
}

std::optional<uint64_t> InputFile::Size()
{
    if (!File)
        return std::nullopt;
    const int64_t here = Tell(File);
    // The current offset is saved, the end is measured, and the saved offset is restored, so the
    // read position is unchanged; any failing step gives nothing.
    if (here < 0 || !SeekTo(File, 0, SEEK_END))
        return std::nullopt;
    const int64_t size = Tell(File);
    if (size < 0 || !SeekTo(File, here, SEEK_SET))
        return std::nullopt;
    return uint64_t(size);
}

bool InputFile::Seek(uint64_t offset)
{
    return File && offset <= uint64_t(INT64_MAX) && SeekTo(File, int64_t(offset), SEEK_SET);
}

size_t InputFile::Read(void* dest, size_t count)
{
    return File && count ? std::fread(dest, 1, count, File) : 0;
}

}

/*
 * Size and both times come from one attribute query. Whether the file is settled is judged against
 * the system clock at that moment, so a later call can find the same file settled.
 */
#include "foundation/FileStamp.h"

#include <windows.h>

namespace foundation {

namespace {

constexpr uint64_t SettledTicks = uint64_t(2) * 10'000'000;  // 2 s in 100 ns steps

uint64_t Ticks(FILETIME time)
{
    // FILETIME counts 100 ns steps in two 32-bit halves. Joined, they compare and add as one
    // number.
    return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}

std::string FileStamp::Text() const
{
    return std::to_string(size) + '|' + std::to_string(written) + '|' + std::to_string(created);
}

std::optional<FileStamp> StampOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    FileStamp stamp;
    stamp.size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.written = Ticks(data.ftLastWriteTime);
    stamp.created = Ticks(data.ftCreationTime);
    stamp.settled = stamp.written + SettledTicks <= Ticks(now);
    return stamp;
}

}

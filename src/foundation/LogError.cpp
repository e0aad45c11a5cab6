#include "foundation/LogError.h"
#include "core/LogLine.h"
#include "foundation/DllVersion.h"
#include "foundation/UniqueHandles.h"

#include <string>

namespace foundation {

namespace {

std::tm LocalTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::tm local{};
    local.tm_year = now.wYear - 1900;
    local.tm_mon = now.wMonth - 1;
    local.tm_mday = now.wDay;
    local.tm_hour = now.wHour;
    local.tm_min = now.wMinute;
    local.tm_sec = now.wSecond;
    local.tm_wday = now.wDayOfWeek;
    return local;
}

// Writers of one log take turns on a lock of a byte far beyond any real end of the file. Windows
// appends atomically on an append-only handle by itself; some emulations of it find the end and
// write in two steps, and there the lock keeps concurrent lines whole.
class AppendTurn {
public:
    explicit AppendTurn(HANDLE file) : file_(file)
    {
        region_.OffsetHigh = 0x40000000;
        held_ = LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &region_);
    }
    ~AppendTurn()
    {
        if (held_)
            UnlockFileEx(file_, 0, 1, 0, &region_);
    }
    AppendTurn(const AppendTurn&) = delete;
    AppendTurn& operator=(const AppendTurn&) = delete;

private:
    HANDLE file_;
    OVERLAPPED region_{};
    BOOL held_;
};

}

int32_t LogError(uint8_t enabled, const char* path, const char* text)
{
    if (!enabled)
        return 0;
    if (!text || !*text)
        return -1;
    std::string message;
    try {
        message = text;
    } catch (...) {
        return -2;
    }
    const std::tm now = LocalTime();
    // Append-only access: every write lands at the end of the file as one piece, so lines of
    // several processes sharing the log never interleave.
    // (Read access only so that the turn lock below may be taken; nothing is read.)
    const auto file = OwnFile(CreateFileA(path ? path : "", FILE_APPEND_DATA | FILE_READ_DATA,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return -3;
    std::string line;
    try {
        line = core::ComposeLogLine(now, GetDllVersion(), message);
    } catch (...) {
        return -4;
    }
    if (line.size() > MAXDWORD)
        return -4;
    AppendTurn turn(file.get());
    DWORD written = 0;
    WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    return 0;
}

}

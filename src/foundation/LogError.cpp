#include "foundation/LogError.h"
#include "core/LogLine.h"
#include "foundation/DllVersion.h"
#include "foundation/LogFileLock.h"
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

}

int32_t LogError(uint8_t enabled, const char* path, const char* text)
{
    if (!enabled)
        return 0;
    if (!text || !*text)
        return -1;
    std::string message, logPath;
    try {
        message = text;
        logPath = path ? path : "";
    } catch (...) {
        return -2;
    }
    const std::tm now = LocalTime();
    std::string line;
    bool formed = true;
    try {
        line = core::ComposeLogLine(now, GetDllVersion(), message);
    } catch (...) {
        formed = false;
    }
    // Opened, written and closed within the turn: no handle of this writer stays open while
    // another replaces the file.
    const LogFileLock turn(logPath);
    // Append-only access: the line lands at the end of the file as one piece.
    const auto file = OwnFile(CreateFileA(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return -3;
    if (!formed || line.size() > MAXDWORD)
        return -4;
    DWORD written = 0;
    WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    return 0;
}

}

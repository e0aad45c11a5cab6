#include "foundation/SkinFileCache.h"

#include <windows.h>

#include <map>
#include <mutex>

#include "ui/FileBytes.h"

namespace foundation {

namespace {

constexpr size_t MaxHeldBytes = size_t(8) << 20;
constexpr uint64_t SettledTicks = uint64_t(2) * 10'000'000;  // 2 s in 100 ns steps

uint64_t Ticks(FILETIME time)
{
    return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

struct Stamp {
    uint64_t size, written, created;
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

std::mutex Lock;
std::map<std::string, Kept> Files;
size_t HeldBytes = 0;

}

std::shared_ptr<const std::vector<uint8_t>> SkinFileCache::Read(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return nullptr;
    const Stamp stamp{(uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow, Ticks(data.ftLastWriteTime),
                      Ticks(data.ftCreationTime)};
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const bool settled = stamp.written + SettledTicks <= Ticks(now);
    if (settled) {
        const std::lock_guard<std::mutex> guard(Lock);
        if (const auto kept = Files.find(path); kept != Files.end() && kept->second.stamp == stamp)
            return kept->second.bytes;
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(ui::ReadFileFromDisk(path));
    const std::lock_guard<std::mutex> guard(Lock);
    if (const auto old = Files.find(path); old != Files.end()) {
        HeldBytes -= old->second.bytes->size();
        Files.erase(old);
    }
    if (settled) {
        if (HeldBytes + bytes->size() > MaxHeldBytes) {
            Files.clear();
            HeldBytes = 0;
        }
        Files[path] = {stamp, bytes};
        HeldBytes += bytes->size();
    }
    return bytes;
}

}

/*
 * Holds the bytes of settled skin files for the whole process under one mutex. They are keyed by
 * path and checked against the file's current stamp on each read.
 */
#include "foundation/SkinFileCache.h"

#include <map>
#include <mutex>

#include "foundation/FileStamp.h"
#include "ui/FileBytes.h"

namespace foundation {

namespace {

constexpr size_t MaxHeldBytes = size_t(8) << 20;

struct Kept {
    FileStamp stamp;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

std::mutex Lock;
std::map<std::string, Kept> Files;
size_t HeldBytes = 0;

}

std::shared_ptr<const std::vector<uint8_t>> SkinFileCache::Read(const std::string& path)
{
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp)
        return nullptr;
    if (stamp->settled) {
        const std::lock_guard<std::mutex> guard(Lock);
        if (const auto kept = Files.find(path); kept != Files.end() && kept->second.stamp == *stamp)
            return kept->second.bytes;
    }
    // The disk read runs outside the lock; a throw here leaves the store as it was.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(ui::ReadFileFromDisk(path));
    const std::lock_guard<std::mutex> guard(Lock);
    if (const auto old = Files.find(path); old != Files.end()) {
        HeldBytes -= old->second.bytes->size();
        Files.erase(old);
    }
    if (stamp->settled) {
        // Past 8 MiB everything goes: with 7 MiB held, a 2 MiB file empties the store and starts
        // it again at 2 MiB.
        if (HeldBytes + bytes->size() > MaxHeldBytes) {
            Files.clear();
            HeldBytes = 0;
        }
        Files[path] = {*stamp, bytes};
        HeldBytes += bytes->size();
    }
    return bytes;
}

}

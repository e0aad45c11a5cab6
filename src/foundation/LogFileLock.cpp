#include "foundation/LogFileLock.h"

#include <vector>

#include "core/LogLockName.h"

namespace foundation {

namespace {

// A holder only reads and writes one file; one that keeps the lock this long is stuck, and the
// host's dialog should not wait on it for ever.
constexpr DWORD LongestTurn = 30000;

std::string FullPath(const std::string& path)
{
    const DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::vector<char> full(size);
    const DWORD length = GetFullPathNameA(path.c_str(), size, full.data(), nullptr);
    return length == 0 || length >= size ? path : std::string(full.data(), length);
}

UniqueKernelHandle LogMutex(const std::string& logPath)
{
    try {
        return UniqueKernelHandle(CreateMutexA(nullptr, FALSE, core::LogLockName(FullPath(logPath)).c_str()));
    } catch (...) {
        return nullptr;  // no memory for the name: the writer goes on without its turn
    }
}

}

LogFileLock::LogFileLock(const std::string& logPath) : mutex_(LogMutex(logPath))
{
    if (!mutex_)
        return;
    const DWORD waited = WaitForSingleObject(mutex_.get(), LongestTurn);
    // An abandoned mutex is owned by this thread now; the log itself is whole, since every
    // replacement is atomic and an append at worst left a line without its end.
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

LogFileLock::~LogFileLock()
{
    if (held_)
        ReleaseMutex(mutex_.get());
}

}

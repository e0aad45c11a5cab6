#include "foundation/NamedPathLock.h"

#include <vector>

#include "core/PathLockName.h"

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

UniqueKernelHandle PathMutex(std::string_view kind, const std::string& path)
{
    try {
        return UniqueKernelHandle(CreateMutexA(nullptr, FALSE, core::PathLockName(kind, FullPath(path)).c_str()));
    } catch (...) {
        return nullptr;  // no memory for the name: the holder goes on without its turn
    }
}

}

NamedPathLock::NamedPathLock(std::string_view kind, const std::string& path) : mutex_(PathMutex(kind, path))
{
    if (!mutex_)
        return;
    const DWORD waited = WaitForSingleObject(mutex_.get(), LongestTurn);
    // An abandoned mutex is owned by this thread now. Each use copes with what an ended holder left:
    // the log's replacements are atomic and an append at worst left a line without its end; a
    // temporary file is written afresh.
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

NamedPathLock::~NamedPathLock()
{
    if (held_)
        ReleaseMutex(mutex_.get());
}

}

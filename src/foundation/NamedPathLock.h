#pragma once
#include <string>
#include <string_view>

#include "foundation/UniqueHandles.h"

namespace foundation {

// One file's turn, across threads and processes, for a kind of use of it ("log", "temp"): a named
// mutex made from the file's full path (core::PathLockName), held from construction to
// destruction. A mutex left by a holder that ended while holding it is taken over. Nested holds on
// one thread are allowed. Where the lock cannot be had (no mutex, or a holder that does not let go
// for a long time) the holder goes on without it rather than stall the host.
class NamedPathLock {
public:
    NamedPathLock(std::string_view kind, const std::string& path);
    ~NamedPathLock();
    NamedPathLock(const NamedPathLock&) = delete;
    NamedPathLock& operator=(const NamedPathLock&) = delete;

    bool Held() const { return held_; }

private:
    UniqueKernelHandle mutex_;
    bool held_ = false;
};

}

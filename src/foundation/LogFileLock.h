#pragma once
#include <string>

#include "foundation/UniqueHandles.h"

namespace foundation {

// Held by every writer of a log (an append, a trim, a deferred flush) for the whole of its read,
// write and replace, so writers on other threads and in other processes sharing the log take turns
// and none loses another's lines. The lock is a named mutex made from the log's full path
// (core::LogLockName); a mutex left by a writer that ended while holding it is taken over. Nested
// holds on one thread are allowed. Where the lock cannot be had (no mutex, or a holder that does
// not let go for a long time) the writer goes on without it rather than stall the host.
class LogFileLock {
public:
    explicit LogFileLock(const std::string& logPath);
    ~LogFileLock();
    LogFileLock(const LogFileLock&) = delete;
    LogFileLock& operator=(const LogFileLock&) = delete;

    bool Held() const { return held_; }

private:
    UniqueKernelHandle mutex_;
    bool held_ = false;
};

}

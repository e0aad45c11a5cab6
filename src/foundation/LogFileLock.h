#pragma once
#include <string>

#include "foundation/NamedPathLock.h"

namespace foundation {

// Held by every writer of a log (an append, a trim, a deferred flush) for the whole of its read,
// write and replace, so writers on other threads and in other processes sharing the log take turns
// and none loses another's lines.
class LogFileLock : public NamedPathLock {
public:
    explicit LogFileLock(const std::string& logPath) : NamedPathLock("log", logPath) {}
};

}

#pragma once
// A second copy of the test program, run as a child process for a part of a test: a host that must
// exit, or a second host sharing the first one's folder.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace e2e {

class ChildProgram {
public:
    // Starts this program with --gtest_filter=filter and the environment variable name set to value
    // for the child alone.
    ChildProgram(const std::string& filter, const char* name, const std::string& value);
    // Ends a child that is still running.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD StartError() const { return startError_; }
    // The child's exit code once it has ended, or nothing when it did not end in time (it is then ended).
    std::optional<DWORD> Wait(std::chrono::milliseconds timeout);

private:
    HANDLE process_ = nullptr;
    DWORD startError_ = 0;
};

}

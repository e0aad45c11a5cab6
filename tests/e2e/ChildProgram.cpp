/*
 * Runs this same test executable again as a child filtered to one gtest case, handing it one value
 * through an environment variable. The parent can then wait for the child's exit code or kill it.
 */
#include "ChildProgram.h"

namespace e2e {

ChildProgram::ChildProgram(const std::string& filter, const char* name, const std::string& value)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" --gtest_filter=" + filter;
    // Set only around CreateProcessA, whose null environment argument gives the child a copy of
    // this process's environment; the variable is removed again after the call.
    SetEnvironmentVariableA(name, value.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
        process_ = child.hProcess;
        CloseHandle(child.hThread);
    } else {
        startError_ = GetLastError();
    }
    SetEnvironmentVariableA(name, nullptr);
}

ChildProgram::~ChildProgram()
{
    if (!process_)
        return;
    // A child still running at destruction is terminated with exit code 1.
    if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0)
        TerminateProcess(process_, 1);
    CloseHandle(process_);
}

std::optional<DWORD> ChildProgram::Wait(std::chrono::milliseconds timeout)
{
    // A failed start or a timeout gives nullopt, and a child still running is terminated first.
    if (!process_ || WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        if (process_)
            TerminateProcess(process_, 1);
        return std::nullopt;
    }
    // Stays 1 if GetExitCodeProcess fails.
    DWORD code = 1;
    GetExitCodeProcess(process_, &code);
    return code;
}

}

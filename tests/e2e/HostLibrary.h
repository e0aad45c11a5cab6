#pragma once
// The end-to-end tests act as the host program: they load the built library by LoadLibrary and
// call its exports by their exact names, as a host does.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>

#include "VudoVez1.h"

namespace e2e {

// The folder of the running test program, with a trailing backslash.
std::string ProgramFolder();

class HostLibrary {
public:
    HostLibrary();
    ~HostLibrary();
    HostLibrary(const HostLibrary&) = delete;
    HostLibrary& operator=(const HostLibrary&) = delete;

    HMODULE Module() const { return module_; }
    std::string Path() const;

    // The export of that exact name, or a failed test and null.
    template <typename Fn>
    Fn Export(const char* name) const
    {
        FARPROC proc = module_ ? GetProcAddress(module_, name) : nullptr;
        EXPECT_NE(proc, nullptr) << "export " << name << " is missing";
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
    }

private:
    HMODULE module_ = nullptr;
};

// One library for the whole test program, loaded on first use.
HostLibrary& Library();

}

// The export of that name, typed as the host's header declares it.
#define HOST_EXPORT(name) e2e::Library().Export<decltype(&name)>(#name)

#pragma once
#include <windows.h>

#include <string>

namespace foundation {

// The module this code is linked into (the library itself, or a test program that links its
// objects), found by an address inside it rather than by a file name.
HMODULE OwnModule();

// The full path of a loaded module; empty when it cannot be had.
std::wstring ModulePath(HMODULE module);

}

#pragma once
#include <string>

namespace foundation {

// The "FileVersion" text of the library's own file (found by its module path, not by name),
// taken from the string table of the resource's first translation; empty on any failure.
std::string GetDllVersion();

// The same text from a version block as GetFileVersionInfo returns it.
std::string FileVersionText(const void* versionBlock);

}

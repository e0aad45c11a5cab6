#pragma once
#include <string>

namespace foundation {

// A file (not a folder) exists at path.
bool FileExists(const std::string& path);
// A folder exists at path.
bool FolderExists(const std::string& path);

}

#pragma once
#include <string>
#include <string_view>

namespace core {

// The name of a system-wide lock on one file, made from the file's full path and the kind of use
// the lock guards ("log", "temp"), so each use takes turns only with its own kind: letters of either
// case and either slash give the same name (the file system does not tell them apart), and the
// name holds no backslash after its "Local\" prefix, which lock names may not contain. Distinct
// paths get distinct names but for a 64-bit hash collision, which would only make two files take
// turns.
std::string PathLockName(std::string_view kind, std::string_view fullPath);

// The lock that every writer of one log file takes.
inline std::string LogLockName(std::string_view fullPath)
{
    return PathLockName("log", fullPath);
}

}

#pragma once
#include <string>
#include <string_view>

namespace core {

// The name of the system-wide lock that every writer of one log file takes, made from the log's
// full path: letters of either case and either slash give the same name (the file system does
// not tell them apart), and the name holds no backslash after its "Local\" prefix, which lock
// names may not contain. Distinct paths get distinct names but for a 64-bit hash collision, which
// would only make two logs take turns.
std::string LogLockName(std::string_view fullPath);

}

#pragma once
#include <string>

namespace foundation {

// The host game's installation folder from its registry key, read anew at every call; "?" when the
// key or value is missing or names no existing folder. Throws ui::Error for a value that is no string.
std::string ReadAppPath();

}

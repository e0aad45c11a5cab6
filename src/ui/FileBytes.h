#pragma once
#include <string>
#include <vector>

namespace ui {

// The whole content of a file, read with one system call; throws ui::Error when it cannot be
// opened. The picture readers use it: a stream read costs several times more under some
// Windows layers.
std::vector<unsigned char> ReadFileBytes(const std::string& path);

}

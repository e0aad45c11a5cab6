#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

// The skin's bitmap files, kept for the process between dialog calls: a file whose stamp
// (FileStamp: size and times) is the one it had when it was read is not read again (every dialog
// tiles its background from the same nine files, and reading them was most of that step's cost).
// A file not yet settled is read anew every time. Past a few megabytes the store is emptied and
// filled anew.
class SkinFileCache {
public:
    // The bytes of the file at path; null when no file is there. Raises ui::Error, as
    // ui::ReadFileFromDisk does, for a file that cannot be read.
    static std::shared_ptr<const std::vector<uint8_t>> Read(const std::string& path);
};

}

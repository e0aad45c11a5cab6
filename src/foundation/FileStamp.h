#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace foundation {

// What tells one version of a file from another: its size, write time and creation time, so that a
// file written again, or another file copied over it, has another stamp. A file written in the last
// two seconds is not settled: two writes within one step of the file system's clock leave the same
// times, so its stamp cannot tell them apart and what was read of it must not be kept.
struct FileStamp {
    uint64_t size = 0, written = 0, created = 0;
    bool settled = false;

    bool operator==(const FileStamp&) const = default;
    // The stamp as text, to key what was made from the file.
    std::string Text() const;
};

// The stamp of the file at path; none when no file (or a folder) is there.
std::optional<FileStamp> StampOf(const std::string& path);

}

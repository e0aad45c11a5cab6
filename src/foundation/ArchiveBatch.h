#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/LOD.h"

namespace foundation {

// What the archive pictures loaded while one dialog window is built share: the registry's
// "AppPath", read at the first picture, and the directory of each archive opened so far. A window
// shows a dozen pictures from one or two archives, and reading the registry and the directory
// anew for each was most of their cost. It lives on the building code's stack, is the thread's
// batch for that time, and keeps nothing once it goes; a load outside any batch reads everything
// anew. Only what succeeded is kept: a missing or broken archive is tried, and reported, each time.
class ArchiveBatch {
public:
    ArchiveBatch();
    ~ArchiveBatch();
    ArchiveBatch(const ArchiveBatch&) = delete;
    ArchiveBatch& operator=(const ArchiveBatch&) = delete;

    // The thread's batch, or null outside one.
    static ArchiveBatch* Current();

    // AppPath as ReadAppPath gives it, read at the first call only; a read that raises is not kept.
    const std::string& AppPath();
    // OpenLOD for the reader's FileName, or the directory an earlier open of that file read.
    bool Open(core::TLOD& lod);

private:
    ArchiveBatch* outer_;
    std::optional<std::string> appPath_;
    std::map<std::string, core::TLOD::Directory> directories_;
};

// The two steps through the thread's batch when there is one, else read anew.
std::string BatchedAppPath();
bool BatchedOpen(core::TLOD& lod);

}

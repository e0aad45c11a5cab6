/*
 * Batches nest as a per-thread stack: each constructor saves the thread's current batch and takes
 * its place, and the destructor puts the saved one back, so batches must end in reverse order of
 * creation. The two free functions go through the innermost batch.
 */
#include "foundation/ArchiveBatch.h"

#include "foundation/AppPath.h"

namespace foundation {

namespace {

thread_local ArchiveBatch* current = nullptr;

}

ArchiveBatch::ArchiveBatch() : outer_(current)
{
    current = this;
}

ArchiveBatch::~ArchiveBatch()
{
    current = outer_;
}

ArchiveBatch* ArchiveBatch::Current()
{
    return current;
}

const std::string& ArchiveBatch::AppPath()
{
    if (!appPath_)
        appPath_ = ReadAppPath();
    return *appPath_;
}

bool ArchiveBatch::Open(core::TLOD& lod)
{
    // A directory kept from an earlier open of the same file name is handed to the reader, and the
    // archive is not read again.
    if (const auto kept = directories_.find(lod.FileName); kept != directories_.end()) {
        lod.UseDirectory(kept->second);
        return true;
    }
    if (!lod.OpenLOD())
        return false;
    directories_.emplace(lod.FileName, lod.TakenDirectory());
    return true;
}

std::string BatchedAppPath()
{
    ArchiveBatch* batch = ArchiveBatch::Current();
    return batch ? batch->AppPath() : ReadAppPath();
}

bool BatchedOpen(core::TLOD& lod)
{
    ArchiveBatch* batch = ArchiveBatch::Current();
    return batch ? batch->Open(lod) : lod.OpenLOD();
}

}

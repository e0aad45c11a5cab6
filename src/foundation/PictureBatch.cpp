/*
 * Shares archive directories, the app path and picture bytes among the loads made on one thread
 * while a batch object lives. The constructor makes the object both the thread's current batch and
 * its ui::FileSource, saving what it replaced, and the destructor restores both, so nested batches
 * must end in reverse order. The free functions fall back to fresh reads when no batch is current.
 */
#include "foundation/PictureBatch.h"

#include "foundation/AppPath.h"
#include "foundation/FileExists.h"
#include "foundation/SkinFileCache.h"

namespace foundation {

namespace {

thread_local PictureBatch* current = nullptr;

}

PictureBatch::PictureBatch() : outer_(current), outerSource_(ui::SetThreadFileSource(this))
{
    current = this;
}

PictureBatch::~PictureBatch()
{
    ui::SetThreadFileSource(outerSource_);
    current = outer_;
}

PictureBatch* PictureBatch::Current()
{
    return current;
}

const std::string& PictureBatch::AppPath()
{
    // A ReadAppPath that throws leaves appPath_ empty, so the next call tries again.
    if (!appPath_)
        appPath_ = ReadAppPath();
    return *appPath_;
}

bool PictureBatch::Open(core::TLOD& lod)
{
    if (const auto kept = directories_.find(lod.FileName); kept != directories_.end()) {
        lod.UseDirectory(kept->second);
        return true;
    }
    // A failed open stores nothing, so the archive is tried again the next time.
    if (!lod.OpenLOD())
        return false;
    directories_.emplace(lod.FileName, lod.TakenDirectory());
    return true;
}

std::shared_ptr<const std::vector<uint8_t>> PictureBatch::Bytes(const std::string& path)
{
    auto kept = files_.find(path);
    if (kept == files_.end()) {
        std::shared_ptr<const std::vector<uint8_t>> bytes = SkinFileCache::Read(path);
        // No file: nothing is kept, and a later call looks again.
        if (!bytes)
            return nullptr;
        kept = files_.emplace(path, std::move(bytes)).first;
    }
    return kept->second;
}

std::string BatchedAppPath()
{
    PictureBatch* batch = PictureBatch::Current();
    return batch ? batch->AppPath() : ReadAppPath();
}

bool BatchedOpen(core::TLOD& lod)
{
    PictureBatch* batch = PictureBatch::Current();
    return batch ? batch->Open(lod) : lod.OpenLOD();
}

bool LoadBitmapIfThere(const std::string& path, ui::Bitmap& bitmap)
{
    if (PictureBatch* batch = PictureBatch::Current()) {
        const std::shared_ptr<const std::vector<uint8_t>> file = batch->Bytes(path);
        if (file)
            bitmap.LoadFromBytes(*file);
        return file != nullptr;
    }
    if (!FileExists(path))
        return false;
    bitmap.LoadFromFile(path);
    return true;
}

}

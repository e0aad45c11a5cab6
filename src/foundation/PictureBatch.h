#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LOD.h"
#include "ui/Bitmap.h"
#include "ui/FileBytes.h"

namespace foundation {

// What the pictures loaded while one dialog window is built share: the registry's "AppPath", read
// at the first archive picture, the directory of each archive opened so far, and the picture files
// taken so far (from SkinFileCache, which keeps them between calls while they are unchanged): the
// batch is the thread's ui::FileSource, so every picture file the build reads comes through it.
// A window shows a dozen pictures from one or two archives and tiles several backgrounds from the
// same skin files, and reading all of it anew for each was most of their cost. The batch lives on
// the building code's stack, is the thread's batch for that time, and keeps nothing once it goes;
// a load outside any batch reads everything anew. Only what succeeded is kept: a missing or broken
// archive or file is tried, and reported, each time.
class PictureBatch : public ui::FileSource {
public:
    PictureBatch();
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    // The thread's batch, or null outside one.
    static PictureBatch* Current();

    // AppPath as ReadAppPath gives it, read at the first call only; a read that raises is not kept.
    const std::string& AppPath();
    // OpenLOD for the reader's FileName, or the directory an earlier open of that file read.
    bool Open(core::TLOD& lod);
    // The bytes of the file at path, taken at the first call; none when no file is there.
    std::shared_ptr<const std::vector<uint8_t>> Bytes(const std::string& path) override;

private:
    PictureBatch* outer_;
    ui::FileSource* outerSource_;
    std::optional<std::string> appPath_;
    std::map<std::string, core::TLOD::Directory> directories_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> files_;
};

// The steps through the thread's batch when there is one, else read anew.
std::string BatchedAppPath();
bool BatchedOpen(core::TLOD& lod);
// Loads the BMP file at path into bitmap as ui::Bitmap::LoadFromFile does; false, with the bitmap
// untouched, when no file is there.
bool LoadBitmapIfThere(const std::string& path, ui::Bitmap& bitmap);

}

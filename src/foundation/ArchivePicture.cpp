#include "foundation/ArchivePicture.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ArchiveSpec.h"
#include "core/CoreError.h"
#include "core/PictureErrors.h"
#include "core/SpecText.h"
#include "foundation/PictureBatch.h"
#include "foundation/FileExists.h"
#include "foundation/PicturePlacement.h"
#include "foundation/TempFile.h"
#include "ui/Bitmap.h"

namespace foundation {

namespace {

using core::ArchiveForm;
using core::PictureErrors;

int32_t NumberField(const std::string& field)
{
    const std::optional<int32_t> value = core::ToInt32(field);
    if (!value)
        throw core::CoreError("'" + field + "' is not a valid integer value");
    return *value;
}

// Everything after the syntax test; returns the error text of the step that failed. The temporary
// BMP is gone when this returns or throws.
std::string LoadFromArchive(core::TLOD& lod, const core::ArchiveSpec& spec, const std::string& appPath,
                            ui::Image& image, bool fit, std::string& tempPath)
{
    const std::string tempFolder = TempFolder();
    lod.FileName = spec.ArchivePath(appPath);
    // Throws when there is no temporary folder: the current folder is never written instead.
    tempPath = spec.TempFilePath(tempFolder);
    TempFile bmpFile(tempPath);

    if (!BatchedOpen(lod))
        return PictureErrors::Opening(spec.Form, lod.FileName);
    const int32_t index = lod.FindNumberOfFile(spec.Entry);
    if (index < 0)
        return PictureErrors::Lookup(spec.Form, spec.Entry);
    if (!lod.ExtractSomeFile(uint16_t(index), 0, ""))
        return PictureErrors::Extraction(spec.Form, index);
    // A PCX shorter than its pixels gives no file; an unknown DEF frame format an empty one.
    const std::optional<std::vector<uint8_t>> bmp =
        spec.Form == ArchiveForm::Pcx ? lod.PCXAsBMP() : lod.DEFFrameAsBMP(uint16_t(NumberField(spec.Frame)));
    if (bmp)
        bmpFile.Write(*bmp);
    if (!FileExists(tempPath))
        return PictureErrors::PathNotFound(spec.Form, tempPath);

    // The file holds exactly the bytes written, so they are decoded as they are rather than read
    // back; only a file this call did not write (left by a holder that ended early) is read.
    ui::Bitmap picture;
    if (bmp)
        picture.LoadFromBytes(*bmp);
    else
        picture.LoadFromFile(tempPath);
    PlacePicture(image, picture, NumberField(spec.X), NumberField(spec.Y), fit);
    return {};
}

std::string Extract(ArchiveForm form, ArchiveReader& reader, const std::string& specText, ui::Image& image,
                    bool fit)
{
    const std::string appPath = BatchedAppPath();
    std::string tempPath;
    std::string error;
    try {
        const std::optional<core::ArchiveSpec> spec = core::ArchiveSpec::Parse(form, specText);
        if (!spec || appPath.empty())
            error = PictureErrors::Syntax(form, specText);
        else
            error = LoadFromArchive(reader.Lod(), *spec, appPath, image, fit, tempPath);
    } catch (...) {
        // Shown as the loader's own text; a failure to paint the error picture leaves the loader.
        PaintErrorPicture(image);
        return PictureErrors::CatchAll(form, reader.Name(), image.Name(), specText, tempPath);
    }
    if (!error.empty())
        PaintErrorPicture(image);
    return error;
}

}

std::string ExtractPCX(ArchiveReader& reader, const std::string& spec, ui::Image& image, bool fit)
{
    return Extract(ArchiveForm::Pcx, reader, spec, image, fit);
}

std::string ExtractDEF(ArchiveReader& reader, const std::string& spec, ui::Image& image, bool fit)
{
    return Extract(ArchiveForm::Def, reader, spec, image, fit);
}

}

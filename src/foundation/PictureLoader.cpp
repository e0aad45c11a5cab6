/*
 * Turns a picture spec into a loaded image. An archive spec goes to the PCX or DEF extractor with
 * its prefix cut off, and any other spec is taken as a file path. Error texts come from
 * core::PictureErrors. A plain file whose extension is not a picture one leaves the image
 * untouched and gives an empty result.
 */
#include "foundation/PictureLoader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/ArchiveSpec.h"
#include "core/PictureErrors.h"
#include "foundation/ArchivePicture.h"
#include "foundation/FileExists.h"

namespace foundation {

namespace {

bool IsPictureFile(const std::string& path)
{
    static constexpr std::array<std::string_view, 4> Extensions{".BMP", ".GIF", ".JPG", ".JPEG"};
    const std::string extension = ui::UpperPictureExt(path);
    return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

}

std::string LoadImageA(const std::string& spec, ui::Image& image, ArchiveReader& reader, bool fit)
{
    if (spec.empty())
        return core::PictureErrors::EmptySpec();
    if (const auto form = core::ArchiveSpec::FormOf(spec)) {
        const std::string rest = spec.substr(core::ArchiveSpec::PrefixLength);
        const std::string error = *form == core::ArchiveForm::Pcx ? ExtractPCX(reader, rest, image, fit)
                                                                  : ExtractDEF(reader, rest, image, fit);
        // Visible either way, so that the error picture shows.
        image.SetVisible(true);
        // An extractor error is wrapped, and an empty one means success.
        return error.empty() ? std::string() : core::PictureErrors::ArchiveLoaderFailed(error);
    }
    if (!FileExists(spec))
        return core::PictureErrors::FileNotFound(spec);
    // Checked after existence, so a missing file of any extension reports not found.
    if (!IsPictureFile(spec))
        return {};
    image.LoadFromFile(spec);
    image.SetAutoSize(fit);
    image.SetVisible(true);
    return {};
}

}

#include "foundation/PictureLoader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/ArchiveSpec.h"
#include "core/PictureErrors.h"
#include "foundation/ArchivePicture.h"
#include "foundation/FileExists.h"

namespace foundation {

namespace {

// The file name's text from its last dot on, in upper case; the folder part does not count.
std::string UpperExtensionOf(const std::string& path)
{
    const size_t separator = path.find_last_of("\\/:");
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

bool IsPictureFile(const std::string& path)
{
    static constexpr std::array<std::string_view, 4> Extensions{".BMP", ".GIF", ".JPG", ".JPEG"};
    const std::string extension = UpperExtensionOf(path);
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
        return error.empty() ? std::string() : core::PictureErrors::ArchiveLoaderFailed(error);
    }
    if (!FileExists(spec))
        return core::PictureErrors::FileNotFound(spec);
    if (!IsPictureFile(spec))
        return {};
    image.LoadFromFile(spec);
    image.SetAutoSize(fit);
    image.SetVisible(true);
    return {};
}

}

#pragma once
// Picture files for the icon show's sample, beside the archive icons: a bitmap, an icon with its
// own mask and an enhanced metafile, drawn here.
#include <string>

namespace preview {

struct SampleIconFiles {
    std::string bitmap;
    std::string icon;
    std::string metafile;
};

// Writes them into folder\icons; a file that cannot be written is named all the same, and the
// dialog logs it as missing.
SampleIconFiles WriteSampleIcons(const std::string& folder);

}

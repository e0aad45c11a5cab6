#pragma once
#include <string>

#include "UiTestSupport.h"

namespace picturetest {

// The folder itself, without a trailing backslash, as the skin helpers take it.
inline std::string SkinFolder(const uitest::TempFolder& folder)
{
    std::string path = folder.Path("");
    path.pop_back();
    return path;
}

}

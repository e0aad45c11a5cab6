/*
 * Each miss ends in the same "?" text: a key that cannot be opened read-only, an absent "AppPath"
 * value (checked before reading it), or a path with no folder on disk.
 */
#include "foundation/AppPath.h"

#include "foundation/FileExists.h"
#include "ui/Registry.h"

namespace foundation {

namespace {

constexpr const char* GameKey = "\\SOFTWARE\\Greyhollow Circle\\Spires of Aldmark III\\3.5";
constexpr const char* Unknown = "?";

}

std::string ReadAppPath()
{
    ui::Registry registry(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(GameKey) || !registry.ValueExists("AppPath"))
        return Unknown;
    std::string path = registry.ReadString("AppPath");
    return FolderExists(path) ? path : Unknown;
}

}

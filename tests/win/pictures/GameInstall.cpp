/*
 * Sets up a temporary game folder with a Data subfolder and points the AppPath value under the
 * game's HKEY_LOCAL_MACHINE key at it. The destructor deletes the maker's whole key tree. Static
 * setters rewrite or remove that value partway through a test.
 */
#include "GameInstall.h"

#include <filesystem>

namespace picturetest {

namespace {

constexpr const char* GameKey = "SOFTWARE\\Greyhollow Circle\\Spires of Aldmark III\\3.5";
constexpr const char* MakerKey = "SOFTWARE\\Greyhollow Circle";

// Writes "AppPath" with the type, or removes it for REG_NONE.
void SetValue(DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, GameKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (type == REG_NONE)
        RegDeleteValueA(key, "AppPath");
    else
        RegSetValueExA(key, "AppPath", 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

}

// dir_ is declared before appPath_, so the temporary folder exists by the time its path is taken.
GameInstall::GameInstall() : appPath_(dir_.Path("Game"))
{
    std::filesystem::create_directories(appPath_ + "\\Data");
    SetAppPathValue(appPath_);
}

GameInstall::~GameInstall()
{
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, MakerKey);
}

void GameInstall::WriteArchive(const std::string& name, const fixtures::Bytes& bytes) const
{
    dir_.Write("Game\\Data\\" + name, bytes);
}

void GameInstall::SetAppPathValue(const std::string& value)
{
    // The size counts the terminating null. An empty string selects REG_NONE, which deletes the
    // value.
    SetValue(value.empty() ? REG_NONE : REG_SZ, value.c_str(), DWORD(value.size() + 1));
}

void GameInstall::SetAppPathNumber(DWORD value)
{
    SetValue(REG_DWORD, &value, sizeof value);
}

COLORREF PaletteColor(int i)
{
    return RGB(i, 255 - i, i / 2);
}

}

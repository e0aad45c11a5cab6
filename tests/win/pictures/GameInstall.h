#pragma once
#include <windows.h>

#include <string>

#include "fixtures/ByteWriter.h"
#include "fixtures/TempDir.h"

namespace picturetest {

// A host game installation for the length of a test: a folder with a "Data" subfolder, named by the
// registry value "AppPath" of the game's key, which is removed again afterwards.
class GameInstall {
public:
    GameInstall();
    ~GameInstall();
    GameInstall(const GameInstall&) = delete;
    GameInstall& operator=(const GameInstall&) = delete;

    const std::string& AppPath() const { return appPath_; }
    void WriteArchive(const std::string& name, const fixtures::Bytes& bytes) const;
    // Sets "AppPath" to another string, or (empty) removes the value.
    static void SetAppPathValue(const std::string& value);
    // Gives "AppPath" a number instead of a string.
    static void SetAppPathNumber(DWORD value);

private:
    fixtures::TempDir dir_;
    std::string appPath_;
};

// The colour that the fixtures' test palette gives index i.
COLORREF PaletteColor(int i);

}

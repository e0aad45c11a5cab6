#pragma once
// A stand-in for the host game's installation: a "Data" folder with an archive of pictures drawn
// here, made with the test fixture writer, and the game's registry value "AppPath" pointing at it
// when no game is installed.
#include <string>

namespace preview {

// The archive's name and entries, for picture specs.
constexpr const char* SampleArchive = "VudoSample.lod";
constexpr const char* LandscapePcx = "valley.pcx";  // 24-bit, 260 x 140
constexpr const char* BannerPcx = "banner.pcx";     // 8-bit, 120 x 60
constexpr const char* ShieldDef = "shield.def";     // one group, one frame, 64 x 72
// The game's own sprite archive, with the town emblems of the town chooser: nine DEF sprites of
// sixteen frames, 48 x 56.
constexpr const char* SpriteArchive = "k7sprite.lod";
constexpr const char* GriffinPcx = "griffin.pcx";   // 24-bit, 58 x 64: a creature's portrait
// 24-bit, 44 x 44 each: the property icons of the creature window, and its artefact.
constexpr const char* IconPcx[] = {"icosword.pcx", "icowing.pcx", "icoheart.pcx", "icoeye.pcx", "icostar.pcx"};
constexpr const char* RingPcx = "icoring.pcx";

// Beside the archive in the game folder: a short clip, and a folder of saved games with
// sub-folders, ".sav" and ".txt" files.
constexpr const char* SampleClip = "Data\\beacon.avi";  // 80 x 80, a few frames
constexpr const char* SavesFolder = "Saves";

// Writes folder\Data\VudoSample.lod, folder\Data\k7sprite.lod, the clip and the saves folder,
// and, when the registry has no game yet, points "AppPath" at folder. Returns false (with a message on stderr) when either fails.
bool InstallSampleGame(const std::string& folder);

}

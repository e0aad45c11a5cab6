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
// Icon files beside the archive's folder, for the icon list.
constexpr const char* CrownIco = "Icons\\crown.ico";  // 32 x 32
constexpr const char* GemIco = "Icons\\gem.ico";      // 32 x 32

// Writes folder\Data\VudoSample.lod and the icon files and, when the registry has no game yet, points "AppPath" at
// folder. Returns false (with a message on stderr) when either fails.
bool InstallSampleGame(const std::string& folder);

}

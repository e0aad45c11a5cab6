/*
 * Checks lock names built from a kind of use and a file path. LogLockName is the "log" kind of
 * PathLockName, and its tests are run here too. Paths that differ only in letter case or slash
 * direction must give the same name.
 */
#include "core/PathLockName.h"

#include <gtest/gtest.h>

namespace {

using core::LogLockName;
using core::PathLockName;

TEST(LogLockName, OneNamePerFileWhateverTheSpellingOfItsPath)
{
    const std::string name = LogLockName("C:\\Games\\Vorn\\VudoVez1.dll_Errors.log");
    EXPECT_EQ(name.rfind("Local\\VudoVez1.log.", 0), 0u) << name;
    EXPECT_EQ(name.find('\\', 6), std::string::npos) << "no backslash after the prefix: " << name;
    for (const char* same : {"c:\\games\\vorn\\vudovez1.dll_errors.log", "C:/Games/Vorn/VudoVez1.dll_Errors.log",
                             "C:\\GAMES/vorn\\VUDOVEZ1.DLL_ERRORS.LOG"})
        EXPECT_EQ(LogLockName(same), name) << same;
    for (const char* other : {"C:\\Games\\Vorn2\\VudoVez1.dll_Errors.log", "D:\\Games\\Vorn\\VudoVez1.dll_Errors.log",
                              "C:\\Games\\Vorn\\VudoVez1.dll_Errors.log.new", ""})
        EXPECT_NE(LogLockName(other), name) << other;
}

TEST(LogLockName, LongPathsGiveNamesOfOneLength)
{
    const std::string deep = "C:\\" + std::string(5000, 'x') + "\\VudoVez1.dll_Errors.log";
    EXPECT_EQ(LogLockName(deep).size(), LogLockName("C:\\a.log").size());
    EXPECT_LT(LogLockName(deep).size(), 64u);
}

// The kind goes after "Local\VudoVez1.", and the part after the last dot is the same for every
// kind. One path therefore yields one hash, and the kind alone separates the names.
TEST(PathLockName, EachKindOfUseHasItsOwnNameForOneFile)
{
    const std::string path = "C:\\Temp\\$k7sprite.lod-a.pcx-0$.bmp";
    const std::string log = LogLockName(path), temp = PathLockName("temp", path);
    EXPECT_EQ(log, PathLockName("log", path));
    EXPECT_EQ(temp.rfind("Local\\VudoVez1.temp.", 0), 0u) << temp;
    EXPECT_EQ(temp.substr(temp.rfind('.')), log.substr(log.rfind('.'))) << "one hash of the path";
    // Case and slash direction don't matter for the "temp" kind either.
    EXPECT_EQ(PathLockName("temp", "c:/temp/$K7SPRITE.LOD-A.PCX-0$.BMP"), temp);
}

}

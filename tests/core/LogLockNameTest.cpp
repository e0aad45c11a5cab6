/*
 * Checks that LogLockName turns a log file path into a lock name starting with
 * "Local\VudoVez1.log.". Paths that differ only in letter case or slash direction must give the
 * same name, and paths to other files a different one.
 */
#include "core/LogLockName.h"

#include <gtest/gtest.h>

namespace {

using core::LogLockName;

TEST(LogLockName, OneNamePerFileWhateverTheSpellingOfItsPath)
{
    const std::string name = LogLockName("C:\\Games\\Vorn\\VudoVez1.dll_Errors.log");
    EXPECT_EQ(name.rfind("Local\\VudoVez1.log.", 0), 0u) << name;
    // The search starts at 6, past "Local\", so no other backslash may appear.
    EXPECT_EQ(name.find('\\', 6), std::string::npos) << "no backslash after the prefix: " << name;
    for (const char* same : {"c:\\games\\vorn\\vudovez1.dll_errors.log", "C:/Games/Vorn/VudoVez1.dll_Errors.log",
                             "C:\\GAMES/vorn\\VUDOVEZ1.DLL_ERRORS.LOG"})
        EXPECT_EQ(LogLockName(same), name) << same;
    // A different folder, drive, file name or an empty path each yields a different name.
    for (const char* other : {"C:\\Games\\Vorn2\\VudoVez1.dll_Errors.log", "D:\\Games\\Vorn\\VudoVez1.dll_Errors.log",
                              "C:\\Games\\Vorn\\VudoVez1.dll_Errors.log.new", ""})
        EXPECT_NE(LogLockName(other), name) << other;
}

TEST(LogLockName, LongPathsGiveNamesOfOneLength)
{
    // A 5000-character path must give a name as long as a short path's and under 64 characters, so
    // the path part has a fixed length.
    const std::string deep = "C:\\" + std::string(5000, 'x') + "\\VudoVez1.dll_Errors.log";
    EXPECT_EQ(LogLockName(deep).size(), LogLockName("C:\\a.log").size());
    EXPECT_LT(LogLockName(deep).size(), 64u);
}

}

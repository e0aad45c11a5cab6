// The exports that hand a file to the system: the sound player, the help viewer and the shell.
#include "BadHostMemory.h"
#include "HostLibrary.h"
#include "TestFiles.h"

#include <chrono>
#include <cstring>

namespace {

// A short, quiet 8-bit mono PCM WAV file.
std::string QuietWave()
{
    // 16 is the fmt chunk size. The fields are PCM format 1, one channel, 8000 Hz, a byte rate of
    // 8000 (8000 x 1 x 1), block align 1 and 8 bits per sample. 0x80 is silence in unsigned 8-bit
    // PCM.
    const uint32_t samples = 800;
    std::string wave = "RIFF????WAVEfmt ";
    auto put32 = [&](uint32_t v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wave += "data";
    put32(samples);
    wave.append(samples, '\x80');
    const uint32_t riff = static_cast<uint32_t>(wave.size() - 8);
    std::memcpy(&wave[4], &riff, 4);
    return wave;
}

// A real wave, a missing file, a folder, null and runaway text are played in turn. All five calls
// together must take under 2 seconds.
TEST(ShellExports, PlaySoundReturnsAtOnceForAnyPath)
{
    e2e::TempFolder folder;
    e2e::BadHostMemory bad;
    const std::string wave = folder.File("click.wav");
    e2e::WriteWholeFile(wave, QuietWave());
    auto play = HOST_EXPORT(_Play_Sound);
    const std::string missing = folder.File("missing.wav");
    const auto start = std::chrono::steady_clock::now();
    for (const char* path : {wave.c_str(), missing.c_str(), folder.Path().c_str(), static_cast<const char*>(nullptr),
                             bad.RunawayText()})
        play(path);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "played synchronously";
}

// Every call runs while the array is built. Help modes 2 and -1 return 0 without doing anything,
// and bad pointers give 1.
TEST(ShellExports, HelpAndShellCodes)
{
    e2e::BadHostMemory bad;
    auto help = HOST_EXPORT(_OpenHLP);
    auto shell = HOST_EXPORT(_ShellExec);
    struct Case {
        const char* what;
        int32_t code;
        int32_t expected;
    } cases[] = {
        {"help, mode 2 does nothing", help(nullptr, "none.hlp", 2, 0), 0},
        {"help, mode -1 does nothing", help(nullptr, "none.hlp", -1, 0), 0},
        {"help, null path", help(nullptr, nullptr, 0, 1), 1},
        {"help, keyword in a no-access page", help(nullptr, "none.hlp", 1, reinterpret_cast<intptr_t>(bad.NoAccess())), 1},
        {"help, keyword running into one", help(nullptr, "none.hlp", 1, reinterpret_cast<intptr_t>(bad.RunawayText())), 1},
        {"shell, null path", shell(nullptr, nullptr), 1},
        {"shell, path running into a no-access page", shell(nullptr, bad.RunawayText()), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.what;
}

// A document that does not exist gives 0, not a failure code.
TEST(ShellExports, ShellExecOfAMissingDocumentIsNoFailure)
{
    e2e::TempFolder folder;
    EXPECT_EQ(HOST_EXPORT(_ShellExec)(nullptr, folder.File("missing.txt").c_str()), 0);
}

}

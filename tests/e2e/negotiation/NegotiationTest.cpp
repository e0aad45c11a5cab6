// The negotiation board through its export, as a host calls it: results, the record written back
// only after OK, the log in the order the board is built, and the short report of a failed call.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <thread>
#include <vector>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "SoundCount.h"
#include "TestFiles.h"
#include "fixtures/NegotiationHostRecord.h"

namespace {

using namespace std::chrono_literals;

constexpr char Caption[] = "Vorn: Dialogue04";

// The centre of a stored control, in the board's client area or in the panel's.
constexpr POINT Flag6{440 + 21, 53 + 25};
constexpr POINT Button1{706 + 32, 523 + 15};
constexpr POINT Button3{29 + 32, 290 + 15};
constexpr POINT Button5{246 + 32, 284 + 15};
constexpr POINT Button6{321 + 32, 284 + 15};
constexpr POINT String3{32 + 10, 357 + 6};
constexpr POINT Res1{24 + 40, 56 + 42};
constexpr POINT ButtonR{225 + 11, 334 + 23};
constexpr POINT Button8{27 + 32, 390 + 15};

class Negotiation : public ::testing::Test {
protected:
    void SetUp() override
    {
        e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n");
        e2e::ClearLog();
    }

    int32_t Open(const std::function<void(HWND)>& drive, uint8_t playsnd = 0)
    {
        int32_t result = 12345;
        e2e::DriveDialog(host.Handle(), Caption, [&] {
            result = HOST_EXPORT(_InvokeDialogue04)(host.Handle(), &host_.record, skin.Path(), playsnd);
        }, drive);
        return result;
    }

    bool RecordAsGiven() const { return std::memcmp(&host_.record, &given, sizeof given) == 0; }

    e2e::HostWindow host;
    e2e::TestSkin skin;
    fixtures::NegotiationHostRecord host_;
    NegotiationRecord given{};
};

// The cases that also run against the 32-bit product where 32-bit programs are only emulated.
class SmokeNegotiation : public Negotiation {};

void Click(HWND window, POINT at, bool right = false)
{
    e2e::PostMouse(window, at.x, at.y, true, right);
    e2e::PostMouse(window, at.x, at.y, false, right);
    std::this_thread::sleep_for(50ms);
}

void Key(HWND window, WPARAM key)
{
    e2e::PostKey(window, key, true);
    e2e::PostKey(window, key, false);
}

// OK at once gives back the tables as the host passed them, with Said and Transfers cleared of
// whatever the host had left there, and never writes what the board only reads.
TEST_F(SmokeNegotiation, OkAtOnceGivesTheTablesBack)
{
    host_.record.Topics[0][3] = 4;
    host_.record.Answers[3][0] = 2;
    host_.record.PendingTopics[6][0] = 7;
    host_.record.Attitude[2][0] = 91;
    host_.record.Allowed[1][0] = 0;
    given = host_.record;
    EXPECT_EQ(Open([](HWND dialog) { Key(dialog, VK_RETURN); }), 1);

    NegotiationRecord expected = given;
    std::memset(expected.Said, 0, sizeof expected.Said);
    std::memset(expected.Transfers, 0, sizeof expected.Transfers);
    EXPECT_EQ(std::memcmp(&host_.record, &expected, sizeof expected), 0);
}

TEST_F(SmokeNegotiation, CancelAndTheTerminateFlagLeaveEveryByte)
{
    const struct {
        const char* name;
        std::function<void(HWND)> leave;
        int32_t result;
    } cases[] = {
        {"a right click on Cancel", [](HWND dialog) { Click(dialog, Button1, true); }, -1},
        {"Esc", [](HWND dialog) { Key(dialog, VK_ESCAPE); }, -1},
        {"the terminate flag", [](HWND) { e2e::TerminateFlag() = 1; }, 0},
        // A topic and a gift made and then cancelled.
        {"Cancel after a topic and a gift",
         [](HWND dialog) {
             Click(dialog, Flag6);
             Click(dialog, Button3);
             Click(dialog, String3);
             Click(dialog, Button5);
             Click(dialog, Button1);
         },
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        given = host_.record;
        EXPECT_EQ(Open(c.leave), c.result);
        e2e::TerminateFlag() = 0;
        EXPECT_TRUE(RecordAsGiven());
    }
}

TEST_F(SmokeNegotiation, ABadRecordEndsInTheShortReport)
{
    e2e::BadHostMemory bad;
    int32_t result = 0;
    const std::string report = e2e::FailureReportOf([&] {
        result = HOST_EXPORT(_InvokeDialogue04)(host.Handle(), reinterpret_cast<NegotiationRecord*>(bad.NoAccess()),
                                                skin.Path(), 0);
    });
    EXPECT_EQ(result, -1000);
    EXPECT_EQ(report.rfind("<DLG4; InvokeDialogue04; line 1097>\tException: \"", 0), 0u) << report;
    EXPECT_NE(report.find("SEND THIS MESSAGE OR FILE"), std::string::npos) << report;
    // The short report dumps no record.
    EXPECT_EQ(report.find("OwnPlayer"), std::string::npos) << report;
}

// An unreadable phrase table is found while the board is built: nothing is written back.
// Enter and Esc queued together: the button released first ends the board alone, with one click,
// its own result and its own write-back or none; nor does a topic said behind OK reach the record.
TEST_F(Negotiation, OfOkAndCancelQueuedTogetherOnlyTheFirstActs)
{
    e2e::WriteWholeFile(skin.File("snd1.wav"), "RIFF");
    const auto press = [](HWND dialog, POINT at) {
        e2e::PostMouse(dialog, at.x, at.y, true);
        e2e::PostMouse(dialog, at.x, at.y, false);
    };
    const struct {
        const char* what;
        std::function<void(HWND)> queue;
        int32_t result;
    } cases[] = {
        {"Enter, then Esc", [](HWND d) { Key(d, VK_RETURN), Key(d, VK_ESCAPE); }, 1},
        {"Esc, then Enter", [](HWND d) { Key(d, VK_ESCAPE), Key(d, VK_RETURN); }, -1},
        {"Enter, then a topic said",
         [&](HWND d) {
             Key(d, VK_RETURN);
             for (POINT at : {Flag6, Button3, String3, Button5})
                 press(d, at);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host_.record.Said[2][0] = 1;
        given = host_.record;
        const e2e::SoundCount sounds;
        EXPECT_EQ(Open([&](HWND dialog) {
                      std::this_thread::sleep_for(250ms);
                      c.queue(dialog);
                  }, 1),
                  c.result);
        EXPECT_EQ(sounds.Played().size(), 1u);
        // OK clears what the host left in Said and writes back the tables as they stood; Cancel writes nothing.
        NegotiationRecord expected = given;
        if (c.result == 1) {
            std::memset(expected.Said, 0, sizeof expected.Said);
            std::memset(expected.Transfers, 0, sizeof expected.Transfers);
        }
        EXPECT_EQ(std::memcmp(&host_.record, &expected, sizeof expected), 0);
        host_.record = given;
    }
}

TEST_F(Negotiation, AnUnreadablePhraseTableFailsWithTheRecordUntouched)
{
    e2e::BadHostMemory bad;
    char** topics[9];
    std::memcpy(topics, host_.record.Phrases, sizeof topics);
    topics[4] = reinterpret_cast<char**>(bad.NoAccess());
    const struct {
        const char* name;
        char*** phrases;
    } cases[] = {
        {"the table itself", reinterpret_cast<char***>(bad.NoAccess())},
        {"a topic's lines", topics},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host_.record.Phrases = c.phrases;
        given = host_.record;
        int32_t result = 0;
        const std::string report = e2e::FailureReportOf([&] {
            result = HOST_EXPORT(_InvokeDialogue04)(host.Handle(), &host_.record, skin.Path(), 0);
        });
        EXPECT_EQ(result, -1000);
        EXPECT_NE(report.find("line 1097>"), std::string::npos) << report;
        EXPECT_TRUE(RecordAsGiven());
    }
}

// A topic said and a gift of 3 given through the real window come back after OK, and only they.
TEST_F(Negotiation, ATopicAndAGiftComeBackAfterOk)
{
    given = host_.record;
    const int32_t result = Open([](HWND dialog) {
        Click(dialog, Flag6);
        Click(dialog, Button3);
        Click(dialog, String3);
        Click(dialog, Button5);
        Click(dialog, Button6);
        const HWND panel = GetWindow(dialog, GW_CHILD);
        Click(panel, Res1);
        for (int i = 0; i < 3; ++i)
            Click(panel, ButtonR);
        Click(panel, Button8);
        std::this_thread::sleep_for(100ms);
        Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 1);
    NegotiationRecord expected = given;
    std::memset(expected.Said, 0, sizeof expected.Said);
    std::memset(expected.Transfers, 0, sizeof expected.Transfers);
    expected.Topics[0][5] = 2;
    expected.Said[5][0] = 1;
    expected.Transfers[0][0][5] = 3;
    EXPECT_EQ(std::memcmp(&host_.record, &expected, sizeof expected), 0);
    EXPECT_EQ(host_.record.Topics[0][5], 2);
    EXPECT_EQ(host_.record.Transfers[0][0][5], 3);
    EXPECT_EQ(host_.record.Stock[0][0], 10);
}

// A record the host made read-only fails at the write-back after OK: the report shows, and the call
// answers the result already taken.
TEST_F(Negotiation, AFailedWriteBackIsReportedAndKeepsTheResult)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    void* page = VirtualAlloc(nullptr, system.dwPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(page, nullptr);
    auto* record = static_cast<NegotiationRecord*>(page);
    *record = host_.record;
    DWORD old = 0;
    VirtualProtect(page, system.dwPageSize, PAGE_READONLY, &old);
    volatile int32_t result = 0;
    std::string report;
    e2e::DriveDialog(host.Handle(), Caption, [&] {
        report = e2e::FailureReportOf([&] { result = HOST_EXPORT(_InvokeDialogue04)(host.Handle(), record, skin.Path(), 0); });
    }, [](HWND dialog) { Key(dialog, VK_RETURN); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(report.find("line 1097>\tException: \"Access violation"), std::string::npos) << report;
    EXPECT_NE(report.find("Write of address"), std::string::npos) << report;
    VirtualFree(page, 0, MEM_RELEASE);
}

std::vector<int> LoggedLines(const std::string& log)
{
    std::vector<int> lines;
    const std::regex head("<DLG4; InvokeDialogue04; line (\\d+)>");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), head); it != std::sregex_iterator(); ++it)
        lines.push_back(std::stoi((*it)[1]));
    return lines;
}

// The board's own files missing and a text file of 30 lines: every picture message in the order of
// the build, then the two captions whose line 34 is missing.
TEST_F(Negotiation, TheLogFollowsTheOrderOfTheBuild)
{
    std::string text;
    for (int n = 0; n < 30; ++n)
        text += "line " + std::to_string(n) + "\r\n";
    e2e::WriteWholeFile(skin.File("TxtRes.txt"), text);
    e2e::TerminateFlag() = 1;
    EXPECT_EQ(HOST_EXPORT(_InvokeDialogue04)(host.Handle(), &host_.record, skin.Path(), 0), 0);
    e2e::TerminateFlag() = 0;
    const std::vector<int> expected{533, 542, 549, 556, 563, 570, 577, 584, 601, 613, 786, 792, 803, 814,
                                    833, 842, 850, 871, 881, 889, 897, 905, 913, 921, 929, 973, 980};
    const std::string log = e2e::ReadLog();
    EXPECT_EQ(LoggedLines(log), expected) << log;
    EXPECT_NE(log.find("line 973>\tLine #34 in \"" + std::string(skin.Path()) + "\\TxtRes.txt\" not found."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("line 803>\tFile \"" + std::string(skin.Path()) + "\\Dialogue04BG.bmp\" not found."),
              std::string::npos)
        << log;
}

}

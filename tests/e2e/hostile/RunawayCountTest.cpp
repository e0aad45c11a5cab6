// Counts that run away from the host's arrays: the pop-up list makes no row the screen cannot
// show, and a failure report's dump of a counted list stops where the host's memory ends, or after
// its cap, with a line that says so. The call returns, its report reaches the log once, and no
// window or object is left behind.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BadHostMemory.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "HostileCall.h"
#include "ObjectCounts.h"

namespace {

using namespace e2e;

constexpr int32_t HugeCount = 0x7FFFFFFF;
constexpr int ValidEntries = 30;
// Calls of each case whose objects are counted.
constexpr int Rounds = 4;

// Elements of type T copied into host memory that ends right after them: the next read faults.
template <typename T>
class ArrayAtMemoryEnd {
public:
    explicit ArrayAtMemoryEnd(const std::vector<T>& elements)
        : data_(reinterpret_cast<T*>(bad_.RoomBeforeNoAccess(elements.size() * sizeof(T))))
    {
        std::memcpy(data_, elements.data(), elements.size() * sizeof(T));
    }
    T* Get() const { return data_; }

private:
    BadHostMemory bad_;
    T* data_;
};

class RunawayCount : public testing::Test {
protected:
    void SetUp() override
    {
        ClearLog();
        WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nDisabled_SPI_SETBEEP=0\r\n");
        for (int i = 0; i < 5000; ++i)
            texts.push_back("Row " + std::to_string(i));
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
    }

    // The first count texts, in host memory that ends right after them.
    std::vector<const char*> First(size_t count) const
    {
        return std::vector<const char*>(pointers.begin(), pointers.begin() + std::ptrdiff_t(count));
    }

    // Runs open until its report or the flag, twice more to count what is left, and checks what
    // every call must show: it returned in time, its report once in the log, a log of no megabytes.
    HostileOutcome Run(const std::function<void()>& open)
    {
        HostileOutcome outcome;
        const auto call = [&] {
            ClearLog();
            outcome = RunUntilFlag(host.Handle(), open);
        };
        call();
        const ObjectCounts before = CountObjects();
        for (int round = 0; round < Rounds; ++round)
            call();
        const ObjectCounts after = CountObjects();
        // Wine makes one GDI object of its own at a moment of its choosing within the program's
        // first seconds; an object that every call leaves would show once per round.
        EXPECT_LT(after.gdi, before.gdi + Rounds);
        EXPECT_EQ(after.user, before.user);
        EXPECT_EQ(after.handles, before.handles);
        EXPECT_LT(outcome.secondsToShow, GenerousSeconds());
        EXPECT_LT(outcome.secondsAfterFlag, GenerousSeconds());
        EXPECT_LE(outcome.reports.size(), 1u);
        const std::string log = ReadLog();
        EXPECT_LT(log.size(), 1u << 20);
        // Every full report holds the memory figures once.
        const std::string figures = "Current status of the memory: ";
        const size_t first = log.find(figures);
        EXPECT_EQ(first != std::string::npos, !outcome.reports.empty()) << log.substr(0, 2000);
        if (first != std::string::npos)
            EXPECT_EQ(log.find(figures, first + 1), std::string::npos) << "the report is logged more than once";
        EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, nullptr, nullptr), nullptr);
        return outcome;
    }

    static std::string Dumped(const std::string& prefix, int from, int to)
    {
        std::string text;
        for (int i = from; i < to; ++i)
            text += ",\r\n " + prefix + "[" + std::to_string(i) + "]=\"Row " + std::to_string(i) + "\"";
        return text;
    }

    HostWindow host;
    TestSkin skin;
    BadHostMemory bad;
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
};

TEST_F(RunawayCount, PopUpListMakesNoRowBelowTheScreenAndEndsByTheFlag)
{
    const ArrayAtMemoryEnd<const char*> rows(First(ValidEntries));
    PopUpRadioButtons record{"Pick", HugeCount, rows.Get(), 7, 0, 0};
    int32_t result = 0;
    const HostileOutcome outcome =
        Run([&] { result = HOST_EXPORT(_InvokeDialogue10)(host.Handle(), &record, skin.Path(), 0); });
    // Either the rows the screen holds are all readable and the flag ends the call, or a screen of
    // more than 30 rows reads past the array and the call ends in its report.
    if (outcome.reports.empty()) {
        EXPECT_TRUE(outcome.shown);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(record.SelIndex, -1);
    } else {
        EXPECT_EQ(result, -1000);
        EXPECT_NE(outcome.reports.front().find(",\r\n Text: items from 30 on not dumped,\r\n SelIndex=7"),
                  std::string::npos)
            << outcome.reports.front();
    }
}

TEST_F(RunawayCount, FailureReportsCutTheirListsWhereTheHostsMemoryEndsOrAtTheCap)
{
    const char* const unreadable = bad.NoAccess();
    const ArrayAtMemoryEnd<const char*> thirtyTexts(First(ValidEntries));
    std::vector<int32_t> stateValues(ValidEntries, 1);
    const ArrayAtMemoryEnd<int32_t> thirtyStates(stateValues);
    std::vector<IconListItem> itemValues;
    for (int i = 0; i < ValidEntries; ++i)
        itemValues.push_back({pointers[size_t(i)], "NONE", 0});
    const ArrayAtMemoryEnd<IconListItem> thirtyItems(itemValues);

    // The caption cannot be read, so each call fails while it builds, its count far past its arrays.
    PopUpRadioButtons popUp{unreadable, HugeCount, thirtyTexts.Get(), 7, 0, 0};
    PopUpRadioButtons popUpOfMany{unreadable, HugeCount, pointers.data(), 7, 0, 0};
    CheckBoxes checkBoxes{unreadable, HugeCount, thirtyTexts.Get(), thirtyStates.Get(), 0};
    IconList icons{unreadable, thirtyItems.Get(), HugeCount, 0, 1, 0, 0};
    std::string items;
    for (int i = 0; i < ValidEntries; ++i)
        items += ",\r\n IconList.Items[" + std::to_string(i) + "].Description=\"Row " + std::to_string(i) +
                 "\",\r\n IconList.Items[" + std::to_string(i) + "].Path=\"NONE\",\r\n IconList.Items[" +
                 std::to_string(i) + "].Checked=0";
    std::string checks;
    for (int i = 0; i < ValidEntries; ++i)
        checks += ",\r\n Text[" + std::to_string(i) + "]=\"Row " + std::to_string(i) + "\",\r\n State[" +
                  std::to_string(i) + "]=1";
    const struct {
        const char* what;
        std::function<void()> open;
        std::string dump;  // the report's text from the count on
    } cases[] = {
        {"pop-up list, texts for 30 rows",
         [&] { HOST_EXPORT(_InvokeDialogue10)(host.Handle(), &popUp, skin.Path(), 0); },
         "Number=2147483647" + Dumped("Text", 0, ValidEntries) +
             ",\r\n Text: items from 30 on not dumped,\r\n SelIndex=7,\r\n DlgLeft=0,\r\n DlgTop=0}\r\nSEND"},
        {"pop-up list, texts for 5000 rows",
         [&] { HOST_EXPORT(_InvokeDialogue10)(host.Handle(), &popUpOfMany, skin.Path(), 0); },
         "Number=2147483647" + Dumped("Text", 0, 4096) + ",\r\n Text: items from 4096 on not dumped,\r\n SelIndex=7"},
        {"check-box list, texts and states for 30 items",
         [&] { HOST_EXPORT(_InvokeDialogue08)(host.Handle(), &checkBoxes, skin.Path(), 0); },
         "Number=2147483647" + checks + ",\r\n Text/State: items from 30 on not dumped}\r\nSEND"},
        {"icon list, 30 items",
         [&] { HOST_EXPORT(_InvokeDialogue12)(host.Handle(), &icons, skin.Path(), 0); },
         "ItemCount=2147483647,\r\n OnlyOne=0,\r\n ShowCancel=1,\r\n NonSelectable=0,\r\n Flag1=0" + items +
             ",\r\n IconList.Items: items from 30 on not dumped}\r\nSEND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HostileOutcome outcome = Run(c.open);
        ASSERT_EQ(outcome.reports.size(), 1u);
        const std::string& report = outcome.reports.front();
        EXPECT_NE(report.find("Caption=ERROR!,\r\n " + c.dump), std::string::npos) << report.substr(0, 3000);
    }
}

}

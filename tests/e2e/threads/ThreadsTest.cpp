// A host that shows dialogs on several threads at once: what the process shares (window classes,
// cursors, results, typed answers) holds up, every call answers as it does alone, and no report
// shows. The dialogs are children of one host window; the host's thread pumps its messages
// meanwhile and ends them all with its terminate flag once every one of them shows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CompanionSkin.h"
#include "CreatureInfo.h"
#include "DialogHarness.h"
#include "HostLibrary.h"
#include "QuestionRecords.h"
#include "RecruitSkin.h"
#include "ReportBox.h"
#include "SetupTree.h"
#include "WindowDriver.h"
#include "fixtures/NegotiationHostRecord.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

constexpr char ReportCaption[] = "VudoVez1.dll: Error!";
// Nothing logged: the dialogs are not slowed down by the log.
constexpr char QuietCommon[] = "WriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n";

// A setup record of one page with its four lists.
void AddPageOfLists(SetupTree& setup)
{
    setup.AddPage(1, "Page");
    for (int slot = 0; slot < 4; ++slot)
        setup.AddList(1, slot, "List", 1 + slot % 2, {{"First", 0}, {"Second", 1}, {"Third", 2}});
}

// One dialog export as a host thread calls it, with what it answers when the flag ends it.
struct DialogCall {
    const char* name;
    std::function<int32_t(HWND host)> open;
    int32_t flagResult;
};

// The records of every dialog, each the host's own for the length of the test.
struct HostRecords {
    explicit HostRecords(const TestSkin& skin, const companion::CompanionSkin& companionSkin)
        : picture(skin.File("picture.bmp")),
          chooseFile(FileChooserRecord(skin.Path(), "Pictures|*.bmp|All|*.*", fileName, 260, 0x38)),
          companion(companionSkin)
    {
        WriteBmpFile(picture, 40, 30, [](int x, int y) { return RGB(x * 6, y * 8, 90); });
        commander.Name = "Ashur";
        commander.Portrait = picture.c_str();
        commander.SkillIcon1 = picture.c_str();
        commander.SkillIcon2 = "NONE";
        commander.ArtIcons = artIcons;
        AddPageOfLists(setup);
    }

    std::string picture;
    const char* const lines[3] = {"First line", "Second line", nullptr};
    const char* const pictures[2] = {picture.c_str(), nullptr};
    Intro intro{picture.c_str(), 0};
    int32_t choice = -5;
    const char* const rows[3] = {"North", "South", "West"};
    PopUpRadioButtons popUp{"Where?", 3, rows, 0, 10, 10};
    IconListItem items[2] = {{"One", picture.c_str(), 1}, {"Two", picture.c_str(), 0}};
    IconList icons{"Pick", items, 2, 0, 1, 0, 0};
    CurseShow curseShow{pictures, lines, lines};
    int32_t states[2] = {1, 0};
    CheckBoxes checkBoxes{"Caption", 2, rows, states, 1};
    QuestionRecord question =
        QuestionRecord("A question?").Answer("Answer:").Choices("Choices:", {"One", "Two"}).Pictures({picture.c_str()});
    char fileName[261] = "a.txt";
    ChooseFile chooseFile;
    companion::Companion companion;
    const char* const artIcons[1] = {picture.c_str()};
    CommanderInfo commander{};
    CommanderPanels panels{"Commanders", 0, 1, 1, 1, &commander};
    CreatureRecruitRecord recruit = PlainRecord(5);
    InfoRecord creature;
    fixtures::NegotiationHostRecord negotiation;
    SetupTree setup;
};

// Every dialog export, each on the records r, over the host window.
std::vector<DialogCall> EveryDialog(HostRecords& r, const TestSkin& skin,
                                    const companion::CompanionSkin& companionSkin)
{
    const char* s = skin.Path();
    const auto none = [](const std::function<void(HWND host)>& call) {
        return [call](HWND host) {
            call(host);
            return 0;
        };
    };
    return {
        {"_InvokeDialogue01", none([=](HWND host) { HOST_EXPORT(_InvokeDialogue01)(host, "A text", s, 0); }), 0},
        {"_InvokeDialogue01a", none([=, &r](HWND host) { HOST_EXPORT(_InvokeDialogue01a)(host, "A text", r.picture.c_str(), s, 0); }), 0},
        {"_InvokeDialogue01b", [=, &r](HWND host) {
             HOST_EXPORT(_InvokeDialogue01b)(host, "A question?", r.picture.c_str(), &r.choice, s, 0);
             return r.choice;
         }, 0},
        {"_AboutVudovez1", none([=](HWND host) { HOST_EXPORT(_AboutVudovez1)(host, s, 0); }), 0},
        {"_InvokeDialogue07", none([=, &r](HWND host) { HOST_EXPORT(_InvokeDialogue07)(host, &r.intro, s, 0); }), 0},
        {"_InvokeVORNMessageBox", none([=, &r](HWND host) { HOST_EXPORT(_InvokeVORNMessageBox)(host, r.lines, s, 0); }), 0},
        {"_InvokeSetupDialogue", none([=, &r](HWND host) { HOST_EXPORT(_InvokeSetupDialogue)(host, r.setup.Record(), s, 0); }), 0},
        {"_InvokeDialogue02", [=](HWND host) { return HOST_EXPORT(_InvokeDialogue02)(host, s, 0); }, 0},
        {"_InvokeDialogue06", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue06)(host, &r.curseShow, s, 0); }, 0},
        {"_InvokeDialogue08", none([=, &r](HWND host) { HOST_EXPORT(_InvokeDialogue08)(host, &r.checkBoxes, s, 0); }), 0},
        {"_InvokeDialogue10", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue10)(host, &r.popUp, s, 0); }, -1},
        {"_InvokeDialogue12", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue12)(host, &r.icons, s, 0); }, 0},
        {"_InvokeDialogue051", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue051)(host, &r.question.sphinx, s, 0); }, 0},
        {"_InvokeDialogue11", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue11)(host, &r.chooseFile, s, 0); }, 0},
        {"_InvokeDialogue09", [=, &r, &companionSkin](HWND host) {
             return HOST_EXPORT(_InvokeDialogue09)(host, &r.companion.npc, companionSkin.Path(), 0);
         }, 1},  // the record's first next-level option stands
        {"_InvokeDialogue14", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue14)(host, &r.panels, s, 0); }, 0},
        {"_InvokeDialogue03", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue03)(host, &r.recruit, s, 0); }, 0},
        {"_InvokeDialogue15", none([=, &r](HWND host) { HOST_EXPORT(_InvokeDialogue15)(host, &r.creature.Info(), s, 0); }), 0},
        {"_InvokeDialogue04", [=, &r](HWND host) { return HOST_EXPORT(_InvokeDialogue04)(host, &r.negotiation.record, s, 0); }, 0},
    };
}

// The dialogs shown over the host, each shown and painted.
size_t ShownDialogs(HWND host)
{
    size_t shown = 0;
    for (HWND child = FindWindowExA(host, nullptr, "VudoVez1.Form", nullptr); child;
         child = FindWindowExA(host, child, "VudoVez1.Form", nullptr))
        shown += IsWindowVisible(child) && !GetUpdateRect(child, nullptr, FALSE);
    return shown;
}

// What one round of dialogs at once came to.
struct Round {
    std::vector<int32_t> results;
    bool allShown = false;
    std::vector<std::string> reports;
};

// The host's thread while its dialogs run on others: it handles its own messages (the dialogs are
// children of its window), notes and closes every report box, and returns once done() holds or
// the time is up.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, Round& round,
               std::set<HWND>& seenBoxes)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        for (HWND box = FindWindowExA(nullptr, nullptr, ReportBoxClass, ReportCaption); box;
             box = FindWindowExA(nullptr, box, ReportBoxClass, ReportCaption)) {
            if (seenBoxes.insert(box).second) {
                round.reports.push_back(WindowText(FindWindowExA(box, nullptr, "Edit", nullptr)));
                PressKey(box, VK_RETURN);
            }
        }
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// One window as the note of a stuck call names it.
std::string Described(HWND window)
{
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    return std::string(" [") + className + " \"" + WindowText(window) + "\"" +
           (IsWindowVisible(window) ? " shown]" : " hidden]");
}

BOOL CALLBACK AddDescribed(HWND window, LPARAM text)
{
    *reinterpret_cast<std::string*>(text) += Described(window);
    return TRUE;
}

// A call that never returns would hang the test in join(): name each one still open and the
// windows its thread has (its own top-level ones and those over the host), then end the process so
// the run fails with that instead of a timeout.
[[noreturn]] void AbandonStuckCalls(HWND host, const std::vector<DialogCall>& calls,
                                    const std::vector<std::atomic<DWORD>>& openOn)
{
    std::string text = "calls that did not return after the flag:\n";
    for (size_t i = 0; i < calls.size(); ++i) {
        const DWORD thread = openOn[i];
        if (!thread)
            continue;
        text += std::string("  ") + calls[i].name + ", its thread's windows:";
        EnumThreadWindows(thread, AddDescribed, reinterpret_cast<LPARAM>(&text));
        for (HWND child = GetWindow(host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetWindowThreadProcessId(child, nullptr) == thread)
                text += Described(child);
        text += "\n";
    }
    fprintf(stderr, "%s", text.c_str());
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    for (;;) {}
}

// Each call on a thread of its own, all at once; the flag, process-wide, is set once every dialog
// shows (or one call has already returned), then put back once every thread has ended.
Round RunAtOnce(HWND host, const std::vector<DialogCall>& calls)
{
    volatile int32_t& flag = TerminateFlag();
    flag = 0;
    Round round;
    round.results.assign(calls.size(), INT32_MIN);
    std::atomic<size_t> finished{0};
    std::vector<std::atomic<DWORD>> openOn(calls.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < calls.size(); ++i)
        threads.emplace_back([&, i] {
            openOn[i] = GetCurrentThreadId();
            round.results[i] = calls[i].open(host);
            openOn[i] = 0;
            ++finished;
        });
    std::set<HWND> seenBoxes;
    // Generous: under load, many dialogs are built side by side.
    round.allShown = PumpUntil([&] { return finished > 0 || ShownDialogs(host) == calls.size(); }, 60s, round,
                               seenBoxes) &&
                     finished == 0;
    flag = 1;
    if (!PumpUntil([&] { return finished == calls.size(); }, 120s, round, seenBoxes))
        AbandonStuckCalls(host, calls, openOn);
    for (std::thread& thread : threads)
        thread.join();
    flag = 0;
    return round;
}

void ExpectSound(const Round& round, const std::vector<DialogCall>& calls, int n)
{
    EXPECT_TRUE(round.allShown) << "round " << n << ": not every dialog showed before one ended";
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(round.results[i], calls[i].flagResult) << "round " << n << ": " << calls[i].name;
    for (const std::string& report : round.reports)
        ADD_FAILURE() << "round " << n << ": a report showed:\n" << report;
}

class Threads : public ::testing::Test {
protected:
    Threads()
    {
        WriteWholeFile(skin.File("VudoVez1.Ini"), std::string("[Common]\r\n") + QuietCommon);
        companionSkin.SetIni(QuietCommon);
    }

    HostWindow host;
    TestSkin skin;
    companion::CompanionSkin companionSkin;
};

TEST_F(Threads, EveryDialogExportAtOnceEachOnItsOwnThread)
{
    HostRecords records(skin, companionSkin);
    const std::vector<DialogCall> calls = EveryDialog(records, skin, companionSkin);
    for (int n = 0; n < 10 && !HasFailure(); ++n)
        ExpectSound(RunAtOnce(host.Handle(), calls), calls, n);
}

TEST_F(Threads, TwoSetupDialogsOnTwoThreads)
{
    SetupTree setups[2];
    std::vector<DialogCall> calls;
    for (SetupTree& setup : setups) {
        AddPageOfLists(setup);
        calls.push_back({"_InvokeSetupDialogue", [&setup, s = skin.Path()](HWND host) {
                             HOST_EXPORT(_InvokeSetupDialogue)(host, setup.Record(), s, 0);
                             return 0;
                         }, 0});
    }
    for (int n = 0; n < 50 && !HasFailure(); ++n)
        ExpectSound(RunAtOnce(host.Handle(), calls), calls, n);
}

}

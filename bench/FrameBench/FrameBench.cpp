// Figures of an open frame-based dialog: processor time while idle, the time from a terminate
// flag set on another thread to the return, and the time from the call to the first paint. The
// text box is measured through its export on the sample skin, the frame's own test dialog on a
// folder that holds only an INI file. The icon list's first paint is set against the loads of its
// icons alone.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VudoVez1Api.h"  // before the host header, which it configures
#include "FirstPaint.h"
#include "FrameTestDialog.h"
#include "SetupBench.h"
#include "SetupTree.h"
#include "dialogs/frame/DialogForm.h"
#include "dialogs/frame/DialogFrame.h"
#include "dialogs/frame/DialogLoop.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"
#include "foundation/ArchivePicture.h"
#include "foundation/ArchiveReader.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "win/pictures/GameInstall.h"

namespace {

using bench::Now;
using bench::Seconds;

volatile int32_t Flag = 0;
HWND Host = nullptr;
double BareWait = 0;

double ProcessCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 1e7;
}

// Processor time per second of a loop that only waits as the dialog loop does, with no window:
// what waking every few milliseconds costs by itself.
double BareWaitCost()
{
    const double cpu0 = ProcessCpuSeconds();
    const LARGE_INTEGER wall0 = Now();
    while (Seconds(wall0, Now()) < 5) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        MsgWaitForMultipleObjectsEx(0, nullptr, dialogs::LoopWaitMilliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return (ProcessCpuSeconds() - cpu0) / Seconds(wall0, Now());
}

// One dialog under measure and how to run it once.
struct Subject {
    const char* title;
    std::function<void()> run;
};

// Whether a dialog window shows over the host.
bool ShowingDialog()
{
    for (HWND child = FindWindowExA(Host, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(Host, child, nullptr, nullptr))
        if (IsWindowVisible(child))
            return true;
    return false;
}

double Median(const std::vector<double>& sorted)
{
    return sorted[sorted.size() / 2];
}

// Call to first paint of the dialog window, count times, sorted; the closing thread starts before
// the clock does.
std::vector<double> FirstPaints(const Subject& subject, int count)
{
    std::vector<double> paints;
    for (int i = 0; i < count; ++i) {
        Flag = 0;
        frametest::Later closer(100, [] { Flag = 1; });
        bench::WatchFirstPaint(Host);
        const LARGE_INTEGER called = Now();
        subject.run();
        if (const LARGE_INTEGER painted = bench::FirstPaintEnd(); painted.QuadPart)
            paints.push_back(Seconds(called, painted) * 1000);
    }
    std::sort(paints.begin(), paints.end());
    return paints;
}

void Measure(const Subject& subject)
{
    Flag = 1;
    subject.run();  // warm-up, one pass: classes, fonts, the first window of the process

    // Idle: five seconds of an open dialog, measured from another thread from shortly after it
    // shows, so that no part of its build counts. The process times move in steps of 10 ms under
    // Wine, so the window must be long for the figure to mean something.
    double idleCpu = 0, idleWall = 0;
    {
        Flag = 0;
        frametest::Later measure(0, [&] {
            for (int i = 0; i < 500 && !ShowingDialog(); ++i)
                Sleep(10);
            Sleep(300);
            const double cpu0 = ProcessCpuSeconds();
            const LARGE_INTEGER wall0 = Now();
            Sleep(5000);
            idleCpu = ProcessCpuSeconds() - cpu0;
            idleWall = Seconds(wall0, Now());
            Flag = 1;
        });
        subject.run();
    }

    // Flag to return, 50 times.
    std::vector<double> latencies;
    for (int i = 0; i < 50; ++i) {
        Flag = 0;
        LARGE_INTEGER setAt{};
        {
            frametest::Later setter(40 + (i * 7) % 23, [&] {
                setAt = Now();
                Flag = 1;
            });
            subject.run();
            latencies.push_back(Seconds(setAt, Now()) * 1000);
        }
    }
    std::sort(latencies.begin(), latencies.end());

    const std::vector<double> paints = FirstPaints(subject, 20);

    std::printf("%s\n", subject.title);
    std::printf("  idle open dialog:         %.4f of a core (%.3f s CPU in %.3f s); goal <= 0.005\n",
                idleCpu / idleWall, idleCpu, idleWall);
    std::printf("    the never-waiting loop: 1.0000 of a core (it polls without pause)\n");
    std::printf("    a bare wait loop:       %.4f of a core (only the %lu ms wait, no dialog)\n", BareWait,
                dialogs::LoopWaitMilliseconds);
    std::printf("  flag to return (50):      median %.2f ms, worst %.2f ms; goals <= 10 ms, <= 20 ms\n",
                Median(latencies), latencies.back());
    if (!paints.empty())
        std::printf("  call to first paint (%zu): median %.2f ms, worst %.2f ms; goal <= 20 ms\n", paints.size(),
                    Median(paints), paints.back());
    else
        std::printf("  call to first paint:      no paint seen\n");
    std::fflush(stdout);
}


// The icon list with 84 archive icons, each a DEF entry of one archive, against 84 loads of the
// same entries alone onto one icon-sized image.
void MeasureIconList(const std::string& skin)
{
    constexpr int Icons = 84;
    picturetest::GameInstall game;
    fixtures::LodBuilder archive;
    fixtures::PixelBlock block{44, 44, {}};
    for (int i = 0; i < 44 * 44; ++i)
        block.Pixels.push_back(uint8_t(i % 200 + 20));
    fixtures::DefFrameSpec frame;
    frame.Width = block.Width;
    frame.Height = block.Height;
    frame.Data = fixtures::DefEncoder::Format1(block);
    const fixtures::Bytes sprite =
        fixtures::DefBuilder(0x42, 44, 44).Palette(fixtures::PcxEntry::TestPalette()).Group({frame}).Build();
    std::vector<std::string> specs;
    for (int i = 0; i < Icons; ++i) {
        const std::string name = "icon" + std::to_string(i) + ".def";
        archive.Add(name, sprite, true);
        specs.push_back("[LODDEF]bench.lod;" + name + ";1;0;0");
    }
    game.WriteArchive("bench.lod", archive.Build());
    std::vector<IconListItem> items;
    for (const std::string& spec : specs)
        items.push_back({"An icon", spec.c_str(), 0});
    IconList record{"Benchmark", items.data(), Icons, 0, 1, 0, 0};
    const Subject list{"icon list", [&] { _InvokeDialogue12(Host, &record, skin.c_str(), 0); }};
    Flag = 1;
    list.run();
    const std::vector<double> paints = FirstPaints(list, 10);

    const std::unique_ptr<ui::Form> form = dialogs::MakeDialogForm(Host, "LoadsAlone", "loads alone");
    foundation::ArchiveReader& reader = dialogs::AddArchiveReader(*form);
    ui::Image& image = form->Add(std::make_unique<ui::Image>());
    image.SetBounds(0, 0, 44, 44);
    std::vector<double> loads;
    for (int round = 0; round < 10; ++round) {
        const LARGE_INTEGER start = Now();
        for (const std::string& spec : specs)
            foundation::ExtractDEF(reader, spec.substr(8), image, false);
        loads.push_back(Seconds(start, Now()) * 1000);
    }
    std::sort(loads.begin(), loads.end());

    std::printf("icon list (_InvokeDialogue12, %d DEF icons of one archive, sample skin)\n", Icons);
    if (paints.empty()) {
        std::printf("  call to first paint:      no paint seen\n");
    } else {
        std::printf("  call to first paint (%zu): median %.2f ms\n", paints.size(), Median(paints));
        std::printf("  %d loads alone (%zu):     median %.2f ms\n", Icons, loads.size(), Median(loads));
        std::printf("  ratio:                    %.2f; goal <= 1.25\n", Median(paints) / Median(loads));
    }
    std::fflush(stdout);
}

// The text box, the companion window and the frame's own test dialog.
void MeasureOtherDialogs(const std::string& sampleSkin)
{
    const char* message = "[<POSITION=C>]The caravan has reached the river.\r\nIts goods are yours.";
    Measure({"text box (_InvokeDialogue01, two lines, sample skin)",
             [&] { _InvokeDialogue01(Host, message, sampleSkin.c_str(), 0); }});

    // Every slot of the companion window holds a picture of the sample skin.
    const std::string icon = sampleSkin + "\\Panel6.bmp";
    char name[32] = "Brannoc";
    DlgNPC companion{};
    companion.Flags = 15;
    companion.Name = name;
    companion.Portrait = companion.SpecIcon1 = companion.SpecIcon2 = icon.c_str();
    for (int i = 0; i < 6; ++i)
        companion.Bonus[i] = companion.SpecBonus[i] = companion.Next[i] = companion.NextActive[i] =
            companion.ArtIcons[i] = icon.c_str();
    companion.Request = 1;
    Measure({"companion window (_InvokeDialogue09, every slot filled, sample skin; goal <= 150 ms to first paint)",
             [&] { _InvokeDialogue09(Host, &companion, sampleSkin.c_str(), 0); }});

    frametest::Folder bare;
    bare.Write("VudoVez1.Ini", "[Common]\r\nWriteErrLog=0\r\n");
    Measure({"frame test dialog (INI file only)",
             [&] {
                 dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue01"),
                                         frametest::TestCall(Host, bare.Path().c_str()));
             }});
}

}

// "setup" as the argument prints only the setup dialog's figures.
int main(int argc, char** argv)
{
    const bool setupOnly = argc > 1 && std::string(argv[1]) == "setup";
    Host = frametest::HostWindow();
    _RegGlobalTerminate(&Flag);
    const std::string sampleSkin = frametest::ProgramFolder() + "\\skin";
    std::printf("frame benchmark (in process, %s)\n", sizeof(void*) == 8 ? "x86-64" : "i386");
    BareWait = BareWaitCost();

    if (!setupOnly)
        MeasureOtherDialogs(sampleSkin);

    // The setup dialog's first paint with a full record, next to the same record without rows.
    e2e::SetupTree full, empty;
    FillSetupBenchRecord(full, 40);
    FillSetupBenchRecord(empty, 0);
    Measure({"setup dialog (_InvokeSetupDialogue, 8 pages x 4 lists x 40 rows, sample skin)",
             [&] { _InvokeSetupDialogue(Host, full.Record(), sampleSkin.c_str(), 0); }});
    Measure({"setup dialog, every ItemCount 0", [&] { _InvokeSetupDialogue(Host, empty.Record(), sampleSkin.c_str(), 0); }});
    MeasureSetupRows(Host, Flag, sampleSkin);
    MeasureSetupRelayout(Host, sampleSkin);
    if (!setupOnly)
        MeasureIconList(sampleSkin);

    _RegGlobalTerminate(nullptr);
    return 0;
}

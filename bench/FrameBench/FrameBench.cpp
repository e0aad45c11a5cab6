// The setup dialog's rows and re-layout, and the icon list's first paint set against the loads of
// its icons alone. Every dialog's call to first paint, flag to return and idle cost are the dialog
// benchmark's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "VudoVez1Api.h"  // before the host header, which it configures
#include "FirstPaint.h"
#include "FrameTestDialog.h"
#include "SetupBench.h"
#include "dialogs/frame/DialogForm.h"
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
constexpr int IconListRounds = 31;

// One dialog under measure and how to run it once.
struct Subject {
    const char* title;
    std::function<void()> run;
};

double Median(const std::vector<double>& sorted)
{
    return sorted[sorted.size() / 2];
}

// Call to the end of the dialog window's first paint (0 when none was seen); the closing thread
// starts before the clock does.
double FirstPaint(const Subject& subject)
{
    Flag = 0;
    frametest::Later closer(100, [] { Flag = 1; });
    bench::WatchFirstPaint(Host);
    const LARGE_INTEGER called = Now();
    subject.run();
    const LARGE_INTEGER painted = bench::FirstPaintEnd();
    return painted.QuadPart ? Seconds(called, painted) * 1000 : 0;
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

    const std::unique_ptr<ui::Form> form = dialogs::MakeDialogForm(Host, "LoadsAlone", "loads alone");
    foundation::ArchiveReader& reader = dialogs::AddArchiveReader(*form);
    ui::Image& image = form->Add(std::make_unique<ui::Image>());
    image.SetBounds(0, 0, 44, 44);
    // A dialog round and a round of the loads alone take turns, so that a load on the machine that
    // comes and goes weighs on both alike; the medians of many rounds keep the ratio steady.
    std::vector<double> paints, loads;
    for (int round = 0; round < IconListRounds; ++round) {
        if (const double paint = FirstPaint(list))
            paints.push_back(paint);
        const LARGE_INTEGER start = Now();
        for (const std::string& spec : specs)
            foundation::ExtractDEF(reader, spec.substr(8), image, false);
        loads.push_back(Seconds(start, Now()) * 1000);
    }
    std::sort(paints.begin(), paints.end());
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

}

// "setup" as the argument prints only the setup dialog's figures. The call to first paint, the
// flag to return and the idle figures of every dialog are the dialog benchmark's.
int main(int argc, char** argv)
{
    const bool setupOnly = argc > 1 && std::string(argv[1]) == "setup";
    Host = frametest::HostWindow();
    _RegGlobalTerminate(&Flag);
    const std::string sampleSkin = frametest::ProgramFolder() + "\\skin";
    std::printf("frame benchmark (in process, %s)\n", sizeof(void*) == 8 ? "x86-64" : "i386");
    MeasureSetupSteps(Host, sampleSkin);
    MeasureSetupRows(Host, Flag, sampleSkin);
    MeasureSetupRelayout(Host, sampleSkin);
    if (!setupOnly)
        MeasureIconList(sampleSkin);

    _RegGlobalTerminate(nullptr);
    return 0;
}

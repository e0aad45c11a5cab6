// The icon show with 120 archive icons (DEF entries of one archive): the time from the call to the
// end of the window's first paint, next to the time of the same 120 loads alone.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "FirstPaint.h"
#include "GameInstall.h"
#include "VudoVez1Api.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/LodBuilder.h"
#include "foundation/ArchivePicture.h"
#include "foundation/ArchiveReader.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace {

constexpr int Icons = 120;
constexpr int Rounds = 15;

volatile int32_t Flag = 0;

std::string EntryName(int i)
{
    return "icon" + std::to_string(i) + ".def";
}

// One archive of 120 sprites, each one 40 x 40 frame of its own colour.
fixtures::Bytes IconArchive()
{
    fixtures::Bytes palette(768, 0);
    for (int i = 0; i < 256; ++i) {
        palette[size_t(i) * 3] = uint8_t(i);
        palette[size_t(i) * 3 + 1] = uint8_t(255 - i);
        palette[size_t(i) * 3 + 2] = uint8_t(i * 7);
    }
    fixtures::LodBuilder lod;
    for (int i = 0; i < Icons; ++i) {
        const fixtures::PixelBlock block{40, 40, fixtures::Bytes(1600, uint8_t(i + 1))};
        lod.Add(EntryName(i), fixtures::DefBuilder(0x42, 40, 40)
                                  .Palette(palette)
                                  .Group({{1, 40, 40, 0, 0, fixtures::DefEncoder::Format1(block)}})
                                  .Build(),
                true);
    }
    return lod.Build();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main()
{
    const picturetest::GameInstall game;
    game.WriteArchive("bench.lod", IconArchive());
    std::vector<std::string> specs;
    for (int i = 0; i < Icons; ++i)
        specs.push_back("[LODDEF]bench.lod;" + EntryName(i) + ";1;-1;-1");
    std::vector<const char*> pics;
    for (const std::string& spec : specs)
        pics.push_back(spec.c_str());
    pics.push_back(nullptr);
    const std::vector<const char*> texts(size_t(Icons) + 1, "");
    const CurseShow record{pics.data(), texts.data(), texts.data()};

    const HWND host = CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, nullptr, nullptr,
                                      nullptr, nullptr);
    _RegGlobalTerminate(&Flag);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string skin = std::string(temp) + "vudo-choice-bench";
    CreateDirectoryA(skin.c_str(), nullptr);
    // The log stays on: a failed icon would show there.
    WritePrivateProfileStringA("Common", "Disabled_SPI_SETBEEP", "0", (skin + "\\VudoVez1.Ini").c_str());

    // The loads alone, into icons of a form as the dialog makes them.
    std::vector<double> loads;
    for (int round = 0; round < Rounds; ++round) {
        ui::Form form(nullptr);
        auto& reader = form.AddComponent(std::make_unique<foundation::ArchiveReader>());
        std::vector<ui::Image*> images;
        for (int i = 0; i < Icons; ++i) {
            images.push_back(&form.Add(std::make_unique<ui::Image>()));
            images.back()->SetBounds(0, 0, 44, 44);
        }
        const LARGE_INTEGER start = bench::Now();
        int failed = 0;
        for (int i = 0; i < Icons; ++i)
            failed += !foundation::ExtractDEF(reader, specs[size_t(i)].substr(8), *images[size_t(i)], false).empty();
        loads.push_back(bench::Seconds(start, bench::Now()) * 1000);
        if (failed) {
            std::printf("choice bench: %d of the loads failed\n", failed);
            return 1;
        }
    }

    // The dialog: closed once it shows, from another thread.
    std::vector<double> paints;
    for (int round = 0; round < Rounds + 1; ++round) {
        Flag = 0;
        std::atomic<bool> done{false};
        std::thread closer([&] {
            while (!done && !FindWindowExA(host, nullptr, "VudoVez1.Form", "Vorn: Dialogue06"))
                Sleep(5);
            Sleep(100);
            Flag = 1;
        });
        bench::WatchFirstPaint(host);
        const LARGE_INTEGER called = bench::Now();
        _InvokeDialogue06(host, &record, skin.c_str(), 0);
        const LARGE_INTEGER painted = bench::FirstPaintEnd();
        done = true;
        closer.join();
        if (round > 0 && painted.QuadPart)  // the first call makes the classes and fonts
            paints.push_back(bench::Seconds(called, painted) * 1000);
    }
    _RegGlobalTerminate(nullptr);
    DestroyWindow(host);
    DeleteFileA((skin + "\\VudoVez1.Ini").c_str());
    RemoveDirectoryA(skin.c_str());

    std::printf("icon show benchmark (in process, %s), %d archive icons\n", sizeof(void*) == 8 ? "x86-64" : "i386",
                Icons);
    std::printf("  %d loads alone (%d):          median %.2f ms\n", Icons, Rounds, Median(loads));
    if (paints.empty()) {
        std::printf("  call to first paint:             no paint seen\n");
        return 0;
    }
    std::printf("  call to first paint (%zu):       median %.2f ms\n", paints.size(), Median(paints));
    std::printf("  dialog / loads alone:            %.2f; goal <= 1.25\n", Median(paints) / Median(loads));
    return 0;
}

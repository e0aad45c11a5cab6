// The archive picture pipeline against its floor. A 2,000-entry archive holds an 800 x 600 8-bit
// PCX picture as a packed entry; the benchmarks open the archive, find and inflate the picture,
// convert it to a BMP in memory, and run all three as the picture loader does for each picture. The
// floor is what no reader can avoid: inflating the same stream from memory and one copy of the
// bytes. Printed last: the pipeline's ratio to the floor and the reader's footprint.
#include "core/LOD.h"

#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"
#include "fixtures/TempDir.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

namespace {

using fixtures::Bytes;

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Entries = 2000;
const char* const PictureName = "picture.pcx";

// A picture that packs like a drawn one: smooth areas with some noise.
Bytes Picture()
{
    Bytes pixels(size_t(Width) * Height);
    uint32_t noise = 12345;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            noise = noise * 1103515245 + 12345;
            pixels[size_t(y) * Width + x] = uint8_t((x / 16 + y / 12) * 3 + ((noise >> 16) & 3));
        }
    }
    return fixtures::PcxEntry::Indexed8(Width, Height, pixels, fixtures::PcxEntry::TestPalette());
}

struct Fixture {
    fixtures::TempDir Dir;
    std::string ArchivePath;
    Bytes Entry;
    Bytes Packed;

    Fixture() : Entry(Picture()), Packed(fixtures::LodBuilder::Pack(Entry))
    {
        fixtures::LodBuilder lod;
        for (int i = 0; i < Entries - 1; ++i)
            lod.Add(std::to_string(i) + ".def", Bytes(64 + i % 512, uint8_t(i)), i % 2 == 0);
        // Last in the directory: the lookup walks every name.
        lod.Add(PictureName, Entry, true);
        ArchivePath = Dir.Write("bench.lod", lod.Build());
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

core::TLOD OpenedReader()
{
    core::TLOD reader;
    reader.FileName = Data().ArchivePath;
    if (!reader.OpenLOD())
        std::abort();
    return reader;
}

void Open(benchmark::State& state)
{
    for (auto _ : state) {
        core::TLOD reader;
        reader.FileName = Data().ArchivePath;
        benchmark::DoNotOptimize(reader.OpenLOD());
    }
}

void FindAndInflate(benchmark::State& state)
{
    core::TLOD reader = OpenedReader();
    for (auto _ : state) {
        const int32_t index = reader.FindNumberOfFile(PictureName);
        benchmark::DoNotOptimize(reader.ExtractSomeFile(uint16_t(index), 0, ""));
    }
}

void ConvertToBmp(benchmark::State& state)
{
    core::TLOD reader = OpenedReader();
    reader.ExtractSomeFile(uint16_t(reader.FindNumberOfFile(PictureName)), 0, "");
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.PCXAsBMP());
}

void WholePipeline(benchmark::State& state)
{
    for (auto _ : state) {
        core::TLOD reader;
        reader.FileName = Data().ArchivePath;
        reader.OpenLOD();
        reader.ExtractSomeFile(uint16_t(reader.FindNumberOfFile(PictureName)), 0, "");
        benchmark::DoNotOptimize(reader.PCXAsBMP());
    }
}

void Floor(benchmark::State& state)
{
    const Bytes& packed = Data().Packed;
    Bytes inflated(Data().Entry.size()), copy(Data().Entry.size());
    for (auto _ : state) {
        uLongf size = uLongf(inflated.size());
        uncompress(inflated.data(), &size, packed.data(), uLong(packed.size()));
        std::memcpy(copy.data(), inflated.data(), size);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// Keeps each benchmark's mean time beside the console output.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            Microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Microseconds;
};

}

int main(int argc, char** argv)
{
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
    } benchmarks[] = {
        {"OpenArchive2000Entries", Open},
        {"FindAndInflatePcx800x600", FindAndInflate},
        {"ConvertPcxToBmpInMemory", ConvertToBmp},
        {"WholePipeline", WholePipeline},
        {"FloorInflatePlusMemcpy", Floor},
    };
    for (const auto& b : benchmarks)
        benchmark::RegisterBenchmark(b.name, b.run)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    const auto& t = recorder.Microseconds;
    if (t.size() != std::size(benchmarks))
        return 0;  // a filter left some out: no ratio
    const double steps = t.at("OpenArchive2000Entries") + t.at("FindAndInflatePcx800x600") +
                         t.at("ConvertPcxToBmpInMemory");
    std::printf("\npicture entry: %zu bytes, packed %zu bytes\n", Data().Entry.size(), Data().Packed.size());
    std::printf("whole pipeline / floor: %.2f (the three steps one by one: %.2f; goal: at most 2)\n",
                t.at("WholePipeline") / t.at("FloorInflatePlusMemcpy"), steps / t.at("FloorInflatePlusMemcpy"));

    core::TLOD reader = OpenedReader();
    const size_t opened = reader.Footprint();
    reader.ExtractSomeFile(uint16_t(reader.FindNumberOfFile(PictureName)), 0, "");
    const size_t holding = reader.Footprint();
    std::printf("reader footprint: %zu bytes opened, %zu bytes holding the picture = entry + %zu bytes "
                "(goal: entry + at most 65536)\n",
                opened, holding, holding - reader.DataLen());
    return 0;
}

// Opens, searches and extracts archives whose directory and data come from the input.
#include "LodArchiveFuzz.h"

#include "core/LOD.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace LodArchiveFuzz;

constexpr long DataPos = long(core::TLOD::MinArchiveSize);

// Files of this process in a temporary folder; kept in plain storage so that the exit handler that
// removes them outlives every destructor.
char ArchivePath[512];
char OutputPath[512];

void RemoveWorkFiles()
{
    std::remove(ArchivePath);
    std::remove(OutputPath);
}

void MakeWorkPaths()
{
    // Memory-backed when the system has it: every input writes an archive.
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::string base = (folder / ("vudo-fuzz-lod-" + std::to_string(getpid()))).string();
    std::snprintf(ArchivePath, sizeof ArchivePath, "%s.lod", base.c_str());
    std::snprintf(OutputPath, sizeof OutputPath, "%s.out", base.c_str());
    std::atexit(RemoveWorkFiles);
}

uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Writes the archive the input describes; the unused part of the directory stays a hole of zeros.
void WriteArchive(const uint8_t* data, size_t size, const std::vector<uint8_t>& records)
{
    std::FILE* file = std::fopen(ArchivePath, "wb");
    if (!file)
        std::abort();
    uint8_t header[92] = {};
    // Most random 32-bit counts would ask for the whole directory; 16 bits reach every case sooner.
    Put32(header + 8, uint32_t(int32_t(int16_t(data[0] | data[1] << 8))));
    std::fwrite(header, 1, sizeof header, file);
    std::fwrite(records.data(), 1, records.size(), file);
    const size_t blob = PrefixSize + records.size();
    if (data[4] & CutShort) {
        std::fseek(file, DataPos - 2, SEEK_SET);
        std::fputc(0, file);
    } else if (blob < size) {
        std::fseek(file, DataPos, SEEK_SET);
        std::fwrite(data + blob, 1, size - blob, file);
    } else {
        std::fseek(file, DataPos - 1, SEEK_SET);
        std::fputc(0, file);
    }
    std::fclose(file);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (MakeWorkPaths(), true);
    (void)ready;
    if (size < PrefixSize)
        return 0;
    const size_t count = std::min<size_t>(data[4] & RecordMask, (size - PrefixSize) / RecordSize);
    std::vector<uint8_t> records(data + PrefixSize, data + PrefixSize + RecordSize * count);
    // Offsets count from the data and wrap around, so they can point into the directory and past
    // the file as well.
    for (size_t i = 0; i < count; ++i)
        Put32(&records[RecordSize * i + 16], Get32(&records[RecordSize * i + 16]) + uint32_t(DataPos));
    WriteArchive(data, size, records);

    core::TLOD reader;
    reader.FileName = ArchivePath;
    if (!reader.OpenLOD())
        return 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* record = &records[RecordSize * i];
        const char* name = reinterpret_cast<const char*>(record);
        const int32_t found = reader.FindNumberOfFile(std::string(name, strnlen(name, 16)));
        if (found > int32_t(i))
            std::abort();  // the first match wins
        const bool extracted = reader.ExtractSomeFile(uint16_t(i), i == 0 ? 1 : 0, OutputPath);
        if (extracted && reader.DataLen() != Get32(record + 20))
            std::abort();
        uint8_t probe[16];
        reader.ReadPos = int32_t(Get32(record + 24));
        reader.ReadData(probe, sizeof probe);
    }
    return 0;
}

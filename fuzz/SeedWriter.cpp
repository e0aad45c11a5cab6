// Writes the committed seed corpus of the fuzz targets: small valid inputs of each kind, made with
// the fixture writer. Run by hand after a format change: fuzz_seed_writer <fuzz/corpus folder>.
#include "LodArchiveFuzz.h"

#include "fixtures/ByteWriter.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace fixtures;
namespace fs = std::filesystem;

// Creates the folder when missing and replaces any earlier file of that name.
void Save(const fs::path& folder, const std::string& name, const Bytes& bytes)
{
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The LOD target's description of an archive: count, records, data (see LodArchiveFuzz.h).
Bytes LodInput(const std::vector<std::pair<std::string, Bytes>>& entries, const std::vector<bool>& packed)
{
    ByteWriter records;
    Bytes blob;
    // packed is read at the same index as entries, so it needs at least as many flags.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Bytes stored = packed[i] ? LodBuilder::Pack(entries[i].second) : entries[i].second;
        // Each 32-byte record holds the name in 16 bytes, the offset from the start of the data
        // (LodArchiveFuzz adds the data's position), the unpacked size (checked by the target
        // against the extracted length), a zero word, and the packed size or 0 when stored.
        records.Text(entries[i].first, 16)
            .U32(uint32_t(blob.size()))
            .U32(uint32_t(entries[i].second.size()))
            .U32(0)
            .U32(packed[i] ? uint32_t(stored.size()) : 0);
        blob.insert(blob.end(), stored.begin(), stored.end());
    }
    ByteWriter out;
    // The count fills bytes 0 to 3, of which the target reads bytes 0 and 1; byte 4 holds the
    // record count, so bit 7 stays clear for fewer than 32 entries and the archive is not cut
    // short.
    out.I32(int32_t(entries.size())).U8(uint8_t(entries.size())).Raw(records.Take()).Raw(blob);
    return out.Take();
}

PixelBlock Block(int32_t w, int32_t h)
{
    PixelBlock b{w, h, Bytes(size_t(w) * size_t(h))};
    // Every fifth pixel is 0, other multiples of seven are 2, the rest i * 3 wrapped to a byte:
    // pixels 0, 1, 7 become 0, 3, 2.
    for (size_t i = 0; i < b.Pixels.size(); ++i)
        b.Pixels[i] = uint8_t(i % 5 == 0 ? 0 : i % 7 == 0 ? 2 : i * 3);
    return b;
}

Bytes DefInput(uint16_t frame, const Bytes& entry)
{
    ByteWriter out;
    // Two frame bytes, then the entry: the layout DefFuzz splits.
    return out.U16(frame).Raw(entry).Take();
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_writer <corpus folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const Bytes small = {1, 2, 3, 4, 5, 6, 7, 8};
    // One 3 by 2 indexed picture serves both as a LOD payload and as a PCX seed.
    const Bytes pcx = PcxEntry::Indexed8(3, 2, {1, 2, 3, 4, 5, 6}, PcxEntry::TestPalette());

    Save(root / "LodArchiveFuzz", "stored", LodInput({{"A.PCX", small}}, {false}));
    Save(root / "LodArchiveFuzz", "packed", LodInput({{"B.DEF", small}, {"box.pcx", pcx}}, {true, true}));
    // One stored entry followed by a packed one.
    Save(root / "LodArchiveFuzz", "mixed", LodInput({{"BOX.PCXTAIL", pcx}, {"box.pcx", small}}, {false, true}));

    Save(root / "PcxFuzz", "indexed8", pcx);
    Save(root / "PcxFuzz", "rgb24", PcxEntry::Rgb24(2, 2, Bytes(12, 9)));

    const PixelBlock b = Block(32, 3);
    const Bytes def = DefBuilder(0, 40, 6)
                          .Group({{1, b.Width, b.Height, 2, 1, DefEncoder::Format1(b)}})
                          .Group({{2, b.Width, b.Height, 0, 0, DefEncoder::Format2(b)},
                                  {3, b.Width, b.Height, 8, 3, DefEncoder::Format3(b)}})
                          .Build();
    // Frames 1, 2 and 3 carry the same block in three encodings, one seed each.
    for (uint16_t frame = 1; frame <= 3; ++frame)
        Save(root / "DefFuzz", "format" + std::to_string(frame), DefInput(frame, def));
    Save(root / "DefFuzz", "format0", DefInput(1, DefBuilder(0, 8, 4).Group({{0, 0, 0, 0, 0, Bytes(32, 4)}}).Build()));
    // A single frame whose Format1 data has its first 32-bit word replaced by 20 before the group
    // is built.
    Save(root / "DefFuzz", "flat", DefInput(1, DefBuilder(153, 32, 6).Group({{1, 0, 0, 0, 0, [&] {
                                                                    Bytes data = DefEncoder::Format1(Block(32, 3));
                                                                    ByteWriter::PutU32(data, 0, 12 + 8);
                                                                    return data;
                                                                }()}}).Build()));
    return 0;
}

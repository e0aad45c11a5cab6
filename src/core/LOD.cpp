/*
 * Loads a LOD archive's directory into memory and extracts one entry at a time into an owned
 * buffer, which the PCX and DEF converters read through Entry. OpenLOD must succeed, or
 * UseDirectory must be given a directory, before any lookup or extraction finds anything. Each
 * extraction reopens FileName and replaces the previous entry. ReadData and the converters share
 * ReadPos.
 */
#include "core/LOD.h"

#include "core/ByteReader.h"
#include "core/DefFrame.h"
#include "core/DefSprite.h"
#include "core/Inflate.h"
#include "core/InputFile.h"
#include "core/OutputFile.h"
#include "core/PcxPicture.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

constexpr uint64_t HeaderSize = 12;
constexpr uint64_t DirectoryPos = 92;
constexpr size_t RecordSize = 32;
constexpr size_t NameBytes = 12;
constexpr uint64_t MaxInflateRatio = 1032;

char Fold(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

}

bool TLOD::OpenLOD()
{
    Count = 0;
    Entries = {};
    try {
        InputFile file;
        if (!file.Open(FileName))
            return false;
        // The directory always spans 10000 records, whatever the count says.
        const auto size = file.Size();
        uint8_t header[HeaderSize];
        // A file shorter than the full 10000-record directory is refused even when the count names
        // fewer records.
        if (!size || *size < MinArchiveSize || file.Read(header, HeaderSize) != HeaderSize)
            return false;
        // Count keeps the value at header byte 8 as read, even when it is negative or above 10000,
        // but only the clamped number of records is loaded: 12000 loads 10000, and -3 loads none.
        const int32_t count = ByteReader(header).I32(8);
        // Only the records a lookup can reach are kept.
        const size_t records = size_t(std::clamp(count, 0, DirectoryRecords));
        if (!file.Seek(DirectoryPos))
            return false;
        std::vector<DirectoryEntry> entries;
        entries.reserve(records);
        // Records are read 256 at a time, so a count of 300 takes one read of 8192 bytes and one
        // of 1408.
        uint8_t chunk[RecordSize * 256];
        while (entries.size() < records) {
            const size_t n = std::min<size_t>(records - entries.size(), 256);
            if (file.Read(chunk, n * RecordSize) != n * RecordSize)
                return false;
            const ByteReader in(std::span<const uint8_t>(chunk, n * RecordSize));
            for (size_t i = 0; i < n; ++i) {
                // A record holds its name in bytes 0 to 11, its offset at 16, its unpacked size at
                // 20 and its packed size at 28; a packed size of zero marks a stored entry.
                const int64_t at = int64_t(i * RecordSize);
                DirectoryEntry entry;
                std::memcpy(entry.Name, chunk + at, NameBytes);
                entry.Offset = in.U32(at + 16);
                entry.Size = in.U32(at + 20);
                entry.PackedSize = in.U32(at + 28);
                entries.push_back(entry);
            }
        }
        // The members change only after every record has been read, so a short read leaves the
        // reader as empty as the reset above made it.
        Entries = std::move(entries);
        Count = count;
        for (size_t i = 0; i < records; ++i)
            TrimEntryName(int32_t(i));
        return true;
    } catch (...) {
        Count = 0;
        Entries = {};
        return false;
    }
}

TLOD::Directory TLOD::TakenDirectory() const
{
    return {Count, Entries};
}

void TLOD::UseDirectory(const Directory& directory)
{
    Count = directory.count;
    Entries = directory.entries;
}

void TLOD::TrimEntryName(int32_t Index)
{
    if (Index < 0 || size_t(Index) >= Entries.size())
        return;
    char* name = Entries[size_t(Index)].Name;
    const char* dot = static_cast<const char*>(std::memchr(name, '.', NameBytes));
    if (!dot)
        return;
    // Bytes from four past the dot onward are zeroed: with the dot at index 5, bytes 9 to 11
    // become zero.
    for (size_t i = size_t(dot - name) + 4; i < NameBytes; ++i)
        name[i] = 0;
}

int32_t TLOD::FindNumberOfFile(std::string_view Name) const
{
    if (Name.size() > NameBytes)
        return -1;
    char wanted[NameBytes];
    std::transform(Name.begin(), Name.end(), wanted, Fold);
    for (size_t i = 0; i < Entries.size(); ++i) {
        const char* name = Entries[i].Name;
        // A stored name ends at its first zero byte, or fills all 12 bytes when it has none.
        const size_t length = size_t(std::find(name, name + NameBytes, '\0') - name);
        if (length == Name.size() &&
            std::equal(name, name + length, wanted, [](char a, char b) { return Fold(a) == b; }))
            return int32_t(i);
    }
    return -1;
}

bool TLOD::ExtractSomeFile(uint16_t Index, int16_t Mode, const std::string& OutFile)
{
    // Only records that OpenLOD loaded can be extracted; any Mode other than 1 extracts without
    // writing.
    if (Index >= Entries.size())
        return false;
    try {
        if (!Extract(Entries[Index]))
            return false;
        if (Mode == 1)
            OutputFile::WriteAll(OutFile, Entry());
        return true;
    } catch (...) {
        // A throw, whether from extraction or from writing OutFile, also leaves the reader with no
        // entry.
        ReleaseData();
        return false;
    }
}

bool TLOD::Extract(const DirectoryEntry& entry)
{
    // The previous entry is dropped first, so every failure below leaves Entry empty.
    ReleaseData();
    if (entry.Size > MaxEntrySize)
        return false;
    InputFile file;
    const auto fileSize = file.Open(FileName) ? file.Size() : std::nullopt;
    if (!fileSize || !file.Seek(entry.Offset))
        return false;
    // What the file holds from the offset on bounds the entry before any buffer is taken: a stored
    // entry must lie inside it, and deflate never expands its input more than 1032 times.
    const uint64_t available = *fileSize > entry.Offset ? *fileSize - entry.Offset : 0;
    const bool packed = entry.PackedSize != 0;
    // With 1000 bytes after the offset, a stored entry may be at most 1000 bytes and a packed one
    // at most 1032000.
    if (entry.Size > (packed ? available * MaxInflateRatio : available))
        return false;
    auto data = std::make_unique_for_overwrite<uint8_t[]>(entry.Size);
    if (!packed) {
        if (file.Read(data.get(), entry.Size) != entry.Size)
            return false;
    } else if (!InflateFromFile(file, data.get(), entry.Size)) {
        return false;
    }
    Data = std::move(data);
    Length = entry.Size;
    return true;
}

void TLOD::ReleaseData()
{
    Data.reset();
    Length = 0;
}

void TLOD::ReadData(void* Dest, int32_t Count)
{
    if (Count > 0)
        ByteReader(Entry()).Copy(ReadPos, static_cast<uint8_t*>(Dest), size_t(Count));
    // ReadPos moves by Count even when Count is zero or negative; the sum is taken in unsigned
    // 32-bit arithmetic.
    ReadPos = int32_t(uint32_t(ReadPos) + uint32_t(Count));
}

std::optional<std::vector<uint8_t>> TLOD::PCXAsBMP()
{
    ReadPos = 0;
    const PcxPicture picture(Entry());
    // ReadPos is left past the header, or for an indexed picture past its pixels and palette, even
    // when nothing is returned.
    ReadPos = picture.ReadPosAfter();
    if (picture.Format() == PcxPicture::Kind::None)
        return std::nullopt;
    return picture.Bmp();
}

std::vector<uint8_t> TLOD::DEFFrameAsBMP(uint16_t Frame)
{
    ReadPos = 0;
    const DefSprite sprite(Entry());
    return DefFrame(sprite, Frame).Bmp();
}

void TLOD::SavePCXAsBMP(const std::string& OutName)
{
    if (const auto bmp = PCXAsBMP())
        OutputFile::WriteAll(OutName, *bmp);
}

void TLOD::SaveDEFFrameAsBMP(uint16_t Frame, const std::string& OutName)
{
    ReadPos = 0;
    const DefSprite sprite(Entry());
    const DefFrame frame(sprite, Frame);
    // The file exists, empty, before the frame is drawn: a frame that fails leaves it so.
    OutputFile file(OutName);
    file.Write(frame.Bmp());
    file.Close();
}

size_t TLOD::Footprint() const
{
    return sizeof *this + FileName.capacity() +
           Entries.capacity() * sizeof(DirectoryEntry) + Length;
}

}

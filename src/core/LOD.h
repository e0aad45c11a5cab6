#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Reader of the host game's LOD archives: one directory and one extracted entry at a time, and
// the conversion of that entry from PCX or DEF to BMP. Archives are only read.
class TLOD {
public:
    static constexpr int32_t DirectoryRecords = 10000;
    static constexpr uint64_t MinArchiveSize = 92 + 32 * uint64_t(DirectoryRecords);
    static constexpr uint32_t MaxEntrySize = 5000000;

    // Path of the archive; set before OpenLOD, read again by every extraction.
    std::string FileName;
    // Read position in the extracted entry, used by ReadData.
    int32_t ReadPos = 0;

    // Reads the header and directory of FileName. False for a missing or short file.
    bool OpenLOD();
    // Index of the first entry whose name matches, folded to upper case (a to z only), or -1.
    int32_t FindNumberOfFile(std::string_view Name) const;
    // Copies entry Index, inflated when packed, into the reader; Mode 1 also writes it to OutFile.
    bool ExtractSomeFile(uint16_t Index, int16_t Mode, const std::string& OutFile);
    // Copies Count bytes from ReadPos and moves ReadPos by Count; bytes outside the entry come out
    // as zeros.
    void ReadData(void* Dest, int32_t Count);
    // Keeps at most three characters after the dot of a directory name.
    void TrimEntryName(int32_t Index);

    // The extracted PCX entry as a BMP file; nothing when the entry is shorter than its pixels.
    // Raises CoreError for a header that cannot describe the entry.
    std::optional<std::vector<uint8_t>> PCXAsBMP();
    // Frame number Frame (1-based over all groups) of the extracted DEF entry as a BMP file; empty
    // for a frame format other than 0 to 3. Raises CoreError or AssertionFailure.
    std::vector<uint8_t> DEFFrameAsBMP(uint16_t Frame);
    // The same, written to OutName: no file when the PCX is too short, an empty file for an unknown
    // DEF frame format or a failed DEF frame. Raises FileError when the file cannot be written.
    void SavePCXAsBMP(const std::string& OutName);
    void SaveDEFFrameAsBMP(uint16_t Frame, const std::string& OutName);

    // The directory OpenLOD read, to hand to a reader of the same archive without reading it again.
    struct Directory;
    Directory TakenDirectory() const;
    void UseDirectory(const Directory& directory);

    int32_t EntryCount() const { return Count; }
    uint32_t DataLen() const { return Length; }
    std::span<const uint8_t> Entry() const { return {Data.get(), Length}; }
    // Bytes this reader holds: itself, its directory and its entry.
    size_t Footprint() const;

private:
    struct DirectoryEntry {
        char Name[12];
        uint32_t Offset;
        uint32_t Size;
        uint32_t PackedSize;
    };

public:
    struct Directory {
        int32_t count = 0;
        std::vector<DirectoryEntry> entries;
    };

private:
    bool Extract(const DirectoryEntry& entry);
    void ReleaseData();

    int32_t Count = 0;
    std::vector<DirectoryEntry> Entries;
    std::unique_ptr<uint8_t[]> Data;
    uint32_t Length = 0;
};

}

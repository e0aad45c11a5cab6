#pragma once
#include <cstddef>
#include <cstdint>

// The LOD target's input: it describes an archive rather than holding one, since a real archive
// is at least 320,092 bytes long.
//   bytes 0-1   the header's entry count (signed 16 bits; the archive holds it widened to 32);
//               bytes 2-3 are not used
//   byte 4      the number of directory records that follow (low 5 bits); bit 7 cuts the file
//               one byte short of the smallest archive
//   then        that many 32-byte directory records; their offsets count from the data
//   then        the data, placed right after the directory
namespace LodArchiveFuzz {

constexpr size_t PrefixSize = 5;
constexpr size_t RecordSize = 32;
constexpr uint8_t RecordMask = 0x1F;
constexpr uint8_t CutShort = 0x80;

}

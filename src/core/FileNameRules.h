#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// File attribute bits as the system's file search reports them.
namespace FileAttr {
constexpr uint32_t ReadOnly = 0x01;
constexpr uint32_t Hidden = 0x02;
constexpr uint32_t System = 0x04;
constexpr uint32_t Volume = 0x08;
constexpr uint32_t Folder = 0x10;
constexpr uint32_t Archive = 0x20;
constexpr uint32_t Normal = 0x80;
}

// The attribute sets of the two passes of a folder listing, from the host's FileTypes bits.
uint32_t FolderPassSet(int32_t fileTypes);
uint32_t FilePassSet(int32_t fileTypes);

// The search's own exclusion: an entry that is hidden, system, a volume label or a folder is
// found only when that attribute is in the set.
bool SearchFinds(uint32_t attributes, uint32_t set);
// Whether a found entry joins the list in the folder pass (folders, volume labels; never ".")
// or in the file pass (shares a bit with the set, neither folder nor volume label).
bool TakenAsFolder(std::string_view name, uint32_t attributes, uint32_t set);
bool TakenAsFile(uint32_t attributes, uint32_t set);

// "description|mask|description|mask...": the pairs of a filter text; a trailing description
// without its mask is dropped.
struct FileFilter {
    std::string description;
    std::string mask;
};
std::vector<FileFilter> ParseFilterText(std::string_view text);

// The patterns of one mask, split on ";", blanks trimmed, empty parts skipped.
std::vector<std::string> MaskPatterns(std::string_view mask);

// From the last "." behind the last "\" or ":" to the end, the dot included; "" when none.
std::string ExtractFileExt(std::string_view path);
// ExtractFileExt in upper case: what the dialogs compare with ".AVI" to tell a clip from a
// picture. Unlike the picture reader's rule (ui::UpperPictureExt) a "/" does not end the folder.
std::string UpperFileExt(std::string_view path);
// The text after the last "\" or ":".
std::string ExtractFileName(std::string_view path);

// The name as OK leaves it under the chosen mask: unchanged when any pattern's extension holds a
// "*" or equals the name's (letter case counts); otherwise its extension (if any) replaced by, or
// the name followed by, the last pattern's extension.
std::string ApplyExtensionRule(std::string_view name, std::string_view mask);

// The typed name without the characters a file name never holds ("*", "?", "/", double quote);
// all blanks become the empty text. caret is the caret's place before, moved with the removals.
struct CleanedName {
    std::string text;
    size_t caret;
};
CleanedName CleanTypedName(std::string_view text, size_t caret);

// Whether the system takes one part of a path for a device (CON, PRN, AUX, NUL, COM0..COM9,
// LPT0..LPT9, CONIN$, CONOUT$ in any letter case), with or without an extension and trailing blanks
// or dots: such a name opens the device wherever its folder is.
bool NamesDevice(std::string_view part);

// Whether OK may take the name. Never empty, never with ":", "<", ">", "|" or control characters
// (their join is no path in the folder), no part of it a device, and its last part never ending in
// a dot, a blank or "\" (the system drops trailing dots and blanks, so such a name resolves to
// another file or to the folder itself). Without folder browsing also never with "\", so a typed
// name cannot leave the listed folder.
bool NameAcceptable(std::string_view name, bool foldersBrowsable);

// The folder and a name with one "\" between them.
std::string JoinFolderAndName(std::string_view folder, std::string_view name);

// The path shortened to width pixels by replacing its leading folders with "...\", one at a
// time, and at last dropping the drive; textWidth measures a text in the target's font.
std::string MinimizeName(std::string_view path, int width, const std::function<int(std::string_view)>& textWidth);

}

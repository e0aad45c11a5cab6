/*
 * Pure text and attribute rules behind a file dialog. They decide which entries a folder listing
 * takes in its folder pass and in its file pass. They split a filter text into masks and patterns,
 * and clean and check a typed name against devices and forbidden characters. They also give a name
 * the mask's extension and shorten a path to fit a width. The functions touch no file system and
 * share no state, so they can be called in any order; "\" and ":" end a folder throughout.
 */
#include "core/FileNameRules.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {

constexpr uint32_t SearchSpecial = FileAttr::Hidden | FileAttr::System | FileAttr::Volume | FileAttr::Folder;
// Any of the low six bits in fileTypes asks for all six in the file pass: 0x01 gives 0x3F, and
// 0x81 gives 0xBF.
constexpr uint32_t AnyFileBit = 0x3F;

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The index after the last "\" or ":", else 0: "C:a.txt" gives 2 and "a.txt" gives 0.
size_t NamePart(std::string_view path)
{
    const size_t separator = path.find_last_of("\\:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

}

uint32_t FolderPassSet(int32_t fileTypes)
{
    // Always 0x27, plus the volume and folder bits only when the host named them: fileTypes 0x10
    // gives 0x37, and fileTypes 0x80 gives 0x27.
    return 0x27 | (uint32_t(fileTypes) & (FileAttr::Volume | FileAttr::Folder));
}

uint32_t FilePassSet(int32_t fileTypes)
{
    uint32_t set = (uint32_t(fileTypes) & AnyFileBit) ? AnyFileBit : 0;
    return set | (uint32_t(fileTypes) & FileAttr::Normal);
}

bool SearchFinds(uint32_t attributes, uint32_t set)
{
    // Only special bits that the entry has and the set lacks block it. A hidden file (0x22) is
    // found under 0x3F but not under 0x80, where 0x22 & ~0x80 & SearchSpecial leaves 0x02.
    return (attributes & ~set & SearchSpecial) == 0;
}

bool TakenAsFolder(std::string_view name, uint32_t attributes, uint32_t set)
{
    return SearchFinds(attributes, set) && (attributes & (FileAttr::Folder | FileAttr::Volume)) && name != ".";
}

bool TakenAsFile(uint32_t attributes, uint32_t set)
{
    // The entry must also share a bit with the set, so a plain 0x80 entry is found under 0x3F but
    // not taken.
    return SearchFinds(attributes, set) && (attributes & set) &&
           !(attributes & (FileAttr::Folder | FileAttr::Volume));
}

std::vector<FileFilter> ParseFilterText(std::string_view text)
{
    std::vector<FileFilter> filters;
    size_t at = 0;
    while (true) {
        // Each round reads one description up to a "|" and its mask up to the next "|" or the end:
        // "Text|*.txt|All|*.*" gives two filters, and a text with no "|" gives none.
        const size_t bar = text.find('|', at);
        if (bar == std::string_view::npos)
            break;
        const size_t end = text.find('|', bar + 1);
        const std::string_view mask = text.substr(bar + 1, end == std::string_view::npos ? end : end - bar - 1);
        filters.push_back({std::string(text.substr(at, bar - at)), std::string(mask)});
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return filters;
}

std::vector<std::string> MaskPatterns(std::string_view mask)
{
    std::vector<std::string> patterns;
    size_t at = 0;
    // Using <= lets the piece after a trailing ";" be looked at, and lets an empty mask pass once.
    // Both give empty parts that are skipped, so "*.bmp; *.jpg;" yields "*.bmp" and "*.jpg".
    while (at <= mask.size()) {
        size_t end = mask.find(';', at);
        if (end == std::string_view::npos)
            end = mask.size();
        const std::string_view part = Trimmed(mask.substr(at, end - at));
        if (!part.empty())
            patterns.emplace_back(part);
        at = end + 1;
    }
    return patterns;
}

std::string ExtractFileExt(std::string_view path)
{
    const size_t dot = path.rfind('.');
    // A dot before the name start belongs to a folder: "C:\dir.x\file" has no extension, while
    // ".profile" is all extension.
    if (dot == std::string_view::npos || dot < NamePart(path))
        return {};
    return std::string(path.substr(dot));
}

std::string UpperFileExt(std::string_view path)
{
    std::string extension = ExtractFileExt(path);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return extension;
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(NamePart(path)));
}

std::string ApplyExtensionRule(std::string_view name, std::string_view mask)
{
    const std::vector<std::string> patterns = MaskPatterns(mask);
    if (patterns.empty())
        return std::string(name);
    const std::string own = ExtractFileExt(name);
    // The first pattern whose extension holds a "*" or equals the name's leaves the name alone:
    // "*.*" always does, and "*" does when the name has no extension.
    for (const std::string& pattern : patterns) {
        const std::string extension = ExtractFileExt(pattern);
        if (extension.find('*') != std::string::npos || extension == own)
            return std::string(name);
    }
    // Otherwise the name's own extension is cut off and the last pattern's is put on. "photo.bmp"
    // under "*.jpg;*.png" becomes "photo.png", and "photo" under "*.jpg" becomes "photo.jpg".
    std::string result(name.substr(0, name.size() - own.size()));
    return result + ExtractFileExt(patterns.back());
}

CleanedName CleanTypedName(std::string_view text, size_t caret)
{
    CleanedName cleaned{{}, 0};
    cleaned.text.reserve(text.size());
    bool nonBlank = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '*' || c == '/' || c == '?')
            continue;
        // The caret counts only kept characters before its old place: "a*b" with caret 3 becomes
        // "ab" with caret 2.
        if (i < caret)
            ++cleaned.caret;
        nonBlank = nonBlank || c != ' ';
        cleaned.text += c;
    }
    if (!nonBlank)
        return {{}, 0};
    return cleaned;
}

bool NamesDevice(std::string_view part)
{
    static constexpr std::string_view Devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    // The system looks at the text before the first dot, trailing blanks dropped.
    std::string_view base = part.substr(0, part.find('.'));
    base = base.substr(0, base.find_last_not_of(' ') + 1);
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
               });
    };
    if (std::any_of(std::begin(Devices), std::end(Devices), [&](std::string_view device) { return sameLetters(base, device); }))
        return true;
    // Exactly four characters: "COM1" and "lpt9" are devices, while "COM10" and "COMX" are not.
    return base.size() == 4 && (sameLetters(base.substr(0, 3), "COM") || sameLetters(base.substr(0, 3), "LPT")) &&
           std::isdigit(static_cast<unsigned char>(base[3]));
}

bool NameAcceptable(std::string_view name, bool foldersBrowsable)
{
    if (name.empty())
        return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == ':' || c == '<' || c == '>' || c == '|')
            return false;
    }
    if (!foldersBrowsable && name.find('\\') != std::string_view::npos)
        return false;
    // Each "\"-separated part is checked for a device name. Only the last part is checked for
    // being empty or ending in a dot or blank, so a name ending in "\" is refused.
    for (size_t at = 0;;) {
        const size_t end = name.find('\\', at);
        const std::string_view part = name.substr(at, end == std::string_view::npos ? end : end - at);
        if (NamesDevice(part))
            return false;
        if (end == std::string_view::npos)
            return !part.empty() && part.back() != '.' && part.back() != ' ';
        at = end + 1;
    }
}

std::string JoinFolderAndName(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // An empty folder gets the separator too: "" and "a" give "\a", while "C:\" and "a" give
    // "C:\a".
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path.append(name);
}

std::string MinimizeName(std::string_view path, int width, const std::function<int(std::string_view)>& textWidth)
{
    const size_t namePart = path.find_last_of('\\') == std::string_view::npos ? 0 : path.find_last_of('\\') + 1;
    std::string folders(path.substr(0, namePart));
    const std::string name(path.substr(namePart));
    std::string drive;
    if (folders.size() >= 2 && folders[1] == ':') {
        drive = folders.substr(0, 2);
        folders.erase(0, 2);
    }
    std::string result(path);
    // Trace for "C:\one\two\file.txt" while it is too wide: "C:\...\two\file.txt", then
    // "C:\...\file.txt", then "...\file.txt", then "file.txt". The loop stops once folders and
    // drive are gone, so the result may still be wider than width.
    while ((!folders.empty() || !drive.empty()) && textWidth(result) > width) {
        if (folders == "\\...\\") {
            // Only the drive is left to go.
            drive.clear();
            folders = "...\\";
        } else if (folders.empty()) {
            drive.clear();
        } else if (folders == "\\") {
            folders.clear();
        } else {
            // Drop the first folder after the root (and an earlier "...\"), marking the cut.
            const bool root = folders.front() == '\\';
            std::string rest = root ? folders.substr(1) : folders;
            if (rest.starts_with("...\\"))
                rest.erase(0, 4);
            const size_t slash = rest.find('\\');
            rest = slash == std::string::npos ? std::string() : "...\\" + rest.substr(slash + 1);
            folders = (root ? "\\" : "") + rest;
        }
        result = drive + folders + name;
    }
    return result;
}

}

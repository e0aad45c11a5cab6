#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class ArchiveForm { Pcx, Def };

// A picture spec that names a picture inside one of the host game's LOD archives:
// "[LODPCX]" archive;entry;x;y or "[LODDEF]" archive;entry;frame;x;y.
class ArchiveSpec {
public:
    static constexpr size_t PrefixLength = 8;

    // The form a spec's prefix names: exactly "[LODPCX]" or "[LODDEF]" at its very start.
    static std::optional<ArchiveForm> FormOf(std::string_view spec);
    // The fields after the prefix, when their count is exact (4 or 5) and each number field is
    // digits (x and y may start with a minus). The caller also treats an empty AppPath as bad syntax.
    static std::optional<ArchiveSpec> Parse(ArchiveForm form, std::string_view fields);

    // AppPath + "\Data\" + the archive field, as written.
    std::string ArchivePath(std::string_view appPath) const;
    // "$" archive "-" entry "-" third field "$.bmp", the third field being x for a PCX picture and
    // the frame for a DEF frame. Each field is cleaned so that the name cannot leave its folder.
    std::string TempFileName() const;
    // The temporary folder with a backslash appended when it has none, then TempFileName. Raises
    // CoreError for an empty folder: the current folder is never used instead.
    std::string TempFilePath(std::string_view tempFolder) const;

    ArchiveForm Form = ArchiveForm::Pcx;
    std::string Archive;
    std::string Entry;
    std::string Frame;
    std::string X;
    std::string Y;
};

}

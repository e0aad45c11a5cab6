/*
 * Recognises and splits the LOD picture specs. FormOf reads the prefix, and Parse takes the
 * semicolon-separated fields after it and checks their count and number fields. The resulting spec
 * builds the archive path and the name of the temporary BMP it is extracted to. Cleaned keeps each
 * part of that name to letters, digits, dots, hyphens and underscores.
 */
#include "core/ArchiveSpec.h"

#include "core/CoreError.h"
#include "core/SpecText.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

// Replaces each char outside A-Z, a-z, 0-9, '.', '-' and '_' with '_', one for one, so the length
// stays the same; bytes of 128 and above fall outside those ranges whether char is signed or not.
// Example: "a\b:c" becomes "a_b_c".
std::string Cleaned(std::string text)
{
    std::replace_if(
        text.begin(), text.end(),
        [](char c) {
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            const bool digit = c >= '0' && c <= '9';
            return !(letter || digit || c == '.' || c == '-' || c == '_');
        },
        '_');
    return text;
}

}

std::optional<ArchiveForm> ArchiveSpec::FormOf(std::string_view spec)
{
    if (spec.starts_with("[LODPCX]"))
        return ArchiveForm::Pcx;
    if (spec.starts_with("[LODDEF]"))
        return ArchiveForm::Def;
    return std::nullopt;
}

std::optional<ArchiveSpec> ArchiveSpec::Parse(ArchiveForm form, std::string_view fields)
{
    std::vector<std::string> list;
    SplitString(fields, ';', list);
    const bool def = form == ArchiveForm::Def;
    // Example: "h3sprite.lod;a.def;2;10;-5" parsed as Def gives Frame "2", X "10" and Y "-5"; as
    // Pcx the same five fields are rejected.
    if (list.size() != (def ? 5u : 4u))
        return std::nullopt;
    ArchiveSpec spec;
    spec.Form = form;
    spec.Archive = list[0];
    spec.Entry = list[1];
    if (def)
        spec.Frame = list[2];
    spec.X = list[def ? 3 : 2];
    spec.Y = list[def ? 4 : 3];
    if ((def && !IsInteger(spec.Frame, false)) || !IsInteger(spec.X, true) || !IsInteger(spec.Y, true))
        return std::nullopt;
    return spec;
}

std::string ArchiveSpec::ArchivePath(std::string_view appPath) const
{
    return std::string(appPath) + "\\Data\\" + Archive;
}

std::string ArchiveSpec::TempFileName() const
{
    // A PCX name uses x as its third part, so two PCX specs that differ only in y get the same
    // temporary file name.
    const std::string& third = Form == ArchiveForm::Def ? Frame : X;
    std::string name = "$";
    name += Cleaned(Archive);
    name += '-';
    name += Cleaned(Entry);
    name += '-';
    name += Cleaned(third);
    name += "$.bmp";
    return name;
}

std::string ArchiveSpec::TempFilePath(std::string_view tempFolder) const
{
    if (tempFolder.empty())
        throw CoreError("No temporary folder.");
    std::string path(tempFolder);
    // tempFolder is known to be non-empty here, so back() has a character to read.
    if (path.back() != '\\')
        path += '\\';
    path += TempFileName();
    return path;
}

}

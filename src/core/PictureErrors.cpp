/*
 * Builds the picture loader's error texts: ErrorHead's text for a fixed unit, function and number,
 * then a TAB, then the message pieces joined in order. The PCX and DEF loaders share their message
 * bodies and differ only in the function name and the numbers in their LoaderLines.
 */
#include "core/PictureErrors.h"

#include "core/ErrorHead.h"

#include <initializer_list>

namespace core {

namespace {

constexpr std::string_view Unit = "Utils";

// Source lines of the archive loaders' messages.
struct LoaderLines {
    const char* Function;
    int Syntax, Opening, Lookup, Extraction, Path, CatchAll;
};

constexpr LoaderLines PcxLines{"ExtractPCX", 351, 338, 325, 312, 299, 365};
constexpr LoaderLines DefLines{"ExtractDEF", 528, 515, 502, 489, 476, 542};

const LoaderLines& Lines(ArchiveForm form)
{
    // Any form other than Pcx gets the DEF loader's names and numbers.
    return form == ArchiveForm::Pcx ? PcxLines : DefLines;
}

// The head, a TAB and the body's pieces.
std::string Text(std::string_view function, int line, std::initializer_list<std::string_view> body)
{
    std::string text = ErrorHead(Unit, function, line);
    text += '\t';
    for (std::string_view piece : body)
        text += piece;
    return text;
}

// Q is a single double-quote character; EmptySpec places two of them together to show an empty
// name.
constexpr std::string_view Q = "\"";

}

std::string PictureErrors::EmptySpec()
{
    return Text("LoadImageA", 685, {"File ", Q, Q, " is empty."});
}

std::string PictureErrors::FileNotFound(std::string_view spec)
{
    return Text("LoadImageA", 681, {"File ", Q, spec, Q, " not found."});
}

std::string PictureErrors::ArchiveLoaderFailed(std::string_view loaderText)
{
    // The loader's whole text, head included, becomes the body, so the result carries two heads.
    return Text("LoadImageA", 651, {loaderText});
}

std::string PictureErrors::Syntax(ArchiveForm form, std::string_view specText)
{
    const LoaderLines& l = Lines(form);
    return Text(l.Function, l.Syntax, {"Incorrect syntax: ", Q, specText, Q, "."});
}

std::string PictureErrors::Opening(ArchiveForm form, std::string_view archivePath)
{
    const LoaderLines& l = Lines(form);
    return Text(l.Function, l.Opening, {"Problems at LOD opening. File name ", Q, archivePath, Q, "."});
}

std::string PictureErrors::Lookup(ArchiveForm form, std::string_view entry)
{
    const LoaderLines& l = Lines(form);
    // The entry name goes in unquoted, inside the call text that the message shows.
    return Text(l.Function, l.Lookup, {"Problems at LOD extracting (LOD->FindNumberOfFile(", entry, ")=-1)."});
}

std::string PictureErrors::Extraction(ArchiveForm form, int index)
{
    const LoaderLines& l = Lines(form);
    const std::string number = std::to_string(index);
    // The index is printed in decimal inside a call text with 0 and an empty quoted name, as in
    // ExtractSomeFile(7,0,"")=false.
    return Text(l.Function, l.Extraction,
                {"Problems at LOD extracting (LOD->ExtractSomeFile(", number, ",0,", Q, Q, ")=false)."});
}

std::string PictureErrors::PathNotFound(ArchiveForm form, std::string_view tempPath)
{
    const LoaderLines& l = Lines(form);
    return Text(l.Function, l.Path, {"Path ", Q, tempPath, Q, " not found."});
}

std::string PictureErrors::CatchAll(ArchiveForm form, std::string_view readerName, std::string_view imageName,
                                    std::string_view specText, std::string_view tempPath)
{
    const LoaderLines& l = Lines(form);
    // The function name appears in the head and again at the start of the body. The four arguments
    // follow, with the spec in braces and the temp path quoted.
    return Text(l.Function, l.CatchAll,
                {"Error: ", l.Function, "(", readerName, ", ", imageName, ", {", specText, "}, ", Q, tempPath, Q, ")."});
}

}

#pragma once
#include <string>
#include <string_view>

#include "core/ArchiveSpec.h"

namespace core {

// The error texts of the picture loader: head, TAB, body. specText is the picture spec without its prefix.
class PictureErrors {
public:
    // LoadImageA
    static std::string EmptySpec();
    static std::string FileNotFound(std::string_view spec);
    // Puts LoadImageA's head in front of an archive loader's whole text.
    static std::string ArchiveLoaderFailed(std::string_view loaderText);

    // ExtractPCX and ExtractDEF
    static std::string Syntax(ArchiveForm form, std::string_view specText);
    static std::string Opening(ArchiveForm form, std::string_view archivePath);
    static std::string Lookup(ArchiveForm form, std::string_view entry);
    static std::string Extraction(ArchiveForm form, int index);
    static std::string PathNotFound(ArchiveForm form, std::string_view tempPath);
    static std::string CatchAll(ArchiveForm form, std::string_view readerName, std::string_view imageName,
                                std::string_view specText, std::string_view tempPath);
};

}

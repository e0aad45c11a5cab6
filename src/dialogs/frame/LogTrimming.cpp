#include "dialogs/frame/LogTrimming.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <span>

#include "core/CoreError.h"
#include "core/LogTrim.h"
#include "core/OutputFile.h"

namespace dialogs {

void TrimLogFile(const std::string& path, int32_t keep)
{
    if (keep < 0)
        return;
    const std::optional<std::string> log = ReadLogFile(path);
    if (!log)
        return;
    if (const auto trimmed = core::TrimLog(*log, keep))
        ReplaceLogFile(path, *trimmed);
}

std::optional<std::string> ReadLogFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReplaceLogFile(const std::string& path, const std::string& text)
{
    const std::string fresh = path + ".new";
    core::OutputFile::WriteAll(fresh, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(fresh.c_str());
        throw core::FileError("Cannot save file \"" + path + "\"");
    }
}

}

#include "dialogs/frame/LogTrimming.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <span>

#include "core/CoreError.h"
#include "core/LogTrim.h"
#include "core/OutputFile.h"
#include "foundation/LogFileLock.h"

namespace dialogs {

namespace {

std::optional<std::string> ReadLogFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Beside the log, named after this process and thread: no other writer, here or in another
// process, ever makes or moves the same file.
std::string ReplacementPath(const std::string& path)
{
    return path + ".new." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(GetCurrentThreadId());
}

void ReplaceLogFile(const std::string& path, const std::string& text)
{
    const std::string fresh = ReplacementPath(path);
    try {
        core::OutputFile::WriteAll(fresh, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    } catch (...) {
        DeleteFileA(fresh.c_str());  // made but not written whole
        throw;
    }
    if (!MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(fresh.c_str());
        throw core::FileError("Cannot save file \"" + path + "\"");
    }
}

}

void RewriteLogFile(const std::string& path, const LogRewrite& rewrite)
{
    const foundation::LogFileLock turn(path);
    const std::optional<std::string> before = ReadLogFile(path);
    // A full log that was cut back by an earlier call, with nothing added since, comes out of the cut
    // byte for byte as it is: writing it again would cost every later dialog a whole file replaced.
    if (const std::optional<std::string> text = rewrite(before); text && text != before)
        ReplaceLogFile(path, *text);
}

void TrimLogFile(const std::string& path, int32_t keep)
{
    if (keep < 0)
        return;
    RewriteLogFile(path, [keep](const std::optional<std::string>& log) -> std::optional<std::string> {
        return log ? core::TrimLog(*log, keep) : std::nullopt;
    });
}

}

#include "dialogs/frame/FrameLog.h"

#include <algorithm>
#include <utility>

#include "core/DeferredLog.h"
#include "core/ErrorHead.h"
#include "dialogs/frame/LogTrimming.h"
#include "foundation/DateTimeText.h"
#include "foundation/DllVersion.h"
#include "foundation/FileExists.h"
#include "foundation/LogError.h"

namespace dialogs {

FrameLog::FrameLog(std::string unit, std::string function, std::string logPath, std::vector<int> deferredLines,
                   std::vector<int> alwaysLines)
    : unit_(std::move(unit)),
      function_(std::move(function)),
      logPath_(std::move(logPath)),
      deferredLines_(std::move(deferredLines)),
      alwaysLines_(std::move(alwaysLines))
{
}

std::string FrameLog::Head(int line) const
{
    return core::ErrorHead(unit_, function_, line);
}

bool FrameLog::Deferred(int line) const
{
    return std::find(deferredLines_.begin(), deferredLines_.end(), line) != deferredLines_.end();
}

bool FrameLog::Always(int line) const
{
    return std::find(alwaysLines_.begin(), alwaysLines_.end(), line) != alwaysLines_.end();
}

void FrameLog::Write(int line, const std::string& body) const
{
    if (Deferred(line))
        Defer(line, body);
    else
        foundation::LogError(enabled_ || Always(line) ? 1 : 0, logPath_.c_str(), (Head(line) + body).c_str());
}

void FrameLog::WriteAlways(int line, const std::string& body) const
{
    foundation::LogError(1, logPath_.c_str(), (Head(line) + body).c_str());
}

void FrameLog::WriteText(const std::string& text) const
{
    foundation::LogError(enabled_ ? 1 : 0, logPath_.c_str(), text.c_str());
}

void FrameLog::Defer(int line, const std::string& body) const
{
    // The version is read anew for every entry, as the log's own lines do.
    // Appended piece by piece: one chain of + here sets off a false overlap warning of the compiler.
    std::string entry = "[";
    entry += foundation::LocalDateTimeText();
    entry += ", ";
    entry += foundation::GetDllVersion();
    entry += "] ";
    entry += Head(line);
    entry += body;
    deferred_.push_back(std::move(entry));
}

void FrameLog::FlushDeferred(int32_t maxLines)
{
    const std::vector<std::string> entries = std::exchange(deferred_, {});
    if (entries.empty() || !enabled_)
        return;
    RewriteLogFile(logPath_, [&](const std::optional<std::string>& existing) -> std::optional<std::string> {
        if (!existing && foundation::FileExists(logPath_))
            return std::nullopt;  // a log that cannot be read now is kept rather than replaced by the entries alone
        return core::FlushDeferredLog(existing, entries, maxLines);
    });
}

}

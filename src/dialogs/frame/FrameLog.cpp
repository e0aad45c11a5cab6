#include "dialogs/frame/FrameLog.h"

#include <utility>

#include "core/ErrorHead.h"
#include "foundation/LogError.h"

namespace dialogs {

FrameLog::FrameLog(std::string unit, std::string function, std::string logPath)
    : unit_(std::move(unit)), function_(std::move(function)), logPath_(std::move(logPath))
{
}

std::string FrameLog::Head(int line) const
{
    return core::ErrorHead(unit_, function_, line);
}

void FrameLog::Write(int line, const std::string& body) const
{
    foundation::LogError(enabled_ ? 1 : 0, logPath_.c_str(), (Head(line) + body).c_str());
}

void FrameLog::WriteAlways(int line, const std::string& body) const
{
    foundation::LogError(1, logPath_.c_str(), (Head(line) + body).c_str());
}

void FrameLog::WriteText(const std::string& text) const
{
    foundation::LogError(enabled_ ? 1 : 0, logPath_.c_str(), text.c_str());
}

}

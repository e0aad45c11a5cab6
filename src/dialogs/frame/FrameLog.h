#pragma once
#include <cstdint>
#include <string>

namespace dialogs {

// The messages of one dialog call: each under the head of its own site, written while the
// form's WriteErrLog value is on (the INI and failure messages are written always).
class FrameLog {
public:
    FrameLog(std::string unit, std::string function, std::string logPath);

    const std::string& LogPath() const { return logPath_; }
    std::string Head(int line) const;

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // body follows the head directly, so it carries its own TAB (or blank).
    void Write(int line, const std::string& body) const;
    void WriteAlways(int line, const std::string& body) const;
    // A text that carries its own head, or none, as it stands.
    void WriteText(const std::string& text) const;

private:
    std::string unit_;
    std::string function_;
    std::string logPath_;
    bool enabled_ = true;
};

}

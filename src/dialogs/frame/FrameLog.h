#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

// The messages of one dialog call: each under the head of its own site, written while the
// form's WriteErrLog value is on (the INI and failure messages, and the sites the profile names, are
// written always). The sites that the profile defers are held back as entries and written together
// after the loop.
class FrameLog {
public:
    FrameLog(std::string unit, std::string function, std::string logPath, std::vector<int> deferredLines = {},
             std::vector<int> alwaysLines = {});

    const std::string& LogPath() const { return logPath_; }
    std::string Head(int line) const;

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // body follows the head directly, so it carries its own TAB (or blank).
    void Write(int line, const std::string& body) const;
    void WriteAlways(int line, const std::string& body) const;
    // A text that carries its own head, or none, as it stands.
    void WriteText(const std::string& text) const;

    // Holds a message back whatever its site: "[" date and time ", " version "] " head body.
    void Defer(int line, const std::string& body) const;
    const std::vector<std::string>& DeferredEntries() const { return deferred_; }
    // Writes the held entries after the log's lines and a separator, cut to maxLines, replacing the
    // file whole. Nothing when none are held or logging is off; the entries are dropped either way.
    void FlushDeferred(int32_t maxLines);

private:
    bool Deferred(int line) const;
    bool Always(int line) const;

    std::string unit_;
    std::string function_;
    std::string logPath_;
    std::vector<int> deferredLines_;
    std::vector<int> alwaysLines_;
    mutable std::vector<std::string> deferred_;
    bool enabled_ = true;
};

}

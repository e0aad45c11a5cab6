/*
 * IniFile reads and writes an INI file through the system's profile functions, with a per-object
 * cache of whole sections. Section fetches a section once with GetPrivateProfileSectionA and
 * stores its lines under a name whose ASCII letters are lower-cased. ReadFromSection answers from
 * those lines only when they must give the same result as a key read; otherwise ReadString falls
 * back to ReadFromSystem. ReadInteger and ReadBool are built on ReadString. Every write empties
 * the cache, so reads made by the same object afterwards see the new value.
 */
#include "ui/IniFile.h"

#include <windows.h>

#include <cstdint>

#include "core/IniNumber.h"
#include "ui/Error.h"

namespace ui {

std::optional<int> IniFile::ParseInteger(std::string_view text)
{
    return core::ParseIniInteger(text);
}

namespace {

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool Plain(char c)
{
    // Any byte of 0x80 or above counts as non-plain, such as code-page or UTF-8 bytes, and makes
    // the cache step aside.
    return static_cast<unsigned char>(c) < 0x80;
}

char PlainLower(char c)
{
    // Only A to Z are lowered, so "Main" and "MAIN" share one cache entry.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Key names compare without regard to case; only plain ASCII names are compared here, since the
// system folds other letters by its own tables.
bool SameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i], y = b[i];
        // A non-plain byte makes even identical names differ, so the system decides how to fold
        // that key.
        if (!Plain(x) || !Plain(y) || PlainLower(x) != PlainLower(y))
            return false;
    }
    return true;
}

// Blanks or quotes at either end of a value or a default are the system's to strip.
bool SystemTrims(std::string_view text)
{
    if (text.empty())
        return false;
    const auto edge = [](char c) { return Blank(c) || c == '"' || c == '\''; };
    // A value such as "red" in quotes, or " 5", starts or ends with such a character, so it goes
    // to the system.
    return edge(text.front()) || edge(text.back());
}

bool HasNonPlain(std::string_view text)
{
    for (char c : text)
        if (!Plain(c))
            return true;
    return false;
}

// Sections beyond this are read key by key: no skin has one near it.
constexpr DWORD LargestSection = 1 << 20;

}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    // The cached answer is used when there is one; otherwise the key is read from the system.
    if (std::optional<std::string> value = ReadFromSection(section, key, defaultValue))
        return *std::move(value);
    return ReadFromSystem(section, key, defaultValue);
}

std::string IniFile::ReadFromSystem(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const
{
    std::string buffer(256, '\0');
    for (;;) {
        // The loop doubles the buffer until the value fits. For example, length 255 in a 256-byte
        // buffer fails 256 < 256, so the read is retried with 512 bytes; length 100 passes and is
        // returned.
        DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                                DWORD(buffer.size()), path_.c_str());
        // A value that fills the buffer may have been cut: read again with more room.
        if (length + 1 < buffer.size()) {
            // The resize drops the terminator and any unused room.
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

const IniFile::SectionLines& IniFile::Section(const std::string& section) const
{
    std::string name;
    for (char c : section)
        name += PlainLower(c);
    // A cached entry can hold "none", so a section that could not be read is not fetched again.
    if (const auto known = sections_.find(name); known != sections_.end())
        return known->second;
    SectionLines lines;
    // A section name with non-plain bytes is never fetched; it is cached as none, so each of its
    // keys goes to the system.
    if (!HasNonPlain(section)) {
        std::string buffer(4096, '\0');
        for (;;) {
            const DWORD length =
                GetPrivateProfileSectionA(section.c_str(), buffer.data(), DWORD(buffer.size()), path_.c_str());
            // A full buffer may have been cut (the system then returns its size less two).
            if (length + 2 < buffer.size()) {
                lines.emplace();
                // The buffer holds NUL-terminated lines; an empty string marks the end.
                for (size_t at = 0; at < length && buffer[at] != '\0';) {
                    const size_t end = buffer.find('\0', at);
                    lines->emplace_back(buffer, at, end - at);
                    at = end + 1;
                }
                break;
            }
            // A section still full at 1 MiB stays none, so its keys are read one by one.
            if (buffer.size() >= LargestSection)
                break;
            buffer.resize(buffer.size() * 2);
        }
    }
    return sections_.emplace(std::move(name), std::move(lines)).first->second;
}

std::optional<std::string> IniFile::ReadFromSection(const std::string& section, const std::string& key,
                                                    const std::string& defaultValue) const
{
    // Empty keys, keys with non-plain bytes, keys with blanks at either end and keys that start
    // with ";" would be trimmed, folded or treated as comments by the system, so they go to it.
    if (key.empty() || HasNonPlain(key) || Blank(key.front()) || Blank(key.back()) || key.front() == ';')
        return std::nullopt;
    const SectionLines& lines = Section(section);
    if (!lines)
        return std::nullopt;
    const std::string* found = nullptr;
    for (const std::string& line : *lines) {
        const size_t equals = line.find('=');
        // A line without "=" has npos here, so the whole line counts as its name.
        const std::string_view name = std::string_view(line).substr(0, equals);
        // A line whose name could match after the system's own trimming or folding: let it decide.
        if (HasNonPlain(name) || (!name.empty() && (Blank(name.front()) || Blank(name.back()))))
            return std::nullopt;
        if (!SameKey(name, key))
            continue;
        // A second matching line, or a match with no "=", leaves the result to the system.
        if (found || equals == std::string::npos)
            return std::nullopt;
        found = &line;
    }
    // The value is everything after the first "=". When no line matches, the default stands in and
    // must pass the same trim test.
    std::string value = found ? found->substr(found->find('=') + 1) : defaultValue;
    if (SystemTrims(value))
        return std::nullopt;
    return value;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    // The string is read with an empty default and then parsed; any text that ParseInteger rejects
    // gives defaultValue.
    return ParseInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const
{
    // The default goes in as 1 or 0, and any other integer that is read, such as -1, counts as
    // true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    // The cache is emptied before the write, and stays empty even when the write fails.
    sections_.clear();
    if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str()))
        throw Error("Unable to write to " + path_);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

}

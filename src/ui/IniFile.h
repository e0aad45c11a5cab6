#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// An INI file read and written through the system's private profile functions. A missing file,
// section or key reads as the default.
// Each read of the system's costs a look at the file (several server round trips under Wine), and a
// dialog reads dozens of keys: the object keeps what the system gave for a whole section and answers
// from it, asking the system key by key only where its answer could differ from that line (quotes,
// blanks, a key twice, a line without "="). Keep one object for one piece of work: a change made to the
// file by someone else after a section was read is not seen by this object.
class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& FileName() const { return path_; }

    // The value whatever its length.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    // Decimal, or hexadecimal after "0x", "0X" or "$"; anything else gives the default.
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    // True for any integer but 0.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // Throw ui::Error when the system refuses the write.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // An INI number: optional sign and decimal digits within 32 bits, or up to eight hexadecimal
    // digits after "0x", "0X" or "$", taken as the 32-bit pattern ("$FFFFFFFF" is -1).
    static std::optional<int> ParseInteger(std::string_view text);

private:
    // The section's "key=value" lines as the system reads them; none when they could not be read.
    using SectionLines = std::optional<std::vector<std::string>>;
    const SectionLines& Section(const std::string& section) const;
    // The value when the section's lines answer exactly as a read of the key would; none to ask the system.
    std::optional<std::string> ReadFromSection(const std::string& section, const std::string& key,
                                               const std::string& defaultValue) const;
    std::string ReadFromSystem(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const;

    std::string path_;
    mutable std::map<std::string, SectionLines> sections_;
};

}

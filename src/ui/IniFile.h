#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// An INI file read and written through the system's private profile functions. A missing file,
// section or key reads as the default.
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
    std::string path_;
};

}

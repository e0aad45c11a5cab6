#pragma once
#include <string>

namespace foundation {

// An INI file in the system's private profile format, on a path taken exactly as given (the
// system puts a bare file name into the Windows folder).
class ProfileFile {
public:
    explicit ProfileFile(std::string path);

    // Raises core::Exception ("Unable to write to <path>") when the system refuses the write.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // The value whatever its length; fallback when the key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;

private:
    std::string path_;
};

}

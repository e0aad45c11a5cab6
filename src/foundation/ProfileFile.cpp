/*
 * Wraps the system's private profile calls for one INI path. Writes raise core::Exception when the
 * system refuses them, and reads grow their buffer until the value fits.
 */
#include "foundation/ProfileFile.h"
#include "core/Exception.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace foundation {

ProfileFile::ProfileFile(std::string path) : path_(std::move(path))
{
}

void ProfileFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    // The exception names the path only, not the section or key.
    if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str()))
        throw core::Exception("EIniFileException", "Unable to write to " + path_);
}

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const
{
    // The system fills the buffer to one short of its size when it had to cut the value.
    std::vector<char> buffer(2048);
    for (;;) {
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), path_.c_str());
        // A 3000-character value first returns 2047 in 2048 bytes, fails this test, and is read
        // whole at 4096.
        if (length + 1 < buffer.size())
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}

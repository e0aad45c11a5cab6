/*
 * Reads string values from one registry key at a time below a fixed root. A key is opened
 * read-only, and any earlier key is closed first.
 */
#include "ui/Registry.h"

#include "ui/Error.h"

namespace ui {

bool Registry::OpenKeyReadOnly(const std::string& path)
{
    CloseKey();
    // Leading backslashes are removed because registry paths are given relative to the root.
    std::string relative = !path.empty() && path[0] == '\\' ? path.substr(1) : path;
    return RegOpenKeyExA(root_, relative.c_str(), 0, KEY_READ, &key_) == ERROR_SUCCESS;
}

void Registry::CloseKey()
{
    if (key_)
        RegCloseKey(key_);
    key_ = nullptr;
}

bool Registry::ValueExists(const std::string& name) const
{
    return key_ && RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::string Registry::ReadString(const std::string& name) const
{
    DWORD type = 0;
    DWORD size = 0;
    // The first query only asks for the type and the size in bytes; a missing key or value gives
    // "".
    if (!key_ || RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw Error("Invalid data type for '" + name + "'");
    std::string value(size, '\0');
    if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    // Shrinks to the byte count actually read, then removes the terminating NULs. REG_EXPAND_SZ
    // text is returned unexpanded.
    value.resize(size);
    while (!value.empty() && value.back() == '\0')
        value.pop_back();
    return value;
}

}

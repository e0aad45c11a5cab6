#pragma once
#include <windows.h>

#include <string>

namespace ui {

// Read access to one registry key at a time; the key is closed when another opens or the object goes.
class Registry {
public:
    explicit Registry(HKEY root) : root_(root) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry() { CloseKey(); }

    // Opens path below the root for reading (a leading backslash is allowed); never creates it.
    bool OpenKeyReadOnly(const std::string& path);
    void CloseKey();

    bool ValueExists(const std::string& name) const;
    // A string value; "" when it is missing. Throws ui::Error for a value of another type.
    std::string ReadString(const std::string& name) const;

private:
    HKEY root_;
    HKEY key_ = nullptr;
};

}

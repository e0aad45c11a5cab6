/*
 * Finds this library's file through its own module handle, reads the whole version resource, and
 * looks up FileVersion under the first translation's language and code page. Any failure, an
 * exception included, gives an empty text.
 */
#include "foundation/DllVersion.h"
#include "foundation/OwnModule.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace foundation {

namespace {

std::string Narrow(const wchar_t* text)
{
    // The first call only measures. The size counts the terminating NUL, so 1 or less means an
    // empty text or a failed conversion.
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string narrow(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    narrow.resize(size - 1);
    return narrow;
}

}

std::string FileVersionText(const void* versionBlock)
{
    void* value = nullptr;
    UINT length = 0;
    // A length under 4 cannot hold the two WORDs read below.
    if (!VerQueryValueW(versionBlock, L"\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return {};
    const WORD* translation = static_cast<const WORD*>(value);
    char language[9];
    // The two WORDs, language then code page, become eight hex digits: 0x0001 and 0x0002 give
    // "00010002".
    std::snprintf(language, sizeof language, "%04X%04X", translation[0], translation[1]);
    const std::wstring query = L"\\StringFileInfo\\" + std::wstring(language, language + 8) + L"\\FileVersion";
    if (!VerQueryValueW(versionBlock, query.c_str(), &value, &length) || !value)
        return {};
    return Narrow(static_cast<const wchar_t*>(value));
}

std::string GetDllVersion()
{
    try {
        const std::wstring path = ModulePath(OwnModule());
        DWORD ignored = 0;
        const DWORD size = path.empty() ? 0 : GetFileVersionInfoSizeW(path.c_str(), &ignored);
        if (size == 0)
            return {};
        std::vector<unsigned char> block(size);
        if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data()))
            return {};
        return FileVersionText(block.data());
    } catch (...) {
        return {};
    }
}

}

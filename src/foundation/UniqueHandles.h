#pragma once
// Owners for the system handles the library creates, so each is released on every path.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <type_traits>

namespace foundation {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct ImageListDeleter {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};
struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
struct KernelHandleDeleter {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using UniqueImageList = std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, ImageListDeleter>;
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;
using UniqueKernelHandle = std::unique_ptr<void, KernelHandleDeleter>;

// CreateFile reports failure as INVALID_HANDLE_VALUE, not null.
inline UniqueKernelHandle OwnFile(HANDLE file)
{
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

}

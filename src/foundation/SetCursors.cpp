#include "foundation/SkinHelpers.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "foundation/OwnModule.h"
#include "ui/Container.h"

namespace foundation {

namespace {

// The slot every caller names as its wait cursor, shown while the dialog is being built.
constexpr int WaitSlot = -3;
constexpr int NoCursor = -1;

// The file's path with its size and times: a file written again, or another file copied over it,
// reads as another source.
std::string CursorSource(const std::string& file, const WIN32_FILE_ATTRIBUTE_DATA& data)
{
    const auto number = [](DWORD high, DWORD low) { return std::to_string((uint64_t(high) << 32) | low); };
    return file + '|' + number(data.nFileSizeHigh, data.nFileSizeLow) + '|' +
           number(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime) + '|' +
           number(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime);
}

// The skin's cursor file when there is one (an unreadable file empties the slot), else the
// library's own cursor resource, which is shared and never destroyed. A file unchanged since an
// earlier call keeps the cursor made from it then: loading one costs more than the rest of a
// small dialog's build.
void InstallCursor(ui::Screen& screen, int slot, const std::string& file, const char* resource)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data) &&
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        screen.SetCursorSlotFrom(slot, CursorSource(file, data), [&] { return LoadCursorFromFileA(file.c_str()); });
    else
        screen.SetCursorSlot(slot, LoadCursorA(OwnModule(), resource), false);
}

}

void GiveCursor(const ui::Container& parent, int slot)
{
    for (const auto& child : parent.Children()) {
        child->SetCursor(slot);
        if (const auto* container = dynamic_cast<const ui::Container*>(child.get()))
            GiveCursor(*container, slot);
    }
}

void SetCursors(int arrowSlot, int waitSlot, ui::Screen& screen, ui::Form& form, const std::string& skinFolder)
{
    screen.SetCursor(NoCursor);
    form.SetCursor(NoCursor);
    InstallCursor(screen, arrowSlot, skinFolder + "\\ArrowCur.cur", "CUR1");
    InstallCursor(screen, waitSlot, skinFolder + "\\WaitCur.cur", "CUR2");
    GiveCursor(form, arrowSlot);
    screen.SetCursor(WaitSlot);
}

}

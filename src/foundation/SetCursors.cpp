#include "foundation/SkinHelpers.h"

#include <windows.h>

#include <optional>
#include <string>

#include "foundation/FileStamp.h"
#include "foundation/OwnModule.h"
#include "ui/Container.h"

namespace foundation {

namespace {

// The slot every caller names as its wait cursor, shown while the dialog is being built.
constexpr int WaitSlot = -3;
constexpr int NoCursor = -1;

// The skin's cursor file when there is one (an unreadable file empties the slot), else the
// library's own cursor resource, which is shared and never destroyed. A file unchanged since an
// earlier call keeps the cursor made from it then: loading one costs more than the rest of a
// small dialog's build.
void InstallCursor(ui::Screen& screen, int slot, const std::string& file, const char* resource)
{
    if (const std::optional<FileStamp> stamp = StampOf(file))
        // A file not yet settled is named by no source, and so loaded again at every call.
        screen.SetCursorSlotFrom(slot, stamp->settled ? file + '|' + stamp->Text() : std::string(),
                                 [&] { return LoadCursorFromFileA(file.c_str()); });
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

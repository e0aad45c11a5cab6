#pragma once
#include <windows.h>

#include <memory>

namespace foundation {
class ArchiveReader;
}
namespace ui {
class Form;
}

namespace dialogs {

// A dialog's form as every dialog stores it: a borderless child of the host's window that stays on
// top and previews keys, with its designer name and its caption (by which hosts and tests find it).
std::unique_ptr<ui::Form> MakeDialogForm(HWND parent, const char* name, const char* caption);

// The look most stored forms share until the skin's INI replaces it: a dark brown window and a bold
// golden "MS Sans Serif" of height -11.
void SetStoredLook(ui::Form& form);

// The form's archive reader "LOD1", owned by the form, for the dialogs that show archive pictures.
foundation::ArchiveReader& AddArchiveReader(ui::Form& form);

}

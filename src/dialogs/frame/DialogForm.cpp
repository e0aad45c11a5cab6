/*
 * Creates and dresses the stored dialog forms: a form made as a child of the host window with its
 * name and caption, the shared default colour and font, and an archive reader component that the
 * form owns.
 */
#include "dialogs/frame/DialogForm.h"

#include "foundation/ArchiveReader.h"
#include "ui/Font.h"
#include "ui/Form.h"

namespace dialogs {

std::unique_ptr<ui::Form> MakeDialogForm(HWND parent, const char* name, const char* caption)
{
    auto form = std::make_unique<ui::Form>(parent);
    form->SetName(name);
    form->SetStayOnTop(true);
    form->SetKeyPreview(true);
    SetWindowTextA(form->Handle(), caption);
    return form;
}

void SetStoredLook(ui::Form& form)
{
    // The font is copied out, changed and set back as a whole, so the form's other font properties
    // stay as they were.
    form.SetColor(0x063F68);
    ui::Font font = form.Font();
    font.SetName("MS Sans Serif");
    font.SetColor(0x4EC5DA);
    font.SetHeight(-11);
    font.SetStyle(ui::FontStyle::Bold);
    form.SetFont(font);
}

foundation::ArchiveReader& AddArchiveReader(ui::Form& form)
{
    // The form takes ownership; the reference returned stays valid only as long as the form does.
    auto reader = std::make_unique<foundation::ArchiveReader>();
    reader->SetName("LOD1");
    return form.AddComponent(std::move(reader));
}

}

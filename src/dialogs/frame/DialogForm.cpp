#include "dialogs/frame/DialogForm.h"

#include "foundation/ArchiveReader.h"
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

foundation::ArchiveReader& AddArchiveReader(ui::Form& form)
{
    auto reader = std::make_unique<foundation::ArchiveReader>();
    reader->SetName("LOD1");
    return form.AddComponent(std::move(reader));
}

}

#include "ui/HandlerGuard.h"

#include "ui/Form.h"

namespace ui {

namespace {

thread_local std::exception_ptr OrphanError;

}

void KeepHandlerError(Form* form, std::exception_ptr error)
{
    if (form)
        form->KeepError(std::move(error));
    else if (!OrphanError)
        OrphanError = std::move(error);
}

std::exception_ptr TakeOrphanHandlerError()
{
    return std::exchange(OrphanError, nullptr);
}

}

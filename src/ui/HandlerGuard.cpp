#include "ui/HandlerGuard.h"

#include "ui/Form.h"

#include <memory>

namespace ui {

namespace {

// A plain pointer, owned while set: a thread-local with a destructor of its own would be
// registered for the end of every host thread that shows a dialog, and ending many such threads
// at once corrupts the heap under this toolchain.
thread_local std::exception_ptr* OrphanError = nullptr;

}

void KeepHandlerError(Form* form, std::exception_ptr error)
{
    if (form)
        form->KeepError(std::move(error));
    else if (!OrphanError)
        OrphanError = new std::exception_ptr(std::move(error));
}

std::exception_ptr TakeOrphanHandlerError()
{
    const std::unique_ptr<std::exception_ptr> taken(std::exchange(OrphanError, nullptr));
    return taken ? *taken : nullptr;
}

}

#pragma once
#include <exception>
#include <utility>

namespace ui {

class Form;

// Keeps an exception of a window procedure or timer callback for the dialog loop of form (or, for
// code that no form owns, in a slot of the thread that any form's loop rethrows).
void KeepHandlerError(Form* form, std::exception_ptr error);
std::exception_ptr TakeOrphanHandlerError();

// Runs f so that no exception escapes into Windows.
template <class F>
void Guarded(Form* form, F&& f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        KeepHandlerError(form, std::current_exception());
    }
}

}

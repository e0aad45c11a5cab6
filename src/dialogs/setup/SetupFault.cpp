/*
 * Turns the exception now being handled into log text.
 */
#include "dialogs/setup/SetupFault.h"

#include <exception>

#include "core/Exception.h"

namespace dialogs {

std::string CurrentFault()
{
    try {
        // Rethrows the active exception so it can be sorted by type; with no exception active,
        // std::terminate is called.
        throw;
    } catch (const core::Exception& e) {
        return e.ClassName() + "; " + e.Message();
    } catch (const std::exception& e) {
        return std::string("Exception; ") + e.what();
    } catch (...) {
        return "Exception; Unknown exception";
    }
}

std::string CurrentFaultMessage()
{
    try {
        throw;
    } catch (const core::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}

#pragma once

namespace foundation {

// Read once per pass of every dialog loop; the host may set its flag from any thread. A flag
// that the host registered at an address it has since given up raises core::Exception
// (EAccessViolation) instead of faulting.
bool TerminateRequested();

}

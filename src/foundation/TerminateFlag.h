#pragma once

namespace foundation {

// Read once per pass of every dialog loop; the host may set its flag from any thread.
bool TerminateRequested();

}

#pragma once
#include <string>

namespace foundation {

// The local date and time now, in the system's short date format, a blank and its long time
// format.
std::string LocalDateTimeText();

}

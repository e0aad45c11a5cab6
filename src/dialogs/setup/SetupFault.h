#pragma once
#include <string>

namespace dialogs {

// The exception being handled as the setup dialog's guards log it: "class; message". Call only
// inside a catch block.
std::string CurrentFault();
// Its message alone.
std::string CurrentFaultMessage();

}

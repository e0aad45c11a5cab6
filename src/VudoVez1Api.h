#pragma once
// The exports' declarations as the host sees them; the .def file names what leaves the DLL.
#define VUDO_API
#include "VudoVez1.h"

#pragma once
// The exports' declarations as the host sees them; the .def file names what leaves the DLL.
#define VUDO_API
#include "VudoVez1.h"

// Every entry point realigns the stack: a 32-bit host may call with only 4-byte alignment.
#if defined(__i386__)
#define VUDO_ENTRY __attribute__((force_align_arg_pointer))
#else
#define VUDO_ENTRY
#endif

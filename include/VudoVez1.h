#pragma once
// The host's view of VudoVez1.dll: every export is cdecl with a plain C name that starts with an
// underscore, and takes plain machine types (32-bit integers, pointers, single bytes).
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef VUDO_API
#define VUDO_API __declspec(dllimport)
#endif

// Registers the host's terminate flag: while it holds non-zero, every dialog closes at its next
// loop pass. A null pointer restores the library's own zero word.
VUDO_API void __cdecl _RegGlobalTerminate(const volatile int32_t* flag);

#ifdef __cplusplus
}
#endif

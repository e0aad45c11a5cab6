#include <windows.h>

// The library keeps no state from loading; the run time sets itself up around this call.
extern "C" BOOL WINAPI DllEntry(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

// The MinGW run time's start-up code calls DllMain once it has initialised itself.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    return DllEntry(instance, reason, reserved);
}

#pragma once
// What a dialog call may leave behind: the process's windows, GDI objects and kernel handles.
#include <windows.h>

#include <functional>

namespace e2e {

struct ObjectCounts {
    DWORD gdi;
    DWORD user;
    DWORD handles;
};

ObjectCounts CountObjects();

// Calls callEach once (what the first calls make once: window classes, fonts, system parts), then
// rounds times more, and expects every object of the process counted before to be the same after.
void ExpectEveryObjectGivenBack(const std::function<void()>& callEach, int rounds = 1000);

}

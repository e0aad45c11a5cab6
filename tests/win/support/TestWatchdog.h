#pragma once
// A bound on every test of a Windows test program. A test still running when its time is up fails;
// its report boxes are closed and the terminate flag of the test's host is set, so that a dialog
// call left waiting returns and the program goes on. A test that still does not end is reported and
// its program ends, so that no test can hold a run until the runner's own limit.
#include <windows.h>

#include <chrono>
#include <cstdint>

#include "OwnWindows.h"

namespace testwatch {

// The time one test may take; VUDO_TEST_LIMIT_SECONDS overrides it (an emulated 32-bit run is slow).
std::chrono::seconds TestLimit();

// How much slower than usual this platform runs the program: VUDO_TIME_SCALE (3 where the product
// runs emulated), else 1. The tests' waits for what must come and their bounds on a call grow by it,
// so that a slow platform does not fail a test that a fast one passes.
int TimeScale();

// The flag that the watchdog sets when a test runs out of time; the test host registers it.
void WatchFlag(volatile int32_t* flag);

}

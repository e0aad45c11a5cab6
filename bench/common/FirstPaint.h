#pragma once
// The end of a dialog's first paint, seen from inside its window procedure, for the benchmarks of
// the dialog exports.
#include <windows.h>

namespace bench {

LARGE_INTEGER Now();
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to);

// Arms the watch on the next window this thread makes as a child of host.
void WatchFirstPaint(HWND host);
// When that window's first paint ended (0 when none was seen); disarms the watch.
LARGE_INTEGER FirstPaintEnd();
// Whether that paint has ended; may be asked from any thread.
bool FirstPaintSeen();

}

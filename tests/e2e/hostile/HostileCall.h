#pragma once
// A dialog call fed hostile host data, watched from a second thread: the terminate flag is set as
// soon as the dialog's window shows, and every report box that opens meanwhile is read and closed.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

struct HostileOutcome {
    bool shown = false;           // a window of the dialog showed
    double secondsToShow = 0;     // from the call to its window showing
    double secondsAfterFlag = 0;  // from the terminate flag to the call's return
    std::vector<std::string> reports;  // the texts of the report boxes, in their order
};

// Far more than a sound call takes (a few times as long where the platform is slow), far less than
// the many seconds that a hostile count or text cost before it was bounded.
double GenerousSeconds();

// Calls open on this thread and returns once it has returned. A dialog that has not shown after a
// minute gets the flag all the same (and the outcome says it did not show).
HostileOutcome RunUntilFlag(HWND host, const std::function<void()>& open);

// A text of about that many bytes made of words and blanks, as a host's long text would be.
std::string LongText(size_t bytes);

}

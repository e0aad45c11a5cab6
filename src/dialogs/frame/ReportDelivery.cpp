/*
 * Hands failure reports to the log and to a modal box, and gathers the process heap's figures for
 * the full report. DeliverReport is the common end: ReportCallbackFailure builds the callback form
 * of a report and passes its text there. CurrentMemoryStatus walks the heap under its lock and
 * folds the entries into the MemoryStatus figures.
 */
#include "dialogs/frame/ReportDelivery.h"

#include <windows.h>

#include <limits>

#include "foundation/LogError.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/TMesBox.h"

namespace dialogs {

namespace {

// Blocks below this size count as small, as in the figures' original memory manager.
constexpr size_t SmallBlock = 4096;

int32_t Figure(uint64_t bytes)
{
    // Caps the figure at 4294967295 bytes and carries those 32 bits in the int32_t fields of
    // MemoryStatus.
    return static_cast<int32_t>(static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max())));
}

}

void DeliverReport(const std::string& logPath, const std::string& text)
{
    // Logged before the box opens, so the report is on file while the modal box still waits for
    // the user.
    foundation::LogError(1, logPath.c_str(), text.c_str());
    foundation::TMesBox box;
    box.SetCaption("VudoVez1.dll: Error!");
    box.SetText(text);
    box.SetClientSize(500, 350);
    box.ShowModal();
}

void ReportCallbackFailure(const std::string& head, const std::string& logPath, const core::CaughtFailure& failure,
                           std::string_view callee, uintptr_t callback, const std::vector<core::ReportValue>& arguments)
{
    const foundation::ProcessHostMemory memory;
    DeliverReport(logPath, core::FailureReport(memory, head, logPath).Callback(failure, callee, callback, arguments));
}

core::MemoryStatus CurrentMemoryStatus()
{
    uint64_t committed = 0, uncommitted = 0, allocated = 0, freeSmall = 0, freeBig = 0, overhead = 0;
    const HANDLE heap = GetProcessHeap();
    core::MemoryStatus status;
    // When the heap cannot be locked, only the error code is filled in and every other figure
    // keeps the value MemoryStatus starts with.
    if (!HeapLock(heap)) {
        status.HeapErrorCode = static_cast<int32_t>(GetLastError());
        return status;
    }
    // A zeroed entry starts the walk at the heap's first entry; each HeapWalk call moves it one
    // entry on.
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_REGION) {
            committed += entry.Region.dwCommittedSize;
            uncommitted += entry.Region.dwUnCommittedSize;
        } else if (entry.wFlags & PROCESS_HEAP_UNCOMMITTED_RANGE) {
            // Uncommitted ranges are already counted through their region's dwUnCommittedSize, so
            // adding them here would count them twice.
            continue;
        } else if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
            allocated += entry.cbData;
            overhead += entry.cbOverhead;
        } else {
            (entry.cbData < SmallBlock ? freeSmall : freeBig) += entry.cbData;
            overhead += entry.cbOverhead;
        }
    }
    // Read before HeapUnlock can set an error code of its own; ERROR_NO_MORE_ITEMS marks a walk
    // that reached the end.
    const DWORD walkEnd = GetLastError();
    HeapUnlock(heap);
    status.TotalAddrSpace = Figure(committed + uncommitted);
    status.TotalUncommitted = Figure(uncommitted);
    status.TotalCommitted = Figure(committed);
    status.TotalAllocated = Figure(allocated);
    status.TotalFree = Figure(freeSmall + freeBig);
    status.FreeSmall = Figure(freeSmall);
    status.FreeBig = Figure(freeBig);
    const uint64_t used = allocated + freeSmall + freeBig + overhead;
    // Committed bytes that no entry or overhead accounts for, floored at zero so the unsigned
    // subtraction cannot wrap: 65536 committed and 60000 used give 5536.
    status.Unused = Figure(committed > used ? committed - used : 0);
    status.Overhead = Figure(overhead);
    status.HeapErrorCode = walkEnd == ERROR_NO_MORE_ITEMS ? 0 : static_cast<int32_t>(walkEnd);
    return status;
}

}

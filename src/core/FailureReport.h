#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HostMemory.h"
#include "core/ReportValue.h"

namespace core {

// The memory manager's figures as they stood at the failure, printed as signed 32-bit numbers.
struct MemoryStatus {
    int32_t TotalAddrSpace = 0;
    int32_t TotalUncommitted = 0;
    int32_t TotalCommitted = 0;
    int32_t TotalAllocated = 0;
    int32_t TotalFree = 0;
    int32_t FreeSmall = 0;
    int32_t FreeBig = 0;
    int32_t Unused = 0;
    int32_t Overhead = 0;
    int32_t HeapErrorCode = 0;
};

// What a report tells of the caught exception; eight zeros stand for an address not known.
struct CaughtFailure {
    std::string message;
    uintptr_t exceptAddress = 0;
    uintptr_t errorAddress = 0;
    int32_t helpContext = 0;

    // The exception being handled; call only inside a catch block.
    static CaughtFailure Current();
};

enum class DumpShape {
    Record,  // ",\r\n", the name, ":\r\n{", then the fields, each after the first behind ",\r\n "
    List,    // no opening: every field behind ",\r\n"
    Walks,   // opened as a record, every field (the first too) behind ",\r\n "; notes between the walks
    // Each field's name is its whole label, written as it stands (the opening included in the
    // first), then its value.
    Labelled,
};

struct RecordDump {
    std::string name;
    std::vector<ReportValue> fields;
    DumpShape shape = DumpShape::Record;
    // Written as it stands right before the closing "}".
    std::string tail;
};

// No record, only the "}" that closes the place of one, right behind the last argument.
RecordDump ClosingBraceOnly();

// The dump of a host array of text pointers ended by a null pointer, name[i] for each text. An
// element of the array that cannot be read ends the walk with "name[i][]: ERROR!" as the tail.
RecordDump TextListDump(const HostMemory& memory, const std::string& name, uintptr_t array);

// The text of a failure report in its three forms. Every value from the host is read under a
// guard of its own: one that cannot be read prints "ERROR!" and the report goes on.
class FailureReport {
public:
    FailureReport(const HostMemory& memory, std::string head, std::string logPath);

    // Almost every dialog export.
    std::string Full(const MemoryStatus& status, const CaughtFailure& failure, uintptr_t parentWindow,
                     const std::vector<ReportValue>& arguments, const std::optional<RecordDump>& dump) const;
    // The same with a dump that its dialog wrote itself (a record tree), placed after the arguments.
    std::string Full(const MemoryStatus& status, const CaughtFailure& failure, uintptr_t parentWindow,
                     const std::vector<ReportValue>& arguments, std::string_view dumpText) const;
    // The same with a dump written only now by dumpText(); when writing it fails (memory runs out
    // before a dump of a runaway record is whole, say), the report still holds all the rest, with
    // a line naming that failure in the dump's place.
    std::string Full(const MemoryStatus& status, const CaughtFailure& failure, uintptr_t parentWindow,
                     const std::vector<ReportValue>& arguments, const std::function<std::string()>& dumpText) const;
    // A record's dump as Full places it; none gives an empty text.
    std::string DumpText(const std::optional<RecordDump>& dump) const;
    // Dialogs whose report holds only the message and its help-context number.
    std::string Short(const CaughtFailure& failure) const;
    // Handlers around host callbacks; callee is the call's text up to its "=".
    std::string Callback(const CaughtFailure& failure, std::string_view callee, uintptr_t callback,
                         const std::vector<ReportValue>& arguments) const;

private:
    std::string RecordText(const RecordDump& dump) const;
    std::string ExceptionLine(const CaughtFailure& failure) const;
    std::string ClosingLine() const;
    void AppendGuarded(std::string& text, const ReportValue& value) const;

    const HostMemory& memory_;
    std::string head_;
    std::string logPath_;
};

}

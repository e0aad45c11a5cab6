/*
 * Composes failure-report texts from a head, the memory figures, the exception details, the
 * arguments and an optional record dump. Each host value goes through AppendGuarded, so an
 * unreadable one prints "ERROR!" and the report goes on. All three Full overloads end in the
 * string_view one: a RecordDump passes through DumpText and RecordText, and a deferred dump
 * function has its own failure turned into a line. Short and Callback are the briefer forms, and
 * every form ends with ClosingLine naming the log path. CaughtFailure::Current rethrows the active
 * exception, so it may only run inside a catch block.
 */
#include "core/FailureReport.h"

#include <exception>
#include <utility>

#include "core/Exception.h"

namespace core {

namespace {

constexpr const char* MaintainersAddress = "vudovez1-bugs@users.noreply.invalid";

// Each printed name is paired with a pointer-to-member, and Full prints the figures in this
// table's order.
constexpr struct {
    const char* name;
    int32_t MemoryStatus::*figure;
} MemoryFigures[] = {
    {"TotalAddrSpace", &MemoryStatus::TotalAddrSpace},
    {"TotalUncommitted", &MemoryStatus::TotalUncommitted},
    {"TotalCommitted", &MemoryStatus::TotalCommitted},
    {"TotalAllocated", &MemoryStatus::TotalAllocated},
    {"TotalFree", &MemoryStatus::TotalFree},
    {"FreeSmall", &MemoryStatus::FreeSmall},
    {"FreeBig", &MemoryStatus::FreeBig},
    {"Unused", &MemoryStatus::Unused},
    {"Overhead", &MemoryStatus::Overhead},
    {"HeapErrorCode", &MemoryStatus::HeapErrorCode},
};

}

RecordDump TextListDump(const HostMemory& memory, const std::string& name, uintptr_t array)
{
    RecordDump dump{name, {}, DumpShape::List, {}};
    // The loop has no bound: it stops only at a null element or at one that cannot be read.
    // Element i is read at array + i × pointer size, e.g. byte 8 for i = 2 with 4-byte pointers.
    for (size_t i = 0;; ++i) {
        const std::string element = name + '[' + std::to_string(i) + ']';
        uintptr_t text = 0;
        try {
            text = memory.ReadPointer(array, intptr_t(i * sizeof(uintptr_t)));
        } catch (...) {
            // For example, name "names" failing at i = 3 gives the tail "names[3][]: ERROR!".
            dump.tail = element + "[]: ERROR!";
            break;
        }
        if (!text)
            break;
        // Only the pointer is kept here; the text behind it is read later, when the report formats
        // the field under its own guard.
        dump.fields.push_back(ReportValue::Held(element, ReportKind::Text, text));
    }
    return dump;
}

CaughtFailure CaughtFailure::Current()
{
    CaughtFailure failure;
    try {
        // The bare throw rethrows the exception being handled; with none active, std::terminate is
        // called. Exception is caught first because it is also a std::exception.
        throw;
    } catch (const Exception& e) {
        failure.message = e.Message();
        failure.exceptAddress = e.Address();
        failure.helpContext = e.HelpContext();
    } catch (const std::exception& e) {
        failure.message = e.what();
    } catch (...) {
        failure.message = "Unknown exception";
    }
    return failure;
}

FailureReport::FailureReport(const HostMemory& memory, std::string head, std::string logPath)
    : memory_(memory), head_(std::move(head)), logPath_(std::move(logPath))
{
}

RecordDump ClosingBraceOnly()
{
    // With an empty name, no fields and an empty tail, the List shape makes RecordText write only
    // "}".
    RecordDump dump;
    dump.shape = DumpShape::List;
    return dump;
}

std::string FailureReport::Full(const MemoryStatus& status, const CaughtFailure& failure, uintptr_t parentWindow,
                                const std::vector<ReportValue>& arguments,
                                const std::optional<RecordDump>& dump) const
{
    return Full(status, failure, parentWindow, arguments, DumpText(dump));
}

std::string FailureReport::Full(const MemoryStatus& status, const CaughtFailure& failure, uintptr_t parentWindow,
                                const std::vector<ReportValue>& arguments,
                                const std::function<std::string()>& dumpText) const
{
    std::string dump;
    try {
        // The dump is written inside the try, so a failure while writing it, such as running out
        // of memory, becomes a single line in the dump's place.
        dump = dumpText();
    } catch (...) {
        dump = ",\r\nThe record could not be dumped: \"" + CaughtFailure::Current().message + '"';
    }
    return Full(status, failure, parentWindow, arguments, dump);
}

std::string FailureReport::DumpText(const std::optional<RecordDump>& dump) const
{
    return dump ? RecordText(*dump) : std::string();
}

std::string FailureReport::Full(const MemoryStatus& status, const CaughtFailure& failure, uintptr_t parentWindow,
                                const std::vector<ReportValue>& arguments, std::string_view dumpText) const
{
    // Each figure prints as "Name = value", separated by ", ".
    std::string text = head_ + "\r\nCurrent status of the memory: ";
    const char* separator = "";
    for (const auto& figure : MemoryFigures) {
        text += separator;
        text += figure.name;
        text += " = " + std::to_string(status.*figure.figure);
        separator = ", ";
    }
    text += "\r\n" + ExceptionLine(failure);
    text += ",\r\nParentWindow: ";
    AppendGuarded(text, ReportValue::Held("ParentWindow", ReportKind::Address, parentWindow));
    for (const ReportValue& argument : arguments) {
        text += ",\r\n" + argument.Name() + ": ";
        AppendGuarded(text, argument);
    }
    // A non-empty dump text begins with its own ",\r\n", so it follows the last argument directly.
    text += dumpText;
    return text + "\r\n" + ClosingLine();
}

std::string FailureReport::RecordText(const RecordDump& dump) const
{
    std::string text;
    // Only Record and Walks write the name and the opening brace; List and Labelled write their
    // fields straight after what precedes them.
    const bool opened = dump.shape == DumpShape::Record || dump.shape == DumpShape::Walks;
    if (opened)
        text += ",\r\n" + dump.name + ":\r\n{";
    const char* const between = opened ? ",\r\n " : ",\r\n";
    // In a Record the first field gets no separator and later ones get ",\r\n "; in Walks every
    // field gets one.
    const char* separator = dump.shape == DumpShape::Record ? "" : between;
    for (const ReportValue& field : dump.fields) {
        // Notes do not advance the separator, so a Record field after a leading note still comes
        // without one.
        if (field.IsNote()) {
            text += field.Name();
            continue;
        }
        if (dump.shape == DumpShape::Labelled) {
            text += field.Name();
            AppendGuarded(text, field);
            continue;
        }
        text += separator + field.Name() + "=";
        AppendGuarded(text, field);
        separator = between;
    }
    // "}" is always written, even without an opening, which is what ClosingBraceOnly depends on.
    return text + dump.tail + '}';
}

std::string FailureReport::Short(const CaughtFailure& failure) const
{
    // The parts are tab-separated; message "x" with help context 0 gives head, a tab, Exception:
    // "x (0)", another tab, then the closing line.
    return head_ + "\tException: \"" + failure.message + " (" + std::to_string(failure.helpContext) + ")\"\t" +
           ClosingLine();
}

std::string FailureReport::Callback(const CaughtFailure& failure, std::string_view callee, uintptr_t callback,
                                    const std::vector<ReportValue>& arguments) const
{
    std::string text = head_ + "\t" + ExceptionLine(failure) + "\r\n";
    text += callee;
    // The callee text runs straight into the callback's hex address with nothing between them.
    text += HexAddress(callback);
    for (const ReportValue& argument : arguments) {
        text += ",\r\n " + argument.Name() + "=";
        AppendGuarded(text, argument);
    }
    return text + "\r\n" + ClosingLine();
}

std::string FailureReport::ExceptionLine(const CaughtFailure& failure) const
{
    return "Exception: \"" + failure.message + "\", ExceptAddr: " + HexAddress(failure.exceptAddress) +
           ", ErrorAddr: " + HexAddress(failure.errorAddress);
}

std::string FailureReport::ClosingLine() const
{
    return "SEND THIS MESSAGE OR FILE \"" + logPath_ + "\" (ZIPPED) TO " + MaintainersAddress;
}

void FailureReport::AppendGuarded(std::string& text, const ReportValue& value) const
{
    // The value is appended only once it is whole, so a failed read leaves just its label.
    try {
        text += value.Format(memory_);
    } catch (...) {
        text += "ERROR!";
    }
}

}

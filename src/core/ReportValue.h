#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/HostMemory.h"

namespace core {

enum class ReportKind {
    Address,     // eight upper-case hex digits
    Text,        // the text between double quotes; a null pointer gives ""
    Number,      // signed decimal
    ByteSwitch,  // the byte taken as signed
    // A text in a host buffer of length + 1 bytes, the length a 32-bit field of the same record:
    // up to its NUL, or the whole span when none comes within it (a length below 1 counts as 0).
    BoundedText,
    Element,     // an element of a text array: "NULL" for a null pointer, else the quoted text
};

// One named value of a failure report: an export's argument, a field of a host record or an
// argument of a host callback. Values that come from the host are read only when the report is
// built, so that a bad pointer spoils its own entry and nothing else.
class ReportValue {
public:
    // A value the report site holds itself; for a text, the host's pointer to it.
    static ReportValue Held(std::string name, ReportKind kind, uintptr_t value);
    // A field of a host record, read at record + offset (pointers are the host's pointer size).
    static ReportValue Field(std::string name, ReportKind kind, uintptr_t record, intptr_t offset);
    // A text field of a record whose buffer length is the 32-bit field at lengthOffset.
    static ReportValue BoundedTextField(std::string name, uintptr_t record, intptr_t offset, intptr_t lengthOffset);
    // A constant of the call site: written as its digits, it cannot fail.
    static ReportValue Constant(std::string name, int32_t value);
    // A field of an array element that a record points at: the pointer at record + pointerOffset,
    // then the field at that + fieldOffset. Read when the report is built, like a field.
    static ReportValue Indirect(std::string name, ReportKind kind, uintptr_t record, intptr_t pointerOffset,
                                intptr_t fieldOffset);
    // A text written as it stands, with no label and no separator before it.
    static ReportValue Note(std::string text);

    bool IsNote() const { return source_ == Source::Note; }

    const std::string& Name() const { return name_; }
    // Raises whatever reading the host memory raises.
    std::string Format(const HostMemory& memory) const;
    // Whether the value's own field can be read (for a text, its pointer, not the text it points at).
    bool FieldReadable(const HostMemory& memory) const;

private:
    enum class Source { Held, Field, Constant, Indirect, Note };
    ReportValue(std::string name, ReportKind kind, Source source, uintptr_t value, intptr_t offset,
                intptr_t fieldOffset = 0);
    std::string FormatBoundedText(const HostMemory& memory) const;
    // The value as it stands in its field: the held value, or the field read from the host.
    uintptr_t Raw(const HostMemory& memory) const;

    std::string name_;
    ReportKind kind_;
    Source source_;
    uintptr_t value_;
    intptr_t offset_;
    intptr_t fieldOffset_;
    intptr_t lengthOffset_ = 0;
};

// A row of a record's dump table.
struct RecordField {
    const char* name;
    ReportKind kind;
    intptr_t offset;
};

// The dump values of a record at address, in the table's order.
std::vector<ReportValue> RecordFields(std::span<const RecordField> table, uintptr_t record);

// A counted list's dump holds at most this many elements: a count the host got wrong would
// otherwise grow the report towards 2^31 values and out of memory.
constexpr int32_t CountedListCap = 4096;

// The note that a list's dump was cut before its count: ",\r\n" + label + ": items from " + from +
// " on not dumped". label starts with the blank of its record's rows, if any.
std::string ListCutNote(const std::string& label, int32_t from);

// The entries of a host list that a dump walks while i is below the count read anew from
// record + countOffset at every test; entries(i) gives those of element i. A test that cannot be
// read (or entries that cannot be made) ends the walk with the raw text fault(i). The walk is cut,
// with ListCutNote(label, i), at element CountedListCap, and at the first element none of whose
// fields can be read once an earlier one could: the count runs past the host's memory. (A list
// none of whose fields can be read from the first on is walked to the count, or to the cap.)
std::vector<ReportValue> CountedListFields(const HostMemory& memory, uintptr_t record, intptr_t countOffset,
                                           const std::string& label,
                                           const std::function<std::vector<ReportValue>(int32_t)>& entries,
                                           const std::function<std::string(int32_t)>& fault);

// The elements name[0] .. name[count - 1] of a fixed-length text array that the record's field at
// fieldOffset points to, each read through the field: an unreadable record, array or text spoils
// that element alone.
std::vector<ReportValue> TextArrayFields(const std::string& name, uintptr_t record, intptr_t fieldOffset,
                                         int32_t count);

// The elements name[0] .. name[count - 1] of an array of stride-byte elements starting at first.
std::vector<ReportValue> ArrayFields(const std::string& name, ReportKind kind, uintptr_t first, intptr_t stride,
                                     int32_t count);

}

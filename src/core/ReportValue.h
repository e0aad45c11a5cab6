#pragma once
#include <cstdint>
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
    // A constant of the call site: written as its digits, it cannot fail.
    static ReportValue Constant(std::string name, int32_t value);
    // Element index of a text array that a record field points to, read through the field when the
    // report is built: an unreadable record, array or text spoils this element alone.
    static ReportValue ArrayElement(std::string name, uintptr_t record, intptr_t fieldOffset, int32_t index);

    const std::string& Name() const { return name_; }
    // Raises whatever reading the host memory raises.
    std::string Format(const HostMemory& memory) const;

private:
    enum class Source { Held, Field, Constant, ArrayElement };
    ReportValue(std::string name, ReportKind kind, Source source, uintptr_t value, intptr_t offset);

    std::string name_;
    ReportKind kind_;
    Source source_;
    uintptr_t value_;
    intptr_t offset_;
    int32_t index_ = 0;
};

// A row of a record's dump table.
struct RecordField {
    const char* name;
    ReportKind kind;
    intptr_t offset;
};

// The dump values of a record at address, in the table's order.
std::vector<ReportValue> RecordFields(std::span<const RecordField> table, uintptr_t record);

// The elements name[0] .. name[count - 1] of a fixed-length text array that the record's field at
// fieldOffset points to, each read through the field.
std::vector<ReportValue> TextArrayFields(const std::string& name, uintptr_t record, intptr_t fieldOffset,
                                         int32_t count);

// The elements name[0] .. name[count - 1] of an array of stride-byte elements starting at first.
std::vector<ReportValue> ArrayFields(const std::string& name, ReportKind kind, uintptr_t first, intptr_t stride,
                                     int32_t count);

}

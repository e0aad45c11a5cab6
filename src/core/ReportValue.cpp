/*
 * Describes one value of a diagnostic report and how to reach it: held directly, read from a
 * record field in host memory, read through a pointer field, a constant, or a fixed note. Raw
 * fetches the bits by source and kind, Format turns them into text, and FieldReadable tries Raw to
 * learn whether the memory can be read. The helpers at the end build value lists for records,
 * arrays and counted lists.
 */
#include "core/ReportValue.h"

#include <algorithm>
#include <utility>

#include "core/Exception.h"

namespace core {

ReportValue::ReportValue(std::string name, ReportKind kind, Source source, uintptr_t value, intptr_t offset,
                         intptr_t fieldOffset)
    : name_(std::move(name)), kind_(kind), source_(source), value_(value), offset_(offset), fieldOffset_(fieldOffset)
{
}

ReportValue ReportValue::Held(std::string name, ReportKind kind, uintptr_t value)
{
    return ReportValue(std::move(name), kind, Source::Held, value, 0);
}

ReportValue ReportValue::Field(std::string name, ReportKind kind, uintptr_t record, intptr_t offset)
{
    return ReportValue(std::move(name), kind, Source::Field, record, offset);
}

ReportValue ReportValue::BoundedTextField(std::string name, uintptr_t record, intptr_t offset,
                                          intptr_t lengthOffset)
{
    ReportValue value(std::move(name), ReportKind::BoundedText, Source::Field, record, offset);
    value.lengthOffset_ = lengthOffset;
    return value;
}

std::string ReportValue::FormatBoundedText(const HostMemory& memory) const
{
    const uintptr_t text = memory.ReadPointer(value_, offset_);
    const int32_t length = memory.ReadInt32(value_, lengthOffset_);
    if (!text)
        return "\"\"";
    // A negative length counts as zero, and at most length plus one bytes are read. Both fields
    // are read before the null check, so a fault in either one raises even when the text is null.
    return '"' + memory.ReadTextWithin(text, size_t(std::max(length, 0)) + 1).text + '"';
}

ReportValue ReportValue::Constant(std::string name, int32_t value)
{
    // The int32 is kept as its 32-bit pattern, so Format recovers the sign: -1 is stored as
    // 0xFFFFFFFF and prints as -1.
    return ReportValue(std::move(name), ReportKind::Number, Source::Constant, static_cast<uint32_t>(value), 0);
}

ReportValue ReportValue::Indirect(std::string name, ReportKind kind, uintptr_t record, intptr_t pointerOffset,
                                  intptr_t fieldOffset)
{
    return ReportValue(std::move(name), kind, Source::Indirect, record, pointerOffset, fieldOffset);
}

ReportValue ReportValue::Note(std::string text)
{
    return ReportValue(std::move(text), ReportKind::Text, Source::Note, 0, 0);
}

uintptr_t ReportValue::Raw(const HostMemory& memory) const
{
    // Held, Constant and Note values never touch memory and return what they store.
    if (source_ != Source::Field && source_ != Source::Indirect)
        return value_;
    uintptr_t base = value_;
    intptr_t offset = offset_;
    if (source_ == Source::Indirect) {
        // For Indirect, the pointer at record plus pointerOffset becomes the base that the field
        // is read from.
        base = memory.ReadPointer(value_, offset_);
        offset = fieldOffset_;
    }
    // The kind sets the width of the read: a pointer for the address and text kinds, 32 bits for
    // Number, and 8 bits for ByteSwitch.
    switch (kind_) {
    case ReportKind::Address:
    case ReportKind::Text:
    case ReportKind::BoundedText:
    case ReportKind::Element: return memory.ReadPointer(base, offset);
    case ReportKind::Number: return memory.Read32(base, offset);
    case ReportKind::ByteSwitch: return memory.Read8(base, offset);
    }
    return 0;
}

bool ReportValue::FieldReadable(const HostMemory& memory) const
{
    try {
        // Any exception counts as unreadable. For BoundedText, only the text pointer is tried, not
        // the length.
        Raw(memory);
        return true;
    } catch (...) {
        return false;
    }
}

std::string ReportValue::Format(const HostMemory& memory) const
{
    if (source_ == Source::Note)
        return name_;
    if (kind_ == ReportKind::BoundedText)
        return FormatBoundedText(memory);
    const uintptr_t raw = Raw(memory);
    switch (kind_) {
    case ReportKind::Address: return HexAddress(raw);
    case ReportKind::Text: return '"' + memory.ReadTextOrEmpty(raw) + '"';
    case ReportKind::Number: return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(raw)));
    case ReportKind::ByteSwitch: return std::to_string(static_cast<int8_t>(static_cast<uint8_t>(raw)));
    case ReportKind::Element: return raw ? '"' + memory.ReadText(raw) + '"' : std::string("NULL");
    case ReportKind::BoundedText: break;
    }
    return {};
}

std::vector<ReportValue> RecordFields(std::span<const RecordField> table, uintptr_t record)
{
    std::vector<ReportValue> values;
    values.reserve(table.size());
    for (const RecordField& field : table)
        values.push_back(ReportValue::Field(field.name, field.kind, record, field.offset));
    return values;
}

std::string ListCutNote(const std::string& label, int32_t from)
{
    // The note starts with a comma and CR LF, so it begins on a new line.
    return ",\r\n" + label + ": items from " + std::to_string(from) + " on not dumped";
}

std::vector<ReportValue> CountedListFields(const HostMemory& memory, uintptr_t record, intptr_t countOffset,
                                           const std::string& label,
                                           const std::function<std::vector<ReportValue>(int32_t)>& entries,
                                           const std::function<std::string(int32_t)>& fault)
{
    const auto anyReadable = [&memory](const std::vector<ReportValue>& element) {
        return std::any_of(element.begin(), element.end(),
                           [&memory](const ReportValue& value) { return value.FieldReadable(memory); });
    };
    std::vector<ReportValue> values;
    bool readBefore = false;
    // The count is read again at every step. A fault reading it, or building an element, ends the
    // list with fault's note.
    for (int32_t i = 0;; ++i) {
        std::vector<ReportValue> element;
        try {
            if (i >= memory.ReadInt32(record, countOffset))
                break;
            // At index CountedListCap the element stays empty, and the check below cuts the list
            // there.
            if (i < CountedListCap)
                element = entries(i);
        } catch (...) {
            values.push_back(ReportValue::Note(fault(i)));
            break;
        }
        const bool readable = anyReadable(element);
        // The list is also cut where a readable element is followed by one with nothing readable.
        // If elements 0 and 1 are readable and 2 is not, the values of 0 and 1 come out, then the
        // note for items from 2 on. An unreadable first element is kept.
        if (i == CountedListCap || (readBefore && !readable)) {
            values.push_back(ReportValue::Note(ListCutNote(label, i)));
            break;
        }
        readBefore = readable;
        values.insert(values.end(), element.begin(), element.end());
    }
    return values;
}

std::vector<ReportValue> TextArrayFields(const std::string& name, uintptr_t record, intptr_t fieldOffset,
                                         int32_t count)
{
    std::vector<ReportValue> values;
    for (int32_t i = 0; i < count; ++i)
        values.push_back(ReportValue::Indirect(name + '[' + std::to_string(i) + ']', ReportKind::Element, record,
                                               fieldOffset, intptr_t(i) * intptr_t(sizeof(uintptr_t))));
    return values;
}

std::vector<ReportValue> ArrayFields(const std::string& name, ReportKind kind, uintptr_t first, intptr_t stride,
                                     int32_t count)
{
    std::vector<ReportValue> values;
    for (int32_t i = 0; i < count; ++i)
        values.push_back(ReportValue::Field(name + '[' + std::to_string(i) + ']', kind, first, i * stride));
    return values;
}

}

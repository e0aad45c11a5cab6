#include "core/ReportValue.h"

#include <utility>

#include "core/Exception.h"

namespace core {

ReportValue::ReportValue(std::string name, ReportKind kind, Source source, uintptr_t value, intptr_t offset)
    : name_(std::move(name)), kind_(kind), source_(source), value_(value), offset_(offset)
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

ReportValue ReportValue::Constant(std::string name, int32_t value)
{
    return ReportValue(std::move(name), ReportKind::Number, Source::Constant, static_cast<uint32_t>(value), 0);
}

ReportValue ReportValue::ArrayElement(std::string name, uintptr_t record, intptr_t fieldOffset, int32_t index)
{
    ReportValue value(std::move(name), ReportKind::Element, Source::ArrayElement, record, fieldOffset);
    value.index_ = index;
    return value;
}

std::string ReportValue::Format(const HostMemory& memory) const
{
    uintptr_t raw = value_;
    if (source_ == Source::ArrayElement) {
        const uintptr_t array = memory.ReadPointer(value_, offset_);
        raw = memory.ReadPointer(array, intptr_t(index_) * intptr_t(sizeof(uintptr_t)));
    }
    if (source_ == Source::Field) {
        switch (kind_) {
        case ReportKind::Address:
        case ReportKind::Text: raw = memory.ReadPointer(value_, offset_); break;
        case ReportKind::Number: raw = memory.Read32(value_, offset_); break;
        case ReportKind::ByteSwitch: raw = memory.Read8(value_, offset_); break;
        case ReportKind::Element: raw = memory.ReadPointer(value_, offset_); break;
        }
    }
    switch (kind_) {
    case ReportKind::Address: return HexAddress(raw);
    case ReportKind::Text: return '"' + memory.ReadTextOrEmpty(raw) + '"';
    case ReportKind::Number: return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(raw)));
    case ReportKind::ByteSwitch: return std::to_string(static_cast<int8_t>(static_cast<uint8_t>(raw)));
    case ReportKind::Element: return raw ? '"' + memory.ReadText(raw) + '"' : std::string("NULL");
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

std::vector<ReportValue> TextArrayFields(const std::string& name, uintptr_t record, intptr_t fieldOffset,
                                         int32_t count)
{
    std::vector<ReportValue> values;
    for (int32_t i = 0; i < count; ++i)
        values.push_back(ReportValue::ArrayElement(name + '[' + std::to_string(i) + ']', record, fieldOffset, i));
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

/*
 * Turns the companion record's field table into the failure report's list of values, computing
 * each value's offset from the table alone.
 */
#include "core/CompanionRecord.h"

#include <string>

namespace core {

std::vector<ReportValue> CompanionDump(uintptr_t record)
{
    std::vector<ReportValue> values;
    // An element's offset is the field's start plus index times the element size, and an array
    // element's name gets the index in brackets, as in "Bonus[2]".
    const auto field = [&](const CompanionField& f, int index) {
        std::string name(f.name);
        const size_t offset = CompanionOffset(f.name) + CompanionElementSize(f.kind) * size_t(index);
        if (f.count > 1)
            name += "[" + std::to_string(index) + "]";
        values.push_back(ReportValue::Field(name, f.kind, record, intptr_t(offset)));
    };
    for (const CompanionField& f : CompanionFields)
        if (f.count == 1 && f.name != "Request")
            field(f, 0);
    for (int i = 0; i < 6; ++i)
        for (const CompanionField& f : CompanionFields)
            if (f.count > 1)
                field(f, i);
    for (const CompanionField& f : CompanionFields)
        if (f.name == "Request")
            field(f, 0);
    return values;
}

}

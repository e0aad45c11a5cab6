#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ReportValue.h"

namespace core {

// The companion window's host record, field by field in the host's order, with the host's pointer
// size: a text is a pointer, an array holds six elements. The offsets follow from the table, so
// the 32-bit build checks them against the header's record and the dump cannot drift from it.
struct CompanionField {
    std::string_view name;
    ReportKind kind;  // Number: int32; Text: a pointer; ByteSwitch: a signed byte
    int count;        // 1, or 6 for an array
};

inline constexpr CompanionField CompanionFields[] = {
    {"Flags", ReportKind::Number, 1},          {"DlgLeft", ReportKind::Number, 1},
    {"DlgTop", ReportKind::Number, 1},         {"Name", ReportKind::Text, 1},
    {"Portrait", ReportKind::Text, 1},         {"PortraitHint", ReportKind::Text, 1},
    {"HeroName", ReportKind::Text, 1},         {"Level", ReportKind::Number, 1},
    {"pAT", ReportKind::Number, 1},            {"hAT", ReportKind::Number, 1},
    {"pDF", ReportKind::Number, 1},            {"hDF", ReportKind::Number, 1},
    {"pHP", ReportKind::Number, 1},            {"pSP", ReportKind::Number, 1},
    {"pDML", ReportKind::Number, 1},           {"pDMH", ReportKind::Number, 1},
    {"pMP", ReportKind::Number, 1},            {"pMR", ReportKind::Number, 1},
    {"pShots", ReportKind::Number, 1},         {"Description", ReportKind::Text, 1},
    {"SpecIcon1", ReportKind::Text, 1},        {"SpecText1", ReportKind::Text, 1},
    {"SpecHint1", ReportKind::Text, 1},        {"SpecPopUpText1", ReportKind::Text, 1},
    {"SpecIcon2", ReportKind::Text, 1},        {"SpecText2", ReportKind::Text, 1},
    {"SpecHint2", ReportKind::Text, 1},        {"SpecPopUpText2", ReportKind::Text, 1},
    {"CurExp", ReportKind::Number, 1},         {"NextExp", ReportKind::Number, 1},
    {"Type", ReportKind::Text, 1},             {"TypePopUpText", ReportKind::Text, 1},
    {"TypeHint", ReportKind::Text, 1},         {"Bonus", ReportKind::Text, 6},
    {"BonusHints", ReportKind::Text, 6},       {"BonusPopUpTexts", ReportKind::Text, 6},
    {"SpecBonus", ReportKind::Text, 6},        {"SpecBonusHints", ReportKind::Text, 6},
    {"SpecBonusPopUpTexts", ReportKind::Text, 6}, {"Request", ReportKind::Number, 1},
    {"Next", ReportKind::Text, 6},             {"NextActive", ReportKind::Text, 6},
    {"NextHints", ReportKind::Text, 6},        {"NextPopUpTexts", ReportKind::Text, 6},
    {"ArtIcons", ReportKind::Text, 6},         {"ArtHints", ReportKind::Text, 6},
    {"ArtPopUpTexts", ReportKind::Text, 6},    {"ArtOutput", ReportKind::ByteSwitch, 6},
};

constexpr size_t CompanionElementSize(ReportKind kind)
{
    return kind == ReportKind::Text ? sizeof(uintptr_t) : kind == ReportKind::ByteSwitch ? 1 : 4;
}

// The offset of a field of the record; the record's size for a name it does not hold.
constexpr size_t CompanionOffset(std::string_view name)
{
    size_t offset = 0;
    for (const CompanionField& field : CompanionFields) {
        if (field.name == name)
            return offset;
        offset += CompanionElementSize(field.kind) * size_t(field.count);
    }
    return offset;
}

constexpr size_t CompanionRecordSize = CompanionOffset("");

// The failure report's dump of the record at record, in the report's order: every single field
// but Request, then six passes that each take element i of every array, then Request (118 values).
std::vector<ReportValue> CompanionDump(uintptr_t record);

}

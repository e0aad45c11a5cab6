// The creature information window.
#include <cstddef>

#include "VudoVez1Api.h"
#include "core/FailureReport.h"
#include "dialogs/creature/TDialogue15.h"
#include "dialogs/frame/DialogFrame.h"
#include "foundation/HostAddress.h"

namespace {

using core::ReportKind;

// The dump's rows in the record's order; the text arrays are always dumped whole.
struct DumpRow {
    // The label under which the field appears in the dump.
    const char* name;
    ReportKind kind;
    // Byte offset of the field inside MonsterInfo, added to the record's host address when the
    // dump is built.
    size_t offset;
    int32_t elements;  // 0 for a plain field
};

// Rows with an element count are expanded by core::TextArrayFields into one report value per
// element, so "Rows" with 16 elements adds sixteen entries. Every other row adds exactly one
// Field.
constexpr DumpRow MonsterInfoRows[] = {
    {"Caption", ReportKind::Text, offsetof(MonsterInfo, Caption), 0},
    {"Info", ReportKind::Text, offsetof(MonsterInfo, Info), 0},
    {"Picture", ReportKind::Text, offsetof(MonsterInfo, Picture), 0},
    {"PictureHint", ReportKind::Text, offsetof(MonsterInfo, PictureHint), 0},
    {"TxtProperties", ReportKind::Element, offsetof(MonsterInfo, TxtProperties), 8},
    {"IcoProperties", ReportKind::Element, offsetof(MonsterInfo, IcoProperties), 8},
    {"HintProperties", ReportKind::Element, offsetof(MonsterInfo, HintProperties), 8},
    {"ColCaptions", ReportKind::Text, offsetof(MonsterInfo, ColCaptions), 0},
    {"ColHint", ReportKind::Text, offsetof(MonsterInfo, ColHint), 0},
    {"RowCaptions", ReportKind::Element, offsetof(MonsterInfo, RowCaptions), 16},
    {"RowCaptionHints", ReportKind::Element, offsetof(MonsterInfo, RowCaptionHints), 16},
    {"Rows", ReportKind::Element, offsetof(MonsterInfo, Rows), 16},
    {"RowHints", ReportKind::Element, offsetof(MonsterInfo, RowHints), 16},
    {"IcoPropertiesCount", ReportKind::Number, offsetof(MonsterInfo, IcoPropertiesCount), 0},
    {"ShowSpecButton", ReportKind::Number, offsetof(MonsterInfo, ShowSpecButton), 0},
    {"SpecButtonHint", ReportKind::Text, offsetof(MonsterInfo, SpecButtonHint), 0},
    {"CurPropColLeft", ReportKind::Number, offsetof(MonsterInfo, CurPropColLeft), 0},
    {"CurPropColRight", ReportKind::Number, offsetof(MonsterInfo, CurPropColRight), 0},
    {"ArtIcon", ReportKind::Text, offsetof(MonsterInfo, ArtIcon), 0},
    {"ArtHint", ReportKind::Text, offsetof(MonsterInfo, ArtHint), 0},
    {"ArtOutput", ReportKind::Number, offsetof(MonsterInfo, ArtOutput), 0},
    {"Flags", ReportKind::Number, offsetof(MonsterInfo, Flags), 0},
    {"ArtCopy", ReportKind::Number, offsetof(MonsterInfo, ArtCopy), 0},
    {"SpecButtonPush()", ReportKind::Address, offsetof(MonsterInfo, SpecButtonPush), 0},
    {"OnControlClick(...)", ReportKind::Address, offsetof(MonsterInfo, OnControlClick), 0},
};

// Walks the table in order, so the dump lists the fields in the record's layout. It passes the
// host address and offsets instead of dereferencing info here.
core::RecordDump MonsterInfoDump(const MonsterInfo* info)
{
    // Computed once; every row is addressed relative to it.
    const uintptr_t at = foundation::HostAddress(info);
    core::RecordDump dump;
    dump.name = "MonsterInfo";
    for (const DumpRow& row : MonsterInfoRows) {
        if (row.elements == 0) {
            dump.fields.push_back(core::ReportValue::Field(row.name, row.kind, at, intptr_t(row.offset)));
            continue;
        }
        for (core::ReportValue& element : core::TextArrayFields(row.name, at, intptr_t(row.offset), row.elements))
            dump.fields.push_back(std::move(element));
    }
    return dump;
}

}

// Packs the arguments into a DialogCall and runs it through the frame. The entry returns nothing
// to the caller.
extern "C" VUDO_ENTRY void __cdecl _InvokeDialogue15(void* parentWindow, MonsterInfo* info, const char* resDir,
                                                     int32_t playsnd)
{
    // Only the low byte of playsnd is kept, so 256 arrives as 0.
    const auto sound = uint8_t(playsnd);
    dialogs::DialogCall call;
    call.parent = static_cast<HWND>(parentWindow);
    call.resDir = resDir;
    call.playsnd = sound;
    // The frame calls this factory with the parent window and its context. The record pointer is
    // captured by value.
    call.make = [info](HWND parent, dialogs::FrameContext& frame) -> std::unique_ptr<dialogs::FramedDialog> {
        return std::make_unique<dialogs::TDialogue15>(parent, frame, info);
    };
    // The report lambdas do their work only when the frame calls them, so the record dump is built
    // only if a report asks for it.
    call.reportArguments = [resDir, sound] { return dialogs::SkinArguments(resDir, sound); };
    call.reportDump = [info] { return std::optional<core::RecordDump>(MonsterInfoDump(info)); };
    dialogs::RunDialogFrame(dialogs::ProfileOf("_InvokeDialogue15"), call);
}

#pragma once
// The host's view of VudoVez1.dll: every export is cdecl with a plain C name that starts with an
// underscore, and takes plain machine types (32-bit integers, pointers, single bytes).
#include <stddef.h>
#include <stdint.h>

// The host is a 32-bit program: every record's offsets and size are checked where they bind, in the
// 32-bit build. (A 64-bit build has wider pointers and cannot show a wrong offset.)
#if defined(__i386__) || defined(_M_IX86)
#ifdef __cplusplus
#define VUDO_RECORD_CHECK(condition) static_assert(condition, #condition)
#else
#define VUDO_RECORD_CHECK(condition) _Static_assert(condition, #condition)
#endif
#else
#define VUDO_RECORD_CHECK(condition)
#endif
#define VUDO_OFFSET(record, field, offset) VUDO_RECORD_CHECK(offsetof(record, field) == (offset))
#define VUDO_SIZE(record, size) VUDO_RECORD_CHECK(sizeof(record) == (size))

#ifdef __cplusplus
extern "C" {
#endif

#ifndef VUDO_API
#define VUDO_API __declspec(dllimport)
#endif

// Registers the host's terminate flag: while it holds non-zero, every dialog closes at its next
// loop pass. A null pointer restores the library's own zero word.
VUDO_API void __cdecl _RegGlobalTerminate(const volatile int32_t* flag);

// Plays a WAV file asynchronously; a path where no file exists is ignored.
VUDO_API void __cdecl _Play_Sound(const char* path);

// Writes the block as the whole file: 0 done, 1 short write (or a negative length or an
// unreadable block, which leave the file alone), -1 the file cannot be opened.
VUDO_API int32_t __cdecl _SaveSetupState(const char* path, const void* block, int32_t length);
// Reads at most length bytes: the count read, -2 none read, -1 the file cannot be opened or
// read (or a negative length or an unwritable buffer, checked before the file is opened).
VUDO_API int32_t __cdecl _LoadSetupState(const char* path, void* buffer, int32_t length);

// INI exports. Each first stamps the section "$INFO$" of the file (DLLVERSION, WRITEDATETIME,
// LASTOPERATION). Results: 0 done, 1 the arguments cannot be taken, 2 the INI work failed,
// 3 (string read only) the value is longer than maxChars; the buffer then holds an empty text.
VUDO_API int32_t __cdecl _WriteIntToINI(const char* iniPath, const char* section, const char* key, int32_t value);
VUDO_API int32_t __cdecl _WriteStrToINI(const char* iniPath, const char* section, const char* key,
                                        const char* value);
VUDO_API int32_t __cdecl _ReadIntFromINI(const char* iniPath, const char* section, const char* key, int32_t* result,
                                         int32_t defaultValue);
// buffer must hold maxChars + 1 bytes.
VUDO_API int32_t __cdecl _ReadStrFromINI(const char* iniPath, const char* section, const char* key, char* buffer,
                                         int32_t maxChars, const char* defaultText);

// Opens a help file: mode 0 at the context number data, mode 1 at the keyword whose text data
// points to; other modes do nothing. 0, or 1 when the call failed.
VUDO_API int32_t __cdecl _OpenHLP(void* window, const char* helpPath, int32_t mode, intptr_t data);
// Opens a file or document with the shell's "open" verb. 0, or 1 when the call failed.
VUDO_API int32_t __cdecl _ShellExec(void* window, const char* path);

// Shows a text in the modal report box until the user closes it. The first argument is not
// used; a null caption or text counts as empty.
VUDO_API void __cdecl _InvokeMesBox(intptr_t unused, const char* caption, const char* text);

// Dialogs. Each shows a skinned window over parentWindow, runs until the user closes it or the
// terminate flag is set, and returns; failures are logged and shown in the report box, never
// raised. resDir is the skin folder without a trailing backslash; playsnd non-zero asks for click
// sounds.

// Text boxes. A message may start with "[<POSITION=L>]", "[<POSITION=R>]" or "[<POSITION=C>]"
// (alignment); picture is a picture spec or "NONE". _InvokeDialogue01b writes 1 (OK) or 0 to *result.
VUDO_API void __cdecl _InvokeDialogue01(void* parentWindow, const char* message, const char* resDir, uint8_t playsnd);
VUDO_API void __cdecl _InvokeDialogue01a(void* parentWindow, const char* message, const char* picture,
                                         const char* resDir, uint8_t playsnd);
VUDO_API void __cdecl _InvokeDialogue01b(void* parentWindow, const char* message, const char* picture, int32_t* result,
                                         const char* resDir, uint8_t playsnd);
// The library's About text in the text box.
VUDO_API void __cdecl _AboutVudovez1(void* parentWindow, const char* resDir, uint8_t playsnd);

#pragma pack(push, 1)
// A picture spec or an AVI clip, and for a clip whether it repeats without end (non-zero) or plays once.
typedef struct Intro {
    const char* AVIBMPPath;
    int8_t Cicling;
} Intro;
#pragma pack(pop)
VUDO_OFFSET(Intro, AVIBMPPath, 0);
VUDO_OFFSET(Intro, Cicling, 4);
VUDO_SIZE(Intro, 5);

// The picture or clip box.
VUDO_API void __cdecl _InvokeDialogue07(void* parentWindow, const Intro* intro, const char* resDir, uint8_t playsnd);
// The message box: the texts of a null-terminated array, one per line.
VUDO_API void __cdecl _InvokeVORNMessageBox(void* parentWindow, const char* const* strings, const char* resDir,
                                            uint8_t playsnd);

// Creature dialogs.
#pragma pack(push, 1)
// The recruit dialog's record: texts (null shows empty), numbers, the price of one creature and the
// player's stock in seven resources, the number on offer; RecruitCount is written after the dialog.
typedef struct CreatureRecruitRecord {
    const char* Title;
    const char* CreatureName;
    const char* LowerText;
    const char* SideText;
    int32_t CreatureNumber;
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int32_t RangeLow;
    int32_t RangeHigh;
    int32_t Number4;
    int32_t Number5;
    int32_t Number6;
    int32_t Cost[7];
    int32_t Owned[7];
    int32_t Available;
    int32_t RecruitCount;
} CreatureRecruitRecord;
#pragma pack(pop)
VUDO_OFFSET(CreatureRecruitRecord, Title, 0);
VUDO_OFFSET(CreatureRecruitRecord, CreatureName, 4);
VUDO_OFFSET(CreatureRecruitRecord, LowerText, 8);
VUDO_OFFSET(CreatureRecruitRecord, SideText, 12);
VUDO_OFFSET(CreatureRecruitRecord, CreatureNumber, 16);
VUDO_OFFSET(CreatureRecruitRecord, Number1, 20);
VUDO_OFFSET(CreatureRecruitRecord, Number2, 24);
VUDO_OFFSET(CreatureRecruitRecord, Number3, 28);
VUDO_OFFSET(CreatureRecruitRecord, RangeLow, 32);
VUDO_OFFSET(CreatureRecruitRecord, RangeHigh, 36);
VUDO_OFFSET(CreatureRecruitRecord, Number4, 40);
VUDO_OFFSET(CreatureRecruitRecord, Number5, 44);
VUDO_OFFSET(CreatureRecruitRecord, Number6, 48);
VUDO_OFFSET(CreatureRecruitRecord, Cost, 52);
VUDO_OFFSET(CreatureRecruitRecord, Owned, 80);
VUDO_OFFSET(CreatureRecruitRecord, Available, 108);
VUDO_OFFSET(CreatureRecruitRecord, RecruitCount, 112);
VUDO_SIZE(CreatureRecruitRecord, 116);

// The recruit dialog: 1 after OK, -1 after Cancel (RecruitCount 0), 0 when the terminate flag ended
// it (RecruitCount: the count shown), -1000 when it failed before its loop had ended.
VUDO_API int32_t __cdecl _InvokeDialogue03(void* parentWindow, CreatureRecruitRecord* record, const char* resDir,
                                           uint8_t playsnd);

// The creature information window's host callbacks: a result of exactly 1 closes the window.
typedef int32_t(__cdecl* SpecButtonPushFn)(void);
// ContorIndex names the clicked part, MouseButton is 0 left, 1 right, 2 middle; ShiftState holds 1
// Shift, 2 Alt, 4 Ctrl, 8, 16, 32 the left, right and middle button, 64 the second press of a
// double click.
typedef int32_t(__cdecl* OnControlClickFn)(int32_t ContorIndex, int32_t MouseButton, int32_t ShiftState);

#pragma pack(push, 1)
// The creature information window's record. Text arrays have a fixed length (8 or 16) and any
// entry may be null; only ArtOutput is written, by the window, while it is open.
typedef struct MonsterInfo {
    const char* Caption;
    const char* Info;
    const char* Picture;
    const char* PictureHint;
    const char* const* TxtProperties;
    const char* const* IcoProperties;
    const char* const* HintProperties;
    const char* ColCaptions;
    const char* ColHint;
    const char* const* RowCaptions;
    const char* const* RowCaptionHints;
    const char* const* Rows;
    const char* const* RowHints;
    int32_t IcoPropertiesCount;
    int32_t ShowSpecButton;
    const char* SpecButtonHint;
    int32_t CurPropColLeft;
    int32_t CurPropColRight;
    const char* ArtIcon;
    const char* ArtHint;
    int32_t ArtOutput;
    int32_t Flags;
    int32_t ArtCopy;
    SpecButtonPushFn SpecButtonPush;
    OnControlClickFn OnControlClick;
} MonsterInfo;
#pragma pack(pop)
VUDO_OFFSET(MonsterInfo, Caption, 0);
VUDO_OFFSET(MonsterInfo, Info, 4);
VUDO_OFFSET(MonsterInfo, Picture, 8);
VUDO_OFFSET(MonsterInfo, PictureHint, 12);
VUDO_OFFSET(MonsterInfo, TxtProperties, 16);
VUDO_OFFSET(MonsterInfo, IcoProperties, 20);
VUDO_OFFSET(MonsterInfo, HintProperties, 24);
VUDO_OFFSET(MonsterInfo, ColCaptions, 28);
VUDO_OFFSET(MonsterInfo, ColHint, 32);
VUDO_OFFSET(MonsterInfo, RowCaptions, 36);
VUDO_OFFSET(MonsterInfo, RowCaptionHints, 40);
VUDO_OFFSET(MonsterInfo, Rows, 44);
VUDO_OFFSET(MonsterInfo, RowHints, 48);
VUDO_OFFSET(MonsterInfo, IcoPropertiesCount, 52);
VUDO_OFFSET(MonsterInfo, ShowSpecButton, 56);
VUDO_OFFSET(MonsterInfo, SpecButtonHint, 60);
VUDO_OFFSET(MonsterInfo, CurPropColLeft, 64);
VUDO_OFFSET(MonsterInfo, CurPropColRight, 68);
VUDO_OFFSET(MonsterInfo, ArtIcon, 72);
VUDO_OFFSET(MonsterInfo, ArtHint, 76);
VUDO_OFFSET(MonsterInfo, ArtOutput, 80);
VUDO_OFFSET(MonsterInfo, Flags, 84);
VUDO_OFFSET(MonsterInfo, ArtCopy, 88);
VUDO_OFFSET(MonsterInfo, SpecButtonPush, 92);
VUDO_OFFSET(MonsterInfo, OnControlClick, 96);
VUDO_SIZE(MonsterInfo, 100);

// The creature information window: returns when the user or a callback closes it, or on the
// terminate flag. Only the low 8 bits of playsnd count.
VUDO_API void __cdecl _InvokeDialogue15(void* parentWindow, MonsterInfo* info, const char* resDir, int32_t playsnd);

#ifdef __cplusplus
}
#endif

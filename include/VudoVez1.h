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

#pragma pack(push, 1)
// One companion unit of a hero for the companion window. Texts are NUL-terminated; the picture
// fields hold a picture spec, or exactly "NONE" for an empty slot. Flags: 1 Button2 (dismiss)
// enabled, 2 renaming allowed, 4 artefact marking allowed, 8 Button2 shown. Name must hold at least
// 32 bytes (or its own length plus one when longer): the confirmed name is written back into it.
typedef struct DlgNPC {
    int32_t Flags;
    int32_t DlgLeft;
    int32_t DlgTop;
    char* Name;
    const char* Portrait;  // a picture spec, or a clip whose name ends in ".AVI"
    const char* PortraitHint;
    const char* HeroName;
    int32_t Level;
    int32_t pAT;
    int32_t hAT;
    int32_t pDF;
    int32_t hDF;
    int32_t pHP;
    int32_t pSP;
    int32_t pDML;
    int32_t pDMH;
    int32_t pMP;
    int32_t pMR;
    int32_t pShots;
    const char* Description;
    const char* SpecIcon1;
    const char* SpecText1;
    const char* SpecHint1;
    const char* SpecPopUpText1;
    const char* SpecIcon2;
    const char* SpecText2;
    const char* SpecHint2;
    const char* SpecPopUpText2;
    int32_t CurExp;
    int32_t NextExp;
    const char* Type;
    const char* TypePopUpText;
    const char* TypeHint;
    const char* Bonus[6];
    const char* BonusHints[6];
    const char* BonusPopUpTexts[6];
    const char* SpecBonus[6];
    const char* SpecBonusHints[6];
    const char* SpecBonusPopUpTexts[6];
    int32_t Request;  // above 0: the next-level row is shown
    const char* Next[6];
    const char* NextActive[6];  // the picture of an option while it is the chosen one
    const char* NextHints[6];
    const char* NextPopUpTexts[6];
    const char* ArtIcons[6];
    const char* ArtHints[6];
    const char* ArtPopUpTexts[6];
    int8_t ArtOutput[6];  // out: 1 the artefact is marked, 0 not
} DlgNPC;
#pragma pack(pop)
VUDO_OFFSET(DlgNPC, Flags, 0x000);
VUDO_OFFSET(DlgNPC, DlgLeft, 0x004);
VUDO_OFFSET(DlgNPC, DlgTop, 0x008);
VUDO_OFFSET(DlgNPC, Name, 0x00C);
VUDO_OFFSET(DlgNPC, Portrait, 0x010);
VUDO_OFFSET(DlgNPC, PortraitHint, 0x014);
VUDO_OFFSET(DlgNPC, HeroName, 0x018);
VUDO_OFFSET(DlgNPC, Level, 0x01C);
VUDO_OFFSET(DlgNPC, pAT, 0x020);
VUDO_OFFSET(DlgNPC, hAT, 0x024);
VUDO_OFFSET(DlgNPC, pDF, 0x028);
VUDO_OFFSET(DlgNPC, hDF, 0x02C);
VUDO_OFFSET(DlgNPC, pHP, 0x030);
VUDO_OFFSET(DlgNPC, pSP, 0x034);
VUDO_OFFSET(DlgNPC, pDML, 0x038);
VUDO_OFFSET(DlgNPC, pDMH, 0x03C);
VUDO_OFFSET(DlgNPC, pMP, 0x040);
VUDO_OFFSET(DlgNPC, pMR, 0x044);
VUDO_OFFSET(DlgNPC, pShots, 0x048);
VUDO_OFFSET(DlgNPC, Description, 0x04C);
VUDO_OFFSET(DlgNPC, SpecIcon1, 0x050);
VUDO_OFFSET(DlgNPC, SpecText1, 0x054);
VUDO_OFFSET(DlgNPC, SpecHint1, 0x058);
VUDO_OFFSET(DlgNPC, SpecPopUpText1, 0x05C);
VUDO_OFFSET(DlgNPC, SpecIcon2, 0x060);
VUDO_OFFSET(DlgNPC, SpecText2, 0x064);
VUDO_OFFSET(DlgNPC, SpecHint2, 0x068);
VUDO_OFFSET(DlgNPC, SpecPopUpText2, 0x06C);
VUDO_OFFSET(DlgNPC, CurExp, 0x070);
VUDO_OFFSET(DlgNPC, NextExp, 0x074);
VUDO_OFFSET(DlgNPC, Type, 0x078);
VUDO_OFFSET(DlgNPC, TypePopUpText, 0x07C);
VUDO_OFFSET(DlgNPC, TypeHint, 0x080);
VUDO_OFFSET(DlgNPC, Bonus, 0x084);
VUDO_OFFSET(DlgNPC, BonusHints, 0x09C);
VUDO_OFFSET(DlgNPC, BonusPopUpTexts, 0x0B4);
VUDO_OFFSET(DlgNPC, SpecBonus, 0x0CC);
VUDO_OFFSET(DlgNPC, SpecBonusHints, 0x0E4);
VUDO_OFFSET(DlgNPC, SpecBonusPopUpTexts, 0x0FC);
VUDO_OFFSET(DlgNPC, Request, 0x114);
VUDO_OFFSET(DlgNPC, Next, 0x118);
VUDO_OFFSET(DlgNPC, NextActive, 0x130);
VUDO_OFFSET(DlgNPC, NextHints, 0x148);
VUDO_OFFSET(DlgNPC, NextPopUpTexts, 0x160);
VUDO_OFFSET(DlgNPC, ArtIcons, 0x178);
VUDO_OFFSET(DlgNPC, ArtHints, 0x190);
VUDO_OFFSET(DlgNPC, ArtPopUpTexts, 0x1A8);
VUDO_OFFSET(DlgNPC, ArtOutput, 0x1C0);
VUDO_SIZE(DlgNPC, 454);

// The companion window. Returns 0 (closed with no next-level option chosen), the chosen option 1 to
// 6, or -1 when the companion was dismissed; writes Name and ArtOutput back on the normal path.
VUDO_API int32_t __cdecl _InvokeDialogue09(void* parentWindow, DlgNPC* record, const char* resDir, uint8_t playsnd);

#ifdef __cplusplus
}
#endif

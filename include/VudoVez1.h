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
// The host's callback of the setup dialog: Type 0 a button (Item is its number), 1 an item row
// (Page 1..8, ItemList 0 LT, 1 LB, 2 RT, 3 RB, Item the row), 2 a page tab. The answer 1 lays the
// dialog out again from the record, 2 closes it, anything else does nothing.
typedef int32_t(__cdecl* Listener)(int32_t Type, int32_t Page, int32_t ItemList, int32_t Item);

// One list of check boxes (Type 1) or radio buttons (Type 2); 0 hides it, a negative Type leaves it
// as it stands. The four arrays hold ItemCount entries; ItemState (0 off, 1 on, 2 and 3 the same
// disabled) is written back by the dialog.
typedef struct DlgSetupItemList {
    const char* Name;
    const char* Hint;
    const char* PopUp;
    int32_t* ItemState;
    const char* const* ItemName;
    const char* const* ItemHint;
    const char* const* ItemPopUp;
    int32_t Type;
    int32_t ItemCount;
} DlgSetupItemList;

// A page and its tab; Enabled 0 hides the tab and leaves the page unbuilt.
typedef struct DlgSetupPage {
    const char* Name;
    const char* Hint;
    const char* PopUp;
    DlgSetupItemList* ItemListLT;
    DlgSetupItemList* ItemListLB;
    DlgSetupItemList* ItemListRT;
    DlgSetupItemList* ItemListRB;
    uint8_t Enabled;
} DlgSetupPage;

// The setup dialog. ButtonsStates points to ten entries (negative hidden, 1 enabled, others
// disabled); Flags bit 0 shows the intro panel, bit 1 makes the item lists read-only. The tree
// must stay valid until the call returns: it is read at every layout pass, hover and click.
typedef struct DlgSetup {
    const char* Name;
    const char* Hint;
    const char* PopUp;
    const char* Intro;
    DlgSetupPage* Pages[8];
    Listener Listener;
    int32_t* ButtonsStates;
    const char* NextButtonHint;
    const char* BackButtonHint;
    int32_t Flags;
} DlgSetup;
#pragma pack(pop)
VUDO_OFFSET(DlgSetupItemList, Name, 0);
VUDO_OFFSET(DlgSetupItemList, Hint, 4);
VUDO_OFFSET(DlgSetupItemList, PopUp, 8);
VUDO_OFFSET(DlgSetupItemList, ItemState, 12);
VUDO_OFFSET(DlgSetupItemList, ItemName, 16);
VUDO_OFFSET(DlgSetupItemList, ItemHint, 20);
VUDO_OFFSET(DlgSetupItemList, ItemPopUp, 24);
VUDO_OFFSET(DlgSetupItemList, Type, 28);
VUDO_OFFSET(DlgSetupItemList, ItemCount, 32);
VUDO_SIZE(DlgSetupItemList, 36);
VUDO_OFFSET(DlgSetupPage, Name, 0);
VUDO_OFFSET(DlgSetupPage, Hint, 4);
VUDO_OFFSET(DlgSetupPage, PopUp, 8);
VUDO_OFFSET(DlgSetupPage, ItemListLT, 12);
VUDO_OFFSET(DlgSetupPage, ItemListLB, 16);
VUDO_OFFSET(DlgSetupPage, ItemListRT, 20);
VUDO_OFFSET(DlgSetupPage, ItemListRB, 24);
VUDO_OFFSET(DlgSetupPage, Enabled, 28);
VUDO_SIZE(DlgSetupPage, 29);
VUDO_OFFSET(DlgSetup, Name, 0);
VUDO_OFFSET(DlgSetup, Hint, 4);
VUDO_OFFSET(DlgSetup, PopUp, 8);
VUDO_OFFSET(DlgSetup, Intro, 12);
VUDO_OFFSET(DlgSetup, Pages, 16);
VUDO_OFFSET(DlgSetup, Listener, 48);
VUDO_OFFSET(DlgSetup, ButtonsStates, 52);
VUDO_OFFSET(DlgSetup, NextButtonHint, 56);
VUDO_OFFSET(DlgSetup, BackButtonHint, 60);
VUDO_OFFSET(DlgSetup, Flags, 64);
VUDO_SIZE(DlgSetup, 68);

// The multi-page setup dialog: runs until the Listener answers 2 or the terminate flag is set.
VUDO_API void __cdecl _InvokeSetupDialogue(void* parentWindow, DlgSetup* setup, const char* resDir, char playsnd);

#ifdef __cplusplus
}
#endif

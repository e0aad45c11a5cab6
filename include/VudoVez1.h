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

// The negotiation board. The host fills the record as the player at the keyboard sees the
// negotiation; tables are stored row by row ([a][b] at a * 8 + b, [r][a][b] at r * 64 + a * 8 + b).
// Phrases points to 9 topics, each an array of 10 text pointers: line 0 puts the topic, lines 1 to 9
// answer it (a null line is empty). Only after OK (result 1) are Attitude, PendingTopics, Topics,
// Answers, Said and Transfers written back; Said and Transfers then hold only what the user did in
// this call. Results: 1 OK, -1 Cancel, 0 the terminate flag, -1000 a failure.
#pragma pack(push, 1)
typedef struct NegotiationRecord {
    uint8_t PlayerActive[8];
    int32_t OwnPlayer;
    uint8_t Allowed[8][2];      /* [p][0] may put a topic to p, [p][1] may answer p's topic */
    uint8_t Said[8][2];         /* out: [p][0] a topic put to p, [p][1] p's topic answered */
    int32_t Attitude[8][8];     /* [a][b]: a's attitude toward b in percent */
    int32_t RevealLevel[7];
    int32_t Stock[8][7];
    int32_t Transfers[7][8][8]; /* out: [r][a][b] amount of resource r that a gives b */
    int32_t PendingTopics[8][8];
    int32_t Answers[8][8];
    int32_t Topics[8][8];
    char*** Phrases;
} NegotiationRecord;
#pragma pack(pop)
VUDO_OFFSET(NegotiationRecord, PlayerActive, 0x000);
VUDO_OFFSET(NegotiationRecord, OwnPlayer, 0x008);
VUDO_OFFSET(NegotiationRecord, Allowed, 0x00C);
VUDO_OFFSET(NegotiationRecord, Said, 0x01C);
VUDO_OFFSET(NegotiationRecord, Attitude, 0x02C);
VUDO_OFFSET(NegotiationRecord, RevealLevel, 0x12C);
VUDO_OFFSET(NegotiationRecord, Stock, 0x148);
VUDO_OFFSET(NegotiationRecord, Transfers, 0x228);
VUDO_OFFSET(NegotiationRecord, PendingTopics, 0x928);
VUDO_OFFSET(NegotiationRecord, Answers, 0xA28);
VUDO_OFFSET(NegotiationRecord, Topics, 0xB28);
VUDO_OFFSET(NegotiationRecord, Phrases, 0xC28);
VUDO_SIZE(NegotiationRecord, 3116);

VUDO_API int32_t __cdecl _InvokeDialogue04(void* parentWindow, NegotiationRecord* record, const char* resDir,
                                           uint8_t playsnd);

#pragma pack(push, 1)
// One commander of the overview; the window reads the fields named here and nothing else.
typedef struct CommanderInfo {
    int32_t Unused0;
    const char* Name;      // null keeps the stored caption
    const char* Portrait;  // a picture spec; null shows none
    int32_t Unused12[2];
    int32_t Level;
    int32_t pAT, hAT, pDF, hDF, pHP, pSP, pDML, pDMH, pMP, pMR, pShots;
    int32_t Unused68;
    const char* SkillIcon1;  // a picture spec, "NONE" for an empty slot; null keeps the empty slot
    const char* SkillHint1;
    int32_t Unused80;
    const char* SkillIcon2;
    const char* SkillHint2;
    uint8_t Unused92[12];
    const char* Type;  // the class text; null keeps the stored caption
    uint8_t Unused108[252];
    const char* const* ArtIcons;  // only element 0 is read: artefact slot 1 ("NONE" or null: empty)
} CommanderInfo;

// The commander overview: one to three panels (a count outside is taken as the nearest), the
// first filled from Commander1.
typedef struct CommanderPanels {
    const char* Caption;
    int32_t Unused4;
    int32_t Button1Enabled;  // 0 disables the button
    int32_t Button2Enabled;
    int32_t PanelCount;
    const CommanderInfo* Commander1;
} CommanderPanels;
#pragma pack(pop)
VUDO_OFFSET(CommanderInfo, Name, 4);
VUDO_OFFSET(CommanderInfo, Portrait, 8);
VUDO_OFFSET(CommanderInfo, Level, 20);
VUDO_OFFSET(CommanderInfo, pAT, 24);
VUDO_OFFSET(CommanderInfo, hAT, 28);
VUDO_OFFSET(CommanderInfo, pDF, 32);
VUDO_OFFSET(CommanderInfo, hDF, 36);
VUDO_OFFSET(CommanderInfo, pHP, 40);
VUDO_OFFSET(CommanderInfo, pSP, 44);
VUDO_OFFSET(CommanderInfo, pDML, 48);
VUDO_OFFSET(CommanderInfo, pDMH, 52);
VUDO_OFFSET(CommanderInfo, pMP, 56);
VUDO_OFFSET(CommanderInfo, pMR, 60);
VUDO_OFFSET(CommanderInfo, pShots, 64);
VUDO_OFFSET(CommanderInfo, SkillIcon1, 72);
VUDO_OFFSET(CommanderInfo, SkillHint1, 76);
VUDO_OFFSET(CommanderInfo, SkillIcon2, 84);
VUDO_OFFSET(CommanderInfo, SkillHint2, 88);
VUDO_OFFSET(CommanderInfo, Type, 104);
VUDO_OFFSET(CommanderInfo, ArtIcons, 360);
VUDO_SIZE(CommanderInfo, 364);
VUDO_OFFSET(CommanderPanels, Caption, 0);
VUDO_OFFSET(CommanderPanels, Button1Enabled, 8);
VUDO_OFFSET(CommanderPanels, Button2Enabled, 12);
VUDO_OFFSET(CommanderPanels, PanelCount, 16);
VUDO_OFFSET(CommanderPanels, Commander1, 20);
VUDO_SIZE(CommanderPanels, 24);

// The commander overview: 1 when Button1 closed it, 0 for Button2, the terminate flag or a failure.
VUDO_API int32_t __cdecl _InvokeDialogue14(void* parentWindow, const CommanderPanels* panels, const char* resDir,
                                           uint8_t playsnd);
// Choice dialogs.
// The town chooser: 0..8 for the town chosen with OK, -1 for Cancel (or a failure); with the
// terminate flag, the town clicked last (0 when none was).
VUDO_API int32_t __cdecl _InvokeDialogue02(void* parentWindow, const char* resDir, uint8_t playsnd);

#pragma pack(push, 1)
// Three arrays of text pointers, each ended by a null pointer: the icons' picture specs and, per
// icon, the texts of the upper and lower line. Text1 and Text2 hold at least as many entries as Pics.
typedef struct CurseShow {
    const char* const* Pics;
    const char* const* Text1;
    const char* const* Text2;
} CurseShow;

// A list of Number items in check-box mode (RadioMode 0) or radio mode. State holds one value per
// item (0 off, 1 on, 2 off and locked, 3 on and locked) and is written at every click.
typedef struct CheckBoxes {
    const char* Caption;
    int32_t Number;
    const char* const* Text;
    int32_t* State;
    uint8_t RadioMode;
} CheckBoxes;
#pragma pack(pop)
VUDO_OFFSET(CurseShow, Pics, 0);
VUDO_OFFSET(CurseShow, Text1, 4);
VUDO_OFFSET(CurseShow, Text2, 8);
VUDO_SIZE(CurseShow, 12);
VUDO_OFFSET(CheckBoxes, Caption, 0);
VUDO_OFFSET(CheckBoxes, Number, 4);
VUDO_OFFSET(CheckBoxes, Text, 8);
VUDO_OFFSET(CheckBoxes, State, 12);
VUDO_OFFSET(CheckBoxes, RadioMode, 16);
VUDO_SIZE(CheckBoxes, 17);

// The icon show: a grid of icons whose texts follow the mouse; always 0.
VUDO_API int32_t __cdecl _InvokeDialogue06(void* parentWindow, const CurseShow* curseShow, const char* resDir,
                                           uint8_t playsnd);
// The check-box or radio list; the states go into the host's State array as the user clicks.
VUDO_API void __cdecl _InvokeDialogue08(void* parentWindow, CheckBoxes* checkBoxes, const char* resDir,
                                        uint8_t playsnd);
// Choice lists.
#pragma pack(push, 1)
// A button-less list of texts; SelIndex receives the clicked row (or -1). DlgLeft and DlgTop place
// the window in the host's client area; -1000 centres it on that axis by the screen's size.
typedef struct PopUpRadioButtons {
    const char* Caption;
    int32_t Number;
    const char* const* Text;
    int32_t SelIndex;
    int32_t DlgLeft;
    int32_t DlgTop;
} PopUpRadioButtons;

// One icon of an icon list: its picture spec, its description and its mark (non-zero: marked).
typedef struct IconListItem {
    const char* Description;
    const char* Path;
    int32_t Checked;
} IconListItem;

// A grid of icons that the player marks and confirms; after OK every item's Checked holds 1 or 0.
typedef struct IconList {
    const char* Caption;
    IconListItem* Items;
    int32_t ItemCount;
    int32_t OnlyOne;
    int32_t ShowCancel;
    int32_t NonSelectable;
    int32_t Flag1;
} IconList;
#pragma pack(pop)
VUDO_OFFSET(PopUpRadioButtons, Caption, 0);
VUDO_OFFSET(PopUpRadioButtons, Number, 4);
VUDO_OFFSET(PopUpRadioButtons, Text, 8);
VUDO_OFFSET(PopUpRadioButtons, SelIndex, 12);
VUDO_OFFSET(PopUpRadioButtons, DlgLeft, 16);
VUDO_OFFSET(PopUpRadioButtons, DlgTop, 20);
VUDO_SIZE(PopUpRadioButtons, 24);
VUDO_OFFSET(IconListItem, Description, 0);
VUDO_OFFSET(IconListItem, Path, 4);
VUDO_OFFSET(IconListItem, Checked, 8);
VUDO_SIZE(IconListItem, 12);
VUDO_OFFSET(IconList, Caption, 0);
VUDO_OFFSET(IconList, Items, 4);
VUDO_OFFSET(IconList, ItemCount, 8);
VUDO_OFFSET(IconList, OnlyOne, 12);
VUDO_OFFSET(IconList, ShowCancel, 16);
VUDO_OFFSET(IconList, NonSelectable, 20);
VUDO_OFFSET(IconList, Flag1, 24);
VUDO_SIZE(IconList, 28);

// The pop-up list: the clicked row, -1 after the terminate flag, -1000 after a failure.
VUDO_API int32_t __cdecl _InvokeDialogue10(void* parentWindow, PopUpRadioButtons* list, const char* resDir,
                                           uint8_t playsnd);
// The icon list: 1 after OK (the marks written back), 0 after Cancel, the terminate flag or a failure.
VUDO_API int32_t __cdecl _InvokeDialogue12(void* parentWindow, IconList* list, const char* resDir, uint8_t playsnd);

#pragma pack(push, 1)
// The question dialog's record. Null texts read as empty; a null Text2, Text3, Pic1Path or
// Chk1Text leaves its part out, and picture or choice N + 1 is read only when N is given. Choices
// are read only when Text3 is given. Text4 and SelItm are written back.
typedef struct Sphinx {
    const char* Text1;  // the question
    const char* Text2;  // caption of the typed-answer box; non-null shows the box
    const char* Text3;  // caption of the choices; non-null shows them
    const char* Text4;  // out: the typed answer, library-owned, readable until the next call
    int32_t SelItm;     // out after OK: the choice 1..4, or 5 when no choice was shown
    const char* Pic1Path;  // picture spec, or a path ending in ".AVI" for a clip
    const char* Pic2Path;
    const char* Pic3Path;
    const char* Pic4Path;
    const char* Pic1Hint;
    const char* Pic2Hint;
    const char* Pic3Hint;
    const char* Pic4Hint;
    const char* Chk1Text;
    const char* Chk2Text;
    const char* Chk3Text;
    const char* Chk4Text;
    const char* Chk1Hint;
    const char* Chk2Hint;
    const char* Chk3Hint;
    const char* Chk4Hint;
    uint8_t ShowCancel;  // 0 hides Cancel and centres OK
} Sphinx;

// The file chooser's record. Buf holds Buflen + 1 bytes: Buflen excludes the terminating NUL.
typedef struct ChooseFile {
    const char* Caption;
    const char* Description;
    const char* Directory;  // the folder listed first
    const char* FileMask;   // "description|mask|description|mask..."; a mask may list patterns split by ";"
    char* Buf;              // in: the initial name (its last part); out: the chosen path
    int32_t Buflen;
    int32_t FileTypes;  // attribute bits of the listing: 0x01..0x20 files, 0x10 folders, 0x08 with 0x10 drives, 0x80 normal
    int32_t ShowCancel;
    int32_t FileEditEnabled;
    int32_t Flag1;
} ChooseFile;
#pragma pack(pop)
VUDO_OFFSET(Sphinx, Text1, 0);
VUDO_OFFSET(Sphinx, Text2, 4);
VUDO_OFFSET(Sphinx, Text3, 8);
VUDO_OFFSET(Sphinx, Text4, 12);
VUDO_OFFSET(Sphinx, SelItm, 16);
VUDO_OFFSET(Sphinx, Pic1Path, 20);
VUDO_OFFSET(Sphinx, Pic2Path, 24);
VUDO_OFFSET(Sphinx, Pic3Path, 28);
VUDO_OFFSET(Sphinx, Pic4Path, 32);
VUDO_OFFSET(Sphinx, Pic1Hint, 36);
VUDO_OFFSET(Sphinx, Pic2Hint, 40);
VUDO_OFFSET(Sphinx, Pic3Hint, 44);
VUDO_OFFSET(Sphinx, Pic4Hint, 48);
VUDO_OFFSET(Sphinx, Chk1Text, 52);
VUDO_OFFSET(Sphinx, Chk2Text, 56);
VUDO_OFFSET(Sphinx, Chk3Text, 60);
VUDO_OFFSET(Sphinx, Chk4Text, 64);
VUDO_OFFSET(Sphinx, Chk1Hint, 68);
VUDO_OFFSET(Sphinx, Chk2Hint, 72);
VUDO_OFFSET(Sphinx, Chk3Hint, 76);
VUDO_OFFSET(Sphinx, Chk4Hint, 80);
VUDO_OFFSET(Sphinx, ShowCancel, 84);
VUDO_SIZE(Sphinx, 85);
VUDO_OFFSET(ChooseFile, Caption, 0);
VUDO_OFFSET(ChooseFile, Description, 4);
VUDO_OFFSET(ChooseFile, Directory, 8);
VUDO_OFFSET(ChooseFile, FileMask, 12);
VUDO_OFFSET(ChooseFile, Buf, 16);
VUDO_OFFSET(ChooseFile, Buflen, 20);
VUDO_OFFSET(ChooseFile, FileTypes, 24);
VUDO_OFFSET(ChooseFile, ShowCancel, 28);
VUDO_OFFSET(ChooseFile, FileEditEnabled, 32);
VUDO_OFFSET(ChooseFile, Flag1, 36);
VUDO_SIZE(ChooseFile, 40);

// The question dialog: 1 OK, -1 Cancel, 0 the terminate flag, -1000 a failure.
VUDO_API int32_t __cdecl _InvokeDialogue051(void* parentWindow, Sphinx* sphinx, const char* resDir, uint8_t playsnd);
// The file chooser: 0 a file was chosen (its path in Buf), else flags: 0x01 Cancel, 0x02 no mask,
// 0x04 no folder, 0x08 Buflen below 1, 0x10 the path was longer than Buflen. Buf is empty after any flag.
VUDO_API int32_t __cdecl _InvokeDialogue11(void* parentWindow, ChooseFile* chooseFile, const char* resDir,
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

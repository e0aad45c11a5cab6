/*
 * Builds one sample record per library window and calls the export through an address the caller
 * resolved, cast with As to the export's declared type. Each Table entry ties a sample name to an
 * export name, a kind, an open function and an optional prepare function; the prepare function
 * posts mouse input to the shown window before it is saved. Open functions keep every string they
 * pass in locals or statics that outlast the call, which returns only when the window closes. Each
 * then hands what the call wrote back to Report. Picture specs are built as strings from the
 * sample archive's constants.
 */
#include "SampleDialogs.h"

#include <windows.h>

#include <chrono>
#include <map>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

#include "ManyRowsSetup.h"
#include "SampleGame.h"
#include "SampleIcons.h"
#include "SampleSetup.h"
#include "VudoVez1.h"

namespace preview {

namespace {

using namespace std::chrono_literals;

using Options = SampleCall;

// Hands the host's view of a call's result to the caller's report, formatted as printf does.
[[gnu::format(printf, 2, 3)]] void Report(const Options& o, const char* format, ...)
{
    // A SampleCall whose report is empty gets no formatting at all.
    if (!o.report)
        return;
    // vsnprintf stops at 511 characters plus the terminator, so a longer line reaches the report
    // cut short.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    o.report(text);
}

template <typename Fn>
Fn As(FARPROC proc)
{
    // Fn is the pointer type taken with decltype from the export's declaration; proc must be the
    // address of that same export for the call to match its signature.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

// Written at the first call of the run only, so that a call made again costs the dialog alone.
const SampleIconFiles& IconFiles(const std::string& game)
{
    // Keyed by game folder and kept for the whole run. std::map nodes don't move on insertion, so
    // a returned reference stays valid while other folders are added.
    static std::map<std::string, SampleIconFiles> written;
    auto found = written.find(game);
    if (found == written.end())
        found = written.emplace(game, WriteSampleIcons(game)).first;
    return found->second;
}

std::string ArchivePicture(const char* kind, const char* entry, const char* rest)
{
    // For example, kind "[LODPCX]" with entry valley.pcx and rest "-1;-1" gives
    // "[LODPCX]VudoSample.lod;valley.pcx;-1;-1".
    return std::string(kind) + preview::SampleArchive + ";" + entry + ";" + rest;
}

const char ReportText[] =
    "VudoVez1 report box\r\n"
    "\r\n"
    "The library shows its failure reports here:\r\n"
    "\tmemory status, the exception and its address,\r\n"
    "\tthe arguments of the call and the host record, field by field.\r\n"
    "\r\n"
    "Enter or \"Close\" closes the box; \"Copy\" puts the whole text on the clipboard.";

void OpenReportBox(FARPROC proc, const Options&)
{
    // The report box takes neither host nor skin from the options; its first argument is passed as
    // 0.
    As<decltype(&_InvokeMesBox)>(proc)(0, "VudoVez1 preview", ReportText);
}

void OpenText(FARPROC proc, const Options& o)
{
    // Lines are split with \r\n inside one string; the skin and the trailing 1 are passed the same
    // way by every dialog sample here.
    As<decltype(&_InvokeDialogue01)>(proc)(o.host,
        "The gates of Highmoor stand open.\r\n"
        "Your scouts report a band of mercenaries camped by the river,\r\n"
        "willing to serve any lord who pays in gold.",
        o.skin.c_str(), 1);
}

void OpenTextWithPicture(FARPROC proc, const Options& o)
{
    // The "-1;-1" tail is the form this file uses for PCX entries, and "1;0;0" the form for the
    // DEF entry.
    const std::string picture = ArchivePicture("[LODPCX]", preview::LandscapePcx, "-1;-1");
    As<decltype(&_InvokeDialogue01a)>(proc)(o.host,
        "[<POSITION=L>]The valley of Oldmere lies before you.\r\n"
        "Its keep has not seen a banner for a hundred winters.",
        picture.c_str(), o.skin.c_str(), 1);
}

void OpenChoice(FARPROC proc, const Options& o)
{
    const std::string picture = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    // Starts at 0, so the report prints a defined number even when the dialog leaves it alone.
    int32_t result = 0;
    As<decltype(&_InvokeDialogue01b)>(proc)(o.host,
        "A herald of House Varn asks for safe passage through your lands.\r\nWill you grant it?",
        picture.c_str(), &result, o.skin.c_str(), 1);
    Report(o, "the choice was %d\n", int(result));
}

void OpenAbout(FARPROC proc, const Options& o)
{
    As<decltype(&_AboutVudovez1)>(proc)(o.host, o.skin.c_str(), 1);
}

void OpenPicture(FARPROC proc, const Options& o)
{
    const std::string picture = ArchivePicture("[LODPCX]", preview::LandscapePcx, "-1;-1");
    // Intro holds the picture string's pointer, so picture must live until the call returns.
    const Intro intro{picture.c_str(), 0};
    As<decltype(&_InvokeDialogue07)>(proc)(o.host, &intro, o.skin.c_str(), 1);
}

void OpenMessage(FARPROC proc, const Options& o)
{
    const char* const strings[] = {"Week 3 of the Month of Embers", "",
                                   "Your treasury gained 4,500 gold.",
                                   "Two new recruits await you in the barracks.", nullptr};
    // The list ends with nullptr, and the empty string is passed as a line of its own.
    As<decltype(&_InvokeVORNMessageBox)>(proc)(o.host, strings, o.skin.c_str(), 1);
}

void OpenCompanion(FARPROC proc, const Options& o)
{
    const std::string shield = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    const std::string banner = ArchivePicture("[LODPCX]", preview::BannerPcx, "-1;-1");
    const std::string valley = ArchivePicture("[LODPCX]", preview::LandscapePcx, "-1;-1");
    // A writable array rather than a literal, printed after the call, so the report shows whatever
    // the dialog leaves in it.
    char name[64] = "Brannoc the Grey";
    DlgNPC npc{};
    npc.Flags = 1 | 2 | 4 | 8;
    npc.Name = name;
    npc.Portrait = banner.c_str();
    npc.PortraitHint = "A veteran of the northern marches.";
    npc.HeroName = "Lady Isolde";
    npc.Level = 7;
    npc.pAT = 9, npc.hAT = 12, npc.pDF = 8, npc.hDF = 10, npc.pHP = 45, npc.pSP = 6;
    npc.pDML = 4, npc.pDMH = 9, npc.pMP = 3, npc.pMR = 25, npc.pShots = 12;
    npc.Description = "Brannoc has served three lords and outlived all of them.";
    npc.SpecIcon1 = shield.c_str();
    npc.SpecHint1 = "Shield wall";
    npc.SpecIcon2 = "NONE";
    npc.CurExp = 5400, npc.NextExp = 7000;
    npc.Type = "Sellsword";
    npc.TypeHint = "Fights for gold, stays for glory.";
    // Each of these fields has six slots. Bonus uses the shield for indices 0 to 3, SpecBonus the
    // valley for 0 and 1, Next the banner for 0 to 2, and ArtIcons the shield at 0, 2 and 4. The
    // other slots get "NONE".
    for (int i = 0; i < 6; ++i) {
        npc.Bonus[i] = i < 4 ? shield.c_str() : "NONE";
        npc.BonusHints[i] = "A boon of the road";
        npc.SpecBonus[i] = i < 2 ? valley.c_str() : "NONE";
        npc.Next[i] = i < 3 ? banner.c_str() : "NONE";
        npc.NextActive[i] = shield.c_str();
        npc.ArtIcons[i] = i % 2 == 0 ? shield.c_str() : "NONE";
        npc.ArtHints[i] = "An old relic";
    }
    npc.Request = 1;
    // The picture strings above are locals that stay alive until this function returns, which is
    // after the dialog has closed.
    const int32_t result = As<decltype(&_InvokeDialogue09)>(proc)(o.host, &npc, o.skin.c_str(), 1);
    Report(o, "the companion answered %d as \"%s\"\n", int(result), name);
}

// Our own phrase table: what a realm says to put each topic, then nine answers to it.
const char* const NegotiationTopics[9][10] = {
    {"Let us stand together against the northern hordes.", "Gladly, our banners are yours.", "Only if you lead the vanguard.",
     "We need a season to think.", "Our council says no.", "Prove your strength first.", "Only for a tribute of gold.",
     "We are already sworn elsewhere.", "Never while your king lives.", "Ask us again at midsummer."},
    {"Open your roads to our merchants.", "The roads are open.", "For a toll of one coin in ten.", "Only the river road.",
     "Not this year.", "Only if you open yours.", "Our guilds would riot.", "Send an envoy first.", "Never.",
     "We will consider it."},
    {"Return the prisoners taken at Ashford.", "They march home tomorrow.", "For a ransom.", "Only the wounded.",
     "They are ours by right.", "Trade them for ours.", "They chose to stay.", "Which prisoners?", "Never.",
     "When the war is over."},
    {"Stay out of the Marches.", "We never meant to enter.", "Only if you do the same.", "The Marches are free land.",
     "We are already there.", "Pay us to stay away.", "Who will stop us?", "For one year.", "Agreed, with hostages.",
     "We will speak of it later."},
    {"Share the secrets of your mages.", "Our tower is open to you.", "One spell for one spell.", "Not the fire arts.",
     "Our mages refuse.", "For a chest of gems.", "Send us your apprentices.", "Too dangerous.", "Never.",
     "After the solstice."},
    {"Join us in the siege of Graywater.", "Our army marches.", "Only with your siege engines.", "We lack the men.",
     "Graywater is our friend.", "Give us the spoils.", "Too far.", "Next spring.", "Never.", "Perhaps."},
    {"Send us timber for our fleet.", "Our forests are yours.", "For ore in return.", "A little.", "We need it ourselves.",
     "At double price.", "Build with stone.", "After the harvest.", "Never.", "Ask our guilds."},
    {"Let our pilgrims pass in peace.", "They are welcome.", "Unarmed only.", "Twenty at a time.", "Not this season.",
     "For a small toll.", "Whose god do they serve?", "Only to the shrine.", "Never.", "We shall see."},
    {"Swear never to raise arms against us.", "We swear it.", "While you swear the same.", "For ten years.",
     "We swear nothing.", "Seal it with a marriage.", "Words are wind.", "Only before witnesses.", "Never.",
     "Let us feast first."},
};

void OpenNegotiation(FARPROC proc, const Options& o)
{
    // Static so the phrase pointers outlive the call; they are rebuilt from NegotiationTopics on
    // each call. The const_cast is only there to fit the record's char* type, and topics[t] points
    // at row t to give the three-level pointer the record takes.
    static char* lines[9][10];
    static char** topics[9];
    for (int t = 0; t < 9; ++t) {
        for (int k = 0; k < 10; ++k)
            lines[t][k] = const_cast<char*>(NegotiationTopics[t][k]);
        topics[t] = lines[t];
    }
    NegotiationRecord record{};
    // Eight players, all active except index 6, each with both Allowed flags set.
    for (int p = 0; p < 8; ++p) {
        record.PlayerActive[p] = p != 6;
        record.Allowed[p][0] = record.Allowed[p][1] = 1;
        for (int q = 0; q < 8; ++q) {
            // Attitudes fall between 0 and 100; p = 2, q = 3 gives (74 + 57) % 101 = 30.
            record.Attitude[p][q] = (p * 37 + q * 19) % 101;
            record.PendingTopics[p][q] = -1;
            record.Answers[p][q] = -1;
            record.Topics[p][q] = -1;
        }
        for (int r = 0; r < 7; ++r)
            record.Stock[p][r] = (r == 6 ? 1500 : 12) + 3 * p + r;
    }
    // One reveal level per stock index, rising from 0 to 80.
    const int32_t reveal[7] = {0, 10, 20, 30, 40, 50, 80};
    for (int r = 0; r < 7; ++r)
        record.RevealLevel[r] = reveal[r];
    record.OwnPlayer = 0;
    // The only pending topic in the record; every other PendingTopics entry stays -1.
    record.PendingTopics[2][0] = 1;
    record.Phrases = topics;
    const int32_t result = As<decltype(&_InvokeDialogue04)>(proc)(o.host, &record, o.skin.c_str(), 1);
    Report(o, "the negotiation ended with %d\n", int(result));
}

// Under --shots, before the board is saved: a realm's flag pressed (its topic shows), the answers
// listed and one chosen.
void PrepareNegotiation(HWND board)
{
    const auto click = [board](int x, int y) {
        // PostMessageA returns without waiting, so the pause in the lambda gives the board time to
        // handle each click before the next one is posted.
        PostMessageA(board, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageA(board, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        std::this_thread::sleep_for(200ms);
    };
    // Each point is written as a control's corner plus an offset inside it, here 310 + 21 = 331 by
    // 53 + 25 = 78. The three clicks follow the order given above: flag, answer list, one answer.
    click(310 + 21, 53 + 25);
    click(96 + 32, 290 + 15);
    click(32 + 20, 341 + 6);
    // Leaves the pointer position at (600, 560), away from the three points clicked.
    PostMessageA(board, WM_MOUSEMOVE, 0, MAKELPARAM(600, 560));
}

void OpenOverview(FARPROC proc, const Options& o)
{
    const std::string portrait = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    const std::string skill = ArchivePicture("[LODPCX]", preview::BannerPcx, "-1;-1");
    const std::string artefact = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    // A one-entry array of artefact specs; both it and the string it points into live until the
    // call returns.
    const char* const artIcons[] = {artefact.c_str()};
    CommanderInfo info{};
    info.Name = "Ashur the Grey";
    info.Portrait = portrait.c_str();
    info.Level = 12;
    info.pAT = 14, info.hAT = 9, info.pDF = 11, info.hDF = 7, info.pHP = 160, info.pSP = 7;
    info.pDML = 12, info.pDMH = 18, info.pMP = 4, info.pMR = 20, info.pShots = 0;
    info.SkillIcon1 = skill.c_str();
    info.SkillHint1 = "Leadership: the troops under him keep their nerve.";
    info.SkillIcon2 = "NONE";
    info.Type = "Warlord of the Marches";
    info.ArtIcons = artIcons;
    // The record holds &info, a local that stays on this frame until the dialog closes.
    const CommanderPanels panels{"Commanders of House Varn", 0, 1, 1, 3, &info};
    const int32_t answer = As<decltype(&_InvokeDialogue14)>(proc)(o.host, &panels, o.skin.c_str(), 1);
    Report(o, "the overview answered %d\n", int(answer));
}

void OpenTowns(FARPROC proc, const Options& o)
{
    // This export takes no record, only the host window and the skin.
    const int32_t town = As<decltype(&_InvokeDialogue02)>(proc)(o.host, o.skin.c_str(), 1);
    Report(o, "the town was %d\n", int(town));
}

void OpenIcons(FARPROC proc, const Options& o)
{
    // The bitmap, icon and metafile files are written once per game folder; a later call only
    // opens the dialog.
    const preview::SampleIconFiles& files = IconFiles(o.game);
    const std::string shield = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    // Specs for SpriteArchive entries are built by hand in the same kind, archive, entry, fields
    // form that ArchivePicture gives the sample archive.
    const std::string tower = std::string("[LODDEF]") + preview::SpriteArchive + ";HALLTOWR.def;3;-1;-1";
    const std::string valley = std::string("[LODDEF]") + preview::SpriteArchive + ";HALLRAMP.def;1;-1;-1";
    // pics, text1 and text2 each hold six entries ending in nullptr, and entries with the same
    // index describe the same icon.
    const char* const pics[] = {shield.c_str(), files.bitmap.c_str(), files.icon.c_str(), files.metafile.c_str(),
                                tower.c_str(), valley.c_str(), nullptr};
    const char* const text1[] = {"Shield of House Varn", "Scroll of Recall", "Sapphire of the Deep",
                                 "Sunstone", "Sagespire", "Greenwood", nullptr};
    const char* const text2[] = {"+2 defence to every troop", "Returns the hero to the nearest town",
                                 "+1 to every spell's power", "Lights the way: +1 sight", "Town of wizards",
                                 "Town of archers", nullptr};
    const CurseShow record{pics, text1, text2};
    As<decltype(&_InvokeDialogue06)>(proc)(o.host, &record, o.skin.c_str(), 1);
}

void OpenCheckBoxes(FARPROC proc, const Options& o, uint8_t radio)
{
    const char* const texts[] = {"Fog of war", "Random heroes", "Wandering monsters grow",
                                 "Allow artefact trade (chosen by the scenario)", "Hardcore saves"};
    // Five states for the check list and five for the radio list, one per label, matching the
    // count of 5 in the record.
    int32_t states[] = {1, 0, 1, 3, 2};
    int32_t radioStates[] = {0, 1, 0, 0, 2};
    CheckBoxes record{radio ? "Which season does the campaign begin in?" : "Rules of this game", 5, texts,
                      radio ? radioStates : states, radio};
    const char* const seasons[] = {"Spring of Sowing", "Summer of Banners", "Autumn of Ash", "Winter of Wolves",
                                   "The Long Night (locked)"};
    // The radio record swaps in the season names after construction; texts and seasons both live
    // until the call returns.
    if (radio)
        record.Text = seasons;
    As<decltype(&_InvokeDialogue08)>(proc)(o.host, &record, o.skin.c_str(), 1);
}

void OpenCheckList(FARPROC proc, const Options& o)
{
    OpenCheckBoxes(proc, o, 0);
}

void OpenRadioList(FARPROC proc, const Options& o)
{
    OpenCheckBoxes(proc, o, 1);
}

void OpenQuestion(FARPROC proc, const Options& o)
{
    const std::string banner = ArchivePicture("[LODPCX]", preview::BannerPcx, "-1;-1");
    const std::string shield = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    // The second picture is a file in the game folder, not an archive spec.
    const std::string clip = o.game + "\\" + preview::SampleClip;
    // Zero-initialised, so the fields not set here, such as Chk2Hint, Text4 and SelItm, start null
    // or 0.
    Sphinx sphinx{};
    sphinx.Text1 = "The sphinx of the ford bars your way: name the beacon that never burns out, or choose a toll.";
    sphinx.Text2 = "Your answer:";
    sphinx.Text3 = "Or pay the toll:";
    sphinx.Pic1Path = banner.c_str();
    sphinx.Pic2Path = clip.c_str();
    sphinx.Pic3Path = shield.c_str();
    sphinx.Pic1Hint = "The banner of the ford";
    sphinx.Pic2Hint = "The beacon";
    sphinx.Pic3Hint = "The sphinx's shield";
    sphinx.Chk1Text = "500 gold";
    sphinx.Chk2Text = "A bottle of wine";
    sphinx.Chk3Text = "Your second-best horse";
    sphinx.Chk4Text = "Turn back";
    sphinx.Chk1Hint = "The sphinx likes gold";
    sphinx.Chk4Hint = "The ford stays closed";
    sphinx.ShowCancel = 1;
    const int32_t result = As<decltype(&_InvokeDialogue051)>(proc)(o.host, &sphinx, o.skin.c_str(), 1);
    // Result, SelItm and Text4 are read back after the dialog closes; a null Text4 prints as
    // (null).
    Report(o, "the question gave %d, choice %d, answer \"%s\"\n", int(result), int(sphinx.SelItm),
                sphinx.Text4 ? sphinx.Text4 : "(null)");
}

void OpenFileChooser(FARPROC proc, const Options& o)
{
    const std::string saves = o.game + "\\" + preview::SavesFolder;
    // One byte more than the 260 given in Buflen, starting with a suggested name.
    char buffer[261] = "autosave.sav";
    ChooseFile record{};
    record.Caption = "Load a saved game";
    record.Description = "Choose the game to continue. Saved games sit in the Saves folder of the game.";
    record.Directory = saves.c_str();
    // Descriptions and patterns alternate, separated by |.
    record.FileMask = "Saved games|*.sav|All files|*.*";
    record.Buf = buffer;
    record.Buflen = 260;
    record.FileTypes = 0x30;
    record.ShowCancel = 1;
    record.FileEditEnabled = 1;
    const int32_t result = As<decltype(&_InvokeDialogue11)>(proc)(o.host, &record, o.skin.c_str(), 1);
    // Prints whatever file name the dialog left in buffer.
    Report(o, "the file chooser gave %d, \"%s\"\n", int(result), buffer);
}

void OpenPopUpList(FARPROC proc, const Options& o)
{
    const char* const rows[] = {"March on Highmoor", "Fortify the river crossing", "Send envoys to House Varn",
                                "Wait for the spring thaw"};
    // The 4 is the number of rows in the array.
    PopUpRadioButtons list{"Your council awaits your order", 4, rows, 0, 40, 30};
    const int32_t row = As<decltype(&_InvokeDialogue10)>(proc)(o.host, &list, o.skin.c_str(), 1);
    Report(o, "the row was %d\n", int(row));
}

void OpenIconList(FARPROC proc, const Options& o)
{
    const preview::SampleIconFiles& files = IconFiles(o.game);
    const std::string banner = ArchivePicture("[LODPCX]", preview::BannerPcx, "-1;-1");
    const std::string valley = ArchivePicture("[LODPCX]", preview::LandscapePcx, "-1;-1");
    const std::string shield = ArchivePicture("[LODDEF]", preview::ShieldDef, "1;0;0");
    const std::string tower = std::string("[LODDEF]") + preview::SpriteArchive + ";HALLTOWR.def;3;-1;-1";
    // Every spec these point into is a local or a cached IconFiles entry, and each lasts until the
    // call returns.
    IconListItem items[] = {
        {"The banner of House Varn", banner.c_str(), 1},
        {"The valley of Oldmere", valley.c_str(), 0},
        {"A shield of the old guard", shield.c_str(), 1},
        {"The tower of Sagespire", tower.c_str(), 0},
        {"A scroll of recall", files.bitmap.c_str(), 0},
        {"A sapphire of the deep", files.icon.c_str(), 1},
        {"A sunstone", files.metafile.c_str(), 0},
    };
    // The 7 matches the number of items.
    IconList list{"Choose the treasures to take along", items, 7, 0, 1, 0, 0};
    const int32_t result = As<decltype(&_InvokeDialogue12)>(proc)(o.host, &list, o.skin.c_str(), 1);
    Report(o, "the icon list answered %d\n", int(result));
}

// A creature that needs gold and ore; the purse pays for fewer than the barracks offer.
void OpenRecruit(FARPROC proc, const Options& o)
{
    CreatureRecruitRecord record{};
    record.Title = "Recruit Pikemen";
    record.CreatureName = "Pikeman";
    record.LowerText = "Steady in the line, they hold a ford against riders twice their number.";
    record.SideText = "The barracks of Highmoor have drilled a new company. Each pikeman asks for gold and a "
                      "share of ore for his armour.";
    record.CreatureNumber = 12;
    record.Number1 = 4;
    record.Number2 = 5;
    record.Number3 = 10;
    record.RangeLow = 1;
    record.RangeHigh = 3;
    record.Number4 = 4;
    record.Number5 = 5;
    record.Number6 = 14;
    record.Cost[0] = 60;
    record.Cost[5] = 2;
    // Indices 0 and 5 carry the only costs: 500 / 60 = 8 and 30 / 2 = 15, so the purse pays for 8,
    // fewer than the 14 Available. Owned[1] and Owned[6] have no cost to limit them.
    record.Owned[0] = 500;
    record.Owned[5] = 30;
    record.Owned[1] = 12;
    record.Owned[6] = 20;
    record.Available = 14;
    const int32_t result = As<decltype(&_InvokeDialogue03)>(proc)(o.host, &record, o.skin.c_str(), 1);
    // RecruitCount is read from the record after the call returns.
    Report(o, "the recruit dialog gave %d with %d recruited\n", int(result), int(record.RecruitCount));
}

// __cdecl callbacks stored in the MonsterInfo record; each prints its arguments to stdout and
// returns 0.
int32_t __cdecl SampleControlClick(int32_t contorIndex, int32_t mouseButton, int32_t shiftState)
{
    std::printf("preview: OnControlClick(%d, %d, %d)\n", int(contorIndex), int(mouseButton), int(shiftState));
    return 0;
}

int32_t __cdecl SampleSpecButton()
{
    std::printf("preview: SpecButtonPush()\n");
    return 0;
}

// A griffin from the sample archive: ten rows under a header whose attack column is framed, six
// icons of which one names no picture, an artefact with two copies, and the special button.
void OpenCreatureInfo(FARPROC proc, const Options& o)
{
    const std::string picture = ArchivePicture("[LODPCX]", preview::GriffinPcx, "-1;-1");
    // Kept in an array so the c_str pointers taken below stay valid through the call.
    std::string icons[6];
    for (int i = 0; i < 5; ++i)
        icons[i] = ArchivePicture("[LODPCX]", preview::IconPcx[i], "-1;-1");
    icons[5] = "NONE";
    const std::string artefact = ArchivePicture("[LODPCX]", preview::RingPcx, "-1;-1");
    // Eight slots with six filled, leaving the last two null; IcoPropertiesCount is 6.
    const char* txtProperties[8] = {"Flies over walls", "Strikes back twice", "Brave", "Keen sight",
                                    "Loved by the sun", "Immune to fear"};
    const char* iconSpecs[8] = {icons[0].c_str(), icons[1].c_str(), icons[2].c_str(),
                                icons[3].c_str(), icons[4].c_str(), icons[5].c_str()};
    const char* hints[8] = {"It ignores walls and moats.", "It answers every blow.", "Morale never falls.",
                            "It sees the whole field.", "Stronger by day.", "Fear has no hold on it."};
    // Sixteen row slots: ten captions followed by nulls, and ten values followed by six empty
    // strings.
    const char* rowCaptions[16] = {"Level", "Attack", "Defence", "Damage", "Health", "Speed",
                                   "Growth", "Upkeep", "Shots", "Value"};
    // Values are spaced to sit under the Base and Now headings of ColCaptions.
    const char* rows[16] = {"    3", "    8       8", "    8       9", "  5-10    5-10", "   25      25",
                            "    6       8", "    7", "  200 gold", "    -", "  1,100", "", "", "", "", "", ""};
    // All sixteen entries are null; both hint arrays share it.
    const char* empty[16] = {};
    MonsterInfo info{};
    info.Caption = "Royal Griffin";
    info.Info = "Nests on the crags above the pass.";
    info.Picture = picture.c_str();
    info.PictureHint = "A royal griffin of the Crownhold eyries.";
    info.TxtProperties = txtProperties;
    info.IcoProperties = iconSpecs;
    info.HintProperties = hints;
    info.ColCaptions = "   Base    Now         ";
    info.ColHint = "The creature's values, as born and as led now.";
    info.RowCaptions = rowCaptions;
    info.RowCaptionHints = empty;
    info.Rows = rows;
    info.RowHints = empty;
    info.IcoPropertiesCount = 6;
    info.ShowSpecButton = 1;
    info.SpecButtonHint = "Dismiss the griffins.";
    info.CurPropColLeft = 10;
    info.CurPropColRight = 15;
    info.ArtIcon = artefact.c_str();
    info.ArtHint = "The Banner of the Eyrie";
    info.ArtOutput = 1;
    info.Flags = 1;
    info.ArtCopy = 2;
    info.SpecButtonPush = SampleSpecButton;
    info.OnControlClick = SampleControlClick;
    As<decltype(&_InvokeDialogue15)>(proc)(o.host, &info, o.skin.c_str(), 1);
}

void OpenSetup(FARPROC proc, const Options& o)
{
    // setup and setup-intro differ only in the flag passed to SampleSetup.
    As<decltype(&_InvokeSetupDialogue)>(proc)(o.host, preview::SampleSetup(false), o.skin.c_str(), 1);
}

void OpenSetupIntro(FARPROC proc, const Options& o)
{
    As<decltype(&_InvokeSetupDialogue)>(proc)(o.host, preview::SampleSetup(true), o.skin.c_str(), 1);
}

void OpenSetupRows(FARPROC proc, const Options& o)
{
    // The 40-row tree is built on first use and kept for the run.
    As<decltype(&_InvokeSetupDialogue)>(proc)(o.host, ManyRowsSetup(), o.skin.c_str(), 1);
}

// Under --shots, before the setup dialog is saved: a right click on its caption opens its pop-up text.
void PrepareSetupPopUp(HWND dialog)
{
    // The right click goes to the dialog's first child window, at (400, 28) in its client area.
    const HWND panel = GetWindow(dialog, GW_CHILD);
    PostMessageA(panel, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 28));
    PostMessageA(panel, WM_RBUTTONUP, 0, MAKELPARAM(400, 28));
    // Leaves half a second for the pop-up to open before the dialog is saved.
    std::this_thread::sleep_for(500ms);
}

// Names are unique but exports are not: _InvokeDialogue08 appears twice and _InvokeSetupDialogue
// four times, with setup-popup reusing OpenSetup plus a prepare step. Only negotiation and
// setup-popup have a prepare function, and only mesbox is a ReportBox.
const Sample Table[] = {
    {"text", "_InvokeDialogue01", SampleKind::Dialog, OpenText},
    {"text-picture", "_InvokeDialogue01a", SampleKind::Dialog, OpenTextWithPicture},
    {"text-choice", "_InvokeDialogue01b", SampleKind::Dialog, OpenChoice},
    {"about", "_AboutVudovez1", SampleKind::Dialog, OpenAbout},
    {"picture", "_InvokeDialogue07", SampleKind::Dialog, OpenPicture},
    {"message", "_InvokeVORNMessageBox", SampleKind::Dialog, OpenMessage},
    {"companion", "_InvokeDialogue09", SampleKind::Dialog, OpenCompanion},
    {"negotiation", "_InvokeDialogue04", SampleKind::Dialog, OpenNegotiation, PrepareNegotiation},
    {"overview", "_InvokeDialogue14", SampleKind::Dialog, OpenOverview},
    {"towns", "_InvokeDialogue02", SampleKind::Dialog, OpenTowns},
    {"icons", "_InvokeDialogue06", SampleKind::Dialog, OpenIcons},
    {"check-list", "_InvokeDialogue08", SampleKind::Dialog, OpenCheckList},
    {"radio-list", "_InvokeDialogue08", SampleKind::Dialog, OpenRadioList},
    {"question", "_InvokeDialogue051", SampleKind::Dialog, OpenQuestion},
    {"file-chooser", "_InvokeDialogue11", SampleKind::Dialog, OpenFileChooser},
    {"popup-list", "_InvokeDialogue10", SampleKind::Dialog, OpenPopUpList},
    {"icon-list", "_InvokeDialogue12", SampleKind::Dialog, OpenIconList},
    {"creature-recruit", "_InvokeDialogue03", SampleKind::Dialog, OpenRecruit},
    {"creature-info", "_InvokeDialogue15", SampleKind::Dialog, OpenCreatureInfo},
    {"setup", "_InvokeSetupDialogue", SampleKind::Dialog, OpenSetup},
    {"setup-intro", "_InvokeSetupDialogue", SampleKind::Dialog, OpenSetupIntro},
    {"setup-popup", "_InvokeSetupDialogue", SampleKind::Dialog, OpenSetup, PrepareSetupPopUp},
    {"setup-rows", "_InvokeSetupDialogue", SampleKind::Dialog, OpenSetupRows},
    {"mesbox", "_InvokeMesBox", SampleKind::ReportBox, OpenReportBox},
};

}

std::span<const Sample> Samples()
{
    // The span views the static Table, so it stays valid for the whole run.
    return Table;
}

}

/*
 * Builds the companion window's skin folder and host record, and opens the window through the
 * library's export. The skin is solid-colour bitmaps of the listed sizes, the ini and the text
 * file. Companion points each DlgNPC text field at strings it owns, so it must outlive any use of
 * npc.
 */
#include "CompanionSkin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "HostLibrary.h"
#include "WindowDriver.h"

namespace e2e::companion {

namespace {

// Every pixel gets the same colour.
void Plain(const std::string& path, int width, int height, COLORREF colour)
{
    WriteBmpFile(path, width, height, [colour](int, int) { return colour; });
}

}

CompanionSkin::CompanionSkin()
{
    // Rewrites the base skin's ini so that Dialogue09 carries the two border colours from the
    // start.
    SetIni("");
    Plain(File("Panel3-1.bmp"), 300, 20, PlateColour);
    Plain(File("Panel3-2.bmp"), 200, 20, PieceColour);
    Plain(File("Panel4.bmp"), 70, 70, BonusFrame);
    Plain(File("Panel5.bmp"), 51, 51, RareFrame);
    Plain(File("Panel6.bmp"), 44, 44, TalentFrame);
    Plain(File("Panel7.bmp"), 48, 48, ArtefactFrame);
    Plain(File("icon.bmp"), 60, 60, IconColour);
    Plain(File("active.bmp"), 60, 60, ActiveColour);
    // One black pixel at x 0, y 19, the bottom-left corner, because WriteBmpFile counts y from the
    // top.
    WriteBmpFile(File("2arrico.bmp"), 20, 20, [](int x, int y) { return x == 0 && y == 19 ? RGB(0, 0, 0) : MarkColour; });
    WriteBmpFile(File("Btn12.bmp"), 52, 108, [](int, int y) {
        const COLORREF cells[] = {DismissNormal, DismissPressed, DismissDisabled};
        // Three stacked cells of 36 rows each: y 0..35 is normal, 36..71 pressed and 72..107
        // disabled.
        return cells[y / 36];
    });
    WriteTexts(85);
}

void CompanionSkin::WriteTexts(int count, const std::string& name) const
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    WriteWholeFile(File(name), text);
}

void CompanionSkin::SetIni(const std::string& common, const std::string& own) const
{
    WriteWholeFile(File("VudoVez1.Ini"), "[Common]\r\n" + common + "[Dialogue09]\r\nBorderColor0=" +
                                             std::to_string(Colour0) + "\r\nBorderColor1=" + std::to_string(Colour1) +
                                             "\r\n" + own);
}

Companion::Companion(const CompanionSkin& skin) : icon_(skin.Icon()), active_(skin.Active())
{
    // The name lives in this object's own array and npc.Name points into it, which is why the
    // record cannot be copied.
    std::snprintf(name.data(), name.size(), "Brannoc");
    npc.Flags = 15;
    npc.Name = name.data();
    npc.Level = 7;
    npc.Request = 1;
    Keep(npc.Portrait, icon_);
    Keep(npc.SpecIcon1, icon_);
    Keep(npc.SpecIcon2, icon_);
    for (int i = 0; i < 6; ++i) {
        npc.Bonus[i] = npc.SpecBonus[i] = npc.Next[i] = npc.ArtIcons[i] = icon_.c_str();
        npc.NextActive[i] = active_.c_str();
        npc.ArtOutput[i] = 1;
    }
}

void Companion::Keep(const char*& field, std::string text)
{
    texts_.push_back(std::move(text));
    // A deque never moves its elements on push_back, so the pointers handed out by earlier calls
    // stay valid.
    field = texts_.back().c_str();
}

int32_t Open(HWND host, DlgNPC* npc, const CompanionSkin& skin, const std::function<void(HWND)>& drive)
{
    // Stays -100 when the export never returned into result.
    int32_t result = -100;
    DriveDialog(host, Caption, [&] { result = HOST_EXPORT(_InvokeDialogue09)(host, npc, skin.Path(), 0); }, drive);
    return result;
}

int32_t OpenAndClose(HWND host, DlgNPC* npc, const CompanionSkin& skin, const std::function<void(HWND)>& look)
{
    return Open(host, npc, skin, [&](HWND dialog) {
        // Gives the window time for its first paint before look inspects it; the flag set
        // afterwards closes the window.
        std::this_thread::sleep_for(300ms);
        if (look)
            look(dialog);
        TerminateFlag() = 1;
    });
}

POINT CloseButton(int clientHeight)
{
    // For a client height of 400 this gives (317, 339).
    return {285 + 32, clientHeight - 76 + 15};
}

std::vector<int> LoggedLines(const std::string& log)
{
    std::vector<int> lines;
    const std::string head = "<DLG9; InvokeDialogue09; line ";
    // std::stoi reads the digits after the head and stops at the closing '>'; searching again from
    // at + 1 finds each later head.
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
        lines.push_back(std::stoi(log.substr(at + head.size())));
    return lines;
}

}

/*
 * Fills a creature information record with fixed texts and notes every host callback the window
 * makes. InfoRecord keeps the arrays that the record's pointers refer to, and Info() must be
 * called to set those pointers before the record goes to the library. The two callbacks share the
 * one HostCalls from Calls() under its lock.
 */
#include "CreatureInfo.h"

namespace e2e {

InfoRecord::InfoRecord()
{
    static const char* const texts[] = {"Fly", "Strike", "Brave", "Sight", "Sun", "Fear", "Swim", "Burn"};
    for (int i = 0; i < 8; ++i) {
        txtProperties[i] = texts[i];
        icoProperties[i] = "NONE";
        hintProperties[i] = texts[i];
    }
    static const char* const captions[] = {"Level", "Attack", "Defence", "Damage", "Health", "Speed", "Growth"};
    for (int i = 0; i < 7; ++i) {
        rowCaptions[i] = captions[i];
        rows[i] = "  5";
    }
    // Rows 7 to 15 are empty texts rather than null.
    for (int i = 7; i < 16; ++i)
        rows[i] = "";
    info.Caption = "Griffin";
    info.Info = "Info";
    info.Picture = "";
    info.ColCaptions = "  Base  Now";
    info.IcoPropertiesCount = 8;
    info.ShowSpecButton = 1;
    info.CurPropColLeft = 2;
    info.CurPropColRight = 6;
    info.ArtIcon = "NONE";
    info.ArtCopy = -1;
    info.SpecButtonPush = NoteSpecButtonPush;
    info.OnControlClick = NoteControlClick;
}

MonsterInfo& InfoRecord::Info()
{
    // Set here rather than in the constructor, so a copied record points at its own arrays once
    // Info() is called on it.
    info.TxtProperties = txtProperties.data();
    info.IcoProperties = icoProperties.data();
    info.HintProperties = hintProperties.data();
    info.RowCaptions = rowCaptions.data();
    info.RowCaptionHints = rowCaptionHints.data();
    info.Rows = rows.data();
    info.RowHints = rowHints.data();
    return info;
}

HostCalls& Calls()
{
    // One instance for the whole program, built on the first call.
    static HostCalls calls;
    return calls;
}

std::vector<ControlClickCall> HostCalls::Clicks()
{
    std::lock_guard<std::mutex> guard(lock);
    // Returns a copy taken under the lock, so the caller can read it while the callbacks still
    // append.
    return clicks;
}

int32_t __cdecl NoteControlClick(int32_t contorIndex, int32_t mouseButton, int32_t shiftState)
{
    HostCalls& calls = Calls();
    std::lock_guard<std::mutex> guard(calls.lock);
    calls.clicks.push_back({contorIndex, mouseButton, shiftState});
    return calls.answer;
}

int32_t __cdecl NoteSpecButtonPush()
{
    HostCalls& calls = Calls();
    std::lock_guard<std::mutex> guard(calls.lock);
    ++calls.specPushes;
    return calls.answer;
}

int TableTextWidth(const std::string& text, bool bold)
{
    // A height of -11 asks for characters 11 pixels tall.
    HFONT font = CreateFontA(-11, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Fixedsys");
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    // DT_CALCRECT only measures: rect.right becomes the text's width and nothing is drawn.
    DrawTextA(dc, text.c_str(), int(text.size()), &rect, DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return rect.right;
}

HWND ConfirmationPanel(HWND dialog)
{
    // Only direct children are walked, and the first whose client area is 300 x 150 is taken.
    for (HWND child = FindWindowExA(dialog, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(dialog, child, nullptr, nullptr)) {
        const SIZE size = ClientSize(child);
        if (size.cx == 300 && size.cy == 150)
            return child;
    }
    return nullptr;
}

}

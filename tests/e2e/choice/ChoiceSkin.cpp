/*
 * Writes the choice dialogs' skin pictures and text file in colours the tests can recognise pixel
 * by pixel, builds the null-ended text arrays that host records point at, and holds helpers the
 * tests share for waiting, reading the log and reports, and finding a leftover dialog. GameFolder
 * points the registry's AppPath at a temporary folder for the test's length and puts the earlier
 * value back in its destructor.
 */
#include "ChoiceSkin.h"

namespace e2e {

COLORREF CellColour(int k, bool radio)
{
    // Red climbs by 40 and green falls by 30 per cell, so cell 0 is (20, 200) and cell 5 is (220,
    // 50); blue tells the radio strip (220) from the check-box strip (100).
    return RGB(40 * k + 20, 200 - 30 * k, radio ? 220 : 100);
}

void AddChoiceFiles(const TestSkin& skin)
{
    const COLORREF hole = RGB(1, 2, 3);
    WriteBmpFile(skin.File("Panel2.bmp"), 69, 90, [hole](int x, int y) {
        // A 3-pixel frame round the hole.
        return x < 3 || y < 3 || x >= 66 || y >= 87 ? PanelColour : hole;
    });
    // Pixels with x + y below 4 form the top-left corner in the hole colour; the rest is the mark.
    WriteBmpFile(skin.File("Chk1.bmp"), 16, 16, [hole](int x, int y) { return x + y < 4 ? hole : MarkColour; });
    for (const bool radio : {false, true})
        WriteBmpFile(skin.File(radio ? "RadioButtons.bmp" : "CheckBoxes.bmp"), 16, 96,
                     [radio](int, int y) { return CellColour(y / 16, radio); });
    std::string lines;
    for (int n = 0; n <= 22; ++n)
        lines += "Line " + std::to_string(n) + "\r\n";
    WriteWholeFile(skin.File("TxtRes.txt"), lines);
}

TextArray::TextArray(std::vector<std::string> texts) : texts_(std::move(texts))
{
    for (const std::string& text : texts_)
        pointers_.push_back(text.c_str());
    // The closing null marks the array's end for the host; the pointers stay valid because texts_
    // is not changed after construction.
    pointers_.push_back(nullptr);
}

}

#include <regex>
#include <sstream>
#include <thread>

namespace e2e {

void Settle()
{
    std::this_thread::sleep_for(300ms);
}

std::vector<int> LoggedLines(const std::string& log, const std::string& unit)
{
    std::vector<int> lines;
    std::istringstream in(log);
    const std::regex head("<" + unit + "; [A-Za-z0-9]+; line ([0-9]+)>");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line == "\r")
            continue;
        std::smatch match;
        // Lines without a head of that unit are kept as 0, so the positions line up with the log's
        // non-empty lines.
        lines.push_back(std::regex_search(line, match, head) ? std::stoi(match[1]) : 0);
    }
    return lines;
}

std::string WithoutFigures(std::string report)
{
    report = std::regex_replace(report, std::regex("= -?[0-9]+"), "= #");
    return std::regex_replace(report, std::regex("(ExceptAddr|ErrorAddr): [0-9A-F]{8}"), "$1: #");
}

bool DialogLeft(HWND host)
{
    return FindWindowExA(host, nullptr, "VudoVez1.Form", nullptr) != nullptr;
}

bool BeepOn()
{
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &on, 0);
    return on != FALSE;
}

}

namespace e2e {

namespace {

constexpr const char* GameKey = "SOFTWARE\\Greyhollow Circle\\Spires of Aldmark III\\3.5";

void SetAppPath(const std::optional<std::string>& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, GameKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    // An empty optional deletes the value, which puts back a key that had no AppPath before.
    if (value)
        RegSetValueExA(key, "AppPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                       DWORD(value->size() + 1));
    else
        RegDeleteValueA(key, "AppPath");
    RegCloseKey(key);
}

}

GameFolder::GameFolder()
{
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value - 1;
    // previous_ stays empty when there was no readable value, so the destructor then deletes
    // AppPath.
    if (RegGetValueA(HKEY_LOCAL_MACHINE, GameKey, "AppPath", RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS)
        previous_ = value;
    CreateDirectoryA(folder_.File("Data").c_str(), nullptr);
    SetAppPath(folder_.Path());
}

GameFolder::~GameFolder()
{
    SetAppPath(previous_);
}

void GameFolder::WriteArchive(const std::string& name, const fixtures::Bytes& bytes) const
{
    WriteWholeFile(folder_.File("Data\\" + name), std::string(bytes.begin(), bytes.end()));
}

}

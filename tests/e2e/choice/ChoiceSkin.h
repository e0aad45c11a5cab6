#pragma once
// The choice dialogs' skin files and host records as the tests write them: cells and marks in
// colours of their own, so that each shows by its pixels.
#include <windows.h>

#include <string>
#include <vector>

#include "DialogHarness.h"

namespace e2e {

constexpr COLORREF PanelColour = RGB(0, 150, 60);
constexpr COLORREF MarkColour = RGB(255, 0, 255);
// Cell k of "CheckBoxes.bmp" and "RadioButtons.bmp"; the radio cells differ in their blue.
COLORREF CellColour(int k, bool radio);

// "Panel2.bmp" (a 69 x 90 frame of PanelColour round a hole in its corner colour), "Chk1.bmp" (a
// 16 x 16 mark with a transparent corner), the two cell files and a TxtRes file of lines 0 to 22,
// each "Line n".
void AddChoiceFiles(const TestSkin& skin);

// Host arrays of texts ended by a null pointer, kept alive with their texts.
class TextArray {
public:
    explicit TextArray(std::vector<std::string> texts);
    TextArray(const TextArray&) = delete;
    TextArray& operator=(const TextArray&) = delete;
    const char* const* Get() const { return pointers_.data(); }
    // Entry i as a null pointer.
    void SetNull(size_t i) { pointers_.at(i) = nullptr; }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

}

namespace e2e {

// Waits for queued input to be handled and the window to repaint.
void Settle();
// The positions in the log of each line's "<unit; function; line N>" head, in log order; a text
// that carries no head of the unit is listed as 0.
std::vector<int> LoggedLines(const std::string& log, const std::string& unit);
// The report with the memory figures and the two addresses replaced by "#".
std::string WithoutFigures(std::string report);
// Whether the host window still has a dialog window.
bool DialogLeft(HWND host);
bool BeepOn();

}

#include <optional>

#include "fixtures/ByteWriter.h"

namespace e2e {

// The host game's installation for the length of a test: the registry value "AppPath" points at a
// folder of its own, with an empty "Data" folder; the value it had before is put back afterwards.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    void WriteArchive(const std::string& name, const fixtures::Bytes& bytes) const;

private:
    TempFolder folder_;
    std::optional<std::string> previous_;
};

}

#include "ChoiceSkin.h"

namespace e2e {

COLORREF CellColour(int k, bool radio)
{
    return RGB(40 * k + 20, 200 - 30 * k, radio ? 220 : 100);
}

void AddChoiceFiles(const TestSkin& skin)
{
    const COLORREF hole = RGB(1, 2, 3);
    WriteBmpFile(skin.File("Panel2.bmp"), 69, 90, [hole](int x, int y) {
        return x < 3 || y < 3 || x >= 66 || y >= 87 ? PanelColour : hole;
    });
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
    pointers_.push_back(nullptr);
}

}

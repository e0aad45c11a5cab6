/*
 * Writes the recruit dialog's skin files into a TestSkin folder. Each picture is a flat colour,
 * and each strip stacks its three button cells, so one pixel read back tells which file or cell
 * the dialog drew.
 */
#include "RecruitSkin.h"

#include "HostLibrary.h"
#include "TestFiles.h"

namespace e2e {

namespace {

void WriteStrip(const std::string& path, int width, int height, StripColours cells)
{
    // The strip is three cells tall, and y / height picks the cell: with height 30, row 45 gives
    // 1, the pressed colour.
    WriteBmpFile(path, width, 3 * height, [&](int, int y) {
        const COLORREF colours[] = {cells.normal, cells.pressed, cells.disabled};
        return colours[y / height];
    });
}

}

COLORREF ResourceFill(int resource)
{
    // The red channel tells the plates apart: resource 0 gives 20 and resource 6 gives 200.
    return RGB(20 + 30 * resource, 40, 140);
}

RecruitSkin::RecruitSkin()
{
    Ini("");
    WriteBmpFile(File("Dialogue03BG.bmp"), 640, 514, [](int, int) { return RecruitBackground; });
    WriteBmpFile(File("Creature7.bmp"), 97, 127, [](int, int) { return RGB(160, 90, 90); });
    for (int n = 1; n <= 7; ++n)
        WriteBmpFile(File("Res_Panel" + std::to_string(n) + ".bmp"), 79, 84, [n](int x, int y) {
            // On the 79 × 84 plate, columns 0–1 and 77–78 and rows 0–1 and 82–83 form the
            // two-pixel rim.
            return x < 2 || y < 2 || x >= 77 || y >= 82 ? ResourceRim : ResourceFill(n - 1);
        });
    WriteStrip(File("Btn3.bmp"), 64, 30, OkCells);
    WriteStrip(File("Btn5.bmp"), 46, 32, MaxCells);
    WriteStrip(File("Btn4L.bmp"), 22, 46, MinusCells);
    WriteStrip(File("Btn4R.bmp"), 22, 46, PlusCells);
    std::string lines;
    for (int i = 0; i < 43; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    WriteWholeFile(File("TxtRes.txt"), lines);
}

// The beep left alone and no version text, so that only the dialog's own pixels show.
void RecruitSkin::Ini(const std::string& common) const
{
    WriteWholeFile(File("VudoVez1.Ini"), "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n" + common);
}

CreatureRecruitRecord PlainRecord(int32_t available)
{
    CreatureRecruitRecord record{};
    record.Title = "Recruit";
    record.CreatureName = "Pikeman";
    record.LowerText = "Steady in the line.";
    record.SideText = "Hire them at the barracks.";
    record.CreatureNumber = 7;
    record.Available = available;
    // The count starts at -77, a value that only changes if the dialog writes it.
    record.RecruitCount = -77;
    return record;
}

}

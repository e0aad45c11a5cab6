/*
 * Plain integer formulas for placing the companion window's slots and rows; the slot index k and
 * row index i count from 1.
 */
#include "core/CompanionLayout.h"

namespace core::companion_layout {

int CentredLeft(int left, int room, int w)
{
    return left + (room - w) / 2;
}

int SpecialtyGap(int x, int r, int w)
{
    return (r - x - 4 - 2 * w) / 3;
}

int ArtefactGap(int x, int r, int w)
{
    return (r - x - 4 - 6 * w) / 7;
}

int ArtefactLeft(int x, int gap, int w, int k)
{
    // Example: x 10, gap 5 and w 30 put slot 1 at 13 and slot 2 at 48.
    return x + k * gap + (k - 1) * w - 2;
}

int RowGap(int l, int r, int w)
{
    return (r - l - 6 * w) / 7;
}

int RowSlotLeft(int l, int gap, int w, int k)
{
    return l + gap + (k - 1) * (w + gap);
}

int ValueRowTop(int t0, int h, int i)
{
    // Rows step by h + 1. Example: with t0 0 and h 16, row 1 is at 28 and row 2 at 45.
    return t0 + 27 + i + (i - 1) * h;
}

}

#pragma once

namespace core {

// The companion window's layout arithmetic. Every halving and division is signed and rounds
// toward zero, so a piece wider than its room starts left of it by half the excess, cut toward 0.
namespace companion_layout {

// The left edge that centres a piece of width w in a room of the given width starting at left.
int CentredLeft(int left, int room, int w);

// Gap between and before the two specialty slots of width w between X and R.
int SpecialtyGap(int x, int r, int w);
// Gap between and before the six artefact slots of width w between X and R.
int ArtefactGap(int x, int r, int w);
// Left edge of artefact slot k (1 .. 6).
int ArtefactLeft(int x, int gap, int w, int k);

// Gap of a row of six slots of width w between L and R, and the left edge of slot k (1 .. 6).
int RowGap(int l, int r, int w);
int RowSlotLeft(int l, int gap, int w, int k);

// Top of value row i (1 .. 8) under the pieces of height h that start at t0.
int ValueRowTop(int t0, int h, int i);

}

}

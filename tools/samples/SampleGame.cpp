/*
 * Draws sample pictures in code and writes them out as a game folder: a Data folder with two LOD
 * archives, a short AVI clip, a Saves folder of small files and, when none exists yet, the
 * registry key with AppPath. The painters turn each pixel's position into a colour or a palette
 * index, and Mix supplies every blend. The 8-bit painters use indices from palettes laid out by
 * HeraldryPalette and TownPalette. InstallSampleGame wraps the pixels in PCX and DEF entries,
 * packs them with LodBuilder and writes each file in turn, stopping at the first failure.
 */
#include "SampleGame.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "fixtures/AviWriter.h"
#include "fixtures/DefBuilder.h"
#include "fixtures/DefEncoder.h"
#include "fixtures/LodBuilder.h"
#include "fixtures/PcxEntry.h"

namespace preview {

namespace {

using fixtures::Bytes;

// Opened under HKEY_LOCAL_MACHINE by PointAppPathAt; whether this key exists alone decides whether
// AppPath is written.
constexpr const char* GameKey = "SOFTWARE\\Greyhollow Circle\\Spires of Aldmark III\\3.5";

// Channels are doubles so blends keep their fractions; they are truncated to bytes only when
// stored, and stay in 0–255 because every colour here is a blend of in-range endpoints.
struct Rgb {
    double r, g, b;
};

// Linear blend from a to b. t is clamped first, so callers can pass raw distances or ratios and
// get a at t ≤ 0 and b at t ≥ 1, never a colour past either end.
Rgb Mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A valley at dusk: sky, two mountain ridges, a keep on a hill, a gold frame.
Bytes Landscape(int width, int height)
{
    Bytes pixels;
    pixels.reserve(size_t(width) * height * 3);
    const Rgb skyTop{38, 36, 84}, skyLow{236, 150, 84}, farHills{84, 70, 104}, nearHills{40, 46, 38},
        keep{24, 20, 22}, window{255, 214, 110}, gold{218, 197, 78};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The sky fades from skyTop to skyLow over the top 70% of the picture, and Mix's clamp
            // holds skyLow below that; for 140 rows that is from row 98 on.
            Rgb c = Mix(skyTop, skyLow, double(y) / (height * 0.7));
            const double sun = std::hypot(x - width * 0.72, y - height * 0.55);
            // The sun glows around (0.72w, 0.55h): t = 1 − d/26, so the blend is full at the
            // centre, half at 13 pixels and gone from 26 pixels out.
            c = Mix(c, {255, 226, 150}, 1.0 - sun / 26.0);
            // Far ridge line: two sine waves on top of 45% of the height; every pixel below it
            // turns farHills, which hides the sun's lower half.
            if (y > height * 0.45 + 14 * std::sin(x * 0.035) + 6 * std::sin(x * 0.11))
                c = farHills;
            // Near ridge: 70% of the height raised by a Gaussian bump 22 pixels high centred at
            // 0.3w, so for 140 rows its top is at row 76, where the keep stands.
            const double hill = height * 0.70 - 22 * std::exp(-std::pow((x - width * 0.3) / 40.0, 2));
            // Pixels under the near ridge darken over the first 40 rows below its line.
            if (y > hill + 5 * std::sin(x * 0.07))
                c = Mix(nearHills, {22, 28, 22}, double(y - hill) / 40.0);
            // The keep: a tower with battlements and two lit windows, and a lower hall.
            const int tx = int(width * 0.3);
            // Shapes are measured from hill, the ridge height at this column, so the keep rides
            // the bump; the tower runs from 46 rows above it to 4 below.
            const bool tower = x > tx - 10 && x < tx + 10 && y > hill - 46 && y < hill + 4;
            // Merlons fill the 6 rows above the tower, 2 pixels wider on each side, kept in
            // alternate 4-pixel columns by the even test on (x − tx + 12) / 4.
            const bool merlon = x > tx - 12 && x < tx + 12 && y > hill - 52 && y <= hill - 46 && ((x - tx + 12) / 4) % 2 == 0;
            const bool hall = x > tx + 8 && x < tx + 34 && y > hill - 22 && y < hill + 4;
            if (tower || merlon || hall)
                c = keep;
            // Tested after the keep so the two windows overwrite its dark fill.
            if ((x > tx - 3 && x < tx + 2 && y > hill - 36 && y < hill - 30) ||
                (x > tx + 18 && x < tx + 23 && y > hill - 14 && y < hill - 9))
                c = window;
            // The frame is tested last so it covers everything; top and left edges take plain
            // gold, bottom and right gold mixed 60% toward dark, which gives a raised edge.
            if (x < 3 || y < 3 || x >= width - 3 || y >= height - 3)
                c = Mix(gold, {120, 90, 30}, (x < 3 || y < 3) ? 0.0 : 0.6);
            // Each pixel goes in as blue, green, red, the same order Painted uses.
            pixels.push_back(uint8_t(c.b));
            pixels.push_back(uint8_t(c.g));
            pixels.push_back(uint8_t(c.r));
        }
    return pixels;
}

// Palette entries are three bytes in red, green, blue order, so index must be 0–255 for a 768-byte
// palette.
void SetPaletteEntry(Bytes& palette, int index, Rgb c)
{
    palette[size_t(index) * 3] = uint8_t(c.r);
    palette[size_t(index) * 3 + 1] = uint8_t(c.g);
    palette[size_t(index) * 3 + 2] = uint8_t(c.b);
}

// A palette of gold, crimson and dark browns; index 0 is the transparent cyan.
Bytes HeraldryPalette()
{
    // 256 entries of three bytes; any entry not set stays black.
    Bytes palette(768, 0);
    const auto set = [&](int index, Rgb c) { SetPaletteEntry(palette, index, c); };
    set(0, {0, 255, 255});
    // Three 32-entry ramps, dark to light: crimson at 16–47, gold at 48–79 and browns at 80–111.
    // Shield and Banner pick indices only from these and from index 0.
    for (int i = 0; i < 32; ++i) {
        set(16 + i, Mix({120, 16, 20}, {214, 40, 44}, i / 31.0));   // crimson
        set(48 + i, Mix({120, 88, 24}, {250, 224, 120}, i / 31.0));  // gold
        set(80 + i, Mix({16, 10, 6}, {72, 48, 24}, i / 31.0));       // browns
    }
    return palette;
}

// A shield parted crimson and gold with a gold border, on index 0.
fixtures::PixelBlock Shield(int width, int height)
{
    fixtures::PixelBlock block{width, height, Bytes(size_t(width) * height, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // u runs from −1 to 1 across and v from 0 to 1 down, both taken at pixel centres.
            const double u = (x + 0.5) / width * 2 - 1, v = (y + 0.5) / height;
            // Half-width of the shield: straight sides at 0.95 down to v = 0.55, then an ellipse
            // closing to a point at v = 1; outside it the pixel stays index 0.
            const double edge = v < 0.55 ? 0.95 : 0.95 * std::sqrt(std::max(0.0, 1 - std::pow((v - 0.55) / 0.45, 2)));
            if (std::abs(u) > edge)
                continue;
            const bool border = std::abs(u) > edge - 0.12 || v < 0.06;
            // shade falls toward the sides and the bottom but stays within 0–31 (31 at the top
            // centre), so index plus shade never leaves its ramp.
            const int shade = int(31 * (1 - 0.5 * std::abs(u)) * (1 - 0.4 * v));
            // Left half crimson, right half gold.
            uint8_t index = uint8_t((u < 0 ? 16 : 48) + shade);
            // The border, a 0.12-wide band inside the edge plus the top rows, is a brightened gold
            // capped at the ramp's end; elsewhere a thin band at v ≈ 0.45 gets a half-shade brown.
            if (border)
                index = uint8_t(48 + std::min(31, shade + 6));
            else if (std::abs(v - 0.45) < 0.05 && std::abs(u) < edge - 0.12)
                index = uint8_t(80 + shade / 2);
            block.Pixels[size_t(y) * width + x] = index;
        }
    return block;
}

Bytes Banner(int width, int height)
{
    Bytes pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A 3-pixel border in gold index 60; inside it, diagonal bands 10 pixels wide
            // alternate crimson (16 + y/3) and brown (80 + y/4).
            const bool border = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            const bool stripe = ((x + y) / 10) % 2 == 0;
            // For the 60-row banner the crimson index reaches 35 and the brown 94, both inside
            // their ramps; crimson would leave its ramp from row 96.
            pixels[size_t(y) * width + x] = uint8_t(border ? 60 : stripe ? 16 + y / 3 : 80 + y / 4);
        }
    return pixels;
}

// Pairs a sprite's entry name in the sprite archive with the base colour of its palette ramp; the
// table's order is the town number t used below.
struct TownEmblem {
    const char* def;
    Rgb colour;
};

// The nine towns' sprites and the colour of each one's field.
const TownEmblem TownEmblems[] = {
    {"HALLCSTL.def", {40, 80, 200}},  {"HALLRAMP.def", {40, 150, 50}},  {"HALLTOWR.def", {200, 200, 230}},
    {"HALLINFR.def", {210, 60, 30}},  {"HALLNECR.def", {110, 40, 140}}, {"HALLDUNG.def", {70, 60, 80}},
    {"HALLSTRN.def", {170, 110, 50}}, {"HALLFORT.def", {60, 120, 110}}, {"HALLELEM.def", {40, 180, 200}},
};

// Each town gets 16 palette entries from index 16, so town t owns 16 + 16t to 31 + 16t.
constexpr int TownShades = 16;
// Gold starts after the nine town ramps: 16 + 9 × 16 = 160, running up to 175.
constexpr int TownGold = 16 + 9 * TownShades;

// Index 0 the transparent cyan; a ramp of shades per town, then gold.
Bytes TownPalette()
{
    Bytes palette(768, 0);
    const auto set = [&](int index, Rgb c) { SetPaletteEntry(palette, index, c); };
    set(0, {0, 255, 255});
    // Each ramp runs from the colour mixed 60% toward black, which keeps 40% of its brightness, up
    // to the full colour.
    for (int t = 0; t < 9; ++t)
        for (int i = 0; i < TownShades; ++i)
            set(16 + t * TownShades + i, Mix(Mix(TownEmblems[t].colour, {0, 0, 0}, 0.6), TownEmblems[t].colour,
                                             i / double(TownShades - 1)));
    for (int i = 0; i < TownShades; ++i)
        set(TownGold + i, Mix({120, 88, 24}, {250, 224, 120}, i / double(TownShades - 1)));
    return palette;
}

// A round-topped field in the town's colour with a gold tower on it, on the darkest shade.
fixtures::PixelBlock TownEmblem(int town, int width, int height)
{
    fixtures::PixelBlock block{width, height, Bytes(size_t(width) * height, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width * 2 - 1, v = (y + 0.5) / height;
            // The town's pictures show without a transparent colour: the corners get the darkest shade.
            if (v < 0.25 && std::hypot(u, (v - 0.25) / 0.25) > 1) {
                // Outside the half-ellipse that rounds the top quarter (half-width 1 in u, height
                // 0.25 in v, centred at v = 0.25), the corners take the town's darkest entry.
                block.Pixels[size_t(y) * width + x] = uint8_t(16 + town * TownShades);
                continue;
            }
            // Shade is 0–15 and darkens toward the sides and the bottom, staying inside the town's
            // ramp.
            const int shade = int((TownShades - 1) * (1 - 0.6 * std::abs(u)) * (1 - 0.4 * v));
            uint8_t index = uint8_t(16 + town * TownShades + shade);
            const bool tower = std::abs(u) < 0.28 && v > 0.35 && v < 0.85;
            // Across |u| < 0.36 the battlement band splits into five segments of 0.144; the even
            // ones, 0, 2 and 4, become the three merlons.
            const bool merlon = std::abs(u) < 0.36 && v > 0.27 && v <= 0.35 && int((u + 0.36) / 0.144) % 2 == 0;
            const bool gate = std::abs(u) < 0.1 && v > 0.68 && v < 0.85;
            const bool rim = std::abs(u) > 0.9 || v > 0.94;
            // Tower, merlons and rim are gold two shades brighter, capped at the last gold entry;
            // the gate cuts through the tower and keeps the field's shade.
            if ((tower || merlon || rim) && !gate)
                index = uint8_t(TownGold + std::min(TownShades - 1, shade + 2));
            block.Pixels[size_t(y) * width + x] = index;
        }
    return block;
}

// Every sprite has more frames than any town's spec asks for; each frame is the emblem.
Bytes SpriteArchiveBytes()
{
    const Bytes palette = TownPalette();
    fixtures::LodBuilder lod;
    // One DEF per town, all sharing TownPalette, each holding one group of 16 copies of the same
    // Format 1 frame.
    for (int t = 0; t < 9; ++t) {
        fixtures::DefFrameSpec frame;
        // 48 × 56 matches the size given to DefBuilder below.
        const fixtures::PixelBlock emblem = TownEmblem(t, 48, 56);
        frame.Format = 1;
        frame.Width = emblem.Width;
        frame.Height = emblem.Height;
        frame.Data = fixtures::DefEncoder::Format1(emblem);
        lod.Add(TownEmblems[t].def,
                fixtures::DefBuilder(0x42, 48, 56).Palette(palette).Group(std::vector(16, frame)).Build(), true);
    }
    return lod.Build();
}

// Pixels of a 24-bit picture, from a colour for each point.
template <class Colour>
Bytes Painted(int width, int height, Colour colour)
{
    Bytes pixels;
    pixels.reserve(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            pixels.push_back(uint8_t(c.b));
            pixels.push_back(uint8_t(c.g));
            pixels.push_back(uint8_t(c.r));
        }
    return pixels;
}

// A griffin's head in profile: tawny feathers, a gold beak and a dark eye, on a stormy sky.
Bytes Griffin(int width, int height)
{
    // Coordinates are fixed pixels laid out for 58 × 64: a head ellipse 18 by 16 around (26, 26),
    // a neck band slanting down from row 30, a beak wedge from x 38 narrowing to its tip at x 54
    // on row 30, and a 3-pixel eye at (32, 22).
    return Painted(width, height, [=](int x, int y) {
        Rgb c = Mix({60, 70, 110}, {150, 160, 190}, double(y) / height);
        const double head = std::hypot((x - 26) / 18.0, (y - 26) / 16.0);
        const double neck = std::abs(x - 22 - (y - 30) * 0.25);
        if (head < 1.0 || (y > 30 && neck < 12 - (y - 30) * 0.05))
            c = Mix({196, 150, 84}, {120, 84, 40}, head * 0.8 + (y > 40 ? 0.3 : 0.0));
        const double beak = (x - 40) + std::abs(y - 30) * 1.6;
        // Beak and eye are tested after the head so they draw over it; the frame comes last.
        if (x > 38 && beak < 14 && y > 24 && y < 40)
            c = Mix({250, 210, 90}, {170, 120, 30}, double(y - 24) / 16);
        if (std::hypot(x - 32, y - 22) < 3)
            c = {20, 16, 12};
        if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2)
            c = {218, 197, 78};
        return c;
    });
}

// A property emblem: a gilt disc on dark wood with a sign of its own.
Bytes Emblem(int size, int kind)
{
    return Painted(size, size, [=](int x, int y) {
        // Offsets are taken at pixel centres, so for size 44 the centre falls between pixels 21
        // and 22 and the drawing stays symmetric.
        const double cx = x - size / 2.0 + 0.5, cy = y - size / 2.0 + 0.5;
        const double r = std::hypot(cx, cy);
        Rgb c = Mix({70, 44, 20}, {30, 18, 8}, double(y) / size);
        // The gilt disc has radius 0.42 × size (18.48 for 44) and is shaded along the diagonal by
        // (cx + cy)/size + 0.5, which Mix clamps.
        if (r < size * 0.42)
            c = Mix({250, 224, 120}, {150, 100, 30}, (cx + cy) / size + 0.5);
        bool sign = false;
        // Sign sizes are fixed pixel counts suited to 44-pixel icons; any kind above 4 draws the
        // ring, which InstallSampleGame asks for with kind 5.
        switch (kind) {
        case 0: sign = std::abs(cx + cy) < 2.5 && r < size * 0.32; break;                     // a blade
        case 1: sign = cy < 0 && std::abs(r - size * 0.22) < 2.5; break;                      // a wing's arc
        case 2: sign = std::hypot(std::abs(cx) - 4, cy + 3) < 5 || (cy > -2 && std::abs(cx) < 9 - cy); break;
        case 3: sign = std::hypot(cx, cy * 2) < 11 && std::hypot(cx, cy) > 3; break;          // an eye
        case 4: sign = std::abs(cx) + std::abs(cy) < 10 || (std::abs(cx * cy) < 6 && r < 14); break;  // a star
        default: sign = std::abs(r - 9) < 2.5 || std::hypot(cx, cy + 11) < 3.5; break;  // a ring with its stone
        }
        // Signs show only on the disc, in dark red.
        if (sign && r < size * 0.42)
            c = {120, 20, 24};
        return c;
    });
}

// A file that fails to open leaves the stream failed, so the write does nothing and false comes
// back; an existing file is overwritten.
bool WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// A beacon fire: frames from ember red to bright gold and back, inside a dark stone frame.
Bytes BeaconClip()
{
    return fixtures::AviFile({80, 80, 6, {0x7A1E0C, 0xB8400E, 0xE8781A, 0xF8C040, 0xE8781A, 0xB8400E}, 6, 0x2A2420});
}

bool WriteSaves(const std::string& folder)
{
    const std::string saves = folder + "\\" + SavesFolder;
    // CreateDirectoryA results are ignored, so an existing folder does not stop the run; a folder
    // that really cannot be made shows up as failed file writes.
    CreateDirectoryA(saves.c_str(), nullptr);
    for (const char* sub : {"Campaign", "Skirmish", "Old"})
        CreateDirectoryA((saves + "\\" + sub).c_str(), nullptr);
    // Every file, the .txt ones too, gets the same four bytes; only the names and folders matter
    // here.
    const Bytes note{'s', 'a', 'v', 'e'};
    bool written = true;
    // WriteFile comes before && so every file is still tried after one fails; written ends false
    // if any of them did.
    for (const char* name : {"autosave.sav", "Highmoor week 3.sav", "Oldmere siege.sav", "quicksave.sav",
                             "Varn alliance.sav", "readme.txt", "changes.txt"})
        written = WriteFile(saves + "\\" + name, note) && written;
    return written;
}

bool PointAppPathAt(const std::string& folder)
{
    HKEY key = nullptr;
    // An existing key, whatever its values, counts as an installed game and is reported as success
    // without writing.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, GameKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        return true;  // a game is installed: leave it alone
    }
    // Creating a key under HKEY_LOCAL_MACHINE normally needs elevated rights; without them this
    // returns false.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, GameKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size counts the terminating null, which REG_SZ data should include.
    const LSTATUS status = RegSetValueExA(key, "AppPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                                          DWORD(folder.size() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

}

bool InstallSampleGame(const std::string& folder)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    // Both folders must exist before the writes below, and Data comes first because the clip's
    // path lies inside it too; creation errors surface only through WriteFile.
    CreateDirectoryA((folder + "\\Data").c_str(), nullptr);
    // One palette serves both the 8-bit banner and the shield sprite.
    const Bytes palette = HeraldryPalette();
    fixtures::DefFrameSpec frame;
    const fixtures::PixelBlock shield = Shield(64, 72);
    frame.Format = 1;
    frame.Width = shield.Width;
    frame.Height = shield.Height;
    frame.Data = fixtures::DefEncoder::Format1(shield);
    fixtures::LodBuilder builder;
    builder.Add(LandscapePcx, fixtures::PcxEntry::Rgb24(260, 140, Landscape(260, 140)), true)
        .Add(BannerPcx, fixtures::PcxEntry::Indexed8(120, 60, Banner(120, 60), palette), true)
        .Add(ShieldDef, fixtures::DefBuilder(0x42, 64, 72).Palette(palette).Group({frame}).Build(), true)
        .Add(GriffinPcx, fixtures::PcxEntry::Rgb24(58, 64, Griffin(58, 64)), true);
    // Kinds 0–4 give the five icons in IconPcx order; the ring takes the next kind, 5, which falls
    // to Emblem's default case.
    for (int kind = 0; kind < int(std::size(IconPcx)); ++kind)
        builder.Add(IconPcx[kind], fixtures::PcxEntry::Rgb24(44, 44, Emblem(44, kind)), true);
    builder.Add(RingPcx, fixtures::PcxEntry::Rgb24(44, 44, Emblem(44, int(std::size(IconPcx)))), true);
    const Bytes archive = builder.Build();
    // Files are written in order and the first failure returns with a message, leaving any already
    // written in place; the registry is touched only once every file is on disk.
    if (!WriteFile(folder + "\\Data\\" + SampleArchive, archive)) {
        std::fprintf(stderr, "preview: cannot write the sample archive in %s\n", folder.c_str());
        return false;
    }
    if (!WriteFile(folder + "\\Data\\" + SpriteArchive, SpriteArchiveBytes())) {
        std::fprintf(stderr, "preview: cannot write the sprite archive in %s\n", folder.c_str());
        return false;
    }
    // || stops after a failed clip, so the saves are then not attempted.
    if (!WriteFile(folder + "\\" + SampleClip, BeaconClip()) || !WriteSaves(folder)) {
        std::fprintf(stderr, "preview: cannot write the clip or the saves in %s\n", folder.c_str());
        return false;
    }
    if (!PointAppPathAt(folder)) {
        std::fprintf(stderr, "preview: cannot set the game's AppPath\n");
        return false;
    }
    return true;
}

}

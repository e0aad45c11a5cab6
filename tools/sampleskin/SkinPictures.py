"""The pictures of the sample skin: a dark walnut tile, gilt borders, buttons with engraved
labels, state cells, slot frames, marks, flags, resource plates and two dialog backgrounds."""
import math

from SkinPainter import (
    GILT, GREY_GILT, GROUND, INK, INK_LOW, KEY, OUTLINE, Canvas, Disc, Ellipse, Polygon, RoundRect,
    Stroke, bead_band, blend, bounds, coverage_mask, diagonal, engrave, fill, fractal, gilt_at, gradient,
    greyed, label_parts, mix, outlined_in, paint_in, recess, shade, smoothstep, stamp, supersampled)

# ---------------------------------------------------------------- the tile
TILE = 128


def walnut(x, y, size=TILE):
    """Dark walnut with wavy grain that repeats every `size` pixels both ways."""
    warp = fractal(x, y, size, size, 3, 2, 11)
    phase = y / size * 7 + warp * 2.2
    ring = (0.5 + 0.5 * math.cos(2 * math.pi * phase)) ** 3
    fibre = fractal(x, y, size, size, 4, 40, 23, 2)
    pores = fractal(x, y, size, size, 16, 64, 37, 1)
    t = 0.3 + 0.26 * ring + 0.45 * (fibre - 0.5) - 0.06 * smoothstep(0.75, 0.95, pores)
    return mix((27, 16, 6), (78, 49, 21), max(0.0, min(1.0, t)))


def tile():
    canvas = Canvas(TILE, TILE)
    fill(canvas, walnut)
    return canvas


def tiled(width, height, tile_canvas):
    canvas = Canvas(width, height)
    fill(canvas, lambda x, y: tile_canvas.pixels[y % tile_canvas.height][x % tile_canvas.width])
    return canvas


# ---------------------------------------------------------------- border pieces
PIECE = 64
BAND = 11          # the gilt moulding
SHADOW = [(14, 8, 2), (26, 16, 6)]   # the shadow it throws on the wood


def rails(along, depth):
    """Two thin gilt rails, the bottom edge of the dialogs that carry buttons there."""
    if depth < 5:
        return gilt_at(depth, 5, True)
    if depth < 6:
        return OUTLINE
    return gilt_at(depth - 6, 5, True)


def moulding(along, depth, double):
    if depth < BAND:
        return rails(along, depth) if double else bead_band(along, depth, BAND)
    return SHADOW[min(1, int(depth - BAND))]


def boss(x, y, cx=8.5, cy=8.5, radius=7.0):
    """A domed gilt rosette on the corner, or None outside it."""
    r = math.hypot(x - cx, y - cy)
    if r > radius + 1.5:
        return None
    if r > radius:
        return SHADOW[0]
    nz = math.sqrt(max(0.0, 1 - (r / radius) ** 2))
    petals = 0.5 + 0.5 * math.cos(8 * math.atan2(y - cy, x - cx))
    light = 0.25 + 0.55 * nz + 0.35 * (-(x - cx) - (y - cy)) / (2 * radius) - 0.15 * petals * (1 - nz)
    return mix(GILT[5], GILT[1], max(0.0, min(1.0, light)))


def border_piece(side, double=False):
    """One 64 x 64 piece; side names the edges it runs along ("t", "b", "l", "r", or a corner
    such as "lt"). The pixel (20, 20) is transparent, as the tiling takes its colour."""
    canvas = Canvas(PIECE, PIECE)
    last = PIECE - 1

    def colour_at(x, y):
        depths = []          # (depth, along, runs along the bottom)
        if "t" in side:
            depths.append((y, x, False))
        if "b" in side:
            depths.append((last + 1 - y, x, double))
        if "l" in side:
            depths.append((x, y, False))
        if "r" in side:
            depths.append((last + 1 - x, y, False))
        depth, along, rail = min(depths)
        if len(side) == 2:
            corner = boss(x if "l" in side else last + 1 - x, y if "t" in side else last + 1 - y)
            if corner is not None:
                return corner
        return moulding(along, depth, rail) if depth < BAND + 2 else KEY

    def pixel(x, y):
        samples = [colour_at(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3) for sy in range(3) for sx in range(3)]
        solid = [s for s in samples if s != KEY]
        if len(solid) < 5:
            return KEY
        return tuple(sum(s[i] for s in solid) // len(solid) for i in range(3))
    fill(canvas, lambda x, y: KEY if min(x, last - x) > 19 and min(y, last - y) > 19 else pixel(x, y))
    return canvas


BORDER_SIDES = {"BGT": "t", "BGD": "b", "BGL": "l", "BGR": "r",
                "BGLT": "lt", "BGRT": "rt", "BGRD": "rb", "BGLD": "lb"}


def border_pieces():
    """The plain set and the "=" bottom pieces, by file name."""
    pieces = {name + ".bmp": border_piece(side) for name, side in BORDER_SIDES.items()}
    for name in ("BGD", "BGRD", "BGLD"):
        pieces[name + "=.bmp"] = border_piece(BORDER_SIDES[name], double=True)
    return pieces


def lay_border(canvas, pieces, double):
    """Lays the pieces around a canvas the way the dialogs tile their backgrounds."""
    w, h = canvas.width, canvas.height
    eq = "=" if double else ""

    def put(name, left, top):
        piece = pieces[name]
        key = piece.pixels[20][20]
        for y in range(PIECE):
            for x in range(PIECE):
                p = piece.pixels[y][x]
                if p != key and 0 <= left + x < w and 0 <= top + y < h:
                    canvas.pixels[top + y][left + x] = p
    for i in range(1, (w - 128) // 64 + 2):
        put("BGD%s.bmp" % eq, 64 * i, h - 64)
        put("BGT.bmp", 64 * i, 0)
    for i in list(range(1, (h - 128) // 64 + 1)):
        put("BGL.bmp", 0, 64 * i)
        put("BGR.bmp", w - 64, 64 * i)
    put("BGL.bmp", 0, h - 128)
    put("BGR.bmp", w - 64, h - 128)
    put("BGLT.bmp", 0, 0)
    put("BGRT.bmp", w - 64, 0)
    put("BGRD%s.bmp" % eq, w - 64, h - 64)
    put("BGLD%s.bmp" % eq, 0, h - 64)


# ---------------------------------------------------------------- buttons
NORMAL, PRESSED, DISABLED = range(3)
FACES = {NORMAL: ((92, 58, 27), (44, 27, 10)), PRESSED: ((36, 21, 8), (60, 37, 15)),
         DISABLED: ((62, 56, 48), (40, 36, 31))}


def framed_face(canvas, state, frame=3):
    """A gilt bevel around a dark leather face: raised when normal, sunk when pressed, grey
    when disabled."""
    w, h = canvas.width, canvas.height
    ramp = GREY_GILT if state == DISABLED else GILT
    top, bottom = FACES[state]

    def colour_at(x, y):
        d = min(x, y, w - 1 - x, h - 1 - y)
        if d == 0:
            return OUTLINE
        if d <= frame:
            lit = min(x, y) <= min(w - 1 - x, h - 1 - y)
            if state == PRESSED:
                lit = not lit
            return ramp[d - 1] if lit else ramp[len(ramp) - d]
        if d == frame + 1:
            return OUTLINE
        grain = fractal(x, y, w, h, 2, 6, 41, 2) - 0.5
        return shade(mix(top, bottom, (y - frame) / (h - 2 * frame)), 1 + grain * 0.25)
    fill(canvas, colour_at)


def engrave_state(canvas, mask, state):
    if state == DISABLED:
        engrave(canvas, mask, 0, 0, (150, 142, 126), (112, 104, 90))
    elif state == PRESSED:
        engrave(canvas, mask, 1, 1, shade(INK, 0.88), shade(INK_LOW, 0.85))
    else:
        engrave(canvas, mask, 0, 0)


def arrow_parts(width, height, pointing):
    cx, cy, s = width / 2, height / 2, min(width, height) * 0.36
    points = [(cx - s * 0.7, cy), (cx + s * 0.55, cy - s * 1.1), (cx + s * 0.55, cy + s * 1.1)]
    if pointing == ">":
        points = [(width - x, y) for x, y in points]
    return [(Polygon(points), bounds(points, 1))]


def button_strip(width, height, face):
    """Cells stacked normal, pressed, disabled; face is a text, or "<" / ">" for an arrow."""
    parts = arrow_parts(width, height, face) if face in "<>" else label_parts(face, width, height)
    mask = coverage_mask(width, height, parts)
    strip = Canvas(width, 3 * height)
    for state in (NORMAL, PRESSED, DISABLED):
        cell = Canvas(width, height)
        framed_face(cell, state)
        engrave_state(cell, mask, state)
        strip.pixels[state * height:(state + 1) * height] = cell.pixels
    return strip


# ---------------------------------------------------------------- item state cells
CELL = 16
STATES = [  # (marked, locked, pressed) of cells 0 .. 5
    (False, False, False), (True, False, False), (False, True, False),
    (True, True, False), (False, False, True), (True, False, True)]


def state_cells(round_box):
    strip = Canvas(CELL, CELL * len(STATES), GROUND)
    for k, (marked, locked, pressed) in enumerate(STATES):
        cell = Canvas(CELL, CELL, GROUND)
        ramp = GREY_GILT if locked else GILT
        well = (58, 50, 42) if locked else ((14, 8, 3) if pressed else (24, 14, 5))

        def colour_at(x, y):
            if round_box:
                r = math.hypot(x - 8, y - 8)
                d = 7.2 - r
                lit = (x + y) < 16
            else:
                d = min(x, y, 15 - x, 15 - y) - 0.5
                lit = min(x, y) <= min(15 - x, 15 - y)
            if d < 0:
                return GROUND
            if d < 1:
                return OUTLINE
            if d < 3:
                side = lit != pressed
                return ramp[int(d - 1)] if side else ramp[4 + int(d - 1)]
            return shade(well, 1.1 - 0.04 * (y - 4))
        fill(cell, lambda x, y: supersampled(colour_at, x, y))
        if marked:
            shift = 0.7 if pressed else 0.0
            ink = diagonal((150, 146, 136), (96, 92, 84), 4, 4, 12, 12) if locked else \
                diagonal(INK, (190, 130, 30), 4, 4, 12, 12)
            if round_box:
                outlined_in(cell, (2, 2, 14, 14), Disc(8 + shift, 8 + shift, 2.9), ink, OUTLINE, 0.8)
            else:
                tick = Stroke([(4.4 + shift, 8.2 + shift), (7.0 + shift, 10.8 + shift), (11.6 + shift, 4.8 + shift)], 2.0)
                outlined_in(cell, (2, 2, 15, 15), tick, ink, OUTLINE, 0.7)
        strip.pixels[k * CELL:(k + 1) * CELL] = cell.pixels
    return strip


# ---------------------------------------------------------------- marks on transparent ground
def check_mark():
    canvas = Canvas(16, 16)
    tick = Stroke([(2.5, 8.0), (6.2, 12.2), (13.5, 3.2)], 2.8)
    canvas.outlined(tick, diagonal(INK, (186, 124, 24), 2, 3, 13, 13), OUTLINE, 1.0)
    return canvas


def crown():
    """The mark of the user's own player: a small gilt crown."""
    canvas = Canvas(24, 20)
    body = Polygon([(3, 16.5), (2, 5.5), (7.5, 10), (12, 3), (16.5, 10), (22, 5.5), (21, 16.5)])
    canvas.outlined(body, gradient(GILT[0], GILT[4], 3, 17), OUTLINE, 1.0)
    for cx, colour in ((7, (200, 30, 40)), (12, (40, 90, 210)), (17, (200, 30, 40))):
        canvas.paint(Disc(cx, 13.2, 1.5), colour, GROUND)
    for cx, cy in ((2, 5.5), (12, 3), (22, 5.5)):
        canvas.outlined(Disc(cx, cy, 1.4), GILT[0], OUTLINE, 0.8)
    return canvas


def absent_mark():
    """The mark of a player who takes no part: a crossed-out shield."""
    canvas = Canvas(26, 26)
    shield = Polygon([(5, 4), (21, 4), (21, 13), (13, 22.5), (5, 13)])
    canvas.outlined(shield, gradient((80, 70, 60), (40, 34, 28), 4, 22), OUTLINE, 1.0)
    for points in ([(4.5, 4.5), (21.5, 21.5)], [(21.5, 4.5), (4.5, 21.5)]):
        canvas.outlined(Stroke(points, 2.6), gradient((230, 60, 40), (140, 20, 10), 4, 22), OUTLINE, 0.9)
    return canvas


def knob():
    """The attitude knob: an upright gilt lozenge; its pixel (4, 4) stays transparent."""
    canvas = Canvas(19, 36)
    lozenge = Polygon([(9.5, 1), (16.5, 18), (9.5, 35), (2.5, 18)])
    canvas.outlined(lozenge, diagonal(GILT[0], GILT[5], 4, 4, 15, 32), OUTLINE, 1.0)
    canvas.paint(Stroke([(9.5, 6), (9.5, 30)], 1.0), shade(GILT[5], 0.8), GROUND)
    return canvas


# ---------------------------------------------------------------- opaque plates and frames
def slot_frame(size):
    """An empty slot: a sunken well in a gilt frame, with a faint lozenge in the middle."""
    canvas = Canvas(size, size)
    framed_face(canvas, PRESSED, frame=2)
    c = size / 2
    fill(canvas, lambda x, y: shade(canvas.pixels[y][x], 0.55 + 0.45 * smoothstep(
        size * 0.75, size * 0.2, math.hypot(x + 0.5 - c, y + 0.5 - c))), (4, 4, size - 4, size - 4))
    s = size * 0.16
    mark = Polygon([(c, c - s), (c + s, c), (c, c + s), (c - s, c)])
    paint_in(canvas, (c - s - 2, c - s - 2, c + s + 2, c + s + 2), mark.grown(0.8), (20, 12, 4))
    paint_in(canvas, (c - s - 2, c - s - 2, c + s + 2, c + s + 2), mark, diagonal((120, 86, 30), (60, 40, 12), c - s, c - s, c + s, c + s))
    return canvas


def plate(width, height, ornaments):
    """A long dark plate with a fine gilt rim; ornaments adds a lozenge at both ends."""
    canvas = Canvas(width, height)

    def colour_at(x, y):
        d = min(x, y, width - 1 - x, height - 1 - y)
        if d == 0:
            return OUTLINE
        if d == 1:
            return GILT[1] if min(x, y) <= min(width - 1 - x, height - 1 - y) else GILT[4]
        if d == 2:
            return OUTLINE
        return shade(mix((40, 25, 10), (22, 13, 5), y / height), 1 + 0.2 * (fractal(x, y, width, height, 12, 2, 5, 2) - 0.5))
    fill(canvas, colour_at)
    if ornaments:
        cy = (height - 1) / 2 + 0.5
        for cx in (9, width - 9):
            gem = Polygon([(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)])
            outlined_in(canvas, (cx - 7, 0, cx + 8, height), gem, diagonal(GILT[0], GILT[5], cx - 5, cy - 5, cx + 5, cy + 5), OUTLINE, 0.8)
    return canvas


def picture_frame(width, height, border=5):
    """A gilt frame around a transparent middle; its corner pixel (0, 0) is transparent too."""
    canvas = Canvas(width, height)
    outer = RoundRect(0.5, 0.5, width - 0.5, height - 0.5, 5)
    inner = RoundRect(border + 0.5, border + 0.5, width - border - 0.5, height - border - 0.5, 2)

    class Frame:
        def inside(self, x, y):
            return outer.inside(x, y) and not inner.inside(x, y)

    def colour(x, y):
        depth = min(x, y, width - x, height - y)
        lit = min(x, y) <= min(width - x, height - y)
        return gilt_at(min(depth, border), border + 0.5, lit)
    canvas.paint(Frame(), colour, GROUND)
    return canvas


def badge():
    """The artefact mark: two gilt arrows crossed on a small dark plate."""
    canvas = Canvas(20, 20)
    framed_face(canvas, PRESSED, frame=1)
    for (x0, y0), (x1, y1) in (((4, 16), (15.5, 4.5)), ((16, 16), (4.5, 4.5))):
        outlined_in(canvas, (0, 0, 20, 20), Stroke([(x0, y0), (x1, y1)], 1.4), GILT[1], OUTLINE, 0.6)
        dx, dy = (x1 - x0) / 11.5, (y1 - y0) / 11.5
        head = Polygon([(x1 + dx * 1.5, y1 + dy * 1.5), (x1 - dy * 2.6 - dx, y1 + dx * 2.6 - dy),
                        (x1 + dy * 2.6 - dx, y1 - dx * 2.6 - dy)])
        outlined_in(canvas, (0, 0, 20, 20), head, GILT[0], OUTLINE, 0.6)
    return canvas


# ---------------------------------------------------------------- file list icons
def folder(canvas, x0, up):
    back = Polygon([(x0 + 1, 3.5), (x0 + 6, 3.5), (x0 + 7.5, 5), (x0 + 15, 5), (x0 + 15, 13.5), (x0 + 1, 13.5)])
    canvas.outlined(back, gradient((214, 160, 70), (150, 96, 30), 3, 14), OUTLINE, 0.8)
    front = Polygon([(x0 + 1, 7), (x0 + 15, 7), (x0 + 15, 13.5), (x0 + 1, 13.5)])
    canvas.paint(front, gradient((240, 196, 100), (176, 120, 40), 7, 14), GROUND)
    if up:
        canvas.outlined(Polygon([(x0 + 8, 6.2), (x0 + 12, 10.4), (x0 + 9.4, 10.4), (x0 + 9.4, 13),
                                 (x0 + 6.6, 13), (x0 + 6.6, 10.4), (x0 + 4, 10.4)]), (60, 150, 60), OUTLINE, 0.7)


def file_icons():
    canvas = Canvas(48, 16)
    folder(canvas, 0, True)
    folder(canvas, 16, False)
    sheet = Polygon([(35, 1.5), (42, 1.5), (45.5, 5), (45.5, 14.5), (35, 14.5)])
    canvas.outlined(sheet, gradient((246, 236, 204), (214, 198, 160), 1, 15), OUTLINE, 0.8)
    canvas.paint(Polygon([(42, 1.5), (42, 5), (45.5, 5)]), (190, 170, 130), GROUND)
    for y in (7.5, 9.5, 11.5):
        canvas.paint(Polygon([(37, y - 0.35), (43.5, y - 0.35), (43.5, y + 0.35), (37, y + 0.35)]), (120, 96, 60), GROUND)
    return canvas


# ---------------------------------------------------------------- player flags
PLAYER_COLOURS = [(196, 32, 32), (40, 84, 206), (176, 124, 64), (40, 146, 54),
                  (236, 146, 24), (134, 52, 176), (24, 152, 152), (222, 104, 156)]
FLAG_W, FLAG_H = 41, 49


def flag_cell(colour):
    cell = Canvas(FLAG_W, FLAG_H)
    fill(cell, lambda x, y: mix((40, 25, 10), (20, 12, 4), y / FLAG_H))
    outlined_in(cell, (3, 2, 11, 48), Stroke([(7, 6), (7, 46)], 2.2), GILT[2], OUTLINE, 0.8)
    outlined_in(cell, (2, 0, 12, 10), Disc(7, 4.5, 2.8), GILT[0], OUTLINE, 0.8)
    banner = Polygon([(9, 8), (22, 6), (37, 10), (33, 20), (37, 31), (22, 28), (9, 31)])
    light, dark = shade(colour, 1.25), shade(colour, 0.55)
    paint_in(cell, (7, 4, 39, 33), banner.grown(1.6), GILT[3])
    paint_in(cell, (7, 4, 39, 33), banner.grown(0.6), OUTLINE)
    paint_in(cell, (7, 4, 39, 33), banner, diagonal(light, dark, 9, 6, 37, 31))
    paint_in(cell, (14, 12, 28, 26), Disc(21, 19, 4.2), diagonal(GILT[0], GILT[4], 17, 15, 25, 23))
    return cell


def flag_strip(colour):
    """Three cells at (1, 1), (1, 52) and (1, 103): normal, hover (lit, gilt rim), pressed."""
    normal = flag_cell(colour)
    strip = Canvas(FLAG_W + 2, 3 * (FLAG_H + 2) + 0, OUTLINE)
    for k in range(3):
        for y in range(FLAG_H):
            for x in range(FLAG_W):
                if k == 0:
                    p = normal.pixels[y][x]
                elif k == 1:
                    rim = min(x, y, FLAG_W - 1 - x, FLAG_H - 1 - y)
                    p = GILT[1] if rim == 0 else shade(normal.pixels[y][x], 1.3)
                else:
                    src = normal.pixels[max(0, y - 1)][max(0, x - 1)]
                    p = shade(src, 0.7)
                strip.pixels[1 + k * (FLAG_H + 2) + y][1 + x] = p
    return strip


# ---------------------------------------------------------------- resource plates
RES_W, RES_H = 79, 84


def resource_icon(canvas, kind):
    box = (14, 4, 66, 56)
    if kind == "gold":
        for cx, cy in sorted(((30, 44), (48, 44), (39, 38), (39, 27), (30, 33), (48, 33)), key=lambda c: c[1]):
            coin = Ellipse(cx, cy, 9, 4.2)
            outlined_in(canvas, box, Ellipse(cx, cy + 2, 9, 4.2), GILT[5], OUTLINE, 0.8)
            outlined_in(canvas, box, coin, diagonal(GILT[0], GILT[3], cx - 9, cy - 4, cx + 9, cy + 4), OUTLINE, 0.8)
    elif kind == "crystal":
        for points, lit in (([(40, 8), (52, 24), (46, 50), (34, 50), (28, 24)], (230, 246, 255)),
                            ([(24, 28), (31, 36), (29, 50), (20, 50), (18, 36)], (200, 226, 250))):
            outlined_in(canvas, box, Polygon(points), diagonal(lit, (90, 140, 200), 20, 8, 52, 50), OUTLINE, 0.9)
        paint_in(canvas, box, Stroke([(40, 10), (40, 48)], 0.8), (255, 255, 255))
    elif kind == "gems":
        for cx, cy, colour in ((29, 40, (220, 40, 60)), (50, 40, (40, 170, 80)), (40, 24, (60, 110, 230))):
            gem = Polygon([(cx - 8, cy - 3), (cx - 4, cy - 8), (cx + 4, cy - 8), (cx + 8, cy - 3), (cx, cy + 8)])
            outlined_in(canvas, box, gem, diagonal(shade(colour, 1.4), shade(colour, 0.5), cx - 8, cy - 8, cx + 8, cy + 8), OUTLINE, 0.9)
            paint_in(canvas, box, Polygon([(cx - 4, cy - 6), (cx + 1, cy - 6), (cx - 2, cy - 2)]), (255, 255, 255))
    elif kind == "quicksilver":
        flask = Polygon([(35, 8), (45, 8), (45, 20), (56, 46), (52, 51), (28, 51), (24, 46), (35, 20)])
        outlined_in(canvas, box, flask, (150, 170, 180), OUTLINE, 1.0)
        paint_in(canvas, box, Polygon([(29, 34), (51, 34), (56, 46), (52, 51), (28, 51), (24, 46)]), diagonal((250, 252, 255), (110, 120, 135), 24, 34, 56, 51))
        outlined_in(canvas, box, RoundRect(33, 5, 47, 10, 1.5), GILT[2], OUTLINE, 0.7)
    elif kind == "brimstone":
        for points in ([(20, 50), (24, 36), (36, 32), (42, 44), (38, 51)], [(38, 51), (40, 38), (52, 30), (60, 40), (58, 51)],
                       [(28, 36), (34, 22), (46, 20), (50, 30), (40, 38)]):
            outlined_in(canvas, box, Polygon(points), diagonal((255, 240, 90), (170, 120, 10), 20, 20, 60, 51), OUTLINE, 0.9)
    elif kind == "ore":
        for points in ([(18, 50), (22, 34), (36, 30), (44, 42), (40, 51)], [(36, 51), (42, 36), (56, 32), (62, 44), (58, 51)],
                       [(26, 32), (32, 18), (46, 16), (52, 28), (42, 36)]):
            outlined_in(canvas, box, Polygon(points), diagonal((170, 166, 160), (70, 66, 62), 18, 16, 62, 51), OUTLINE, 0.9)
        for cx, cy in ((32, 40), (50, 42), (40, 26)):
            paint_in(canvas, box, Disc(cx, cy, 1.4), GILT[1])
    else:  # timber
        for cy in (44, 32, 20):
            for cx in ((28, 50) if cy == 20 else (22, 40, 58) if cy == 44 else (31, 49)):
                outlined_in(canvas, box, Disc(cx, cy, 8), diagonal((214, 164, 100), (130, 84, 40), cx - 8, cy - 8, cx + 8, cy + 8), OUTLINE, 0.9)
                paint_in(canvas, box, Disc(cx, cy, 4.2).grown(0.0), (150, 100, 50))
                paint_in(canvas, box, Disc(cx, cy, 1.4), (110, 70, 30))


def resource_plate(kind):
    """A framed resource picture; the band at the bottom carries the cost. The pixel (1, 1)
    is frame gilt, which the dialogs hatch with when a resource is not needed."""
    canvas = Canvas(RES_W, RES_H)
    framed_face(canvas, PRESSED, frame=2)
    for y in range(4, RES_H - 4):
        for x in range(4, RES_W - 4):
            canvas.pixels[y][x] = shade(canvas.pixels[y][x], 0.75 + 0.25 * smoothstep(40, 10, math.hypot(x - 39.5, y - 30)))
    recess(canvas, 10, 58, RES_W - 10, 75, 0.6)
    canvas.pixels[1][1] = GILT[2]
    resource_icon(canvas, kind)
    return canvas


# ---------------------------------------------------------------- dialog backgrounds
def dialog_background(width, height, tile_canvas, pieces, panels):
    """A whole dialog's own background: the tile, the "=" border and sunken panels."""
    canvas = tiled(width, height, tile_canvas)
    lay_border(canvas, pieces, True)
    for box in panels:
        recess(canvas, *box)
    return canvas


RECRUIT_PANELS = [(66, 22, 574, 42), (32, 52, 294, 72), (30, 78, 140, 214), (160, 78, 300, 214), (34, 216, 294, 276),
                  (310, 48, 614, 208), (312, 212, 612, 232), (400, 234, 524, 288), (540, 240, 612, 282),
                  (176, 290, 474, 310), (16, 312, 624, 404), (44, 464, 598, 484), (12, 489, 628, 502)]
NEGOTIATION_PANELS = [(140, 20, 660, 42), (214, 48, 580, 140), (140, 146, 666, 170), (118, 182, 322, 246),
                      (330, 182, 462, 234), (466, 182, 672, 246), (24, 250, 392, 318), (24, 322, 392, 556),
                      (412, 254, 776, 500), (10, 575, 790, 588),
                      (127, 219, 318, 227), (474, 219, 665, 227)]


# ---------------------------------------------------------------- creature portraits
def pikeman():
    """The recruit dialog's sample creature: a helmeted pikeman with a round shield before a dusk sky."""
    width, height = 97, 127
    canvas = Canvas(width, height)
    fill(canvas, gradient((58, 72, 118), (150, 104, 70), 0, height))
    for x in range(width):
        for y in range(104, height):
            canvas.pixels[y][x] = shade((70, 88, 40), 0.8 + 0.2 * smoothstep(104, 127, y))
    canvas.outlined(Stroke([(70.0, 4.0), (66.0, 118.0)], 2.4), (150, 110, 64), OUTLINE, 0.8)
    canvas.outlined(Polygon([(70.0, 1.0), (74.0, 10.0), (66.5, 10.0)]), GREY_GILT[0], OUTLINE, 0.8)
    canvas.outlined(RoundRect(30, 50, 66, 104, 8), gradient((150, 40, 36), (90, 20, 18), 50, 104), OUTLINE, 1.0)
    canvas.outlined(RoundRect(34, 100, 44, 122, 3), (86, 60, 34), OUTLINE, 1.0)
    canvas.outlined(RoundRect(52, 100, 62, 122, 3), (86, 60, 34), OUTLINE, 1.0)
    canvas.outlined(Disc(48.5, 38.5, 10.5), (226, 176, 138), OUTLINE, 1.0)
    canvas.outlined(Polygon([(36.0, 36.0), (48.5, 20.0), (61.0, 36.0)]), GREY_GILT[1], OUTLINE, 1.0)
    canvas.outlined(Stroke([(60.0, 66.0), (68.0, 60.0)], 5.0), (226, 176, 138), OUTLINE, 0.8)
    canvas.outlined(Disc(34.5, 76.5, 15.5), diagonal(GILT[1], GILT[4], 1, 1, 20, 92), OUTLINE, 1.2)
    canvas.outlined(Disc(34.5, 76.5, 5.0), GILT[0], OUTLINE, 0.8)
    return canvas

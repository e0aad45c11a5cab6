"""Drawing tools of the sample skin, built on the shapes, canvas and file writers of the
library's resource art (src/resources/MakeResourceArt.py), which this module re-exports.

Painting a shape visits every pixel of a canvas, so large pictures are drawn per pixel
(textures, bevels) and shapes are painted through `paint_in`, which only visits a box.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "resources"))

from MakeResourceArt import (  # noqa: E402  (the path above must come first)
    Canvas, Polygon, Shape, Stroke, bmp_file, diagonal, gradient, icon_file, mix, rect)

KEY = (255, 0, 255)             # the transparent colour of pictures that name one
OUTLINE = (24, 14, 4)           # the darkest line of every frame
GROUND = (44, 28, 12)           # what edges next to transparent pixels are blended towards

# The gilding, from the lit side to the shaded side.
GILT = [(255, 240, 168), (246, 214, 112), (226, 178, 62), (198, 146, 40), (164, 112, 22), (122, 80, 12)]
INK = (255, 232, 140)           # engraved label text, top
INK_LOW = (205, 152, 44)        # engraved label text, bottom
GREY_GILT = [(196, 190, 176), (170, 164, 150), (146, 140, 126), (124, 118, 106), (102, 96, 86), (80, 76, 68)]


def clamp(v):
    return max(0, min(255, int(round(v))))


def shade(colour, factor):
    return tuple(clamp(c * factor) for c in colour)


def greyed(colour, amount=0.75):
    """The colour drained towards its own grey, for disabled looks."""
    grey = sum(colour) / 3
    return tuple(clamp(c + (grey - c) * amount) for c in colour)


def smoothstep(a, b, v):
    t = max(0.0, min(1.0, (v - a) / (b - a)))
    return t * t * (3 - 2 * t)


# ---------------------------------------------------------------- more shapes
class Disc(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def inside(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) <= self.r

    def distance(self, x, y):
        return abs(math.hypot(x - self.cx, y - self.cy) - self.r)


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def inside(self, x, y):
        return ((x - self.cx) / self.rx) ** 2 + ((y - self.cy) / self.ry) ** 2 <= 1

    def distance(self, x, y):
        k = math.hypot((x - self.cx) / self.rx, (y - self.cy) / self.ry)
        return abs(k - 1) * min(self.rx, self.ry)


class RoundRect(Shape):
    def __init__(self, left, top, right, bottom, radius):
        self.box, self.r = (left, top, right, bottom), radius

    def _signed(self, x, y):
        left, top, right, bottom = self.box
        cx, cy = (left + right) / 2, (top + bottom) / 2
        qx = abs(x - cx) - (right - left) / 2 + self.r
        qy = abs(y - cy) - (bottom - top) / 2 + self.r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - self.r

    def inside(self, x, y):
        return self._signed(x, y) <= 0

    def distance(self, x, y):
        return abs(self._signed(x, y))


class Moved(Shape):
    def __init__(self, shape, dx, dy):
        self.shape, self.dx, self.dy = shape, dx, dy

    def inside(self, x, y):
        return self.shape.inside(x + self.dx, y + self.dy)

    def distance(self, x, y):
        return self.shape.distance(x + self.dx, y + self.dy)


def paint_in(canvas, box, shape, colour, blend_ground=GROUND):
    """Paints a shape given in canvas coordinates, visiting only the pixels of box (l, t, r, b)."""
    left, top, right, bottom = (max(0, int(box[0])), max(0, int(box[1])),
                                min(canvas.width, int(math.ceil(box[2]))), min(canvas.height, int(math.ceil(box[3]))))
    if right <= left or bottom <= top:
        return
    part = Canvas(right - left, bottom - top)
    part.pixels = [row[left:right] for row in canvas.pixels[top:bottom]]
    ink = (lambda x, y: colour(x + left, y + top)) if callable(colour) else colour
    part.paint(Moved(shape, left, top), ink, blend_ground)
    for y, row in enumerate(part.pixels):
        canvas.pixels[top + y][left:right] = row


def outlined_in(canvas, box, shape, fill, outline, width=1.0):
    paint_in(canvas, box, shape.grown(width), outline)
    paint_in(canvas, box, shape, fill)


def bounds(points, margin):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs) - margin, min(ys) - margin, max(xs) + margin + 1, max(ys) + margin + 1)


# ---------------------------------------------------------------- per-pixel work
def blend(canvas, x, y, colour, alpha):
    if 0 <= x < canvas.width and 0 <= y < canvas.height and alpha > 0:
        under = canvas.pixels[y][x] or GROUND
        canvas.pixels[y][x] = mix(under, colour, min(1.0, alpha))


def supersampled(colour_at, x, y, n=3):
    """The average of colour_at over an n x n grid of points inside pixel (x, y)."""
    total = [0.0, 0.0, 0.0]
    for sy in range(n):
        for sx in range(n):
            c = colour_at(x + (sx + 0.5) / n, y + (sy + 0.5) / n)
            for i in range(3):
                total[i] += c[i]
    return tuple(clamp(v / (n * n)) for v in total)


def fill(canvas, colour_at, box=None):
    left, top, right, bottom = box or (0, 0, canvas.width, canvas.height)
    for y in range(top, bottom):
        row = canvas.pixels[y]
        for x in range(left, right):
            row[x] = colour_at(x, y)


def recess(canvas, left, top, right, bottom, depth=0.55, rim=GILT[3]):
    """Darkens a box into a sunken panel with a shadowed upper edge and a fine gilt rim."""
    for y in range(top, bottom):
        for x in range(left, right):
            edge = min(x - left, y - top)
            factor = depth * (0.75 if edge < 2 else 1.0)
            canvas.pixels[y][x] = shade(canvas.pixels[y][x], factor)
    for x in range(left - 1, right + 1):
        blend(canvas, x, top - 1, OUTLINE, 0.9)
        blend(canvas, x, bottom, rim, 0.85)
    for y in range(top - 1, bottom + 1):
        blend(canvas, left - 1, y, OUTLINE, 0.9)
        blend(canvas, right, y, rim, 0.85)


# ---------------------------------------------------------------- periodic noise
def lattice(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, cells_x, cells_y, seed):
    """Smooth noise in [0, 1] that repeats every cells_x by cells_y lattice cells."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return lattice(i % cells_x, j % cells_y, seed)
    top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx
    bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx
    return top + (bottom - top) * fy


def fractal(x, y, width, height, cells_x, cells_y, seed, octaves=3):
    """Noise of a width x height tile that wraps at both edges."""
    total, weight, amplitude = 0.0, 0.0, 1.0
    for octave in range(octaves):
        k = 1 << octave
        total += amplitude * value_noise(x / width * cells_x * k, y / height * cells_y * k,
                                         cells_x * k, cells_y * k, seed + octave)
        weight += amplitude
        amplitude *= 0.5
    return total / weight


# ---------------------------------------------------------------- gilt bands
def gilt_at(depth, width, lit):
    """The colour of a bevelled gilt band at a depth (0 .. width) from its outer edge."""
    t = depth / width
    ramp = GILT if lit else GILT[::-1]
    if t < 0.12 or t > 0.9:
        return shade(ramp[-1], 0.45)
    k = (t - 0.12) / 0.78 * (len(ramp) - 1)
    i = min(int(k), len(ramp) - 2)
    return mix(ramp[i], ramp[i + 1], k - i)


def bead_band(along, depth, width, period=8.0):
    """A gilt moulding: a lit outer lip, a row of domed beads, a shaded inner lip."""
    if depth < 1:
        return OUTLINE
    if depth < 3:
        return mix(GILT[0], GILT[1], depth - 1) if depth < 2 else GILT[2]
    if depth >= width - 1:
        return OUTLINE
    if depth >= width - 3:
        return mix(GILT[4], GILT[5], (depth - (width - 3)) / 2)
    centre = (width - 3 + 3) / 2
    radius = (width - 6) / 2 + 0.4
    u = (along % period) - period / 2
    v = depth - centre
    r = math.hypot(u, v)
    if r > radius:
        return shade(GILT[4], 0.55)
    nz = math.sqrt(max(0.0, 1 - (r / radius) ** 2))
    light = 0.35 + 0.65 * max(0.0, (-u * 0.5 - v * 0.6) / radius + nz * 0.65)
    return mix(shade(GILT[5], 0.8), GILT[0], min(1.0, light))


# ---------------------------------------------------------------- lettering
# Capitals on a grid 6 units high; each glyph is (width, strokes).
GLYPHS = {
    "A": (4, [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.6), (4, 3.6)]]),
    "B": (4, [[(0, 3), (0, 0), (3, 0), (4, 0.9), (4, 2.1), (3, 3), (0, 3), (0, 6), (3, 6), (4, 5.1), (4, 3.9), (3, 3)]]),
    "C": (4, [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]]),
    "D": (4, [[(0, 0), (0, 6), (2.4, 6), (4, 4.4), (4, 1.6), (2.4, 0), (0, 0)]]),
    "E": (3.6, [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (2.8, 3)]]),
    "F": (3.6, [[(3.6, 0), (0, 0), (0, 6)], [(0, 3), (2.8, 3)]]),
    "G": (4, [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.4), (2.4, 3.4)]]),
    "H": (4, [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]]),
    "I": (1.6, [[(0.8, 0), (0.8, 6)], [(0, 0), (1.6, 0)], [(0, 6), (1.6, 6)]]),
    "J": (3.6, [[(3.6, 0), (3.6, 5), (2.6, 6), (1, 6), (0, 5)]]),
    "K": (4, [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.5), (4, 6)]]),
    "L": (3.6, [[(0, 0), (0, 6), (3.6, 6)]]),
    "M": (5, [[(0, 6), (0, 0), (2.5, 3.6), (5, 0), (5, 6)]]),
    "N": (4, [[(0, 6), (0, 0), (4, 6), (4, 0)]]),
    "O": (4, [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]]),
    "P": (4, [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)]]),
    "R": (4, [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)], [(2, 3.2), (4, 6)]]),
    "S": (4, [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]]),
    "T": (4, [[(0, 0), (4, 0)], [(2, 0), (2, 6)]]),
    "U": (4, [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]]),
    "V": (4, [[(0, 0), (2, 6), (4, 0)]]),
    "W": (5, [[(0, 0), (1.25, 6), (2.5, 2.4), (3.75, 6), (5, 0)]]),
    "X": (4, [[(0, 0), (4, 6)], [(4, 0), (0, 6)]]),
    "Y": (4, [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]]),
    " ": (2, []),
}
GAP = 1.25


def label_parts(text, width, height, cap=8.0, pen=1.35):
    """The strokes of a text centred in a box of the given size, shrunk to fit its width,
    as (shape, box) pairs for `coverage_mask`."""
    units = sum(GLYPHS[ch][0] for ch in text) + GAP * (len(text) - 1)
    scale = min(cap / 6, (width - 12 - pen) / units)
    pen = pen * min(1.0, scale * 6 / cap + 0.1)
    x = (width - units * scale) / 2
    y = (height - 6 * scale) / 2
    parts = []
    for ch in text:
        glyph_width, lines = GLYPHS[ch]
        for line in lines:
            points = [(x + px * scale, y + py * scale) for px, py in line]
            parts.append((Stroke(points, pen), bounds(points, pen)))
        x += (glyph_width + GAP) * scale
    return parts


def coverage_mask(width, height, parts):
    """Coverage of the pixels of a box by (shape, box) pairs, in [0, 1]."""
    mask = [[0.0] * width for _ in range(height)]
    probe = Canvas(1, 1)
    for shape, (left, top, right, bottom) in parts:
        for y in range(max(0, int(top)), min(height, int(bottom) + 1)):
            for x in range(max(0, int(left)), min(width, int(right) + 1)):
                mask[y][x] = max(mask[y][x], probe.coverage(shape, x, y))
    return mask


def stamp(canvas, mask, dx, dy, colour, strength=1.0):
    """Lays a coverage mask on the canvas at an offset; colour may be a function of y."""
    for y, row in enumerate(mask):
        for x, c in enumerate(row):
            if c > 0:
                ink = colour(y + dy) if callable(colour) else colour
                blend(canvas, x + dx, y + dy, ink, c * strength)


def engrave(canvas, mask, dx, dy, top_ink=INK, low_ink=INK_LOW, shadow=OUTLINE):
    """Gilded lettering cut into a dark face: a dark cut below and right, the gold above it."""
    height = len(mask)
    stamp(canvas, mask, dx + 1, dy + 1, shadow, 0.9)
    stamp(canvas, mask, dx, dy, lambda y: mix(top_ink, low_ink, (y - dy) / max(1, height - 1)))

#!/usr/bin/env python3
"""Draws the library's resource art and writes it as Windows resource files.

    MakeResourceArt.py OUTPUT_FOLDER

Writes the report box's tool-bar images (16 x 16, 24-bit, magenta where transparent), its
striped background tile (63 x 63, 24-bit) and window icon (32 x 32, 16 colours), the two
fallback cursors "CUR1" (golden arrow, hot spot 0,0) and "CUR2" (golden hourglass, hot spot
11,13; both 32 x 32, 256 colours), and GeneratedResources.rc, which names them for the resource
compiler. Everything is drawn here from shapes; nothing is copied.
"""
import math
import os
import struct
import sys

MASK = (255, 0, 255)        # the image list's transparent colour
TOOLBAR_GROUND = (200, 192, 176)  # what anti-aliased edges of tool images are blended towards
SAMPLES = 4                 # supersampling per axis


# ---------------------------------------------------------------- shapes
class Shape:
    """A region of the plane: inside(x, y) and the distance to its edge."""

    def inside(self, x, y):
        raise NotImplementedError

    def distance(self, x, y):
        raise NotImplementedError

    def grown(self, by):
        return Grown(self, by)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


class Polygon(Shape):
    def __init__(self, points):
        self.points = points
        self.edges = list(zip(points, points[1:] + points[:1]))

    def inside(self, x, y):
        result = False
        for (ax, ay), (bx, by) in self.edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result

    def distance(self, x, y):
        return min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in self.edges)


class Stroke(Shape):
    """A polyline drawn with a round pen of the given width."""

    def __init__(self, points, width):
        self.segments = list(zip(points, points[1:]))
        self.radius = width / 2

    def _nearest(self, x, y):
        return min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in self.segments)

    def inside(self, x, y):
        return self._nearest(x, y) <= self.radius

    def distance(self, x, y):
        return abs(self._nearest(x, y) - self.radius)


class Grown(Shape):
    def __init__(self, shape, by):
        self.shape, self.by = shape, by

    def inside(self, x, y):
        return self.shape.inside(x, y) or self.shape.distance(x, y) <= self.by

    def distance(self, x, y):
        return abs(self.shape.distance(x, y) - self.by)


def rect(left, top, right, bottom):
    return Polygon([(left, top), (right, top), (right, bottom), (left, bottom)])


# ---------------------------------------------------------------- canvas
class Canvas:
    """RGB pixels with coverage; None is a transparent pixel."""

    def __init__(self, width, height, ground=None):
        self.width, self.height = width, height
        self.pixels = [[ground] * width for _ in range(height)]

    def coverage(self, shape, x, y):
        hits = 0
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                if shape.inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                    hits += 1
        return hits / (SAMPLES * SAMPLES)

    def paint(self, shape, colour, blend_ground=TOOLBAR_GROUND):
        """Fills the shape; colour is an RGB triple or a function of (x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                c = self.coverage(shape, x, y)
                if c == 0:
                    continue
                ink = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                under = self.pixels[y][x]
                if under is None:
                    if c < 0.5:
                        continue
                    under = blend_ground
                self.pixels[y][x] = mix(under, ink, c)

    def outlined(self, shape, fill, outline, width=1.0):
        self.paint(shape.grown(width), outline)
        self.paint(shape, fill)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def gradient(top, bottom, y0, y1):
    def colour(x, y):
        return mix(top, bottom, max(0.0, min(1.0, (y - y0) / (y1 - y0))))
    return colour


def diagonal(light, dark, x0, y0, x1, y1):
    length = (x1 - x0) ** 2 + (y1 - y0) ** 2

    def colour(x, y):
        t = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / length
        return mix(light, dark, max(0.0, min(1.0, t)))
    return colour


# ---------------------------------------------------------------- the pictures
GOLD_LIGHT = (255, 236, 150)
GOLD = (230, 180, 50)
GOLD_DARK = (150, 100, 10)
GOLD_OUTLINE = (70, 42, 0)


def close_image():
    """A green check mark."""
    canvas = Canvas(16, 16)
    tick = Stroke([(2.5, 8.5), (6.0, 12.0), (13.5, 3.5)], 3.2)
    canvas.outlined(tick, gradient((150, 230, 110), (20, 120, 30), 3, 13), (10, 70, 10), 0.9)
    canvas.paint(Stroke([(3.2, 8.0), (6.0, 10.8)], 0.8), (200, 250, 170))
    return canvas


def copy_image():
    """Two overlapping document pages, the front one with lines of text."""
    canvas = Canvas(16, 16)
    outline = (90, 90, 100)

    def page(left, top, right, bottom, shade):
        fold = 3
        sheet = Polygon([(left, top), (right - fold, top), (right, top + fold), (right, bottom), (left, bottom)])
        canvas.outlined(sheet, gradient((255, 255, 255), shade, top, bottom), outline, 0.8)
        canvas.paint(Polygon([(right - fold, top), (right - fold, top + fold), (right, top + fold)]), (200, 200, 210))

    page(1.5, 1.5, 9.5, 11.5, (205, 205, 215))
    page(6.0, 4.5, 14.5, 15.0, (215, 220, 235))
    for y in (8.5, 10.5, 12.5):
        canvas.paint(rect(7.5, y - 0.4, 12.5, y + 0.4), (110, 120, 160))
    return canvas


def background_tile():
    """Fine light horizontal stripes on a greyish beige ground, with a little grain."""
    canvas = Canvas(63, 63)
    seed = 12345
    for y in range(63):
        for x in range(63):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            grain = (seed >> 16) % 7 - 3
            base = (214, 207, 190) if y % 3 == 0 else (192, 185, 168) if y % 3 == 1 else (197, 190, 173)
            canvas.pixels[y][x] = tuple(max(0, min(255, c + grain)) for c in base)
    return canvas


def window_icon():
    """A report page with lines of text and a golden seal."""
    canvas = Canvas(32, 32)
    sheet = Polygon([(5, 2), (21, 2), (27, 8), (27, 30), (5, 30)])
    canvas.outlined(sheet, (255, 255, 255), (0, 0, 0), 1.0)
    canvas.paint(Polygon([(21, 2), (21, 8), (27, 8)]), (192, 192, 192))
    for y in (11, 14, 17, 20):
        canvas.paint(rect(8, y, 24, y + 1), (0, 0, 128))
    canvas.outlined(Polygon([(12 + 4 * math.cos(a * math.pi / 4), 25 + 4 * math.sin(a * math.pi / 4))
                             for a in range(8)]), (255, 255, 0), (128, 128, 0), 1.0)
    return canvas


def arrow_cursor():
    """A golden arrow pointing up and to the left; its tip is the pixel (0, 0)."""
    canvas = Canvas(32, 32)
    arrow = Polygon([(0.8, 0.8), (0.8, 21.5), (5.8, 16.8), (9.8, 25.5), (13.2, 24.0),
                     (9.4, 15.5), (16.2, 15.5)])
    canvas.outlined(arrow, diagonal(GOLD_LIGHT, GOLD_DARK, 1, 1, 14, 24), GOLD_OUTLINE, 0.9)
    canvas.paint(Stroke([(2.2, 3.5), (2.2, 16.5)], 1.0), (255, 250, 215))
    canvas.pixels[0][0] = GOLD_OUTLINE
    return canvas


def hourglass_cursor():
    """A golden hourglass whose neck is at (11, 13)."""
    canvas = Canvas(32, 32)
    glass = Polygon([(4.5, 3.0), (18.5, 3.0), (18.5, 6.0), (12.3, 13.5), (18.5, 21.0), (18.5, 24.0),
                     (4.5, 24.0), (4.5, 21.0), (10.7, 13.5), (4.5, 6.0)])
    canvas.outlined(glass, gradient((236, 244, 250), (200, 214, 228), 3, 24), GOLD_OUTLINE, 0.9)
    sand = (235, 185, 60)
    canvas.paint(Polygon([(7.3, 8.5), (15.7, 8.5), (12.0, 13.0), (11.0, 13.0)]), sand)
    canvas.paint(Stroke([(11.5, 13.0), (11.5, 20.0)], 0.8), sand)
    canvas.paint(Polygon([(6.0, 23.0), (11.5, 18.5), (17.0, 23.0)]), sand)
    frame = diagonal(GOLD_LIGHT, GOLD_DARK, 2, 0, 20, 27)
    for top in (0.5, 23.5):
        canvas.outlined(rect(1.5, top, 21.5, top + 3.0), frame, GOLD_OUTLINE, 0.9)
    for left in (2.3, 19.0):
        canvas.outlined(rect(left, 3.5, left + 1.7, 23.5), frame, GOLD_OUTLINE, 0.9)
    return canvas


# ---------------------------------------------------------------- file formats
def bmp_file(canvas, transparent=MASK):
    """A 24-bit bottom-up BMP file; transparent pixels take the given colour."""
    row_size = (canvas.width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(canvas.height)):
        row = bytearray()
        for x in range(canvas.width):
            r, g, b = canvas.pixels[y][x] or transparent
            row += bytes((b, g, r))
        rows.append(bytes(row) + b"\0" * (row_size - len(row)))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


# The standard 16-colour palette of 4-bit icons.
VGA_PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
               (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
               (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def nearest(palette, colour):
    return min(range(len(palette)), key=lambda i: sum((palette[i][k] - colour[k]) ** 2 for k in range(3)))


def palette_of(canvas, size):
    """A palette of the given size and an index for every pixel (0, black, where transparent):
    the standard colours for 16, else the canvas's own colours, rounded until they fit."""
    if size == 16:
        return VGA_PALETTE, [[0 if p is None else nearest(VGA_PALETTE, p) for p in row] for row in canvas.pixels]
    for step in (1, 4, 8, 16, 32, 64):
        def key(c):
            return tuple(min(255, (v + step // 2) // step * step) for v in c)
        colours = sorted({key(p) for row in canvas.pixels for p in row if p is not None})
        if len(colours) < size:
            palette = [(0, 0, 0)] + colours
            palette += [(0, 0, 0)] * (size - len(palette))
            index = {c: i + 1 for i, c in enumerate(colours)}
            return palette, [[0 if p is None else index[key(p)] for p in row] for row in canvas.pixels]
    raise ValueError("too many colours")


def pack_bits(values, bits):
    out = bytearray()
    per_byte = 8 // bits
    for i in range(0, len(values), per_byte):
        byte = 0
        for j, v in enumerate(values[i:i + per_byte]):
            byte |= v << (8 - bits * (j + 1))
        out.append(byte)
    return bytes(out + b"\0" * (-len(out) % 4))


def icon_image(canvas, bits):
    """The image part of an .ico or .cur entry: header, palette, colour bits, AND mask."""
    palette, indexes = palette_of(canvas, 1 << bits)
    colour = b"".join(pack_bits(indexes[y], bits) for y in reversed(range(canvas.height)))
    mask = b"".join(pack_bits([1 if p is None else 0 for p in canvas.pixels[y]], 1)
                    for y in reversed(range(canvas.height)))
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height * 2, 1, bits, 0,
                       len(colour) + len(mask), 0, 0, 0, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return info + table + colour + mask


def icon_file(canvas, bits, hot_spot=None):
    """An .ico file, or a .cur file when a hot spot is given."""
    image = icon_image(canvas, bits)
    colours = 0 if bits >= 8 else 1 << bits
    if hot_spot is None:
        kind, field1, field2 = 1, 1, bits
    else:
        kind, (field1, field2) = 2, hot_spot
    header = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", canvas.width, canvas.height, colours, 0, field1, field2, len(image), 6 + 16)
    return header + entry + image


# ---------------------------------------------------------------- output
RESOURCES = [
    # (resource name, resource type, file name, contents)
    ("MESBOXCLOSE", "BITMAP", "MesBoxClose.bmp", lambda: bmp_file(close_image())),
    ("MESBOXCOPY", "BITMAP", "MesBoxCopy.bmp", lambda: bmp_file(copy_image())),
    ("MESBOXTILE", "BITMAP", "MesBoxTile.bmp", lambda: bmp_file(background_tile())),
    ("MESBOXICON", "ICON", "MesBox.ico", lambda: icon_file(window_icon(), 4)),
    ("CUR1", "CURSOR", "Cur1.cur", lambda: icon_file(arrow_cursor(), 8, (0, 0))),
    ("CUR2", "CURSOR", "Cur2.cur", lambda: icon_file(hourglass_cursor(), 8, (11, 13))),
]


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: MakeResourceArt.py OUTPUT_FOLDER")
    folder = os.path.abspath(argv[1])
    os.makedirs(folder, exist_ok=True)
    lines = ["// Made by MakeResourceArt.py at build time."]
    for name, kind, file_name, make in RESOURCES:
        path = os.path.join(folder, file_name)
        with open(path, "wb") as out:
            out.write(make())
        lines.append('%s %s "%s"' % (name, kind, path.replace("\\", "/")))
    with open(os.path.join(folder, "GeneratedResources.rc"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Checks a generated sample skin folder against the generator's own tables.

    CheckSampleSkin.py SKIN_FOLDER

Every BMP parses and holds its pixels, every strip is whole cells of its size, every text
line that the table names exists and is not empty, and the INI file holds every key of every
section. Prints one line per fault and exits 1 when there is any.
"""
import configparser
import glob
import os
import struct
import sys

import SkinIni
import SkinTexts
from MakeSampleSkin import STRIPS

# Strips whose cells are not buttons: (file, cell width, cell height, cells).
OTHER_STRIPS = [("CheckBoxes.bmp", 16, 16, 6), ("RadioButtons.bmp", 16, 16, 6)] + [
    ("Flag%d.bmp" % k, 43, 51, 3) for k in range(1, 9)]


def bmp_size(path):
    """(width, height) of a 24-bit BMP whose pixel data is all there, else a fault text."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 54 or data[:2] != b"BM":
        return "not a BMP"
    offset, = struct.unpack_from("<I", data, 10)
    header, width, height, planes, bits = struct.unpack_from("<IiiHH", data, 14)
    if header != 40 or planes != 1 or bits != 24 or width <= 0 or height <= 0:
        return "unexpected header %d %dx%d %d bits" % (header, width, height, bits)
    if len(data) < offset + ((width * 3 + 3) & ~3) * height:
        return "pixel data cut short"
    return width, height


def check(folder):
    faults = []
    sizes = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.bmp"))):
        size = bmp_size(path)
        if isinstance(size, str):
            faults.append("%s: %s" % (os.path.basename(path), size))
        else:
            sizes[os.path.basename(path)] = size
    strips = [(name, w, h, 3) for name, w, h, _, _ in STRIPS] + OTHER_STRIPS
    for name, w, h, cells in strips:
        if sizes.get(name) != (w, h * cells):
            faults.append("%s: %s, want %d cells of %dx%d" % (name, sizes.get(name, "missing"), cells, w, h))
    with open(os.path.join(folder, "TxtRes.txt"), "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    for number, _, _ in SkinTexts.LINES:
        if number >= len(lines) or not lines[number]:
            faults.append("TxtRes.txt: line %d missing or empty" % number)
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(os.path.join(folder, "VudoVez1.Ini"), encoding="cp1252")
    for section, keys in SkinIni.SECTIONS:
        for key, _ in keys:
            if not ini.has_option(section, key):
                faults.append("VudoVez1.Ini: [%s] %s missing" % (section, key))
    return faults


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: CheckSampleSkin.py SKIN_FOLDER")
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(sys.argv)

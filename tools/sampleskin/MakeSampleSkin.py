#!/usr/bin/env python3
"""Writes the sample skin: a complete skin folder for the dialogs, drawn here from shapes.

    MakeSampleSkin.py OUTPUT_FOLDER

Dark walnut with gilt mouldings, buttons with engraved labels, the state cells, slot frames,
marks and plates that the dialogs name, two cursors, a click sound, "VudoVez1.Ini" with every
key at its default and "TxtRes.txt" with our own wording (tables in SkinIni and SkinTexts).
"""
import math
import os
import sys

import SkinIni
import SkinPictures as art
import SkinTexts
from SkinPainter import GILT, OUTLINE, Canvas, Disc, Polygon, Stroke, bmp_file, diagonal, gradient, icon_file
from SkinSound import click_samples, wav_file

# Every button strip: (file, cell width, cell height, face, who uses it). Cells are stacked
# normal, pressed, disabled.
STRIPS = [
    ("Btn1.bmp", 64, 30, "OK", "OK of most dialogs; close and yes of the companion and creature windows"),
    ("Btn2.bmp", 64, 30, "CANCEL", "Cancel of most dialogs; no of the confirmation panels"),
    ("Btn3.bmp", 64, 30, "HIRE", "Dialogue03 OK"),
    ("Btn4L.bmp", 22, 46, "<", "Dialogue03 minus, Dialogue04 amount down"),
    ("Btn4R.bmp", 22, 46, ">", "Dialogue03 plus, Dialogue04 amount up"),
    ("Btn5.bmp", 46, 32, "MAX", "Dialogue03 maximum"),
    ("Btn6.bmp", 64, 30, "TOPICS", "Dialogue04 Button3"),
    ("Btn7.bmp", 64, 30, "ANSWERS", "Dialogue04 Button4"),
    ("Btn8.bmp", 64, 30, "GIFTS", "Dialogue04 Button6"),
    ("Btn12.bmp", 52, 36, "DISMISS", "Dialogue09 Button2"),
    ("Btn13.bmp", 64, 30, "LOAD", "SetupDialogue Button3"),
    ("Btn14.bmp", 64, 30, "HELP", "SetupDialogue Button2"),
    ("Btn15.bmp", 64, 30, "APPLY", "SetupDialogue Button4"),
    ("Btn16.bmp", 64, 30, "UNDO", "SetupDialogue Button5"),
    ("Btn17.bmp", 64, 30, "RESET", "SetupDialogue Button6"),
    ("Btn18.bmp", 64, 30, "NEXT", "SetupDialogue Button7"),
    ("Btn19.bmp", 64, 30, "BACK", "SetupDialogue Button8"),
    ("Btn20.bmp", 64, 30, "ABOUT", "SetupDialogue Button9"),
    ("Btn21.bmp", 64, 30, "SAVE", "SetupDialogue Button10"),
    ("Btn24.bmp", 64, 30, "SPECIAL", "Dialogue15 Button2"),
]

# The resource plates, by the text line that names their resource.
RESOURCES = [("Res_Panel1.bmp", "gold"), ("Res_Panel2.bmp", "crystal"), ("Res_Panel3.bmp", "gems"),
             ("Res_Panel4.bmp", "quicksilver"), ("Res_Panel5.bmp", "brimstone"), ("Res_Panel6.bmp", "ore"),
             ("Res_Panel7.bmp", "timber")]


# The creature number of the preview's recruit sample: its picture is "Creature12.bmp".
SAMPLE_CREATURE = 12


def arrow_cursor():
    """A bronze arrow with a gilt rim; its tip is the pixel (0, 0)."""
    canvas = Canvas(32, 32)
    arrow = Polygon([(0.6, 0.6), (0.6, 20.5), (5.2, 16.2), (8.8, 24.5), (12.2, 23.0), (8.7, 15.0), (15.0, 15.0)])
    canvas.outlined(arrow, diagonal((176, 112, 48), (70, 38, 12), 1, 1, 12, 22), GILT[1], 1.0)
    canvas.paint(Stroke([(2.0, 4.0), (2.0, 15.5)], 0.9), (236, 190, 120))
    canvas.pixels[0][0] = GILT[1]
    return canvas


def wait_cursor():
    """A gilt ring with a turning hand; the hot spot is its middle (15, 15)."""
    canvas = Canvas(32, 32)
    canvas.outlined(Disc(15.5, 15.5, 12.5), gradient((92, 58, 27), (44, 27, 10), 3, 28), OUTLINE, 1.0)
    canvas.outlined(Disc(15.5, 15.5, 10.5), gradient((70, 44, 20), (30, 18, 7), 5, 26), GILT[2], 1.6)
    for k in range(8):
        a = k * math.pi / 4
        canvas.paint(Disc(15.5 + 8.2 * math.cos(a), 15.5 + 8.2 * math.sin(a), 1.2), GILT[0])
    canvas.outlined(Stroke([(15.5, 15.5), (21.5, 9.5)], 1.8), GILT[1], OUTLINE, 0.6)
    canvas.outlined(Stroke([(15.5, 15.5), (15.5, 7.5)], 1.4), GILT[0], OUTLINE, 0.6)
    canvas.outlined(Disc(15.5, 15.5, 1.6), GILT[0], OUTLINE, 0.6)
    return canvas


def pictures():
    """Every file of the skin but the text ones: name -> contents."""
    tile = art.tile()
    pieces = art.border_pieces()
    files = {"BG1.bmp": bmp_file(tile)}
    files.update({name: bmp_file(piece) for name, piece in pieces.items()})
    for name, width, height, face, _ in STRIPS:
        files[name] = bmp_file(art.button_strip(width, height, face))
    files["CheckBoxes.bmp"] = bmp_file(art.state_cells(False))
    files["RadioButtons.bmp"] = bmp_file(art.state_cells(True))
    files["Chk1.bmp"] = bmp_file(art.check_mark())
    files["Panel2.bmp"] = bmp_file(art.picture_frame(69, 90))
    files["Panel3-1.bmp"] = bmp_file(art.plate(374, 21, True))
    files["Panel3-2.bmp"] = bmp_file(art.plate(200, 21, False))
    for name, size in (("Panel4.bmp", 70), ("Panel5.bmp", 51), ("Panel6.bmp", 44), ("Panel7.bmp", 48)):
        files[name] = bmp_file(art.slot_frame(size))
    files["icocol1.bmp"] = bmp_file(art.file_icons())
    files["2arrico.bmp"] = bmp_file(art.badge())
    files["Her1.bmp"] = bmp_file(art.crown())
    files["No1.bmp"] = bmp_file(art.absent_mark())
    files["Scroller.bmp"] = bmp_file(art.knob())
    for k, colour in enumerate(art.PLAYER_COLOURS):
        files["Flag%d.bmp" % (k + 1)] = bmp_file(art.flag_strip(colour))
    for name, kind in RESOURCES:
        files[name] = bmp_file(art.resource_plate(kind))
    files["Creature%d.bmp" % SAMPLE_CREATURE] = bmp_file(art.pikeman())
    files["Dialogue03BG.bmp"] = bmp_file(art.dialog_background(640, 514, tile, pieces, art.RECRUIT_PANELS))
    files["Dialogue04BG.bmp"] = bmp_file(art.dialog_background(800, 600, tile, pieces, art.NEGOTIATION_PANELS))
    files["ArrowCur.cur"] = icon_file(arrow_cursor(), 8, (0, 0))
    files["WaitCur.cur"] = icon_file(wait_cursor(), 8, (15, 15))
    files["snd1.wav"] = wav_file(click_samples())
    return files


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: MakeSampleSkin.py OUTPUT_FOLDER")
    folder = os.path.abspath(argv[1])
    os.makedirs(folder, exist_ok=True)
    files = pictures()
    files["VudoVez1.Ini"] = SkinIni.file_text()
    files["TxtRes.txt"] = SkinTexts.file_text()
    for name, contents in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(contents)


if __name__ == "__main__":
    main(sys.argv)

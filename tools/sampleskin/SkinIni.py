"""The skin's "VudoVez1.Ini": every key that the dialogs read, at its default."""

GOLD = 5162458          # 0x4EC5DA
PALE = 14676223         # 0xDFF0FF
SILVER = 12632256       # 0xC0C0C0
GREY = 13423575         # 0xCCD3D7


def font(prefix="", name="MS Sans Serif", colour=GOLD, size=10, style="", keys="NCSY"):
    """A font group; keys picks its members: N name, C colour, S size, Y style."""
    members = [("N", "FontName", name), ("C", "FontColor", colour), ("S", "FontSize", size), ("Y", "FontStyle", style)]
    return [(prefix + key, value) for letter, key, value in members if letter in keys]


COMMON = [("W98SoundDisabled", 1), ("ErrorLogLinesCount", 1000), ("ErrLogMaxLinesCount", 1000),
          ("Disabled_SPI_SETBEEP", 1), ("MainBGColor", 1057849), ("WriteErrLog", 1), ("WriteVersion", 1),
          ("TxtResFile", "TxtRes.txt"), ("AltF4_Disabled", 1), ("Window_PixelsPerInch", 96)]

BOLD = "fsBold"
COMMANDER = [font(p, colour=PALE, style="Bold") for p in ("CommanderName_", "CommanderAlive_", "CommanderChar_", "CommanderCharVal_")]

# The section of each dialog; the file panel group of the file chooser has names of our own.
SECTIONS = [
    ("Common", COMMON),
    ("SetupDialogue", [("BorderColor0", 0), ("BorderColor1", GOLD), ("BorderColor2", SILVER), ("BorderColor3", SILVER),
                       ("PaintItemListBorder", 1)] + font("Caption_", style=BOLD) + font("PagesLabes_") +
     font("Intro_", style=BOLD) + [("Intro_Alignment", "Left")] + font("Text_", style=BOLD) +
     font("DisabledItem_", colour=GREY, style=" ") + font("CaptionList_") + [("CaptionList_Color", -1)]),
    ("Dialogue01", font()),
    ("Dialogue02", font(style=BOLD)),
    ("Dialogue03", font(style=BOLD)),
    ("Dialogue04", [("BorderColor0", 0), ("BorderColor1", GOLD)] + font("Caption_", style="Bold") + font() +
     font("Text4_") + font("Text3_", keys="NCS") + font("Text1_", style="Bold") + font("Text2_")),
    ("Dialogue05", font("Text1_", style=BOLD) + font(style=BOLD)),
    ("Dialogue06", font(style=BOLD) + font("Text2_", style=BOLD) + font("Text1_", style=BOLD)),
    ("Dialogue07", font(style=BOLD)),
    ("Dialogue08", font() + [("BorderColor0", 0), ("BorderColor1", GOLD)] + font("Caption_", style=BOLD) +
     font("Text_", style=BOLD, keys="NCY")),
    ("Dialogue09", [("MouseMovable", 0), ("KeyboardMovable", 1), ("BorderColor0", 0), ("BorderColor1", GOLD),
                    ("BeautifulFrameEnabled", 1)] + font("Caption_", style=BOLD) + font(style=BOLD) +
     font("Text1_", style=BOLD) + font("DialogsText_", style=BOLD) + font("PopUpText_", style=BOLD) +
     font("Text4_", style=BOLD) + font("Text2_", colour=255, style=BOLD) + font("Text3_", colour=GREY, style=BOLD)),
    ("Dialogue10", [("BorderColor0", 0), ("BorderColor1", GOLD)] + font("Caption_", style=BOLD) + font() +
     font("Text_", style=BOLD, keys="NCY")),
    ("Dialogue11", [("FilePanel_BorderColor", GOLD), ("Description_BorderColor", GOLD)] + font() +
     font("Description_") + font("Caption_", colour=PALE, style="Bold") + font("FilePanel_", size=8)),
    ("Dialogue12", [("BorderColor", GOLD)] + font() + font("Description_") + font("Caption_", colour=PALE, style="Bold")),
    ("Dialogue13", font()),
    ("Dialogue14", [("BorderColor", GOLD)] + font() + font("Caption_", colour=PALE, style="Bold") + sum(COMMANDER, [])),
    ("Dialogue15", [("BorderColor0", 0), ("BorderColor1", GOLD), ("BorderColor2", 0x808080)] + font() +
     font("Caption_", "Fixedsys", PALE, style="Bold") + font("Text1_", "Fixedsys", PALE, style="Bold") +
     font("Text2_", "Fixedsys", PALE) + font("Text3_", "Fixedsys", PALE) + font("Text4_", "Fixedsys", PALE)),
]


def file_text():
    lines = []
    for section, keys in SECTIONS:
        lines.append("[%s]" % section)
        lines += ["%s=%s" % (key, value) for key, value in keys]
        lines.append("")
    return "\r\n".join(lines).encode("cp1252")

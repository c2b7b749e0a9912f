#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Makes the face that bold text is drawn with where the system has no Tahoma of its own.
"""fonts-wine's tahomabd.ttf has Tahoma Bold's advances but regular-weight outlines, so text set
in it looks regular, only spread wider. This writes a copy that calls itself a regular face of a
family of its own: asked for bold, the font engine then emboldens its outlines itself (as it does
for any family without a bold face), and the text keeps the bold face's advances, so every line
stays where it was designed. The embedded bitmaps go, so every size is drawn from the outlines.

Usage: synthetic_bold_face.py TAHOMABD.TTF OUT.TTF FAMILY
"""
import sys

from fontTools.ttLib import TTFont

BITMAP_TABLES = ("EBDT", "EBLC", "EBSC", "BDF ")


def main(source, target, family):
    font = TTFont(source, recalcTimestamp=False)
    for table in BITMAP_TABLES:
        if table in font:
            del font[table]
    os2 = font["OS/2"]
    os2.usWeightClass = 400
    os2.fsSelection = (os2.fsSelection & ~0b0100001) | 0b1000000  # not bold or italic: regular
    font["head"].macStyle = 0
    names = {1: family, 2: "Regular", 3: family + " Regular", 4: family,
             6: family.replace(" ", "")}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
        elif record.nameID in (16, 17):
            record.string = names[record.nameID - 15]
    font["name"].names = [r for r in font["name"].names
                          if r.nameID != 2 or r.langID in (0, 1033)]
    font.save(target, reorderTables=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])

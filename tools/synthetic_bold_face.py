#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Makes the face that bold text is drawn with where the system has no Tahoma of its own.
"""fonts-wine's tahomabd.ttf has Tahoma Bold's advances but regular-weight outlines, so text set
in it looks regular, only spread wider. This writes a copy that calls itself Tahoma Semibold, not
bold: asked for bold Tahoma, the font engine takes it as the nearest face, emboldens its
outlines itself (as it does for any face lighter than bold), and the text keeps the bold face's
advances, so every line stays where it was designed. It stays in the family Tahoma, so the font
engine needs no list of fallback faces of its own for it. The embedded bitmaps go, so every size
is drawn from the outlines. Emboldening widens each contour along its own direction, so a contour
drawn the wrong way round (the double acute of "ő" and "ű", the closing quote "”") would be
thinned instead: those contours are turned the right way round first.

Usage: synthetic_bold_face.py TAHOMABD.TTF OUT.TTF
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

BITMAP_TABLES = ("EBDT", "EBLC", "EBSC", "BDF ")


def signed_area(points):
    return sum(x0 * y1 - x1 * y0
               for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def inside(point, polygon):
    x, y = point
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings += 1
    return crossings % 2 == 1


def orient_contours(glyph):
    """TrueType draws outer contours clockwise and holes anticlockwise. Returns whether any
    contour had to be turned."""
    if glyph.isComposite() or glyph.numberOfContours <= 0:
        return False
    points = [tuple(point) for point in glyph.coordinates]
    starts = [0] + [end + 1 for end in glyph.endPtsOfContours[:-1]]
    contours = [points[start:end + 1] for start, end in zip(starts, glyph.endPtsOfContours)]
    turned = False
    for index, contour in enumerate(contours):
        depth = sum(inside(contour[0], other) for other_index, other in enumerate(contours)
                    if other_index != index)
        clockwise = signed_area(contour) < 0
        if clockwise == (depth % 2 == 1):  # an outer one anticlockwise, or a hole clockwise
            start, end = starts[index], glyph.endPtsOfContours[index]
            glyph.coordinates[start:end + 1] = list(reversed(points[start:end + 1]))
            glyph.flags[start:end + 1] = glyph.flags[start:end + 1][::-1]
            turned = True
    return turned


def main(source, target):
    font = TTFont(source, recalcTimestamp=False)
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if orient_contours(glyph):
            # Its instructions number the points the old way round.
            glyph.program = ttProgram.Program()
            glyph.program.fromBytecode(b"")

    for table in BITMAP_TABLES:
        if table in font:
            del font[table]
    os2 = font["OS/2"]
    os2.usWeightClass = 600  # nearer bold than the regular face, yet lighter than bold
    os2.fsSelection &= ~0b1100001  # neither bold, italic nor regular
    font["head"].macStyle = 0
    names = {2: "Semibold", 3: "Wine Tahoma Semibold", 4: "Tahoma Semibold",
             6: "WineTahomaSemibold"}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font["name"].names = [r for r in font["name"].names
                          if r.nameID != 2 or r.langID in (0, 1033)]
    font.save(target, reorderTables=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])

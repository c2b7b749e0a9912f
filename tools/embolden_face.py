#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Makes the face that bold text is drawn with where the system has no Tahoma of its own.
"""fonts-wine's tahomabd.ttf has Tahoma Bold's advances but regular-weight outlines, so text set
in it looks regular, only spread wider. This writes a copy whose outlines are made bold here,
once, the way FreeType emboldens a glyph: each contour grows outwards by a 24th of the em, and
the advances stay the bold face's, so every line stays where it was designed. Emboldened at
build time, the strokes are as heavy at any scale; a font engine's own synthetic bold grows them
by a fixed number of pixels, which a high-DPI screen makes thin. A contour drawn the wrong way
round (the double acute of "ő" and "ű", the closing quote "”") would shrink instead of grow, so
those are turned first. The embedded bitmaps and the hinting instructions go, being made for
the old outlines, so every size is drawn from the new ones.

Usage: embolden_face.py TAHOMABD.TTF OUT.TTF
"""
import math
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

# Made for the old outlines: bitmaps drawn from them, and hinting that places their points.
DROPPED_TABLES = ("EBDT", "EBLC", "EBSC", "BDF ", "VDMX", "hdmx", "LTSH", "fpgm", "prep",
                  "cvt ")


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


def contour_ranges(glyph):
    starts = [0] + [end + 1 for end in glyph.endPtsOfContours[:-1]]
    return list(zip(starts, glyph.endPtsOfContours))


def unit(vector):
    length = math.hypot(*vector)
    return ((vector[0] / length, vector[1] / length), length) if length else ((0, 0), 0)


def embolden(glyph, strength):
    """Grows the glyph's contours outwards by `strength` font units in all, FreeType's
    FT_Outline_EmboldenXY: each point moves along the bisector of its two edges, by no more than
    the shorter edge allows, and the whole glyph by half the strength up and to the right."""
    points = [list(point) for point in glyph.coordinates]
    half = strength / 2
    truetype = signed_area([tuple(p) for p in points]) < 0  # clockwise outer contours
    for first, last in contour_ranges(glyph):
        incoming, incoming_length = (0, 0), 0
        anchor, anchor_length = (0, 0), 0
        i, j, k = last, first, -1
        moved = [list(point) for point in points]
        while j != i and i != k:
            if j != k:
                outgoing, outgoing_length = unit((points[j][0] - points[i][0],
                                                  points[j][1] - points[i][1]))
                if outgoing_length == 0:
                    j = j + 1 if j < last else first
                    continue
            else:
                outgoing, outgoing_length = anchor, anchor_length
            if incoming_length != 0:
                if k < 0:
                    k, anchor, anchor_length = i, incoming, incoming_length
                turn = incoming[0] * outgoing[0] + incoming[1] * outgoing[1]
                if turn > -0.9375:  # less than about 160 degrees
                    turn += 1
                    shift = [incoming[1] + outgoing[1], incoming[0] + outgoing[0]]
                    if truetype:
                        shift[0] = -shift[0]
                    else:
                        shift[1] = -shift[1]
                    cross = outgoing[0] * incoming[1] - outgoing[1] * incoming[0]
                    if truetype:
                        cross = -cross
                    shortest = min(incoming_length, outgoing_length)
                    scale = half / turn if half * cross <= shortest * turn else shortest / cross
                    shift = [shift[0] * scale, shift[1] * scale]
                else:
                    shift = [0, 0]
                while i != j:
                    moved[i] = [points[i][0] + half + shift[0], points[i][1] + half + shift[1]]
                    i = i + 1 if i < last else first
            else:
                i = j
            incoming, incoming_length = outgoing, outgoing_length
            j = j + 1 if j < last else first
        for index in range(first, last + 1):
            points[index] = moved[index]
    glyph.coordinates[:] = [(round(x), round(y)) for x, y in points]


def main(source, target):
    font = TTFont(source, recalcTimestamp=False)
    glyphs = font["glyf"]
    strength = font["head"].unitsPerEm / 24
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.isComposite() or glyph.numberOfContours <= 0:
            continue  # a composite is made of glyphs emboldened on their own
        orient_contours(glyph)
        embolden(glyph, strength)
        glyph.program = ttProgram.Program()
        glyph.program.fromBytecode(b"")
    for table in DROPPED_TABLES:
        if table in font:
            del font[table]
    font.save(target, reorderTables=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])

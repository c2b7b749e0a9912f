#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Draws Ferdolin's small artwork and writes it into resources/.
"""Everything here is drawn from pixel maps and simple geometry defined in this
file; only the Python standard library is used.  The output is deterministic,
so running the script again yields byte-identical files.  The generated files
are committed; run this by hand after changing a drawing:

    python3 tools/draw_artwork.py

Outputs:
    resources/glyphs/hand_left.bmp   32x16, 4 bpp: normal | disabled glyph
    resources/glyphs/hand_up.bmp     the same hand pointing up
    resources/icons/hicolor/<N>x<N>/apps/ferdolin.png   N = 16 ... 256
    resources/icons/ferdolin.ico     16, 32, 48, 256 (PNG entries)
"""

import os
import struct
import sys
import zlib

ICON_SIZES = (16, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 32, 48, 256)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))

# ---------------------------------------------------------------------------
# Pointing-hand glyphs
# ---------------------------------------------------------------------------

# The standard 16-colour VGA palette, in index order.
VGA = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 maroon
    (0, 128, 0),      # 2 green
    (128, 128, 0),    # 3 olive  -- glyph background, masked out by the program
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 lime
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 fuchsia
    (0, 255, 255),    # 14 aqua
    (255, 255, 255),  # 15 white
]
BLACK, OLIVE, NAVY, SILVER, GREY, YELLOW, BLUE, WHITE = 0, 3, 4, 7, 8, 11, 12, 15
GLYPH_BG = OLIVE

# Hand with the index finger pointing left.  The cuff (sleeve end) is on the
# right.  Rows 2..13 are used so that the picture is centred both ways and
# also after rotating it to point up.
HAND_KEY = {'.': OLIVE, 'K': BLACK, 'Y': YELLOW, 'W': WHITE, 'N': NAVY, 'B': BLUE}
HAND_LEFT = [
    "................",
    "................",
    "......KKKK......",
    ".....KYYYYK.KKKK",
    ".KKKKKYYYYYKKBNK",
    "KWYYYYYYYYYYKBNK",
    "KYYYYYYYYYYYKBNK",
    ".KKKKKKYYYYYKBNK",
    "....KYYYYYYYKBNK",
    "....KKKKYYYYKBNK",
    ".....KYYYYYYKBNK",
    ".....KKKKYYYKBNK",
    "......KYYYYYKBNK",
    ".......KKKKKKKKK",
    "................",
    "................",
]


def parse_map(rows, key):
    return [[key[ch] for ch in row] for row in rows]


def rotate_cw(img):
    """Rotates a square pixel map 90 degrees clockwise."""
    n = len(img)
    return [[img[n - 1 - x][y] for x in range(n)] for y in range(n)]


def disabled(img):
    """Classic embossed disabled look: the dark parts of the glyph are drawn
    in grey over a white copy shifted one pixel down and right; the light
    parts become a flat silver."""
    h, w = len(img), len(img[0])
    out = [[GLYPH_BG] * w for _ in range(h)]

    def dark(c):
        r, g, b = VGA[c]
        return (r * 30 + g * 59 + b * 11) < 100 * 100

    for y in range(h):
        for x in range(w):
            c = img[y][x]
            if c != GLYPH_BG:
                out[y][x] = GREY if dark(c) else SILVER
    for y in range(h - 1):
        for x in range(w - 1):
            c = img[y][x]
            if c != GLYPH_BG and dark(c) and img[y + 1][x + 1] == GLYPH_BG:
                out[y + 1][x + 1] = WHITE
    return out


def side_by_side(a, b):
    return [ra + rb for ra, rb in zip(a, b)]


def bmp4(img):
    """Encodes a pixel map of VGA indices as an uncompressed 4 bpp BMP."""
    h, w = len(img), len(img[0])
    row_bytes = ((w * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(img):  # BMP rows are stored bottom-up
        line = bytearray()
        for x in range(0, w, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < w else 0
            line.append((hi << 4) | lo)
        line.extend(b"\0" * (row_bytes - len(line)))
        pixels += line
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(pixels),
                       2835, 2835, 16, 0)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info + palette + bytes(pixels)


def glyph_file(img):
    return bmp4(side_by_side(img, disabled(img)))


# ---------------------------------------------------------------------------
# Program icon: a blue lexicon volume with a gold "F" on its cover
# ---------------------------------------------------------------------------

def hexrgb(h, a=255):
    return (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16), a)


INK = hexrgb("#0e1c3d")         # outline
BACK = hexrgb("#16306b")        # back cover, seen below the pages
COVER = hexrgb("#2a5cbd")       # front cover
COVER_HI = hexrgb("#4a7fe0")    # light edge along the top of the cover
SPINE = hexrgb("#1c4494")       # spine band on the front cover
SPINE_HI = hexrgb("#6f9cf0")    # thin light line between spine and cover
GOLD = hexrgb("#ffd23c")
GOLD_SH = hexrgb("#a8740c")     # engraved shadow of the letter
PAGE = hexrgb("#f8f2de")
PAGE_LINE = hexrgb("#d3c7a3")
RIBBON = hexrgb("#d7382b")
RIBBON_SH = hexrgb("#9c2419")
SHADOW = (0, 0, 0, 60)


# Shapes are predicates over the 256 x 256 design space.
def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def poly(points):
    """Even-odd point-in-polygon test."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            xa, ya = points[i]
            xb, yb = points[(i + 1) % n]
            if (ya > y) != (yb > y):
                if x < xa + (y - ya) * (xb - xa) / (yb - ya):
                    hit = not hit
        return hit
    return inside


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def letter_f(dx, dy):
    stem = rect(104 + dx, 48 + dy, 136 + dx, 160 + dy)
    top = rect(104 + dx, 48 + dy, 184 + dx, 80 + dy)
    mid = rect(104 + dx, 96 + dy, 168 + dx, 120 + dy)
    return lambda x, y: stem(x, y) or top(x, y) or mid(x, y)


def icon_shapes(size):
    """Paint list, back to front, for an icon of the given pixel size."""
    o = 6 if size >= 64 else 8          # outline width in design units
    front = rrect(40, 16, 216, 188, 16)
    shapes = []
    if size >= 64:
        shapes.append((rrect(46, 24, 226, 240, 18), SHADOW))
    shapes += [
        (rrect(40 - o, 16 - o, 216 + o, 228 + o, 16 + o), INK),
        (rrect(40, 16, 216, 228, 16), BACK),
        (rect(60, 184, 210, 218), PAGE),
        (rect(60, 194, 210, 198), PAGE_LINE),
        (rect(60, 206, 210, 210), PAGE_LINE),
        (rrect(40 - o, 16 - o, 216 + o, 188 + o, 16 + o), INK),
        (front, COVER),
        (both(front, rect(40, 16, 216, 26)), COVER_HI),
        (both(front, rect(40, 16, 72, 188)), SPINE),
        (rect(72, 16, 78, 188), SPINE_HI),
        (letter_f(8, 8), GOLD_SH),
        (letter_f(0, 0), GOLD),
    ]
    # bookmark ribbon hanging out below the pages, with a notched end
    rib = poly([(160, 188), (192, 188), (192, 242), (176, 230), (160, 242)])
    rib_ink = poly([(160 - o, 188), (192 + o, 188), (192 + o, 242 + o),
                    (176, 230 + o), (160 - o, 242 + o)])
    shapes += [
        (rib_ink, INK),
        (rib, RIBBON),
        (rect(184, 188, 192, 236), RIBBON_SH),
        (both(front, rect(40, 180, 216, 188)), SPINE),  # cover edge over ribbon
    ]
    return shapes


def render(size, samples):
    """Renders the icon at size x size with samples^2 supersampling and
    returns rows of RGBA tuples."""
    shapes = icon_shapes(size)
    scale = 256.0 / size
    n = samples * samples
    offs = [(i + 0.5) / samples for i in range(samples)]
    img = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in offs:
                y = (py + sy) * scale
                for sx in offs:
                    x = (px + sx) * scale
                    r = g = b = a = 0.0
                    for test, (cr, cg, cb, ca) in shapes:
                        if test(x, y):
                            al = ca / 255.0
                            r = cr * al + r * (1 - al)
                            g = cg * al + g * (1 - al)
                            b = cb * al + b * (1 - al)
                            a = al + a * (1 - al)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            a = acc[3] / n
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((int(acc[0] / n / a + 0.5), int(acc[1] / n / a + 0.5),
                            int(acc[2] / n / a + 0.5), int(a * 255 + 0.5)))
        img.append(row)
    return img


# At 16 px the icon is drawn pixel by pixel so that the letter stays sharp.
ICON16_KEY = {
    '.': (0, 0, 0, 0), 'K': INK, 'b': BACK, 'B': COVER, 'h': COVER_HI,
    'D': SPINE, 'L': SPINE_HI, 'F': GOLD, 's': GOLD_SH, 'P': PAGE,
    'R': RIBBON, 'r': RIBBON_SH,
}
ICON16 = [
    "................",
    "..KKKKKKKKKKKK..",
    ".KDLhhhhhhhhhhK.",
    ".KDLBFFFFFFBBBK.",
    ".KDLBFFFFFFsBBK.",
    ".KDLBFFssssBBBK.",
    ".KDLBFFFFFBBBBK.",
    ".KDLBFFFFFsBBBK.",
    ".KDLBFFssssBBBK.",
    ".KDLBFFsBBBBBBK.",
    ".KDLBFFsBBBBBBK.",
    ".KDLBBssBBBBBBK.",
    ".KKKKKKKKKKKKKK.",
    ".KbPPPPPPPRrPPK.",
    "..KKKKKKKKRrKK..",
    ".........KRrK...",
]


def icon_image(size):
    if size == 16:
        return [[ICON16_KEY[ch] for ch in row] for row in ICON16]
    return render(size, 4 if size >= 128 else 6)


def png(img):
    """Encodes rows of RGBA tuples as an 8-bit RGBA PNG."""
    h, w = len(img), len(img[0])
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter: none
        for px in row:
            raw.extend(px)

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico(entries):
    """Builds a .ico from (size, png_bytes) pairs, using PNG entries."""
    head = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    dirs, blobs = b"", b""
    for size, data in entries:
        dim = 0 if size >= 256 else size
        dirs += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    return head + dirs + blobs


# ---------------------------------------------------------------------------
# Output helpers
# ---------------------------------------------------------------------------

def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("%-50s %6d bytes" % (rel, len(data)))


def main():
    hand = parse_map(HAND_LEFT, HAND_KEY)
    write("resources/glyphs/hand_left.bmp", glyph_file(hand))
    write("resources/glyphs/hand_up.bmp", glyph_file(rotate_cw(hand)))

    pngs = {}
    for size in ICON_SIZES:
        pngs[size] = png(icon_image(size))
        write("resources/icons/hicolor/%dx%d/apps/ferdolin.png" % (size, size),
              pngs[size])
    write("resources/icons/ferdolin.ico",
          ico([(size, pngs[size]) for size in ICO_SIZES]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

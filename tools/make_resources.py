#!/usr/bin/env python3
"""Draws the module's pictures and cursors and writes them as the files the
resource script names: button glyphs, the tab picture, the grid's clip and
the message box's pictures (24-bit BMP, the bottom-left pixel's magenta is see-through), the window icon (ICO, 16 and 32
pixels), three cursors (CUR) and three animated cursors (ANI).

Run from the repository root:  python3 tools/make_resources.py
Writes into module/dll/res/. Uses only the standard library."""

import math
import os
import struct
import sys

KEY = (255, 0, 255)  # see-through colour of the bitmaps
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


class Canvas:
    """RGBA pixels; None is fully transparent."""

    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [[fill for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def paint(self, mask, color):
        for (x, y) in mask:
            self.set(x, y, color)

    def outline(self, mask, fill, edge=BLACK):
        """The shape in fill, with a one-pixel edge around it."""
        self.paint(dilate(mask) - mask, edge)
        self.paint(mask, fill)


def rect(x0, y0, x1, y1):
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}


def disc(cx, cy, r):
    return {(x, y) for x in range(int(cx - r) - 1, int(cx + r) + 2)
            for y in range(int(cy - r) - 1, int(cy + r) + 2)
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r}


def ring(cx, cy, r_out, r_in):
    return disc(cx, cy, r_out) - disc(cx, cy, r_in)


def polygon(points):
    """Even-odd scanline fill at pixel centres."""
    ys = [p[1] for p in points]
    out = set()
    for y in range(int(min(ys)), int(max(ys)) + 1):
        yc = y + 0.5
        xs = []
        for i in range(len(points)):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                out.add((x, y))
    return out


def thick_line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def dilate(mask):
    out = set(mask)
    for (x, y) in mask:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                out.add((x + dx, y + dy))
    return out


# ---------------------------------------------------------------- pictures

def card_picture(size):
    """A contact card: a person on the left, lines of text on the right."""
    c = Canvas(size, size)
    s = size / 24.0
    body = rect(round(1 * s), round(4 * s), round(22 * s), round(19 * s))
    c.outline(body, (255, 250, 225), (90, 90, 90))
    c.paint(rect(round(1 * s), round(4 * s), round(22 * s), round(6 * s)), (40, 100, 190))
    c.paint(disc(7 * s, 10.5 * s, 2.2 * s), (120, 80, 50))
    c.paint(polygon([(3 * s, 17.5 * s), (4 * s, 14 * s), (10 * s, 14 * s), (11 * s, 17.5 * s)]),
            (40, 100, 190))
    for i, y in enumerate((9, 12, 15)):
        c.paint(rect(round(13 * s), round(y * s), round((20 - 2 * (i == 2)) * s), round(y * s)),
                (110, 110, 110))
    return c


def glyph_abort():
    """Close and go back: a red arrow pointing left."""
    c = Canvas(16, 16)
    arrow = polygon([(1, 8), (7, 2), (7, 5.5), (14, 5.5), (14, 10.5), (7, 10.5), (7, 14)])
    c.outline(arrow, (200, 40, 40), (120, 0, 0))
    return c


def glyph_import():
    """Import a card: a green arrow into a small card."""
    c = Canvas(16, 16)
    card = rect(6, 3, 14, 13)
    c.outline(card, (255, 250, 225), (90, 90, 90))
    c.paint(rect(6, 3, 14, 4), (40, 100, 190))
    c.paint(rect(9, 7, 13, 7), (110, 110, 110))
    c.paint(rect(9, 10, 13, 10), (110, 110, 110))
    arrow = polygon([(1, 6.5), (5, 6.5), (5, 4), (9, 8.5), (5, 13), (5, 10.5), (1, 10.5)])
    c.outline(arrow, (40, 160, 60), (0, 90, 20))
    return c


def glyph_pattern(rows, color, scale=1):
    """Pixels where a pattern of '#' marks them, scaled."""
    out = set()
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == "#":
                out |= rect(x * scale, y * scale, x * scale + scale - 1, y * scale + scale - 1)
    return out


def shifted(mask, dx, dy):
    return {(x + dx, y + dy) for (x, y) in mask}


LETTER_I = [".##.", ".##.", "....", "###.", ".##.", ".##.", ".##.", ".##.", "####"]
LETTER_Q = [".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##.."]


def sign_picture(letter):
    """The message box's pictures: a white letter on a blue disc."""
    c = Canvas(24, 24)
    c.outline(disc(12, 12, 10.5), (40, 100, 190), (20, 60, 130))
    width = len(letter[0]) * 2
    c.paint(shifted(glyph_pattern(letter, WHITE, 2), 12 - width // 2, 3), WHITE)
    return c


def glyph_yes():
    c = Canvas(16, 16)
    c.outline(thick_line(2, 8, 6, 12, 3) | thick_line(6, 12, 13, 3, 3), (40, 160, 60), (0, 90, 20))
    return c


def glyph_no():
    c = Canvas(16, 16)
    c.outline(thick_line(3, 3, 12, 12, 3) | thick_line(12, 3, 3, 12, 3), (200, 40, 40), (120, 0, 0))
    return c


def glyph_close():
    """Close the message: a small window with its close cross."""
    c = Canvas(16, 16)
    c.outline(rect(2, 2, 13, 13), WHITE, (90, 90, 90))
    c.paint(rect(2, 2, 13, 4), (40, 100, 190))
    c.paint(thick_line(5, 7, 10, 12, 1.6) | thick_line(10, 7, 5, 12, 1.6), (160, 30, 30))
    return c


def glyph_help():
    c = Canvas(16, 16)
    c.outline(disc(8, 8, 6.5), (40, 160, 60), (0, 90, 20))
    c.paint(shifted(glyph_pattern(["###", "..#", ".#.", "...", ".#."], WHITE), 6, 5), WHITE)
    return c


def clip_picture():
    """The grid's mark of a second line cut short: a paper clip."""
    c = Canvas(12, 16)
    metal, shine = (90, 100, 125), (170, 180, 200)
    top = ring(6, 5, 4.2, 2.6) - rect(0, 5, 11, 15)
    bottom = ring(6.5, 11, 3.2, 1.7) - rect(0, 0, 11, 10)
    inner = ring(6, 6.5, 2.2, 0.9) - rect(0, 7, 11, 15)
    wire = (top | bottom | inner | thick_line(2.5, 5, 2.5, 11.5, 1.6)
            | thick_line(9.5, 5, 9.5, 11.5, 1.6) | thick_line(4.4, 6.5, 4.4, 12, 1.4)
            | thick_line(7.6, 6.5, 7.6, 10, 1.4))
    c.paint(wire, metal)
    c.paint({(x, y) for (x, y) in wire if x == 2 and 5 <= y <= 11}, shine)
    return c


# ----------------------------------------------------------------- cursors

def hand_cursor():
    c = Canvas(32, 32)
    finger = rect(9, 1, 12, 14)
    palm = polygon([(6, 13), (21, 13), (21, 24), (18, 28), (9, 28), (5, 22), (2, 16), (4, 14), (8, 18)])
    knuckles = rect(12, 10, 15, 14) | rect(15, 11, 18, 14) | rect(18, 12, 21, 15)
    c.outline(finger | palm | knuckles, WHITE)
    for x in (12, 15, 18):
        c.paint(rect(x, 13, x, 16), BLACK)
    return c, (10, 1)


def magnify_cursor():
    c = Canvas(32, 32)
    handle = thick_line(17, 17, 27, 27, 4)
    c.outline(handle, (110, 70, 40))
    c.outline(ring(11, 11, 9, 6.5), (60, 60, 60))
    c.paint(disc(11, 11, 6.5), (200, 230, 255))
    c.paint(rect(7, 8, 8, 9), WHITE)
    return c, (11, 11)


def move_cursor():
    c = Canvas(32, 32)
    shape = (rect(14, 5, 17, 26) | rect(5, 14, 26, 17)
             | polygon([(15.5, 0), (21, 6), (10, 6)]) | polygon([(15.5, 31), (21, 25), (10, 25)])
             | polygon([(0, 15.5), (6, 10), (6, 21)]) | polygon([(31, 15.5), (25, 10), (25, 21)]))
    c.outline(shape, WHITE)
    return c, (15, 15)


def wait_frames():
    """A ring of dots with one bright dot going round."""
    frames = []
    for step in range(8):
        c = Canvas(32, 32)
        for i in range(8):
            angle = 2 * math.pi * i / 8 - math.pi / 2
            x, y = 16 + 10 * math.cos(angle), 16 + 10 * math.sin(angle)
            lag = (step - i) % 8
            shade = (30, 90, 200) if lag == 0 else (90, 140, 220) if lag == 1 else (190, 205, 230)
            c.outline(disc(x, y, 3.2 if lag == 0 else 2.6), shade, (40, 40, 60))
        frames.append((c, (16, 16)))
    return frames


def print_frames():
    """A printer pushing out a sheet."""
    frames = []
    for step in range(4):
        c = Canvas(32, 32)
        c.outline(rect(9, 3, 22, 11), WHITE)
        c.outline(rect(3, 11, 28, 22), (190, 190, 190))
        c.paint(rect(5, 13, 26, 13), (230, 230, 230))
        c.paint(rect(24, 15, 25, 16), (40, 180, 60) if step % 2 == 0 else (20, 90, 30))
        length = 2 + step * 2
        c.outline(rect(9, 21, 22, 21 + length), WHITE)
        for y in range(23, 21 + length, 2):
            c.paint(rect(11, y, 19, y), (120, 120, 120))
        frames.append((c, (2, 2)))
    return frames


def pdf_frames():
    """A page with a red band and a progress bar filling up."""
    frames = []
    for step in range(4):
        c = Canvas(32, 32)
        page = polygon([(6, 1), (20, 1), (26, 7), (26, 30), (6, 30)])
        c.outline(page, WHITE)
        c.paint(polygon([(20, 1), (26, 7), (20, 7)]), (200, 200, 200))
        c.paint(rect(7, 10, 25, 16), (200, 30, 30))
        for x0 in (9, 14, 19):
            c.paint(rect(x0, 12, x0 + 3, 14), WHITE)
        c.outline(rect(9, 22, 23, 25), (230, 230, 230), (90, 90, 90))
        c.paint(rect(9, 22, 9 + 3 * (step + 1) + (step == 3) * 2, 25), (200, 30, 30))
        frames.append((c, (2, 2)))
    return frames


# ----------------------------------------------------------------- writers

def bmp_bytes(canvas, background=KEY):
    w, h = canvas.w, canvas.h
    row_size = (w * 3 + 3) & ~3
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            p = canvas.get(x, y) or background
            row += bytes((p[2], p[1], p[0]))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    return header + info + data


def dib_image(canvas):
    """The image part of an icon or cursor: 32-bit colours with alpha, then
    the AND mask (1 = see-through)."""
    w, h = canvas.w, canvas.h
    xor = bytearray()
    mask = bytearray()
    mask_row = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_row)
        for x in range(w):
            p = canvas.get(x, y)
            if p is None:
                xor += b"\0\0\0\0"
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                xor += bytes((p[2], p[1], p[0], 255))
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(mask)


def icon_file(images, cursor=False):
    """images: list of (canvas, hotspot) for cursors, canvases for icons."""
    parts = []
    entries = b""
    offset = 6 + 16 * len(images)
    for item in images:
        canvas, hot = item if cursor else (item, None)
        data = dib_image(canvas)
        a, b = (hot if cursor else (1, 32))
        entries += struct.pack("<BBBBHHII", canvas.w % 256, canvas.h % 256, 0, 0, a, b,
                               len(data), offset)
        offset += len(data)
        parts.append(data)
    return struct.pack("<HHH", 0, 2 if cursor else 1, len(images)) + entries + b"".join(parts)


def chunk(tag, data):
    out = tag + struct.pack("<I", len(data)) + data
    return out + (b"\0" if len(data) % 2 else b"")


def ani_file(frames, jiffies):
    anih = struct.pack("<9I", 36, len(frames), len(frames), 0, 0, 0, 0, jiffies, 1)
    icons = b"".join(chunk(b"icon", icon_file([f], cursor=True)) for f in frames)
    body = b"ACON" + chunk(b"anih", anih) + chunk(b"LIST", b"fram" + icons)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "module", "dll", "res")
    os.makedirs(out, exist_ok=True)
    files = {
        "glyph_abort.bmp": bmp_bytes(glyph_abort()),
        "glyph_import.bmp": bmp_bytes(glyph_import()),
        "picture_card.bmp": bmp_bytes(card_picture(24)),
        "picture_info.bmp": bmp_bytes(sign_picture(LETTER_I)),
        "picture_question.bmp": bmp_bytes(sign_picture(LETTER_Q)),
        "glyph_yes.bmp": bmp_bytes(glyph_yes()),
        "glyph_no.bmp": bmp_bytes(glyph_no()),
        "glyph_close.bmp": bmp_bytes(glyph_close()),
        "glyph_help.bmp": bmp_bytes(glyph_help()),
        "clip_g.bmp": bmp_bytes(clip_picture()),
        "app.ico": icon_file([card_picture(16), card_picture(32)]),
        "x_hand.cur": icon_file([hand_cursor()], cursor=True),
        "x_magnify.cur": icon_file([magnify_cursor()], cursor=True),
        "x_move.cur": icon_file([move_cursor()], cursor=True),
        "crcursor_wait.ani": ani_file(wait_frames(), 6),
        "crcursor_print.ani": ani_file(print_frames(), 12),
        "crcursor_pdf.ani": ani_file(pdf_frames(), 12),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    sys.stdout.write("wrote %d files into %s\n" % (len(files), os.path.relpath(out, root)))


if __name__ == "__main__":
    main()

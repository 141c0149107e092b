"""Quorvale's own blocky pixel font: 5 columns, 7 rows above the baseline and
2 below. Glyphs are trimmed to their inked columns, so spacing is proportional.
Cells are drawn as a union of squares whose outer corners can be rounded,
which keeps the pixel look while reading softly at large sizes."""

import math

from .raster import Shape, INF

_GLYPHS = {
    'A': ".###. #...# #...# ##### #...# #...# #...#",
    'B': "####. #...# #...# ####. #...# #...# ####.",
    'C': ".###. #...# #.... #.... #.... #...# .###.",
    'D': "####. #...# #...# #...# #...# #...# ####.",
    'E': "##### #.... #.... ####. #.... #.... #####",
    'F': "##### #.... #.... ####. #.... #.... #....",
    'G': ".###. #...# #.... #.### #...# #...# .####",
    'H': "#...# #...# #...# ##### #...# #...# #...#",
    'I': "### .#. .#. .#. .#. .#. ###",
    'J': "..### ...#. ...#. ...#. ...#. #..#. .##..",
    'K': "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    'L': "#.... #.... #.... #.... #.... #.... #####",
    'M': "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    'N': "#...# #...# ##..# #.#.# #..## #...# #...#",
    'O': ".###. #...# #...# #...# #...# #...# .###.",
    'P': "####. #...# #...# ####. #.... #.... #....",
    'Q': ".###. #...# #...# #...# #.#.# #..#. .##.#",
    'R': "####. #...# #...# ####. #.#.. #..#. #...#",
    'S': ".#### #.... #.... .###. ....# ....# ####.",
    'T': "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    'U': "#...# #...# #...# #...# #...# #...# .###.",
    'V': "#...# #...# #...# #...# #...# .#.#. ..#..",
    'W': "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    'X': "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    'Y': "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",
    'Z': "##### ....# ...#. ..#.. .#... #.... #####",
    'a': "..... ..... .###. ....# .#### #...# .####",
    'b': "#.... #.... ####. #...# #...# #...# ####.",
    'c': "..... ..... .###. #.... #.... #.... .###.",
    'd': "....# ....# .#### #...# #...# #...# .####",
    'e': "..... ..... .###. #...# ##### #.... .###.",
    'f': "..##. .#... ####. .#... .#... .#... .#...",
    'g': "..... ..... .#### #...# #...# .#### ....# .###.",
    'h': "#.... #.... ####. #...# #...# #...# #...#",
    'i': "#. .. #. #. #. #. .#",
    'j': "..# ... ..# ..# ..# ..# ..# ##.",
    'k': "#... #... #..# #.#. ##.. #.#. #..#",
    'l': "#. #. #. #. #. #. .#",
    'm': "..... ..... ##.#. #.#.# #.#.# #.#.# #...#",
    'n': "..... ..... ####. #...# #...# #...# #...#",
    'o': "..... ..... .###. #...# #...# #...# .###.",
    'p': "..... ..... ####. #...# #...# ####. #.... #....",
    'q': "..... ..... .#### #...# #...# .#### ....# ....#",
    'r': ".... .... #.## ##.. #... #... #...",
    's': "..... ..... .#### #.... .###. ....# ####.",
    't': ".#.. .#.. ###. .#.. .#.. .#.. ..##",
    'u': "..... ..... #...# #...# #...# #..## .##.#",
    'v': "..... ..... #...# #...# #...# .#.#. ..#..",
    'w': "..... ..... #...# #...# #.#.# #.#.# .#.#.",
    'x': "..... ..... #...# .#.#. ..#.. .#.#. #...#",
    'y': "..... ..... #...# #...# #...# .#### ....# .###.",
    'z': "..... ..... ##### ...#. ..#.. .#... #####",
    '0': ".###. #...# #..## #.#.# ##..# #...# .###.",
    '1': ".#. ##. .#. .#. .#. .#. ###",
    '2': ".###. #...# ....# ...#. ..#.. .#... #####",
    '3': "####. ....# ....# .###. ....# ....# ####.",
    '4': "...#. ..##. .#.#. #..#. ##### ...#. ...#.",
    '5': "##### #.... ####. ....# ....# #...# .###.",
    '6': "..##. .#... #.... ####. #...# #...# .###.",
    '7': "##### ....# ...#. ..#.. .#... .#... .#...",
    '8': ".###. #...# #...# .###. #...# #...# .###.",
    '9': ".###. #...# #...# .#### ....# ...#. .##..",
    '.': ". . . . . . #",
    ',': ". . . . . # #",
    '!': "# # # # # . #",
    '?': ".###. #...# ....# ...#. ..#.. ..... ..#..",
    '-': "... ... ... ### ... ... ...",
    ':': ". . # . . # .",
    "'": "# # . . . . .",
    '%': "##..# ##.#. ...#. ..#.. .#... .#.## #..##",
    '$': "..#.. .#### #.#.. .###. ..#.# ####. ..#..",
    '>': "#... .#.. ..#. ...# ..#. .#.. #...",
    '_': "..... ..... ..... ..... ..... ..... #####",
    '/': "....# ...#. ...#. ..#.. .#... .#... #....",
    '+': "..... ..#.. ..#.. ##### ..#.. ..#.. .....",
    '=': "..... ..... ##### ..... ##### ..... .....",
    ' ': "... ... ... ... ... ... ...",
}

SPACE_W = 3


def glyph(ch):
    """Inked cells of a character as (col, row) pairs, and its width."""
    rows = _GLYPHS.get(ch, _GLYPHS['?']).split(' ') if ch != ' ' else None
    if rows is None:
        return [], SPACE_W
    cells = [(c, r) for r, line in enumerate(rows) for c, v in enumerate(line) if v == '#']
    if not cells:
        return [], len(rows[0])
    lo = min(c for c, _ in cells)
    hi = max(c for c, _ in cells)
    return [(c - lo, r) for c, r in cells], hi - lo + 1


def text_width(text, cell, gap=1):
    w = 0
    for i, ch in enumerate(text):
        w += glyph(ch)[1] + (gap if i < len(text) - 1 else 0)
    return w * cell


def _runs(cells):
    """Cover a glyph with maximal horizontal and vertical runs of cells, so
    neighbouring cells share one box and never show a seam between them."""
    on = set(cells)
    boxes = []
    in_vertical = set()
    for c, r in sorted(on):
        if (c, r - 1) in on or (c, r + 1) not in on:
            continue
        r1 = r
        while (c, r1 + 1) in on:
            r1 += 1
        boxes.append((c, r, c, r1))
        in_vertical.update((c, k) for k in range(r, r1 + 1))
    for c, r in sorted(on, key=lambda p: (p[1], p[0])):
        if (c - 1, r) in on:
            continue
        c1 = c
        while (c1 + 1, r) in on:
            c1 += 1
        if c1 == c and (c, r) in in_vertical:
            continue
        boxes.append((c, r, c1, r))
    return boxes


def _cells_shape(cells, x, y, cell, rounding):
    """Union of cell runs; each box shrinks by the rounding and the whole grows
    back, so only the glyph's outer corners are rounded."""
    if not cells:
        return None
    rr = rounding * cell
    boxes = []
    for c0, r0, c1, r1 in _runs(cells):
        cx = x + (c0 + c1 + 1) * cell / 2.0
        cy = y + (r0 + r1 + 1) * cell / 2.0
        boxes.append((cx, cy, (c1 - c0 + 1) * cell / 2.0 - rr, (r1 - r0 + 1) * cell / 2.0 - rr))

    def f(px, py):
        best = INF
        for cx, cy, hx, hy in boxes:
            qx = abs(px - cx) - hx
            qy = abs(py - cy) - hy
            if qx > 0 and qy > 0:
                d = math.hypot(qx, qy)
            else:
                d = qx if qx > qy else qy
            if d < best:
                best = d
        return best - rr
    x0 = min(b[0] - b[2] for b in boxes) - rr
    y0 = min(b[1] - b[3] for b in boxes) - rr
    x1 = max(b[0] + b[2] for b in boxes) + rr
    y1 = max(b[1] + b[3] for b in boxes) + rr
    return Shape(f, (x0, y0, x1, y1))


def text_shapes(text, x, y, cell, gap=1, rounding=0.3):
    """One shape per glyph; y is the top of the capitals."""
    out = []
    cx = x
    for ch in text:
        cells, w = glyph(ch)
        s = _cells_shape(cells, cx, y, cell, rounding)
        if s is not None:
            out.append(s)
        cx += (w + gap) * cell
    return out


def text_shape(text, x, y, cell, gap=1, rounding=0.3):
    shapes = text_shapes(text, x, y, cell, gap, rounding)
    whole = shapes[0]
    for s in shapes[1:]:
        whole = whole | s
    return whole


def draw_text(cv, text, x, y, cell, paint, gap=1, rounding=0.3, opacity=1.0):
    for s in text_shapes(text, x, y, cell, gap, rounding):
        cv.fill(s, paint, opacity)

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


def _cells_shape(cells, x, y, cell, rounding):
    """Union of cell squares; squares shrink by the rounding then the whole
    grows back, so only the glyph's outer corners are rounded."""
    if not cells:
        return None
    rr = rounding * cell
    h = cell / 2.0 - rr + cell * 0.02  # tiny overlap avoids seams between cells
    centres = [(x + (c + 0.5) * cell, y + (r + 0.5) * cell) for c, r in cells]
    by_row = {}
    for cx, cy in centres:
        by_row.setdefault(round(cy, 6), []).append(cx)
    rows = sorted(by_row.items())

    def f(px, py):
        best = INF
        for cy, xs in rows:
            qy = abs(py - cy) - h
            if qy - rr > best:
                continue
            for cx in xs:
                qx = abs(px - cx) - h
                if qx > 0 and qy > 0:
                    d = math.hypot(qx, qy)
                else:
                    d = qx if qx > qy else qy
                if d < best:
                    best = d
        return best - rr
    xs = [c[0] for c in centres]
    ys = [c[1] for c in centres]
    return Shape(f, (min(xs) - cell, min(ys) - cell, max(xs) + cell, max(ys) + cell))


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

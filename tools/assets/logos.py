"""Marks of the eleven rival distributions of the game's world. Each is a
plain abstract figure in its own colour, a joke on the rival's name only."""

import math

from .palette import WHITE
from .raster import (circle, ellipse, rrect, poly, line, arc, quad_bezier, star,
                     linear, vshade, darken, alpha, rgb)
from .icons import render

SIZE = 128


def moobuntu(cv):
    """Moobuntu: a cow-spotted disc in a warm ring."""
    disc = circle(50, 50, 36)
    cv.fill(circle(50, 50, 43), vshade(rgb('#c98a4b'), 7, 93))
    cv.fill(disc, rgb('#fbf8f2'))
    spots = (circle(36, 34, 10) | circle(30, 42, 7) | circle(43, 28, 6),
             circle(66, 56, 11) | circle(74, 48, 7) | circle(60, 66, 6),
             circle(34, 70, 6) | circle(40, 76, 5),
             circle(64, 26, 4.5))
    for s in spots:
        cv.fill(s & disc, rgb('#2b2622'))
    cv.fill(arc(50, 50, 39.5, 200, 300, 2.5), alpha(WHITE, 0.35))


def kalimanjaro(cv):
    """Kalimanjaro: a snow-capped peak on a rounded tile."""
    tile = rrect(8, 8, 84, 84, 20)
    cv.fill(tile, vshade(rgb('#1fa57a'), 8, 92))
    back = poly([(48, 76), (70, 36), (92, 76)])
    front = poly([(12, 76), (42, 24), (72, 76)])
    cv.fill(back & tile, rgb('#5fcfa4'))
    cv.fill(front & tile, WHITE)
    cv.fill(poly([(42, 24), (52, 41), (46, 38), (41, 44), (36, 37), (32, 41)]), rgb('#d9f4ea'))
    cv.fill(rrect(8, 76, 84, 16, 0) & tile, rgb('#14805e'))


def popular(cv):
    """Popular OS: a bursting bubble."""
    cv.fill(star(50, 50, 43, 33, 12, -90), vshade(rgb('#23b8cc'), 7, 93))
    cv.fill(circle(50, 50, 24), rgb('#ffd34d'))
    cv.fill(circle(42, 42, 8), alpha(WHITE, 0.85))
    cv.fill(circle(59, 61, 3.5), alpha(WHITE, 0.7))


def mentha(cv):
    """Linux Mentha: a fresh leaf."""
    leaf = circle(30, 30, 46) & circle(70, 70, 46)
    cv.fill(leaf, linear(20, 80, 80, 20, [(0, rgb('#3f9f3a')), (1, rgb('#8fd85a'))]))
    cv.fill(line(quad_bezier((20, 84), (44, 62), (76, 24), 12), 3.5), alpha(WHITE, 0.85))
    for t, side in ((0.38, 1), (0.5, -1), (0.62, 1), (0.74, -1)):
        x = 20 + 56 * t
        y = 84 - 60 * t
        cv.fill(line([(x, y), (x + 11 * side + 4, y + 4 - 11 * side)], 2.5), alpha(WHITE, 0.7))
    cv.fill(line([(22, 80), (12, 90)], 4.5), rgb('#3f9f3a'))


def bluehat(cv):
    """BlueHat: a tall blue top hat."""
    cv.fill(ellipse(50, 74, 42, 12), darken(rgb('#2f6fd6'), 0.25))
    crown = rrect(28, 16, 44, 58, 8) | ellipse(50, 72, 22, 6)
    cv.fill(crown, linear(28, 0, 72, 0, [(0, rgb('#4b8cf0')), (1, rgb('#2459b8'))]))
    cv.fill(ellipse(50, 17, 22, 5.5), rgb('#6ea6f7'))
    cv.fill(rrect(28, 56, 44, 9, 1), rgb('#9fe3ff'))
    cv.fill(ellipse(50, 70, 42, 6) - ellipse(50, 66, 30, 6), alpha(WHITE, 0.12))


def element(cv):
    """Element OS: an atom, three orbits round a nucleus."""
    ink = rgb('#7a55d6')
    for ang in (0, 60, 120):
        cv.fill(ellipse(50, 50, 40, 14).outline(4).rotate(ang, 50, 50), ink)
    cv.fill(circle(50, 50, 9), vshade(rgb('#f08a3c'), 41, 59))
    for ang, t in ((0, 0.6), (60, 2.4), (120, 4.2)):
        x = 50 + 40 * math.cos(t)
        y = 50 + 14 * math.sin(t)
        a = math.radians(ang)
        rx = 50 + (x - 50) * math.cos(a) - (y - 50) * math.sin(a)
        ry = 50 + (x - 50) * math.sin(a) + (y - 50) * math.cos(a)
        cv.fill(circle(rx, ry, 5), rgb('#39c0d6'))


def debby(cv):
    """DebbyLinux: a looped ribbon."""
    ruby = rgb('#c8254f')
    dark = darken(ruby, 0.25)
    cv.fill(line([(39.5, 43), (52, 62), (66, 88)], 11), dark)
    cv.fill(arc(50, 32, 14, 140, 40, 11), ruby)
    cv.fill(line([(60.5, 43), (48, 62), (34, 88)], 11), ruby)
    cv.fill(arc(50, 32, 14, 200, 300, 2.5), alpha(WHITE, 0.4))


def morin(cv):
    """Morin OS: three waves in a round sea."""
    disc = circle(50, 50, 42)
    cv.fill(disc, linear(0, 8, 0, 92, [(0, rgb('#40b8f5')), (1, rgb('#1769c7'))]))
    for i, y in enumerate((34, 50, 66)):
        pts = [(16 + k * 2, y + 5 * math.sin((k * 2) / 68.0 * 2 * math.pi * 1.5)) for k in range(35)]
        cv.fill(line(pts, 6) & disc, alpha(WHITE, 0.95 - i * 0.2))


def jfx(cv):
    """JFX Linux: a spark of lightning on a dark tile."""
    tile = rrect(10, 10, 80, 80, 18)
    cv.fill(tile, vshade(rgb('#3a3f4b'), 10, 90))
    bolt = poly([(56, 14), (28, 54), (47, 54), (40, 86), (72, 42), (53, 42)]).grow(1.5)
    cv.fill(bolt, linear(0, 14, 0, 86, [(0, rgb('#ffd35a')), (1, rgb('#f5892a'))]))


def little(cv):
    """Linux little: a light feather."""
    vane = circle(80, 50, 44) & circle(20, 50, 44)
    for y0, side in ((-14, 1), (2, -1), (12, 1)):
        cut = line([(50 + side * 15, 50 + y0), (50 + side * 5, 50 + y0 + 6)], 2.2)
        vane = vane - cut
    vane = vane.rotate(40, 50, 50)
    cv.fill(vane, linear(25, 80, 75, 20, [(0, rgb('#f2a33a')), (1, rgb('#f7df4a'))]))
    cv.fill(line([(16, 91), (24.4, 80.8), (71, 25)], 3.2), rgb('#8a5a2b'))


def explorer(cv):
    """Explorer OS: a compass rose."""
    cv.fill(circle(50, 50, 42), rgb('#f4effb'))
    cv.fill(circle(50, 50, 42).outline(5), rgb('#7d3cbf'))
    for i in range(4):
        ang = i * 90
        half_a = poly([(50, 50), (50, 14), (57, 43)]).rotate(ang, 50, 50)
        half_b = poly([(50, 50), (50, 14), (43, 43)]).rotate(ang, 50, 50)
        cv.fill(half_a, rgb('#f08a3c') if i == 0 else rgb('#9b64d8'))
        cv.fill(half_b, rgb('#c6651f') if i == 0 else rgb('#6a2ea8'))
    cv.fill(circle(50, 50, 4), WHITE)


FILES = [
    ('LogoUbuntu.png', moobuntu),
    ('LogoManjaro.png', kalimanjaro),
    ('LogoPopOS.png', popular),
    ('LogoLinuxMint.png', mentha),
    ('LogoFedora.png', bluehat),
    ('LogoElementaryOS.png', element),
    ('LogoDebian.png', debby),
    ('LogoZorinOS.png', morin),
    ('LogoMXLinux.png', jfx),
    ('LogoLinuxLite.png', little),
    ('LogoEndeavourOS.png', explorer),
]


def jobs():
    return [('images/' + f, (lambda d=d: render(d, SIZE))) for f, d in FILES]

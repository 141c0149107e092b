"""Title art, the house banner, the desk computer of the main screen and the
shared background."""

import math
import random

from . import font
from .icons import cmyk_mark, cloud
from .palette import (SKY, TEAL, GREEN, YELLOW, ORANGE, RED, PINK, PURPLE, SLATE, SLATE_D,
                      WHITE, GREY_L, GREY, GREY_D, WOOD, GOLD)
from .raster import (Canvas, circle, ellipse, rrect, poly, line, arc, halfplane, star, linear,
                     vshade, darken, alpha, rgb)

NAVY = rgb('#1b2a44')


def _terminal_motif(cv, x, y, s):
    """A friendly little desk terminal, s = scale of its 100-unit drawing."""
    def R(a, b, w, h, r):
        return rrect(x + a * s, y + b * s, w * s, h * s, r * s)
    cv.fill(R(0, 0, 100, 76, 12), vshade(SLATE, y, y + 76 * s))
    scr = R(8, 8, 84, 56, 6)
    cv.fill(scr, linear(0, y + 8 * s, 0, y + 64 * s, [(0, rgb('#1f3b34')), (1, rgb('#15241f'))]))
    green = rgb('#5ee08a')
    cv.fill(line([(x + 18 * s, y + 22 * s), (x + 28 * s, y + 30 * s), (x + 18 * s, y + 38 * s)],
                 5 * s), green)
    cv.fill(R(34, 34, 16, 5, 2.5), green)
    for i, w in enumerate((50, 36, 44)):
        cv.fill(R(18, 46 + i * 6, w, 2.6, 1.3), alpha(green, 0.35))
    cv.fill(scr & ellipse(x + 30 * s, y + 6 * s, 50 * s, 22 * s), alpha(WHITE, 0.07))
    cv.fill(poly([(x + 40 * s, y + 76 * s), (x + 60 * s, y + 76 * s), (x + 64 * s, y + 88 * s),
                  (x + 36 * s, y + 88 * s)]), GREY_D)
    cv.fill(R(22, 86, 56, 8, 4), vshade(GREY, y + 86 * s, y + 94 * s))
    cv.fill(circle(x + 86 * s, y + 70 * s, 2.2 * s), green)


def title():
    cv = Canvas(600, 220)
    word = 'Quorvale'
    cell = 9.0
    left = 178.0
    tw = font.text_width(word, cell)
    tx = left + (412 - tw) / 2.0
    ty = 44
    # fatten the one-cell strokes a little so the word reads bold
    glyphs = [g.grow(1.4) for g in font.text_shapes(word, tx, ty, cell, rounding=0.3)]
    for g in glyphs:
        cv.fill(g.grow(4), NAVY)
    fill = linear(0, ty, 0, ty + 7 * cell, [(0, rgb('#ffe08a')), (0.5, rgb('#ffc44d')),
                                           (1, rgb('#f28c38'))])
    for g in glyphs:
        cv.fill(g, fill)
        cv.fill(g & halfplane(0, 1, ty + 2.0 * cell) & g.grow(-2.2), alpha(WHITE, 0.3))
    tag = 'Build a distro. Win the desktop.'
    c2 = 2.2
    tw2 = font.text_width(tag, c2)
    tx2 = left + (412 - tw2) / 2.0
    tags = font.text_shapes(tag, tx2, 142, c2, rounding=0.0)
    for g in tags:
        cv.fill(g.grow(1.6), NAVY)
    for g in tags:
        cv.fill(g, rgb('#dff1ff'))
    _terminal_motif(cv, 16, 44, 1.42)
    for cx, cy, r, c in ((168, 36, 5, SKY), (160, 180, 4, PINK), (586, 34, 4, TEAL),
                         (588, 172, 5, YELLOW)):
        cv.fill(circle(cx, cy, r + 2), NAVY)
        cv.fill(circle(cx, cy, r), c)
    return cv.shadow_under(0, 4, 8, 0.35)


def _mug(cv, x, y, s):
    def R(a, b, w, h, r):
        return rrect(x + a * s, y + b * s, w * s, h * s, r * s)
    cv.fill(arc(x + 38 * s, y + 30 * s, 9 * s, 270, 90, 5 * s), WHITE)
    body = R(0, 10, 40, 40, 8)
    cv.fill(body, vshade(WHITE, y + 10 * s, y + 50 * s, 0.06))
    cv.fill(cloud(x + 19 * s, y + 30 * s, 22 * s), SKY)
    for i in range(3):
        px = x + (10 + i * 10) * s
        pts = [(px + 2.5 * s * math.sin(k * 0.9), y + (6 - k * 1.6) * s) for k in range(6)]
        cv.fill(line(pts, 2 * s), alpha(WHITE, 0.6))


def banner():
    cv = Canvas(468, 60)
    cv.fill_all(linear(0, 0, 468, 60, [(0, rgb('#1f8fa0')), (1, rgb('#2a5cae'))]))
    for cx, cy, r in ((40, 70, 46), (300, -20, 40), (430, 70, 34)):
        cv.fill(circle(cx, cy, r), alpha(WHITE, 0.07))
    _mug(cv, 16, 4, 1.0)
    name = 'Quorvale Cloud Mugs'
    for g in font.text_shapes(name, 76, 12, 2.6, rounding=0.2):
        cv.fill(g.move(1, 1.5), alpha(NAVY, 0.5))
        cv.fill(g, WHITE)
    font.draw_text(cv, 'Hot coffee for cool code', 77, 38, 1.5, rgb('#cdebff'), rounding=0.0)
    btn = rrect(368, 16, 84, 28, 14)
    cv.fill(btn.move(0, 2), alpha(NAVY, 0.35))
    cv.fill(btn, vshade(ORANGE, 16, 44, 0.12))
    txt = 'Shop now'
    font.draw_text(cv, txt, 410 - font.text_width(txt, 1.8) / 2, 23.5, 1.8, WHITE, rounding=0.0)
    return cv


def computer():
    cv = Canvas(420, 300)
    cv.fill(ellipse(210, 282, 196, 14), alpha(NAVY, 0.25))
    # stand behind the keyboard
    cv.fill(poly([(186, 214), (234, 214), (244, 256), (176, 256)]), vshade(GREY_D, 214, 256))
    cv.fill(rrect(150, 252, 120, 12, 6), vshade(GREY, 252, 264))
    # monitor
    cv.fill(rrect(50, 8, 320, 210, 16), vshade(SLATE, 8, 218))
    scr = rrect(62, 20, 296, 180, 6)
    cv.fill(scr, linear(62, 20, 358, 200, [(0, rgb('#4f8fe6')), (0.6, rgb('#7a6ad8')),
                                            (1, rgb('#9a63c9'))]))
    cv.fill(ellipse(300, 215, 170, 70) & scr, alpha(WHITE, 0.1))
    cv.fill(ellipse(120, 220, 120, 50) & scr, alpha(WHITE, 0.08))
    cv.fill(scr & halfplane(0, 1, 30), alpha(SLATE_D, 0.7))
    cv.fill(circle(72, 25, 3), WHITE)
    cv.fill(rrect(320, 23, 30, 4, 2), alpha(WHITE, 0.6))
    # code editor window
    ed = rrect(80, 44, 150, 112, 6)
    cv.fill(ed.move(2, 3), alpha(NAVY, 0.3))
    cv.fill(ed, rgb('#263040'))
    cv.fill(ed & halfplane(0, 1, 56), rgb('#36404f'))
    for i, c in enumerate((RED, YELLOW, GREEN)):
        cv.fill(circle(90 + i * 9, 50, 2.6), c)
    rnd = random.Random('quorvale-desk-code')
    cols = (SKY, ORANGE, GREEN, PINK, GREY, YELLOW)
    for row in range(10):
        x = 92 + (rnd.randrange(3) * 8 if row % 4 else 0)
        y = 64 + row * 9
        for _ in range(rnd.randrange(1, 4)):
            w = rnd.randrange(10, 34)
            if x + w > 220:
                break
            cv.fill(rrect(x, y, w, 4, 2), alpha(rnd.choice(cols), 0.85))
            x += w + 5
    # terminal window
    term = rrect(208, 100, 128, 78, 6)
    cv.fill(term.move(2, 3), alpha(NAVY, 0.3))
    cv.fill(term, rgb('#1a1f27'))
    cv.fill(term & halfplane(0, 1, 111), rgb('#2f3743'))
    green = rgb('#5ee08a')
    cv.fill(line([(218, 124), (225, 129), (218, 134)], 3), green)
    cv.fill(rrect(230, 131, 36, 3.5, 1.7), green)
    cv.fill(rrect(218, 144, 60, 3.5, 1.7), alpha(green, 0.45))
    cv.fill(rrect(218, 153, 44, 3.5, 1.7), alpha(green, 0.45))
    cv.fill(line([(218, 164), (225, 169), (218, 174)], 3) & term, green)
    cv.fill(rrect(230, 166, 8, 5, 1), GREY_L)
    # dock
    dock = rrect(150, 180, 120, 16, 8)
    cv.fill(dock, alpha(WHITE, 0.55))
    for i, c in enumerate((ORANGE, TEAL, YELLOW, RED, PURPLE)):
        cv.fill(rrect(158 + i * 21.5, 183, 12, 10, 3), c)
    cv.fill(circle(210, 210, 3.2), alpha(WHITE, 0.5))
    cmyk_mark(cv, 346, 209, 5)
    # keyboard and mouse
    cv.fill(rrect(108, 260, 204, 32, 7), vshade(GREY_L, 260, 292, 0.05))
    for r in range(3):
        y = 265 + r * 8.5
        for k in range(14):
            if r == 2 and 4 <= k <= 9:
                continue
            cv.fill(rrect(114 + k * 13.9, y, 11.2, 6, 1.6), WHITE)
    cv.fill(rrect(114 + 4 * 13.9, 282, 6 * 13.9 - 2.7, 6, 1.6), WHITE)
    cv.fill(ellipse(360, 276, 13, 17), vshade(GREY_L, 259, 293, 0.05))
    cv.fill(line([(360, 262), (360, 272)], 1.5), GREY)
    # mug with a pencil cup feel, and a small plant
    cv.fill(arc(54, 262, 8, 270, 90, 4.5), ORANGE)
    cv.fill(rrect(20, 246, 34, 38, 7), vshade(ORANGE, 246, 284))
    cv.fill(cloud(37, 265, 20), alpha(WHITE, 0.85))
    for i in range(2):
        px = 30 + i * 12
        pts = [(px + 2.5 * math.sin(k * 0.9), 240 - k * 4) for k in range(5)]
        cv.fill(line(pts, 2.2), alpha(GREY_D, 0.45))
    cv.fill(poly([(386, 250), (412, 250), (408, 284), (390, 284)]).grow(2), vshade(WOOD, 248, 286))
    for ang, ln in ((-115, 30), (-80, 36), (-50, 28), (-140, 22)):
        cv.fill(ellipse(0, 0, ln / 2.0, 5.5).move(ln / 2.0, 0).rotate(ang, 0, 0).move(399, 250),
                vshade(GREEN, 210, 250))
    return cv


def background():
    w, h = 1024, 600
    cv = Canvas(w, h)
    cv.fill_all(linear(0, 0, 300, h, [(0, rgb('#22395f')), (0.6, rgb('#27587a')),
                                      (1, rgb('#2d7484'))]))
    for cx, cy, r, a in ((880, 120, 260, 0.04), (140, 560, 300, 0.04), (600, 700, 240, 0.035),
                         (300, 60, 120, 0.03), (980, 520, 140, 0.035)):
        cv.fill(circle(cx, cy, r), alpha(WHITE, a))
    for cx, cy, r in ((700, 250, 180), (250, 320, 90)):
        cv.fill(circle(cx, cy, r).outline(2), alpha(WHITE, 0.05))
    rnd = random.Random('quorvale-background')
    for _ in range(26):
        x = rnd.uniform(20, w - 20)
        y = rnd.uniform(20, h - 20)
        sz = rnd.uniform(14, 34)
        cv.fill(rrect(x, y, sz, sz, sz * 0.28).rotate(rnd.uniform(-20, 20), x, y),
                alpha(WHITE, rnd.uniform(0.025, 0.05)))
    return cv


def leader_star():
    cv = Canvas(24, 24, 24 / 100.0)
    cv.fill(star(50, 52, 44, 20, 5), vshade(GOLD, 8, 92, 0.18))
    cv.fill(star(50, 52, 44, 20, 5).outline(4), darken(GOLD, 0.3))
    return cv


def jobs():
    return [
        ('images/title.png', title),
        ('images/banner.png', (lambda: banner()), False),
        ('images/computer.png', computer),
        ('images/background.png', (lambda: background()), False),
        ('images/LeaderStar.png', leader_star),
    ]

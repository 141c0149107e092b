"""Flat project, research and window icons, each drawn in a 100x100 design
box so the large, 80 px and small variants are all rendered natively."""

import math

from . import font
from .palette import (BLUE, BLUE_D, SKY, TEAL, GREEN, LIME, YELLOW, ORANGE, RED, PINK,
                      PURPLE, SLATE, SLATE_D, SLATE_L, PAPER, WHITE, GREY_L, GREY, GREY_D,
                      WOOD, WOOD_D, GOLD, INK)
from .raster import (Canvas, circle, ellipse, rrect, poly, line, arc, halfplane, quad_bezier,
                     linear, vshade, darken, alpha, mix, rgb, Shape)


def render(draw, size, shadow=True):
    cv = Canvas(size, size, size / 100.0)
    draw(cv)
    if shadow:
        cv = cv.shadow_under(0, 2.2, 4.5, 0.32)
    return cv


def gear(cx, cy, r_out, r_in, teeth, tooth_w):
    """A gear by angular repetition: each point is folded into one tooth's sector."""
    period = 2 * math.pi / teeth
    tooth = poly([(r_in - 3, -tooth_w), (r_out - 1.5, -tooth_w * 0.72),
                  (r_out - 1.5, tooth_w * 0.72), (r_in - 3, tooth_w)]).grow(1.5)
    tf = tooth.f

    def f(x, y):
        px, py = x - cx, y - cy
        k = round(math.atan2(py, px) / period)
        b = -k * period
        cb, sb = math.cos(b), math.sin(b)
        rx, ry = px * cb - py * sb, px * sb + py * cb
        return min(math.hypot(px, py) - r_in, tf(rx, ry))
    return Shape(f, (cx - r_out, cy - r_out, cx + r_out, cy + r_out))


def cloud(cx, cy, w):
    k = w / 40.0
    return (circle(cx - 9 * k, cy + 2 * k, 9 * k) | circle(cx + 3 * k, cy - 4 * k, 12 * k) |
            circle(cx + 13 * k, cy + 3 * k, 8 * k) | rrect(cx - 18 * k, cy + 1 * k, 39 * k, 10 * k, 5 * k))


# ---------------------------------------------------------------- applications

def text_editor(cv):
    page = poly([(24, 11), (59, 11), (73, 25), (73, 86), (24, 86)]).grow(4)
    cv.fill(page, vshade(PAPER, 7, 90, 0.05))
    cv.fill(page.outline(1.2), alpha(GREY_D, 0.5))
    cv.fill(poly([(59, 9), (59, 25), (75, 25)]).grow(1.5), GREY)
    cv.fill(rrect(30, 22, 24, 6, 3), BLUE)
    for i, w in enumerate((38, 30, 36, 22, 28)):
        cv.fill(rrect(30, 36 + i * 9, w, 4, 2), GREY)

    def pencil_part(s):
        return s.rotate(-45, 0, 0).move(54, 84)
    cv.fill(pencil_part(poly([(0, 0), (11, -5.5), (11, 5.5)])), rgb('#f3d6a5'))
    cv.fill(pencil_part(poly([(0, 0), (4, -2), (4, 2)])), SLATE)
    cv.fill(pencil_part(rrect(11, -5.5, 27, 11, 1)), vshade(ORANGE, -6, 6))
    cv.fill(pencil_part(rrect(11, -1, 27, 2, 1)), alpha(WHITE, 0.35))
    cv.fill(pencil_part(rrect(38, -5.5, 5, 11, 0.5)), GREY_D)
    cv.fill(pencil_part(rrect(43, -5.5, 7, 11, 2.5)), PINK)


def calculator(cv):
    cv.fill(rrect(20, 7, 60, 86, 11), vshade(SLATE_L, 7, 93))
    cv.fill(rrect(28, 15, 44, 19, 5), rgb('#bdf0e2'))
    txt = '3.14'
    cell = 2.3
    font.draw_text(cv, txt, 69 - font.text_width(txt, cell), 16.5, cell, SLATE_D, rounding=0.15)
    for row in range(4):
        for col in range(4):
            x = 28 + col * 11.7
            y = 41 + row * 12.5
            if col == 3:
                c = ORANGE
            elif row == 0:
                c = GREY
            else:
                c = rgb('#6b7789')
            cv.fill(rrect(x, y, 9, 9.5, 3), vshade(c, y, y + 9.5, 0.1))


def calendar(cv):
    card = rrect(13, 16, 74, 74, 11)
    cv.fill(card, vshade(PAPER, 16, 90, 0.04))
    cv.fill(card & halfplane(0, 1, 38), vshade(RED, 16, 38))
    for x in (32, 62):
        cv.fill(rrect(x, 8, 7, 18, 3.5), SLATE)
    for row in range(4):
        for col in range(5):
            x = 21 + col * 12
            y = 45 + row * 10.5
            hl = (row, col) == (2, 2)
            cv.fill(rrect(x, y, 9, 7.5, 2.2), BLUE if hl else GREY_L)


def folder(cv):
    back = rrect(9, 22, 82, 64, 8) | rrect(9, 15, 34, 16, 6)
    cv.fill(back, rgb('#e09a2d'))
    cv.fill(rrect(16, 26, 68, 40, 3), PAPER)
    cv.fill(rrect(22, 31, 30, 3, 1.5), GREY)
    front = rrect(9, 36, 82, 50, 8)
    cv.fill(front, vshade(YELLOW, 36, 86, 0.1))
    cv.fill(rrect(9, 36, 82, 3, 1.5), alpha(WHITE, 0.35))


def command_prompt(cv):
    win = rrect(7, 14, 86, 72, 10)
    cv.fill(win, vshade(SLATE_D, 14, 86, 0.08))
    cv.fill(win & halfplane(0, 1, 28), rgb('#3a4352'))
    for i, c in enumerate((RED, YELLOW, GREEN)):
        cv.fill(circle(18 + i * 8, 21, 2.7), c)
    cv.fill(line([(22, 43), (35, 53), (22, 63)], 6.5), rgb('#5ee08a'))
    cv.fill(rrect(41, 59, 24, 6.5, 3.2), GREY_L)


def art_canvas(cv):
    cv.fill(line([(50, 18), (50, 90)], 4), WOOD_D)
    cv.fill(line([(50, 16), (26, 92)], 5), WOOD)
    cv.fill(line([(50, 16), (74, 92)], 5), WOOD)
    frame = rrect(16, 12, 68, 56, 4)
    cv.fill(frame, WHITE)
    art = rrect(21, 17, 58, 46, 2)
    cv.fill(art, linear(0, 17, 0, 63, [(0, rgb('#9fd4f7')), (1, rgb('#e9f5fd'))]))
    cv.fill(circle(64, 30, 7.5) & art, YELLOW)
    cv.fill(ellipse(34, 74, 34, 22) & art, TEAL)
    cv.fill(ellipse(70, 76, 30, 24) & art, GREEN)
    cv.fill(frame.outline(1.0), alpha(GREY_D, 0.6))
    cv.fill(rrect(12, 66, 76, 7, 3), vshade(WOOD, 66, 73))
    for i, c in enumerate((RED, YELLOW, BLUE)):
        cv.fill(rrect(30 + i * 7, 62.5, 4.5, 4.5, 2), c)


def brush(cv):
    cv.fill(line(quad_bezier((22, 82), (30, 92), (52, 86), 16) +
                 quad_bezier((52, 86), (70, 80), (86, 88), 16), 6.5), alpha(BLUE, 0.9))

    def part(s):
        return s.rotate(-45, 0, 0).move(24, 78)
    cv.fill(part(poly([(0, 0), (8, -8), (21, -9.5), (21, 9.5), (8, 8)]).grow(1.5)),
            linear(0, 0, 30, 0, [(0, rgb('#f6dfb8')), (1, rgb('#e8c48b'))]))
    cv.fill(part(poly([(0, 0), (8, -8), (11, -9), (11, 9), (8, 8)]).grow(1.5)), BLUE)
    cv.fill(part(rrect(21, -9.5, 15, 19, 2.5)), linear(0, 0, 0, 1, [(0, GREY), (1, GREY_D)]))
    cv.fill(part(rrect(21, -9.5, 3, 19, 1)), alpha(SLATE, 0.35))
    cv.fill(part(poly([(36, -8), (82, -4.5), (82, 4.5), (36, 8)]).grow(1.8)), vshade(RED, 40, 80))
    cv.fill(part(circle(78, 0, 2)), alpha(WHITE, 0.6))


def movie_production(cv):
    board = rrect(13, 40, 74, 50, 7)
    cv.fill(board, vshade(SLATE, 40, 90))
    band = rrect(13, 40, 74, 13, 3)

    def stripes(y0, y1):
        s = None
        for i in range(-1, 9):
            x = 13 + i * 12
            p = poly([(x + 6, y0), (x + 12, y0), (x + 6, y1), (x, y1)])
            s = p if s is None else s | p
        return s
    cv.fill(band, SLATE_D)
    cv.fill(band & stripes(40, 53), WHITE)
    arm = rrect(13, 25, 74, 13, 3)
    arm_st = arm & stripes(25, 38)
    cv.fill(arm.rotate(-13, 15, 38), SLATE_D)
    cv.fill(arm_st.rotate(-13, 15, 38), WHITE)
    cv.fill(circle(18, 38, 3.5), GREY_D)
    cv.fill(poly([(44, 60), (44, 82), (62, 71)]).grow(2.2), ORANGE)


def download(cv):
    cv.fill(circle(50, 42, 31), vshade(BLUE, 11, 73))
    cv.fill(rrect(44, 21, 12, 27, 3.5), WHITE)
    cv.fill(poly([(33, 45), (67, 45), (50, 62)]).grow(2.5), WHITE)
    cv.fill(line([(16, 76), (16, 88), (84, 88), (84, 76)], 7), SLATE_L)


def settings(cv):
    g = gear(50, 50, 42, 31, 9, 8.5) - circle(50, 50, 13)
    cv.fill(g, vshade(rgb('#6d7d94'), 8, 92, 0.15))
    cv.fill((circle(50, 50, 24) - circle(50, 50, 13)), alpha(WHITE, 0.18))


def settings1(cv):
    big = gear(41, 41, 34, 25, 8, 7.5) - circle(41, 41, 10)
    cv.fill(big, vshade(BLUE, 7, 75, 0.15))
    cv.fill(circle(41, 41, 19) - circle(41, 41, 10), alpha(WHITE, 0.2))
    small = (gear(72, 72, 22, 15.5, 7, 5.5) - circle(72, 72, 6.5)).rotate(12, 72, 72)
    cv.fill(small, vshade(ORANGE, 50, 94, 0.15))


def media_screen(cv, x, y, w, h):
    """Wallpaper shared by the desktop-style icons."""
    scr = rrect(x, y, w, h, 3)
    cv.fill(scr, linear(x, y, x + w, y + h, [(0, rgb('#4f8fe6')), (1, rgb('#8a63d2'))]))
    cv.fill(ellipse(x + w * 0.75, y + h * 1.05, w * 0.55, h * 0.45) & scr, alpha(WHITE, 0.12))
    return scr


def desktop(cv):
    cv.fill(rrect(7, 13, 86, 60, 7), vshade(SLATE, 13, 73))
    scr = media_screen(cv, 12, 18, 76, 48)
    cv.fill(scr & halfplane(0, 1, 23), alpha(SLATE_D, 0.6))
    cv.fill(rrect(21, 29, 36, 24, 2.5), PAPER)
    cv.fill(rrect(21, 29, 36, 6, 2.5) | rrect(21, 32, 36, 3), BLUE_D)
    cv.fill(rrect(25, 39, 20, 3, 1.5), GREY)
    cv.fill(rrect(25, 45, 26, 3, 1.5), GREY)
    cv.fill(rrect(36, 57, 28, 6, 3), alpha(WHITE, 0.55))
    for i, c in enumerate((ORANGE, TEAL, YELLOW, RED)):
        cv.fill(circle(40 + i * 6.7, 60, 2), c)
    cv.fill(poly([(44, 73), (56, 73), (59, 83), (41, 83)]), GREY_D)
    cv.fill(rrect(29, 82, 42, 6, 3), vshade(GREY, 82, 88))


def window_tile(cv):
    cv.fill(rrect(9, 13, 82, 74, 9), vshade(SLATE, 13, 87))
    tiles = ((15, 19, 36, 62, BLUE), (54, 19, 31, 29, TEAL),
             (54, 51, 14, 30, ORANGE), (71, 51, 14, 30, PURPLE))
    for x, y, w, h, c in tiles:
        cv.fill(rrect(x, y, w, h, 4), vshade(c, y, y + h, 0.1))
        cv.fill(rrect(x + 3, y + 3.5, min(w - 6, 14), 3, 1.5), alpha(WHITE, 0.7))


def dock(cv):
    scr = rrect(6, 12, 88, 76, 10)
    cv.fill(scr, linear(0, 12, 0, 88, [(0, rgb('#cfe6fb')), (1, rgb('#9cc6f0'))]))
    cv.fill(ellipse(30, 92, 50, 30) & scr, alpha(WHITE, 0.3))
    shelf = rrect(12, 64, 76, 18, 8)
    cv.fill(shelf, alpha(WHITE, 0.75))
    cv.fill(shelf.outline(1.0), alpha(WHITE, 0.9))
    win = rrect(20, 22, 46, 30, 3)
    cv.fill(win, alpha(WHITE, 0.55))
    cv.fill(win & halfplane(0, 1, 28), alpha(WHITE, 0.6))
    apps = ((23, 12, RED), (37.5, 14, ORANGE), (55, 19, TEAL), (73.5, 14, PURPLE))
    for cx, sz, c in apps:
        y = 75 - sz
        cv.fill(rrect(cx - sz / 2.0, y, sz, sz, sz * 0.28), vshade(c, y, y + sz, 0.12))
        cv.fill(rrect(cx - sz / 2.0 + sz * 0.2, y + sz * 0.2, sz * 0.6, sz * 0.14, sz * 0.07),
                alpha(WHITE, 0.7))
    for x in (23, 37.5, 55):
        cv.fill(circle(x, 78.8, 1.5), SLATE)


def launcher(cv):
    tile = rrect(11, 11, 78, 78, 20)
    cv.fill(tile, linear(11, 11, 89, 89, [(0, rgb('#a07ff0')), (1, rgb('#6a45c0'))]))
    cols = (ORANGE, TEAL, YELLOW, SKY, WHITE, PINK, LIME, RED, GREY_L)
    for r in range(3):
        for c in range(3):
            x = 22 + c * 21
            y = 22 + r * 21
            cv.fill(rrect(x, y, 14, 14, 4.5), cols[r * 3 + c])


def library(cv):
    books = ((14, 22, 13, RED), (28, 14, 12, BLUE), (41, 26, 10, YELLOW),
             (52, 18, 13, TEAL))
    for x, top, w, c in books:
        cv.fill(rrect(x, top, w, 76 - top, 2.5), vshade(c, top, 76, 0.1))
        cv.fill(rrect(x + 2, top + 7, w - 4, 3, 1), alpha(WHITE, 0.6))
        cv.fill(rrect(x + 2, 66, w - 4, 2.5, 1), alpha(WHITE, 0.45))
    lean = rrect(66, 22, 13, 54, 2.5)
    cv.fill(lean.rotate(18, 79, 76), vshade(PURPLE, 22, 76, 0.1))
    cv.fill(rrect(68, 29, 9, 3, 1).rotate(18, 79, 76), alpha(WHITE, 0.6))
    cv.fill(rrect(8, 76, 84, 8, 3), vshade(WOOD, 76, 84))
    cv.fill(rrect(12, 84, 6, 6, 1.5), WOOD_D)
    cv.fill(rrect(82, 84, 6, 6, 1.5), WOOD_D)


def preview(cv):
    page = rrect(15, 8, 54, 74, 6)
    cv.fill(page, PAPER)
    cv.fill(page.outline(1.2), alpha(GREY_D, 0.5))
    pic = rrect(22, 16, 40, 28, 3)
    cv.fill(pic, linear(0, 16, 0, 44, [(0, rgb('#9fd4f7')), (1, rgb('#dff0fc'))]))
    cv.fill(circle(52, 24, 4), YELLOW)
    cv.fill(poly([(22, 44), (36, 28), (48, 44)]) & pic, GREEN)
    cv.fill(poly([(38, 44), (50, 33), (62, 44)]) & pic, TEAL)
    for i, w in enumerate((40, 32, 36)):
        cv.fill(rrect(22, 51 + i * 8, w, 4, 2), GREY)
    cv.fill(circle(68, 70, 22), vshade(BLUE, 48, 92))
    eye = circle(68, 80.5, 16) & circle(68, 59.5, 16)
    cv.fill(eye, WHITE)
    cv.fill(circle(68, 70, 6), SLATE_D)
    cv.fill(circle(70, 68, 1.8), WHITE)


def product(cv):
    top = poly([(50, 12), (84, 30), (50, 48), (16, 30)])
    left = poly([(16, 30), (50, 48), (50, 90), (16, 72)])
    right = poly([(50, 48), (84, 30), (84, 72), (50, 90)])
    cv.fill(left.grow(1), rgb('#4f8fe6'))
    cv.fill(right.grow(1), BLUE_D)
    cv.fill(top.grow(1), rgb('#8dbcf5'))
    cv.fill(poly([(31, 22), (39, 18), (73, 36), (65, 40)]), alpha(WHITE, 0.55))
    cv.fill(poly([(65, 40), (73, 36), (73, 50), (65, 54)]), alpha(WHITE, 0.35))


def _iridescent(cx, cy):
    cols = [rgb('#dfe7f2'), rgb('#f6d6ee'), rgb('#d8f1f7'), rgb('#f7efc9'), rgb('#dfe7f2')]

    def p(x, y):
        a = (math.atan2(y - cy, x - cx) / (2 * math.pi)) % 1.0
        t = (a * 2.0) % 1.0 * 4
        i = int(t)
        return mix(cols[i], cols[i + 1], t - i)
    return p


def disk_dvd(cv):
    disc = circle(50, 50, 41) - circle(50, 50, 7)
    cv.fill(disc, _iridescent(50, 50))
    cv.fill(circle(50, 50, 41).outline(1.4), alpha(GREY_D, 0.8))
    cv.fill(circle(50, 50, 16) - circle(50, 50, 7), alpha(WHITE, 0.75))
    cv.fill(circle(50, 50, 16).outline(1.0), alpha(GREY_D, 0.5))
    cv.fill(circle(50, 50, 7).outline(1.2), alpha(GREY_D, 0.8))
    cv.fill(arc(50, 50, 31, 200, 250, 5), alpha(WHITE, 0.7))


def hardware_chip(cv):
    for i in range(6):
        o = 27 + i * 9.2
        cv.fill(rrect(o, 10, 4.5, 16, 2), GOLD)
        cv.fill(rrect(o, 74, 4.5, 16, 2), GOLD)
        cv.fill(rrect(10, o, 16, 4.5, 2), GOLD)
        cv.fill(rrect(74, o, 16, 4.5, 2), GOLD)
    cv.fill(rrect(21, 21, 58, 58, 8), vshade(SLATE, 21, 79))
    cv.fill(rrect(31, 31, 38, 38, 5), rgb('#4d5a6d'))
    cv.fill(cloud(48.5, 50, 26), WHITE)
    cv.fill(circle(28, 28, 2.4), GREY_D)


# ---------------------------------------------------------------- window pictures

def accounts(cv):
    cv.fill(rrect(7, 24, 86, 60, 7), vshade(rgb('#2f7d5b'), 24, 84))
    for x in (11, 51):
        cv.fill(rrect(x, 18, 38, 61, 3), PAPER)
    cv.fill(rrect(48, 18, 4, 61, 1), alpha(GREY_D, 0.5))
    for i in range(7):
        y = 26 + i * 7.5
        cv.fill(rrect(15, y, 30, 1.3, 0.6), GREY)
        cv.fill(rrect(55, y, 30, 1.3, 0.6), GREY)
    cv.fill(rrect(34, 22, 1.3, 54, 0.6), alpha(RED, 0.6))
    cv.fill(rrect(74, 22, 1.3, 54, 0.6), alpha(RED, 0.6))
    for i, w in enumerate((9, 6, 10, 7, 8, 5)):
        cv.fill(rrect(20 - w / 2 + 4, 29.5 + i * 7.5, w, 2.4, 1.2), SLATE_L)
        cv.fill(rrect(70 - w, 29.5 + i * 7.5, w, 2.4, 1.2), GREEN if i % 3 else RED)
    for i in range(3):
        y = 84 - i * 6
        cv.fill(ellipse(80, y, 13, 5.5), darken(GOLD, 0.15))
        cv.fill(ellipse(80, y - 1.6, 13, 5.5), GOLD)
    cv.fill(ellipse(80, 70.4, 7, 2.6), alpha(WHITE, 0.35))


def hour_glass(cv):
    top = poly([(33, 18), (67, 18), (52.5, 49), (47.5, 49)]).grow(3)
    bot = poly([(47.5, 51), (52.5, 51), (67, 82), (33, 82)]).grow(3)
    glass = top | bot | rrect(46, 45, 8, 10)
    cv.fill(glass, alpha(rgb('#cfe9fb'), 0.55))
    cv.fill(top & halfplane(0, -1, -33), rgb('#f2b84b'))
    cv.fill(bot & ellipse(50, 86, 19, 16), rgb('#f2b84b'))
    cv.fill(rrect(49.2, 47, 1.6, 32, 0.8), rgb('#f2b84b'))
    cv.fill(glass.outline(1.4), alpha(SLATE_L, 0.6))
    cv.fill(line([(38, 24), (44, 38)], 2.2), alpha(WHITE, 0.8))
    for y in (10, 82):
        cv.fill(rrect(20, y, 60, 8, 4), vshade(WOOD, y, y + 8))
    for x in (24, 72):
        cv.fill(rrect(x, 16, 4, 68, 2), WOOD_D)


def news(cv):
    cv.fill(rrect(20, 10, 70, 76, 5).rotate(6, 55, 48), GREY)
    page = rrect(12, 14, 72, 76, 5)
    cv.fill(page, PAPER)
    cv.fill(page.outline(1.0), alpha(GREY_D, 0.5))
    cv.fill(rrect(19, 21, 58, 11, 2.5), SLATE)
    txt = 'NEWS'
    cell = 1.5
    font.draw_text(cv, txt, 48 - font.text_width(txt, cell) / 2, 21.3 + 0.5, cell, WHITE, rounding=0.1)
    pic = rrect(19, 38, 26, 22, 2)
    cv.fill(pic, rgb('#b9def8'))
    cv.fill(circle(38, 44, 3), YELLOW)
    cv.fill(poly([(19, 60), (29, 46), (40, 60)]) & pic, TEAL)
    for i in range(4):
        cv.fill(rrect(49, 39 + i * 6, 28, 2.6, 1.3), GREY)
    for i, w in enumerate((58, 50, 56, 40)):
        cv.fill(rrect(19, 65 + i * 6, w, 2.6, 1.3), GREY)


def whiteboard(cv):
    cv.fill(line([(32, 64), (22, 92)], 4.5), SLATE_L)
    cv.fill(line([(68, 64), (78, 92)], 4.5), SLATE_L)
    board = rrect(9, 11, 82, 57, 4)
    cv.fill(board, GREY_D)
    cv.fill(rrect(13, 15, 74, 49, 2), WHITE)
    for i, h in enumerate((10, 18, 14, 26)):
        cv.fill(rrect(20 + i * 9, 56 - h, 6, h, 1.2), alpha(BLUE, 0.85))
    cv.fill(line([(20, 46), (32, 36), (44, 40), (56, 24), (63, 28)], 2.6), RED)
    cv.fill(rrect(67, 20, 15, 15, 1.5).rotate(6, 74, 27), YELLOW)
    cv.fill(rrect(69, 24, 10, 1.6, 0.8).rotate(6, 74, 27), alpha(SLATE, 0.4))
    cv.fill(rrect(69, 28, 7, 1.6, 0.8).rotate(6, 74, 27), alpha(SLATE, 0.4))
    cv.fill(rrect(14, 67, 72, 4, 2), GREY)
    cv.fill(rrect(56, 64.5, 12, 3.5, 1.5), RED)


# ---------------------------------------------------------------- clock buttons

def _symbol(glyph, dark):
    def draw(cv):
        disc = circle(50, 50, 44)
        if dark:
            cv.fill(disc, vshade(rgb('#2b313b'), 6, 94, 0.1))
            cv.fill(disc.outline(2), alpha(INK, 0.8))
            ink = rgb('#8c95a3')
        else:
            cv.fill(disc, vshade(BLUE, 6, 94, 0.18))
            cv.fill(arc(50, 50, 38, 200, 340, 3), alpha(WHITE, 0.35))
            ink = WHITE
        for s in glyph:
            cv.fill(s, ink)
    return draw


PLAY = [poly([(40, 30), (40, 70), (71, 50)]).grow(4)]
PAUSE = [rrect(32, 29, 13, 42, 4), rrect(55, 29, 13, 42, 4)]
FAST = [poly([(27, 33), (27, 67), (49, 50)]).grow(3), poly([(52, 33), (52, 67), (74, 50)]).grow(3)]


# ---------------------------------------------------------------- our own marks

def cmyk_mark(cv, cx=50, cy=50, r=42):
    k = r / 42.0
    cv.fill(circle(cx, cy, r), vshade(rgb('#23262d'), cy - r, cy + r, 0.12))
    rr = 18.5 * k
    off = 10.5 * k
    cs = []
    for i in range(3):
        a = math.radians(-90 + i * 120)
        cs.append(circle(cx + off * math.cos(a), cy + 2 * k + off * math.sin(a), rr))
    c, m, y = cs[0], cs[2], cs[1]
    cv.fill(c, rgb('#19b5e6'))
    cv.fill(m, rgb('#e8408f'))
    cv.fill(y, rgb('#f9d23c'))
    cv.fill(c & m, rgb('#5a4fc8'))
    cv.fill(m & y, rgb('#ef5a3a'))
    cv.fill(c & y, rgb('#3fbf63'))
    cv.fill(c & m & y, WHITE)


def strawberry_board(cv):
    body = (ellipse(50, 50, 34, 27) | poly([(21, 55), (79, 55), (50, 84)]).grow(5))
    cv.fill(body, linear(0, 22, 0, 90, [(0, rgb('#f0515b')), (1, rgb('#c42b3f'))]))
    inner = body.grow(-5)
    trace = alpha(rgb('#a01f33'), 0.9)
    for pts in (((40, 56), (28, 56), (24, 48)), ((60, 56), (72, 56), (76, 48)),
                ((50, 66), (50, 78)), ((44, 66), (40, 74), (36, 74)), ((56, 66), (60, 74), (64, 74))):
        cv.fill(line(list(pts), 1.8), trace)
    pads = []
    for row in range(6):
        for col in range(7):
            x = 20 + col * 10 + (5 if row % 2 else 0)
            y = 36 + row * 9
            pads.append((x, y))
    for x, y in pads:
        if 38 < x < 62 and 44 < y < 68:
            continue
        cv.fill(ellipse(x, y, 1.8, 2.6) & inner, GOLD)
    cv.fill(rrect(38, 44, 24, 24, 4), SLATE_D)
    for i in range(4):
        for side in (0, 1):
            cv.fill(rrect(35 if side == 0 else 62, 47.5 + i * 5, 3, 2, 0.8), GREY)
    cmyk_mark(cv, 50, 56, 8)
    leaf = ellipse(0, 0, 12, 5.5)
    for ang in (-160, -120, -60, -20):
        cv.fill(leaf.move(11, 0).rotate(ang, 0, 0).move(50, 26), vshade(GREEN, 14, 32))
    cv.fill(leaf.move(10, 0).rotate(-90, 0, 0).move(50, 27), vshade(LIME, 10, 30))
    cv.fill(line([(50, 22), (52, 8)], 3.2), rgb('#3f8f45'))


ICONS = {
    # drawing name: function drawing it in the 100x100 box
    'TextEditor': text_editor,
    'Calculator': calculator,
    'Calendar': calendar,
    'Folder': folder,
    'Command Prompt': command_prompt,
    'ArtCanvas': art_canvas,
    'Brush': brush,
    'MovieProduction': movie_production,
    'Download': download,
    'Settings': settings,
    'Settings1': settings1,
    'Desktop': desktop,
    'Window Tile': window_tile,
    'Dock': dock,
    'Launcher': launcher,
    'library': library,
    'preview': preview,
    'product': product,
    'DiskDVD3': disk_dvd,
    'HardwareChip': hardware_chip,
    'Accounts': accounts,
    'Hour Glass': hour_glass,
    'news': news,
    'whiteboard': whiteboard,
    'logo_CMYK': cmyk_mark,
    'logo_CMYK_StrawberryPi': strawberry_board,
}

LARGE = 128
SMALL = 48
MID = 80

# (file name, drawing, pixel size)
FILES = [
    ('TextEditor.png', 'TextEditor', LARGE), ('TextEditorSmall.png', 'TextEditor', SMALL),
    ('Calculator.png', 'Calculator', LARGE), ('CalculatorSmall.png', 'Calculator', SMALL),
    ('Calendar.png', 'Calendar', LARGE), ('CalendarSmall.png', 'Calendar', SMALL),
    ('Folder.png', 'Folder', LARGE), ('FolderSmall.png', 'Folder', SMALL),
    ('Command Prompt.png', 'Command Prompt', LARGE),
    ('Command PromptSmall.png', 'Command Prompt', SMALL),
    ('ArtCanvas.png', 'ArtCanvas', LARGE), ('ArtCanvasSmall.png', 'ArtCanvas', SMALL),
    ('Brush.png', 'Brush', LARGE), ('BrushSmall.png', 'Brush', SMALL),
    ('MovieProduction.png', 'MovieProduction', LARGE),
    ('MovieProductionSmall.png', 'MovieProduction', SMALL),
    ('Download.png', 'Download', LARGE), ('DownloadSmall.png', 'Download', SMALL),
    ('Settings.png', 'Settings', LARGE), ('SettingsSmall.png', 'Settings', SMALL),
    ('Settings1.png', 'Settings1', LARGE), ('Settings1Small.png', 'Settings1', SMALL),
    ('Settings1_80.png', 'Settings1', MID),
    ('Desktop.png', 'Desktop', LARGE), ('DesktopSmall.png', 'Desktop', SMALL),
    ('Desktop_80.png', 'Desktop', MID),
    ('Window Tile.png', 'Window Tile', LARGE), ('Window TileSmall.png', 'Window Tile', SMALL),
    ('Dock256.png', 'Dock', 256), ('Dock80.png', 'Dock', MID),
    ('Launcher.png', 'Launcher', LARGE), ('Launcher80.png', 'Launcher', MID),
    ('library_256.png', 'library', 256), ('library_256Small.png', 'library', SMALL),
    ('preview_256.png', 'preview', 256), ('preview_256Small.png', 'preview', SMALL),
    ('product_256.png', 'product', 256),
    ('DiskDVD3.png', 'DiskDVD3', LARGE), ('DiskDVD3_80.png', 'DiskDVD3', MID),
    ('HardwareChip.png', 'HardwareChip', LARGE),
    ('Accounts.png', 'Accounts', LARGE),
    ('Hour Glass.png', 'Hour Glass', LARGE),
    ('news128.png', 'news', 128),
    ('whiteboard_80.png', 'whiteboard', MID),
    ('logo_CMYK.png', 'logo_CMYK', LARGE), ('logo_CMYK_80.png', 'logo_CMYK', MID),
    ('logo_CMYK_Small.png', 'logo_CMYK', SMALL),
    ('logo_CMYK_StrawberryPi.png', 'logo_CMYK_StrawberryPi', LARGE),
    ('logo_CMYK_StrawberryPi_80.png', 'logo_CMYK_StrawberryPi', MID),
    ('logo_CMYK_StrawberryPi_Small.png', 'logo_CMYK_StrawberryPi', SMALL),
]

SYMBOLS = [
    ('SymbolPlay.png', PLAY, False), ('SymbolPlayBlack.png', PLAY, True),
    ('SymbolPause.png', PAUSE, False), ('SymbolPauseBlack.png', PAUSE, True),
    ('SymbolFastForward.png', FAST, False), ('SymbolFastForwardBlack.png', FAST, True),
]
SYMBOL_SIZE = 40


def jobs():
    """(relative path, callable returning a Canvas) for every icon."""
    out = []
    for fname, key, size in FILES:
        out.append(('images/' + fname, (lambda k=key, s=size: render(ICONS[k], s))))
    for fname, glyph, dark in SYMBOLS:
        out.append(('images/' + fname,
                    (lambda g=glyph, d=dark: render(_symbol(g, d), SYMBOL_SIZE))))
    return out

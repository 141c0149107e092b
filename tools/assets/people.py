"""Cartoon busts of the team candidates and the player. Every look is drawn
from a random source seeded with the person's name, so each face is stable
from run to run and different from the others."""

import random

from .palette import WHITE, INK
from .raster import (Canvas, circle, ellipse, rrect, poly, line, arc, halfplane, quad_bezier,
                     linear, vshade, lighten, darken, alpha, rgb)

CANDIDATES = ['Adrian', 'Andre', 'Arnold', 'Bimo', 'Budi', 'Davis', 'Debby', 'Dony', 'Dustin',
              'Ika', 'Indra', 'Irvan', 'Iwan', 'Jack', 'James', 'Kevin', 'Lina', 'Mike', 'Nico',
              'Shinta', 'Siska', 'Tata', 'Tedi']
LONG_HAIR = {'Debby', 'Ika', 'Lina', 'Shinta', 'Siska', 'Tata'}

SKINS = ['#f6d7c3', '#efc3a4', '#e2a988', '#d09070', '#b9785a', '#9a5f43', '#7d4a33', '#5e3726']
HAIRS = ['#1f1a17', '#2e2119', '#4a3122', '#6b4429', '#8c5a2f', '#b8793a', '#d8b26a',
         '#a33b2a', '#9aa0a8', '#3a3f52']
SHIRTS = ['#3d7bd9', '#22b3a6', '#55b85c', '#f28c38', '#e5534b', '#8a63d2', '#e86aa6',
          '#f7c340', '#36404f', '#5bb4f0', '#9fd356', '#c96b3c']
BACKDROPS = ['#dbe9fb', '#dff5ef', '#fdebd8', '#f1e4fb', '#fbe1e6', '#e6f2d9', '#fbf3d2',
             '#e3e7ee']
SHORT_STYLES = ['short', 'side', 'spiky', 'curly', 'buzz', 'quiff', 'short', 'side']
LONG_STYLES = ['long', 'bob', 'bun', 'ponytail', 'long', 'bob']

PORTRAIT = (160, 200)
HEAD = 64


def look(name, index):
    rnd = random.Random('quorvale-member:' + name)
    long_hair = name in LONG_HAIR
    styles = LONG_STYLES if long_hair else SHORT_STYLES
    lk = {
        # Spread the main traits by roster position so neighbours differ,
        # then let the name's own seed pick the details.
        'skin': rgb(SKINS[(index * 3 + rnd.randrange(2)) % len(SKINS)]),
        'hair': rgb(HAIRS[rnd.randrange(len(HAIRS) - (0 if rnd.random() < 0.15 else 2))]),
        'style': styles[(index + rnd.randrange(len(styles))) % len(styles)],
        'shirt': rgb(SHIRTS[(index * 5 + rnd.randrange(3)) % len(SHIRTS)]),
        'collar': rnd.choice(['crew', 'vee', 'shirt', 'hoodie']),
        'backdrop': rgb(BACKDROPS[(index + rnd.randrange(3)) % len(BACKDROPS)]),
        'glasses': rnd.random() < 0.3,
        'beard': None if long_hair or rnd.random() < 0.6 else
        rnd.choice(['full', 'stubble', 'goatee']),
        'smile': rnd.choice(['arc', 'arc', 'open', 'grin']),
        'brow_tilt': rnd.uniform(-1.2, 1.5),
        'face_w': rnd.uniform(20.5, 23.5),
        'face_h': rnd.uniform(24.5, 27),
        'eye_gap': rnd.uniform(8.5, 10),
        'blush': long_hair or rnd.random() < 0.3,
        'earring': long_hair and rnd.random() < 0.5,
        'headset': False,
    }
    if lk['style'] == 'buzz' and lk['hair'] == rgb(HAIRS[8]):
        lk['hair'] = rgb(HAIRS[1])
    return lk


def player_look():
    return {
        'skin': rgb('#e2a988'), 'hair': rgb('#2e2119'), 'style': 'quiff',
        'shirt': rgb('#f28c38'), 'collar': 'hoodie', 'backdrop': rgb('#fbf3d2'),
        'glasses': True, 'beard': None, 'smile': 'open', 'brow_tilt': 0.8,
        'face_w': 22.5, 'face_h': 26, 'eye_gap': 9.5, 'blush': False, 'earring': False,
        'headset': True,
    }


def draw_person(cv, lk, backdrop):
    """Bust in a 100x125 design box; the head is centred near (50, 52)."""
    skin, hair, shirt = lk['skin'], lk['hair'], lk['shirt']
    skin_d = darken(skin, 0.12)
    hair_d = darken(hair, 0.25)
    fw, fh = lk['face_w'], lk['face_h']
    hx, hy = 50.0, 52.0
    top = hy - fh

    frame = backdrop
    if frame is not None:
        bg = lk['backdrop']
        cv.fill(frame, linear(0, 0, 0, 125, [(0, lighten(bg, 0.35)), (1, bg)]))
        cv.fill(circle(50, 58, 44) & frame, alpha(WHITE, 0.35))

    def clip(s):
        return s & frame if frame is not None else s

    style = lk['style']
    # hair that falls behind the head and shoulders
    if style == 'long':
        cv.fill(clip(rrect(hx - fw - 6, top - 2, 2 * fw + 12, 82, 20)), vshade(hair, top, top + 80))
    elif style == 'bob':
        cv.fill(clip(rrect(hx - fw - 5, top - 3, 2 * fw + 10, 52, 18)), vshade(hair, top, top + 50))
    elif style == 'ponytail':
        cv.fill(clip(ellipse(hx + fw + 4, hy + 6, 7, 18).rotate(-15, hx + fw, hy - 8)), hair_d)

    # shoulders and shirt
    sy = 91.0  # top of the shoulders
    body = rrect(8, sy, 84, 60, 26)
    cv.fill(clip(body), vshade(shirt, sy, 125, 0.1))
    collar = lk['collar']
    if collar == 'hoodie':
        # the hood lies behind the neck, so draw it first
        cv.fill(clip(ellipse(hx, sy + 1, 19, 8.5)), darken(shirt, 0.15))
    neck = rrect(hx - 8, hy + fh - 12, 16, sy - (hy + fh) + 18, 6)
    cv.fill(clip(neck), skin_d)
    if collar == 'vee':
        cv.fill(clip(poly([(hx - 11, sy), (hx + 11, sy), (hx, sy + 14)]).grow(1)), skin_d)
    elif collar == 'crew':
        cv.fill(clip(ellipse(hx, sy, 12, 6)), skin_d)
        cv.fill(clip(arc(hx, sy, 12, 0, 180, 2.4)), darken(shirt, 0.18))
    elif collar == 'shirt':
        cv.fill(clip(poly([(hx - 9, sy - 1), (hx + 9, sy - 1), (hx, sy + 10)])), skin_d)
        cv.fill(clip(poly([(hx - 12, sy - 3), (hx, sy + 8), (hx - 3, sy + 14), (hx - 15, sy + 3)]).grow(0.6)), WHITE)
        cv.fill(clip(poly([(hx + 12, sy - 3), (hx, sy + 8), (hx + 3, sy + 14), (hx + 15, sy + 3)]).grow(0.6)), WHITE)
    else:  # hoodie
        cv.fill(clip(line([(hx - 6, sy + 8), (hx - 7, sy + 20)], 1.6)), lighten(shirt, 0.5))
        cv.fill(clip(line([(hx + 6, sy + 8), (hx + 7, sy + 20)], 1.6)), lighten(shirt, 0.5))

    # head
    for side in (-1, 1):
        cv.fill(ellipse(hx + side * (fw - 0.5), hy + 2, 4.5, 6.5), skin_d)
    head = ellipse(hx, hy, fw, fh)
    cv.fill(head, linear(0, top, 0, hy + fh, [(0, lighten(skin, 0.06)), (1, darken(skin, 0.04))]))
    if lk['earring']:
        for side in (-1, 1):
            cv.fill(circle(hx + side * (fw - 0.5), hy + 9, 1.6), rgb('#e6b84a'))

    # hair on top of the head
    cap = ellipse(hx, hy - 3, fw + 2.5, fh + 1) - ellipse(hx, hy + 6, fw + 0.5, fh - 4)
    cap = cap & halfplane(0, 1, hy - 3)
    paint = vshade(hair, top - 4, hy)
    if style == 'short':
        cv.fill(cap, paint)
    elif style == 'side':
        part = ellipse(hx + 6, hy + 8, fw, fh - 6)
        s = (ellipse(hx, hy - 3, fw + 2.5, fh + 1) - part) & halfplane(0, 1, hy)
        cv.fill(s, paint)
    elif style == 'spiky':
        s = cap
        for i in range(6):
            x = hx - fw + 4 + i * (2 * fw - 8) / 5.0
            s = s | poly([(x - 5, top + 8), (x + 1.5, top - 8 + (i % 2) * 3), (x + 5, top + 8)])
        cv.fill(s, paint)
    elif style == 'curly':
        s = cap
        for i in range(9):
            t = i / 8.0
            x = hx - fw - 1 + t * (2 * fw + 2)
            y = top + 4 + 10 * (2 * abs(t - 0.5)) ** 2
            s = s | circle(x, y, 6)
        cv.fill(s & halfplane(0, 1, hy - 4), paint)
    elif style == 'buzz':
        cv.fill(cap.grow(-0.8) & halfplane(0, 1, hy - 8), alpha(hair, 0.85))
    elif style == 'quiff':
        s = cap | ellipse(hx - 3, top + 1, fw * 0.8, 8).rotate(-8, hx, top)
        cv.fill(s, paint)
    elif style == 'long':
        s = (ellipse(hx, hy - 3, fw + 3, fh + 1) - ellipse(hx + 4, hy + 10, fw, fh - 5))
        cv.fill(s & halfplane(0, 1, hy + 4), paint)
    elif style == 'bob':
        fringe = ellipse(hx, hy - 3, fw + 3, fh + 1) - ellipse(hx, hy + 11, fw + 2, fh - 5)
        cv.fill(fringe & halfplane(0, 1, hy + 4), paint)
    elif style == 'bun':
        cv.fill(circle(hx, top - 2, 8), hair_d)
        cv.fill(cap, paint)
    elif style == 'ponytail':
        cv.fill(cap, paint)
        cv.fill(circle(hx + fw - 2, hy - 12, 3), rgb('#e86aa6'))

    # face
    eg = lk['eye_gap']
    ey = hy + 1
    for side in (-1, 1):
        ex = hx + side * eg
        cv.fill(ellipse(ex, ey, 2.4, 3.0), INK)
        cv.fill(circle(ex + 0.9, ey - 1.1, 0.9), alpha(WHITE, 0.9))
        t = lk['brow_tilt'] * side
        cv.fill(line([(ex - 4 * side, ey - 6.5 + t * 0.0), (ex + 4 * side, ey - 7.5 - t)], 1.8),
                hair_d)
    cv.fill(ellipse(hx, hy + 7.5, 2.2, 1.6), darken(skin, 0.18))
    if lk['blush']:
        for side in (-1, 1):
            cv.fill(ellipse(hx + side * (eg + 4), hy + 10, 3.5, 2), alpha(rgb('#f07a8a'), 0.3))
    my = hy + 14
    beard = lk['beard']
    if beard == 'full':
        b = (ellipse(hx, hy + 1, fw + 0.6, fh + 0.6) & halfplane(0, -1, -(hy + 9))) - \
            ellipse(hx, my - 0.5, 6.5, 4.5)
        cv.fill(b, alpha(hair, 0.95))
    elif beard == 'stubble':
        b = ellipse(hx, hy + 1, fw - 0.5, fh - 0.5) & halfplane(0, -1, -(hy + 10))
        cv.fill(b, alpha(hair, 0.22))
    elif beard == 'goatee':
        cv.fill(ellipse(hx, my + 7, 5, 4.5), hair)
    if beard in ('full', 'goatee'):
        cv.fill(line(quad_bezier((hx - 6.5, my - 3), (hx, my - 6.5), (hx + 6.5, my - 3)), 2.6), hair)
    mouth = rgb('#8a3b3b')
    if lk['smile'] == 'arc':
        cv.fill(arc(hx, my - 4, 6, 35, 145, 1.8), mouth)
    elif lk['smile'] == 'open':
        m = ellipse(hx, my - 1, 6, 5) & halfplane(0, -1, -(my - 1))
        cv.fill(m, mouth)
        cv.fill(m & halfplane(0, 1, my + 0.3), WHITE)
    else:
        cv.fill(rrect(hx - 5.5, my - 1.5, 11, 4, 2), mouth)
        cv.fill(rrect(hx - 4.5, my - 1.5, 9, 1.8, 0.9), WHITE)
    if lk['glasses']:
        frame_c = rgb('#2b2f38')
        for side in (-1, 1):
            cv.fill(circle(hx + side * eg, ey, 5.2).outline(1.4), frame_c)
        cv.fill(line([(hx - eg + 5, ey - 0.5), (hx + eg - 5, ey - 0.5)], 1.3), frame_c)
    if lk['headset']:
        cv.fill(arc(hx, hy - 2, fw + 2.5, 190, 350, 2.6), rgb('#36404f'))
        cv.fill(rrect(hx - fw - 5, hy - 4, 6, 12, 3), rgb('#36404f'))
        cv.fill(line(quad_bezier((hx - fw - 2, hy + 7), (hx - fw, hy + 16), (hx - 6, my + 1)), 1.4),
                rgb('#36404f'))
        cv.fill(circle(hx - 6, my + 1, 1.8), rgb('#36404f'))


def portrait(lk):
    w, h = PORTRAIT
    cv = Canvas(w, h, w / 100.0)
    draw_person(cv, lk, rrect(1, 1, 98, 123, 12))
    return cv


def head(lk):
    cv = Canvas(HEAD, HEAD, HEAD / 64.0, origin=(18.0, 16.0))
    draw_person(cv, lk, circle(50, 48, 31.5))
    return cv


def jobs():
    out = []
    for i, name in enumerate(CANDIDATES):
        out.append(('images/members/%s.png' % name, (lambda n=name, i=i: portrait(look(n, i)))))
        out.append(('images/members/%sHead.png' % name, (lambda n=name, i=i: head(look(n, i)))))
    out.append(('images/Zubo.png', lambda: portrait(player_look())))
    out.append(('images/ZuboHead.png', lambda: head(player_look())))
    return out

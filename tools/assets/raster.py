"""A tiny anti-aliased rasteriser: signed-distance shapes, gradients, soft
shadows and a PNG writer. Pure standard library, so the art builds anywhere.

Shapes are described in "design units" and measured by a signed distance
(negative inside). A canvas maps design units to pixels with a scale and an
origin, so one drawing function renders crisply at any icon size.
"""

import math
import struct
import zlib

INF = 1e9


# ---------------------------------------------------------------- colours

def rgb(hexstr, a=1.0):
    h = hexstr.lstrip('#')
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0,
            int(h[4:6], 16) / 255.0, a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def lighten(c, k):
    return (c[0] + (1 - c[0]) * k, c[1] + (1 - c[1]) * k,
            c[2] + (1 - c[2]) * k, c[3])


def darken(c, k):
    return (c[0] * (1 - k), c[1] * (1 - k), c[2] * (1 - k), c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], a)


# ---------------------------------------------------------------- paints

def _stops_sampler(stops):
    stops = [(t, c) for t, c in stops]

    def sample(t):
        if t <= stops[0][0]:
            return stops[0][1]
        for i in range(1, len(stops)):
            t1, c1 = stops[i]
            if t <= t1:
                t0, c0 = stops[i - 1]
                u = (t - t0) / (t1 - t0) if t1 > t0 else 0.0
                return (c0[0] + (c1[0] - c0[0]) * u, c0[1] + (c1[1] - c0[1]) * u,
                        c0[2] + (c1[2] - c0[2]) * u, c0[3] + (c1[3] - c0[3]) * u)
        return stops[-1][1]
    return sample


def linear(x0, y0, x1, y1, stops):
    dx, dy = x1 - x0, y1 - y0
    l2 = dx * dx + dy * dy or 1.0
    sample = _stops_sampler(stops)
    return lambda x, y: sample(((x - x0) * dx + (y - y0) * dy) / l2)


def radial(cx, cy, r, stops):
    sample = _stops_sampler(stops)
    return lambda x, y: sample(math.hypot(x - cx, y - cy) / r)


def vshade(c, y0, y1, k=0.12):
    """The house look: a flat colour lit slightly from above."""
    return linear(0, y0, 0, y1, [(0, lighten(c, k)), (1, darken(c, k * 0.8))])


# ---------------------------------------------------------------- shapes

class Shape:
    __slots__ = ('f', 'bb')

    def __init__(self, f, bb):
        self.f = f
        self.bb = bb

    def __or__(self, o):
        fa, fb = self.f, o.f
        a, b = self.bb, o.bb
        return Shape(lambda x, y: min(fa(x, y), fb(x, y)),
                     (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])))

    def __and__(self, o):
        fa, fb = self.f, o.f
        a, b = self.bb, o.bb
        return Shape(lambda x, y: max(fa(x, y), fb(x, y)),
                     (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))

    def __sub__(self, o):
        fa, fb = self.f, o.f
        return Shape(lambda x, y: max(fa(x, y), -fb(x, y)), self.bb)

    def grow(self, r):
        f = self.f
        b = self.bb
        return Shape(lambda x, y: f(x, y) - r, (b[0] - r, b[1] - r, b[2] + r, b[3] + r))

    def outline(self, width):
        """A band of the given width centred on the edge."""
        f = self.f
        b = self.bb
        h = width / 2.0
        return Shape(lambda x, y: abs(f(x, y)) - h, (b[0] - h, b[1] - h, b[2] + h, b[3] + h))

    def move(self, dx, dy):
        f = self.f
        b = self.bb
        return Shape(lambda x, y: f(x - dx, y - dy), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))

    def rotate(self, deg, cx, cy):
        a = math.radians(deg)
        ca, sa = math.cos(a), math.sin(a)
        f = self.f

        def g(x, y):
            px, py = x - cx, y - cy
            return f(cx + px * ca + py * sa, cy - px * sa + py * ca)
        b = self.bb
        xs, ys = [], []
        for (x, y) in ((b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])):
            px, py = x - cx, y - cy
            xs.append(cx + px * ca - py * sa)
            ys.append(cy + px * sa + py * ca)
        return Shape(g, (min(xs), min(ys), max(xs), max(ys)))

    def mirror_x(self, cx):
        f = self.f
        b = self.bb
        return Shape(lambda x, y: f(2 * cx - x, y), (2 * cx - b[2], b[1], 2 * cx - b[0], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    if abs(rx - ry) < 1e-9:
        return circle(cx, cy, rx)
    irx, iry = 1.0 / rx, 1.0 / ry

    def f(x, y):
        px, py = (x - cx), (y - cy)
        k0 = math.hypot(px * irx, py * iry)
        k1 = math.hypot(px * irx * irx, py * iry * iry)
        if k1 < 1e-9:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1
    return Shape(f, (cx - rx, cy - ry, cx + rx, cy + ry))


def rrect(x, y, w, h, r=0.0):
    r = min(r, w / 2.0, h / 2.0)
    cx, cy = x + w / 2.0, y + h / 2.0
    hx, hy = w / 2.0 - r, h / 2.0 - r

    def f(px, py):
        qx = abs(px - cx) - hx
        qy = abs(py - cy) - hy
        if qx > 0 and qy > 0:
            return math.hypot(qx, qy) - r
        return (qx if qx > qy else qy) - r
    return Shape(f, (x, y, x + w, y + h))


def poly(pts):
    pts = [(float(a), float(b)) for a, b in pts]
    n = len(pts)

    def f(x, y):
        d = INF
        s = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            l2 = ex * ex + ey * ey
            t = (wx * ex + wy * ey) / l2 if l2 > 0 else 0.0
            t = 0.0 if t < 0 else (1.0 if t > 1 else t)
            bx, by = wx - ex * t, wy - ey * t
            dd = bx * bx + by * by
            if dd < d:
                d = dd
            c1 = y >= yi
            c2 = y < yj
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(f, (min(xs), min(ys), max(xs), max(ys)))


def _seg_dist(x, y, ax, ay, bx, by):
    ex, ey = bx - ax, by - ay
    wx, wy = x - ax, y - ay
    l2 = ex * ex + ey * ey
    t = (wx * ex + wy * ey) / l2 if l2 > 0 else 0.0
    t = 0.0 if t < 0 else (1.0 if t > 1 else t)
    return math.hypot(wx - ex * t, wy - ey * t)


def line(pts, width):
    """A stroke with round caps and joins through the given points."""
    pts = [(float(a), float(b)) for a, b in pts]
    h = width / 2.0
    segs = list(zip(pts, pts[1:])) or [(pts[0], pts[0])]

    def f(x, y):
        d = INF
        for (a, b) in segs:
            v = _seg_dist(x, y, a[0], a[1], b[0], b[1])
            if v < d:
                d = v
        return d - h
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(f, (min(xs) - h, min(ys) - h, max(xs) + h, max(ys) + h))


def arc(cx, cy, r, a0, a1, width):
    """Part of a ring from angle a0 to a1 (degrees, clockwise on screen)."""
    h = width / 2.0
    a0r, a1r = math.radians(a0), math.radians(a1)
    span = (a1r - a0r) % (2 * math.pi) or 2 * math.pi
    p0 = (cx + r * math.cos(a0r), cy + r * math.sin(a0r))
    p1 = (cx + r * math.cos(a1r), cy + r * math.sin(a1r))

    def f(x, y):
        ang = (math.atan2(y - cy, x - cx) - a0r) % (2 * math.pi)
        if ang <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - h
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - h
    return Shape(f, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def halfplane(nx, ny, c):
    """Points with nx*x + ny*y <= c (normal need not be unit length)."""
    l = math.hypot(nx, ny)
    nx, ny, c = nx / l, ny / l, c / l
    return Shape(lambda x, y: nx * x + ny * y - c, (-INF, -INF, INF, INF))


def quad_bezier(p0, p1, p2, n=12):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                    u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180.0 / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def regular(cx, cy, r, n, rot=-90):
    return poly([(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
                  cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)])


# ---------------------------------------------------------------- canvas

# Every picture is drawn LEVEL times its logical size: 2 makes the sharp set for large screens.
LEVEL = 1


class Canvas:
    """Premultiplied RGBA in floats; design units map to pixels by scale."""

    def __init__(self, w, h, scale=1.0, origin=(0.0, 0.0), level=None):
        k = LEVEL if level is None else level
        self.w, self.h = w * k, h * k
        self.s = float(scale) * k
        self.ox, self.oy = origin
        n = self.w * self.h
        self.R = [0.0] * n
        self.G = [0.0] * n
        self.B = [0.0] * n
        self.A = [0.0] * n

    def like(self):
        return Canvas(self.w, self.h, self.s, (self.ox, self.oy), level=1)

    def fill(self, shape, paint, opacity=1.0):
        s, ox, oy, w = self.s, self.ox, self.oy, self.w
        b = shape.bb
        if b[0] >= b[2] or b[1] >= b[3]:
            return
        x0 = max(0, int(math.floor((b[0] - ox) * s)) - 1)
        y0 = max(0, int(math.floor((b[1] - oy) * s)) - 1)
        x1 = min(self.w, int(math.ceil((b[2] - ox) * s)) + 1)
        y1 = min(self.h, int(math.ceil((b[3] - oy) * s)) + 1)
        f = shape.f
        inv = 1.0 / s
        R, G, B, A = self.R, self.G, self.B, self.A
        const = not callable(paint)
        if const:
            cr, cg, cb, ca = paint
        for py in range(y0, y1):
            dy = (py + 0.5) * inv + oy
            row = py * w
            for px in range(x0, x1):
                dx = (px + 0.5) * inv + ox
                d = f(dx, dy) * s
                if d >= 0.5:
                    continue
                cov = 1.0 if d <= -0.5 else 0.5 - d
                if not const:
                    cr, cg, cb, ca = paint(dx, dy)
                a = ca * cov * opacity
                if a <= 0.0:
                    continue
                i = row + px
                k = 1.0 - a
                R[i] = cr * a + R[i] * k
                G[i] = cg * a + G[i] * k
                B[i] = cb * a + B[i] * k
                A[i] = a + A[i] * k

    def fill_all(self, paint):
        self.fill(Shape(lambda x, y: -1.0, (-INF, -INF, INF, INF)), paint)

    def composite(self, src, opacity=1.0):
        """Place a same-sized canvas over this one."""
        R, G, B, A = self.R, self.G, self.B, self.A
        for i in range(self.w * self.h):
            sa = src.A[i] * opacity
            if sa <= 0.0:
                continue
            k = 1.0 - sa
            R[i] = src.R[i] * opacity + R[i] * k
            G[i] = src.G[i] * opacity + G[i] * k
            B[i] = src.B[i] * opacity + B[i] * k
            A[i] = sa + A[i] * k

    def shadow_under(self, dx, dy, blur, opacity=0.3, color=(0.06, 0.08, 0.16)):
        """Return a new canvas: this one over a soft shadow of its own shape.
        Offsets and blur are in design units."""
        w, h, s = self.w, self.h, self.s
        ox, oy = int(round(dx * s)), int(round(dy * s))
        src = self.A
        sh = [0.0] * (w * h)
        for y in range(h):
            sy = y - oy
            if sy < 0 or sy >= h:
                continue
            for x in range(w):
                sx = x - ox
                if 0 <= sx < w:
                    sh[y * w + x] = src[sy * w + sx]
        r = max(1, int(round(blur * s / 2.0)))
        for _ in range(3):
            sh = _box_blur(sh, w, h, r)
        out = self.like()
        for i in range(w * h):
            a = sh[i] * opacity
            out.R[i] = color[0] * a
            out.G[i] = color[1] * a
            out.B[i] = color[2] * a
            out.A[i] = a
        out.composite(self)
        return out

    def rows(self, with_alpha=True):
        w = self.w
        R, G, B, A = self.R, self.G, self.B, self.A
        for y in range(self.h):
            row = bytearray()
            for i in range(y * w, y * w + w):
                a = A[i]
                if a <= 1e-6:
                    row.extend(b'\0\0\0\0' if with_alpha else b'\0\0\0')
                    continue
                inv = 1.0 / a if with_alpha else 1.0
                r = int(R[i] * inv * 255.0 + 0.5)
                g = int(G[i] * inv * 255.0 + 0.5)
                b = int(B[i] * inv * 255.0 + 0.5)
                px = [min(255, max(0, r)), min(255, max(0, g)), min(255, max(0, b))]
                if with_alpha:
                    px.append(min(255, max(0, int(a * 255.0 + 0.5))))
                row.extend(px)
            yield bytes(row)

    def save(self, path, with_alpha=True):
        write_png(path, self.w, self.h, list(self.rows(with_alpha)), with_alpha)


def _box_blur(src, w, h, r):
    tmp = [0.0] * (w * h)
    n = 2 * r + 1
    inv = 1.0 / n
    for y in range(h):
        base = y * w
        acc = 0.0
        for k in range(-r, r + 1):
            acc += src[base + min(w - 1, max(0, k))]
        for x in range(w):
            tmp[base + x] = acc * inv
            acc += src[base + min(w - 1, x + r + 1)] - src[base + max(0, x - r)]
    out = [0.0] * (w * h)
    for x in range(w):
        acc = 0.0
        for k in range(-r, r + 1):
            acc += tmp[min(h - 1, max(0, k)) * w + x]
        for y in range(h):
            out[y * w + x] = acc * inv
            acc += tmp[min(h - 1, y + r + 1) * w + x] - tmp[max(0, y - r) * w + x]
    return out


# ---------------------------------------------------------------- PNG

def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_rows(rows, bpp):
    """Choose each row's filter by the usual smallest-sum heuristic."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        n = len(row)
        left = bytes(bpp) + row[:-bpp]
        upleft = bytes(bpp) + prev[:-bpp]
        cands = [
            (0, row),
            (1, bytes((row[i] - left[i]) & 255 for i in range(n))),
            (2, bytes((row[i] - prev[i]) & 255 for i in range(n))),
            (3, bytes((row[i] - ((left[i] + prev[i]) >> 1)) & 255 for i in range(n))),
        ]
        if any(row) or any(prev):
            cands.append((4, bytes((row[i] - _paeth(left[i], prev[i], upleft[i])) & 255
                                   for i in range(n))))
        best = min(cands, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1]))
        out.append(best[0])
        out.extend(best[1])
        prev = row
    return bytes(out)


def _chunk(tag, data):
    c = struct.pack('>I', len(data)) + tag + data
    return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)


def write_png(path, w, h, rows, with_alpha=True):
    bpp = 4 if with_alpha else 3
    raw = _filter_rows(rows, bpp)
    ihdr = struct.pack('>IIBBBBB', w, h, 8, 6 if with_alpha else 2, 0, 0, 0)
    data = (b'\x89PNG\r\n\x1a\n' + _chunk(b'IHDR', ihdr) +
            _chunk(b'IDAT', zlib.compress(raw, 9)) + _chunk(b'IEND', b''))
    with open(path, 'wb') as fh:
        fh.write(data)

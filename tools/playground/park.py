"""The park every playground scene stands in: sky, sun, clouds, far hills, trees behind a picket
fence, the lawn with flowers and tufts, sand under the rides. Drawn at 100 px to a world unit.

A Park is laid out in world units around the scene's camera: `Park(cx, cy, w, h)` covers the
rectangle of width w and height h centred on (cx, cy), so a background sprite of that size at
(cx, cy) lines up with the scene's objects."""
import math
import random

from kit import circle, cloud, ellipse, g, lgrad, path, poly, rect, rgrad, star, stroke, svg

PX = 100
GRASS = [(0, "#9BDB6E"), (1, "#6FBF4A")]
FENCE = "#FFFFFF"
FENCE_SHADE = "#D9E6EE"


class Park:
    def __init__(self, cx, cy, w, h, seed=1):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h
        self.rnd = random.Random(seed)
        self.defs, self.items = [], []

    # world to px
    def X(self, x):
        return (x - self.cx + self.w / 2) * PX

    def Y(self, y):
        return (self.cy + self.h / 2 - y) * PX

    def S(self, v):
        return v * PX

    def svg(self, note):
        return svg(self.w * PX, self.h * PX, note, self.items, self.defs)

    # --- the sky ---------------------------------------------------------------------------------
    def sky(self, horizon):
        hy = self.Y(horizon)
        self.defs.append(lgrad("sky", 0, 0, 0, hy, [(0, "#62BDF2"), (0.7, "#A9DDF7"), (1, "#D9F2FF")]))
        self.items.append(rect(0, 0, self.w * PX, hy + 40, "url(#sky)"))

    def sun(self, x, y, r=0.9):
        px, py, pr = self.X(x), self.Y(y), self.S(r)
        self.defs += [rgrad("sunglow", px, py, pr * 3.2, [(0, "#FFF3B0", 0.95), (0.45, "#FFE27A", 0.35), (1, "#FFE27A", 0)]),
                      rgrad("sunface", px - pr * 0.3, py - pr * 0.3, pr * 1.2, [(0, "#FFF7C2"), (1, "#FFC62E")])]
        it = [circle(px, py, pr * 3.2, "url(#sunglow)")]
        for k in range(12):
            a = math.radians(k * 30 + 8)
            r0, r1 = pr * 1.25, pr * (1.65 if k % 2 else 1.85)
            it.append(stroke("M%.1f %.1f L%.1f %.1f" % (px + math.cos(a) * r0, py + math.sin(a) * r0,
                                                        px + math.cos(a) * r1, py + math.sin(a) * r1), "#FFD43B", pr * 0.16))
        it += [circle(px, py, pr * 1.04, "#FFB02E"), circle(px, py - pr * 0.03, pr, "url(#sunface)"),
               # a happy face: the playground is a sunny place
               ellipse(px - pr * 0.34, py - pr * 0.12, pr * 0.09, pr * 0.13, "#7A4A12"),
               ellipse(px + pr * 0.34, py - pr * 0.12, pr * 0.09, pr * 0.13, "#7A4A12"),
               stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (px - pr * 0.38, py + pr * 0.22, px, py + pr * 0.58, px + pr * 0.38,
                                                          py + pr * 0.22), "#7A4A12", pr * 0.09),
               circle(px - pr * 0.62, py + pr * 0.2, pr * 0.15, "#FF9F7A", 0.6), circle(px + pr * 0.62, py + pr * 0.2, pr * 0.15, "#FF9F7A", 0.6),
               stroke("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (px - pr * 0.7, py - pr * 0.3, pr * 0.75, pr * 0.75, px - pr * 0.3,
                                                              py - pr * 0.72), "#FFFFFF", pr * 0.12, 0.55)]
        self.items += it

    def clouds(self, spots):
        for x, y, s in spots:
            px, py = self.X(x), self.Y(y)
            self.items.append(g([cloud(0, 6, 1.0, "#C9E6F7"), cloud(0, 0, 1.0, "#FFFFFF"),
                                 ellipse(-10, -10, 22, 8, "#FFFFFF", 0.7)], "translate(%.1f %.1f) scale(%.2f)" % (px, py, s * 2.2)))

    def birds(self, spots):
        for x, y, s in spots:
            px, py, w = self.X(x), self.Y(y), self.S(0.22 * s)
            self.items.append(stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" % (
                px - w, py, px - w * 0.5, py - w * 0.6, px, py, px + w * 0.5, py - w * 0.6, px + w, py), "#4A6A86", w * 0.22))

    # --- the far side --------------------------------------------------------------------------------
    def hills(self, horizon):
        hy = self.Y(horizon)
        W = self.w * PX
        for k, (col, lift, amp) in enumerate((("#BFE3A8", 150, 60), ("#A6D98B", 80, 40))):
            pts = "M0 %.1f" % (hy + 10)
            n = 7 + k * 3
            for i in range(n + 1):
                x = W * i / n
                y = hy - lift - amp * (0.5 + 0.5 * math.sin(i * 1.7 + k * 2.1 + self.rnd.random()))
                cx = x - W / n / 2
                pts += " Q%.1f %.1f %.1f %.1f" % (cx, y - amp * 0.6, x, y)
            pts += " L%.1f %.1f Z" % (W, hy + 10)
            self.items.append(path(pts, col))

    def tree(self, x, y, s=1.0, kind=0):
        """A round tree standing at world (x, y), s = about its height in world units / 4."""
        px, py, k = self.X(x), self.Y(y), self.S(s)
        greens = [("#4FAE4B", "#69C25A", "#8CD66F"), ("#3E9E58", "#58B86B", "#7ED08A"), ("#5AA843", "#79BF4E", "#A2D86A")][kind % 3]
        it = [ellipse(px, py, k * 0.55, k * 0.1, "#2F6B2A", 0.25),
              path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                  px - k * 0.12, py, px - k * 0.08, py - k * 0.9, px - k * 0.16, py - k * 1.6, px + k * 0.16, py - k * 1.6,
                  px + k * 0.08, py - k * 0.9, px + k * 0.12, py), "#A0673A"),
              stroke("M%.1f %.1f L%.1f %.1f" % (px, py - k * 1.3, px + k * 0.35, py - k * 1.75), "#A0673A", k * 0.09)]
        blobs = [(0, -2.35, 0.95), (-0.6, -1.95, 0.7), (0.62, -1.9, 0.72), (-0.3, -2.9, 0.62), (0.35, -2.85, 0.6)]
        it += [circle(px + bx * k, py + by * k + k * 0.08, r * k, greens[0]) for bx, by, r in blobs]
        it += [circle(px + bx * k - k * 0.06, py + by * k - k * 0.02, r * k * 0.9, greens[1]) for bx, by, r in blobs]
        it += [circle(px + bx * k - k * 0.18, py + by * k - k * 0.2, r * k * 0.45, greens[2], 0.8) for bx, by, r in blobs[:3]]
        if kind == 1:  # apples
            for bx, by in ((-0.5, -2.0), (0.4, -2.5), (0.1, -1.85), (-0.2, -2.8), (0.7, -1.95)):
                it += [circle(px + bx * k, py + by * k, k * 0.09, "#E8413C"), circle(px + bx * k - k * 0.03, py + by * k - k * 0.03,
                                                                                   k * 0.03, "#FFFFFF", 0.7)]
        self.items += it

    def bush(self, x, y, s=1.0, flowers="#FF8FB8"):
        px, py, k = self.X(x), self.Y(y), self.S(s)
        it = [ellipse(px, py, k * 0.9, k * 0.14, "#2F6B2A", 0.22)]
        for bx, by, r in ((-0.5, -0.35, 0.42), (0, -0.55, 0.55), (0.52, -0.35, 0.42), (-0.2, -0.25, 0.4), (0.28, -0.25, 0.4)):
            it.append(circle(px + bx * k, py + by * k, r * k, "#4FAE4B"))
        for bx, by, r in ((-0.55, -0.42, 0.3), (-0.05, -0.65, 0.4), (0.45, -0.45, 0.3)):
            it.append(circle(px + bx * k, py + by * k, r * k, "#6CC25A"))
        for bx, by in ((-0.55, -0.5), (-0.1, -0.8), (0.3, -0.55), (0.62, -0.3), (-0.3, -0.3)):
            it += [circle(px + bx * k, py + by * k, k * 0.08, flowers), circle(px + bx * k, py + by * k, k * 0.03, "#FFE066")]
        self.items += it

    def fence(self, y, x0=None, x1=None, h=0.9):
        """White pickets standing on world y, from x0 to x1 (the whole width by default)."""
        X0 = 0 if x0 is None else self.X(x0)
        X1 = self.w * PX if x1 is None else self.X(x1)
        py, H = self.Y(y), self.S(h)
        it = [rect(X0, py - H * 0.72, X1 - X0, H * 0.12, FENCE_SHADE), rect(X0, py - H * 0.32, X1 - X0, H * 0.12, FENCE_SHADE)]
        x = X0 + 10
        while x < X1:
            w = H * 0.2
            it.append(path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                x, py, x, py - H * 0.85, x + w / 2, py - H, x + w, py - H * 0.85, x + w, py), FENCE))
            it.append(rect(x + w * 0.62, py - H * 0.85, w * 0.38, H * 0.85, FENCE_SHADE, 0.7))
            x += w * 1.9
        it += [rect(X0, py - H * 0.76, X1 - X0, H * 0.1, FENCE), rect(X0, py - H * 0.36, X1 - X0, H * 0.1, FENCE)]
        self.items += it

    # --- the lawn ----------------------------------------------------------------------------------
    def lawn(self, horizon):
        hy = self.Y(horizon)
        self.defs.append(lgrad("grass", 0, hy, 0, self.h * PX, GRASS))
        self.items.append(rect(0, hy, self.w * PX, self.h * PX - hy, "url(#grass)"))
        # mowing stripes, wider towards the viewer
        W, H = self.w * PX, self.h * PX
        y, band, k = hy, 60.0, 0
        while y < H:
            if k % 2:
                self.items.append(rect(0, y, W, band, "#FFFFFF", 0.06))
            y += band
            band *= 1.18
            k += 1

    def tufts(self, y0, y1, count, x0=None, x1=None):
        X0 = 0 if x0 is None else self.X(x0)
        X1 = self.w * PX if x1 is None else self.X(x1)
        for _ in range(count):
            x = self.rnd.uniform(X0, X1)
            yy = self.rnd.uniform(self.Y(y0), self.Y(y1))
            s = 0.6 + (yy - self.Y(y0)) / max(1.0, self.Y(y1) - self.Y(y0)) * 0.9
            self.items.append(stroke("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (
                x - 10 * s, yy, x - 14 * s, yy - 16 * s, x, yy, x + 1 * s, yy - 22 * s, x + 10 * s, yy, x + 15 * s, yy - 15 * s),
                "#4E9F3A", 4 * s, 0.7))

    def flowers(self, y0, y1, count, x0=None, x1=None, avoid=()):
        X0 = 0 if x0 is None else self.X(x0)
        X1 = self.w * PX if x1 is None else self.X(x1)
        cols = ["#FF8FB8", "#FFFFFF", "#FFD43B", "#B197FC", "#FF922B"]
        n = 0
        while n < count:
            x = self.rnd.uniform(X0, X1)
            yy = self.rnd.uniform(self.Y(y0), self.Y(y1))
            if any(abs(x - self.X(ax)) < self.S(aw) and abs(yy - self.Y(ay)) < self.S(ah) for ax, ay, aw, ah in avoid):
                continue
            n += 1
            s = 0.7 + (yy - self.Y(y0)) / max(1.0, self.Y(y1) - self.Y(y0)) * 0.8
            c = cols[self.rnd.randrange(len(cols))]
            it = [stroke("M%.1f %.1f L%.1f %.1f" % (x, yy, x, yy - 18 * s), "#4E9F3A", 3 * s)]
            for k in range(5):
                a = math.radians(k * 72 - 90)
                it.append(circle(x + math.cos(a) * 7 * s, yy - 22 * s + math.sin(a) * 7 * s, 6 * s, c))
            it.append(circle(x, yy - 22 * s, 4.5 * s, "#FFE066" if c != "#FFD43B" else "#FF922B"))
            self.items += it

    def sand(self, x, y, rx, ry):
        px, py, Rx, Ry = self.X(x), self.Y(y), self.S(rx), self.S(ry)
        self.items += [ellipse(px, py + Ry * 0.08, Rx * 1.03, Ry * 1.06, "#D9B77A"), ellipse(px, py, Rx, Ry, "#F3D9A4"),
                       ellipse(px - Rx * 0.2, py - Ry * 0.25, Rx * 0.55, Ry * 0.4, "#F8E6BF", 0.7)]
        for _ in range(int(rx * ry * 6)):
            a, r = self.rnd.uniform(0, 6.28), self.rnd.uniform(0, 0.9)
            self.items.append(circle(px + math.cos(a) * Rx * r, py + math.sin(a) * Ry * r, self.rnd.uniform(2, 4), "#D9B77A", 0.7))

    def path_band(self, pts, width_near, width_far, col="#EBD3A3", edge="#D8B982"):
        """A footpath through world points, wider where it is lower on the screen (nearer)."""
        ys = [p[1] for p in pts]
        lo, hi = min(ys), max(ys)

        def wd(y):
            t = 0 if hi == lo else (y - lo) / (hi - lo)
            return self.S(width_near + (width_far - width_near) * t) / 2

        left, right = [], []
        for i, (x, y) in enumerate(pts):
            a = pts[max(0, i - 1)]
            b = pts[min(len(pts) - 1, i + 1)]
            dx, dy = self.X(b[0]) - self.X(a[0]), self.Y(b[1]) - self.Y(a[1])
            ln = math.hypot(dx, dy) or 1
            nx, ny = -dy / ln, dx / ln
            w = wd(y)
            left.append((self.X(x) + nx * w, self.Y(y) + ny * w))
            right.append((self.X(x) - nx * w, self.Y(y) - ny * w))
        outline = left + right[::-1]
        self.items.append(poly([(x, y + 8) for x, y in outline], edge))
        self.items.append(poly(outline, col))
        for i in range(1, len(pts) - 1, 2):
            x, y = pts[i]
            self.items.append(ellipse(self.X(x), self.Y(y), wd(y) * 0.3, wd(y) * 0.1, "#FFFFFF", 0.25))

    def bench(self, x, y, s=1.0):
        px, py, k = self.X(x), self.Y(y), self.S(s)
        self.items += [ellipse(px, py, k * 1.1, k * 0.12, "#2F6B2A", 0.25),
                       rect(px - k * 0.9, py - k * 0.5, k * 0.12, k * 0.5, "#7A5A3A"), rect(px + k * 0.78, py - k * 0.5, k * 0.12, k * 0.5, "#7A5A3A"),
                       rect(px - k * 1.05, py - k * 0.62, k * 2.1, k * 0.16, "#E0883E", rx=k * 0.04),
                       rect(px - k * 1.0, py - k * 1.05, k * 2.0, k * 0.14, "#F09A4E", rx=k * 0.04),
                       rect(px - k * 1.0, py - k * 1.3, k * 2.0, k * 0.14, "#F09A4E", rx=k * 0.04),
                       rect(px - k * 0.85, py - k * 1.3, k * 0.1, k * 0.7, "#7A5A3A"), rect(px + k * 0.75, py - k * 1.3, k * 0.1, k * 0.7, "#7A5A3A")]

    def bunting(self, x0, x1, y, sag=0.5):
        X0, X1, py = self.X(x0), self.X(x1), self.Y(y)
        cols = ["#FF6B6B", "#FFD43B", "#51CF66", "#4DABF7", "#B197FC", "#FF922B"]
        midy = py + self.S(sag) * 2
        self.items.append(stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (X0, py, (X0 + X1) / 2, midy, X1, py), "#8C7AA8", 5))
        n = int((X1 - X0) / 70)
        for i in range(1, n):
            t = i / n
            x = X0 + (X1 - X0) * t
            yy = (1 - t) ** 2 * py + 2 * (1 - t) * t * midy + t * t * py
            self.items.append(poly([(x - 22, yy), (x + 22, yy), (x, yy + 46)], cols[i % len(cols)]))

    def lamp(self, x, y, s=1.0):
        px, py, k = self.X(x), self.Y(y), self.S(s)
        self.items += [ellipse(px, py, k * 0.3, k * 0.06, "#2F6B2A", 0.25), rect(px - k * 0.06, py - k * 2.6, k * 0.12, k * 2.6, "#3D5A80"),
                       rect(px - k * 0.14, py - k * 0.25, k * 0.28, k * 0.25, "#3D5A80", rx=k * 0.04),
                       path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (px - k * 0.26, py - k * 2.6, px + k * 0.26, py - k * 2.6,
                                                                              px + k * 0.16, py - k * 3.05, px - k * 0.16, py - k * 3.05), "#3D5A80"),
                       rect(px - k * 0.18, py - k * 3.0, k * 0.36, k * 0.36, "#FFF3B0", 0.9), circle(px, py - k * 3.12, k * 0.08, "#3D5A80")]

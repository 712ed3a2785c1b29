"""Draws the pictures the text widgets show inside texts: the 4 x 4 emoji atlas and the sprites a
recipe lists. Usage: text_art.py RECIPE OUT_DIR. Writes OUT_DIR/EmojiAtlas.png and
OUT_DIR/sprites/NAME.png, and the pictures built into the application as OUT_DIR/resources/PATH.png;
the same recipe always gives the same bytes."""

import math
import multiprocessing
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icon_art  # noqa: E402
from icon_art import seg  # noqa: E402
import loading_art  # noqa: E402
from noise import value_noise  # noqa: E402
import reward_art  # noqa: E402

CELL = 64
SAMPLES = 3  # supersampling per axis, for smooth edges


def colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4)) + (255,)


def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path) and open(path, "rb").read() == data:
        return
    with open(path, "wb") as out:
        out.write(data)


def arc(px, py, cx, cy, r, a0, a1):
    """Distance to an arc of a circle, angles in degrees, y down."""
    ang = math.degrees(math.atan2(py - cy, px - cx)) % 360
    lo, hi = a0 % 360, a1 % 360
    inside = lo <= ang <= hi if lo <= hi else (ang >= lo or ang <= hi)
    if inside:
        return abs(math.hypot(px - cx, py - cy) - r)
    ends = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (a0, a1)]
    return min(math.hypot(px - ex, py - ey) for ex, ey in ends)


def heart(px, py, cx, cy, s):
    x, y = (px - cx) / s, (cy - py) / s + 0.25
    return (x * x + y * y - 1) ** 3 - x * x * y * y * y <= 0


def star(px, py, cx, cy, r):
    ang = math.atan2(py - cy, px - cx) + math.pi / 2
    d = math.hypot(px - cx, py - cy)
    k = (math.cos(5 * ang) + 1) / 2
    return d <= r * (0.45 + 0.55 * k)


def emoji_layers(face, eyes, mouth, extra):
    """A function from a point of the cell (0..1, y down) to an RGBA colour or None."""
    dark = (70, 40, 20, 255)
    red = (220, 40, 60, 255)
    white = (255, 255, 255, 255)
    blue = (80, 160, 255, 255)
    shade = tuple(int(c * 0.8) for c in face[:3]) + (255,)

    def at(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        if d > 0.46:
            return None
        if d > 0.43:
            return shade
        lw = 0.035
        for sx in (0.34, 0.66):
            if eyes == "dot" and math.hypot(x - sx, y - 0.4) < 0.055:
                return dark
            if eyes == "wide" and math.hypot(x - sx, y - 0.4) < 0.085:
                return white if math.hypot(x - sx, y - 0.42) > 0.04 else dark
            if eyes == "happy" and arc(x, y, sx, 0.44, 0.07, 200, 340) < lw:
                return dark
            if eyes == "closed" and arc(x, y, sx, 0.38, 0.07, 20, 160) < lw:
                return dark
            if eyes == "heart" and heart(x, y, sx, 0.41, 0.075):
                return red
            if eyes == "star" and star(x, y, sx, 0.41, 0.09):
                return (255, 120, 20, 255)
            if eyes == "cross" and min(seg(x, y, sx - 0.05, 0.35, sx + 0.05, 0.45),
                                       seg(x, y, sx - 0.05, 0.45, sx + 0.05, 0.35)) < lw:
                return dark
            if eyes == "wink":
                if sx < 0.5 and math.hypot(x - sx, y - 0.4) < 0.055:
                    return dark
                if sx > 0.5 and arc(x, y, sx, 0.44, 0.07, 200, 340) < lw:
                    return dark
        if extra == "angry" and min(seg(x, y, 0.24, 0.27, 0.42, 0.33), seg(x, y, 0.58, 0.33, 0.76, 0.27)) < lw:
            return dark
        if extra == "blush" and (math.hypot((x - 0.25) / 1.6, y - 0.56) < 0.045 or
                                 math.hypot((x - 0.75) / 1.6, y - 0.56) < 0.045):
            return (255, 120, 140, 255)
        if extra == "tear" and math.hypot(x - 0.2, y - 0.52) < 0.05:
            return blue
        if extra == "sweat" and math.hypot((x - 0.77) * 1.3, y - 0.3) < 0.05:
            return blue
        if mouth == "smile" and arc(x, y, 0.5, 0.55, 0.17, 25, 155) < lw:
            return dark
        if mouth == "grin" and y > 0.6 and math.hypot(x - 0.5, y - 0.6) < 0.2:
            return white if y < 0.68 else dark
        if mouth == "open" and y > 0.58 and math.hypot(x - 0.5, y - 0.58) < 0.2:
            return red if y > 0.7 else dark
        if mouth == "flat" and seg(x, y, 0.36, 0.7, 0.64, 0.7) < lw:
            return dark
        if mouth == "frown" and arc(x, y, 0.5, 0.84, 0.17, 215, 325) < lw:
            return dark
        if mouth == "tongue":
            if math.hypot(x - 0.56, y - 0.76) < 0.08 and y > 0.7:
                return red
            if arc(x, y, 0.5, 0.55, 0.17, 25, 155) < lw:
                return dark
        if mouth == "o" and abs(math.hypot((x - 0.5) * 1.3, y - 0.7) - 0.08) < lw:
            return dark
        if mouth == "wave":
            wy = 0.7 + 0.03 * math.sin((x - 0.34) * math.pi / 0.08)
            if 0.32 < x < 0.68 and abs(y - wy) < lw:
                return dark
        return face

    return at


def versus_layers(left, right):
    white = (255, 255, 255, 255)
    v = [(0.1, 0.2, 0.27, 0.8), (0.27, 0.8, 0.44, 0.2)]
    s_pts = [(0.88, 0.26), (0.8, 0.2), (0.64, 0.2), (0.57, 0.3), (0.62, 0.45), (0.8, 0.55), (0.86, 0.68),
             (0.8, 0.8), (0.62, 0.8), (0.55, 0.74)]
    s = list(zip(s_pts, s_pts[1:]))

    ink = (10, 18, 32, 255)
    cut = 0.22

    def inside(x, y, inset):
        # The interface's plate: two cut corners, top left and bottom right.
        return (inset <= x <= 1 - inset and inset <= y <= 1 - inset and x + y >= cut + 2 * inset
                and (1 - x) + (1 - y) >= cut + 2 * inset)

    def at(x, y):
        if not inside(x, y, 0.0):
            return None
        if not inside(x, y, 0.035):
            return _shade_of(white, 0.9)
        d = min(seg(x, y, *a) for a in v)
        d = min(d, min(seg(x, y, a[0], a[1], b[0], b[1]) for a, b in s))
        if d < 0.055:
            return white
        if d < 0.085:
            return ink
        half = left if x < 0.5 + (0.5 - y) * 0.3 else right
        return _shade_of(half, 0.82) if y > 0.62 else half

    return at


def dot_layers(fill, ring, style="mark"):
    # A mark's dot: a filled disc with a thin light ring, so it reads on any button colour; a
    # server's state ("signal") is a smaller disc inside a ring of its colour, apart from a mark.
    def at(x, y):
        r = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        if r > 0.5:
            return None
        if style == "signal":
            if r < 0.26:
                return fill
            return fill if r > 0.38 else None
        return ring if r > 0.42 else fill

    return at


def arrow_layers(fill, line):
    # A bubble's arrow: a triangle pointing toward -x, edged on its two slanted sides.
    def at(x, y):
        half = x / 2
        if abs(y - 0.5) > half:
            return None
        return line if abs(y - 0.5) > half - 0.1 else fill

    return at


def attack_arrow_layers(fill, line):
    # A world map's attack arrow pointing up (toward y 0): a shaft and a broad head, edged, over a
    # soft dark shadow so that it reads on every land colour.
    head = 0.34

    def at(x, y):
        dx = abs(x - 0.5)
        if y < head:
            half = 0.48 * y / head
            if dx <= half:
                return line if half - dx < 0.07 or y < 0.04 else fill
        elif dx <= 0.2:
            return line if 0.2 - dx < 0.07 or y > 0.97 else fill
        return None

    return at


def airborne_layers(fill, line):
    # Where an airborne attack lands: a canopy over a dropping chevron, in a ring.
    def at(x, y):
        r = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        if r > 0.5:
            return None
        if r > 0.42:
            return line
        canopy = ((x - 0.5) ** 2 + ((y - 0.46) * 1.5) ** 2) ** 0.5
        if y < 0.46 and 0.2 < canopy < 0.3:
            return line
        if 0.46 <= y < 0.74 and abs(abs(x - 0.5) - (0.74 - y) * 0.7) < 0.035:
            return line
        return (fill[0], fill[1], fill[2], 235)

    return at


def coin_layers(fill, rim, face="ring"):
    # A coin: a disc with a raised rim and an inner ring struck on its face; "star" strikes a star
    # instead (the team's own money).
    def at(x, y):
        r = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        if r > 0.5:
            return None
        if r > 0.4:
            return rim
        if face == "star":
            return rim if star(x, y, 0.5, 0.52, 0.3) else fill
        if 0.24 < r < 0.29:
            return rim
        return fill

    return at


# Each missile of the weapon table has a shape of its own: the body's half width and where its
# nose begins, tail fins (span, sweep), canards at its middle, how many bands and a blunt nose.
_MISSILES = {
    "1": dict(width=0.05, nose=0.8, fin=0.16, sweep=0.9, canard=0.0, bands=1, blunt=False),
    "2": dict(width=0.06, nose=0.78, fin=0.12, sweep=0.5, canard=0.0, bands=2, blunt=False),
    "3": dict(width=0.045, nose=0.84, fin=0.14, sweep=0.9, canard=0.08, bands=1, blunt=False),
    "4": dict(width=0.075, nose=0.8, fin=0.1, sweep=0.3, canard=0.0, bands=1, blunt=True),
    "5": dict(width=0.055, nose=0.76, fin=0.2, sweep=1.2, canard=0.1, bands=0, blunt=False),
    "6": dict(width=0.065, nose=0.82, fin=0.08, sweep=0.2, canard=0.06, bands=3, blunt=True),
    "7": dict(width=0.04, nose=0.86, fin=0.18, sweep=0.7, canard=0.0, bands=2, blunt=False),
}


def missile_layers(fill, band, style="1"):
    # A missile seen from the side, nose to the upper right: a round body, its nose, bands behind
    # the nose and fins at the tail, each missile shaped by its row of _MISSILES.
    m = _MISSILES[style]
    w = m["width"]

    def at(x, y):
        u = (x + (1 - y)) / 2  # along the body, tail 0 to nose 1
        v = (x - (1 - y)) / 2  # across it
        if 0.12 < u < m["nose"] and abs(v) < w:
            for i in range(m["bands"]):
                if abs(u - (m["nose"] - 0.05 - i * 0.06)) < 0.02:
                    return band
            return fill
        if m["nose"] <= u < 0.95:
            t = (0.95 - u) / (0.95 - m["nose"])
            if abs(v) < w * (t ** 0.4 if m["blunt"] else t):
                return band
        if 0.08 < u < 0.12 + m["fin"] and abs(v) < w + (0.12 + m["fin"] - u) * m["sweep"] and abs(v) < w + m["fin"] * 0.8:
            return band
        if m["canard"] and abs(u - 0.56) < 0.04 and abs(v) < w + m["canard"] * (1 - abs(u - 0.56) / 0.04):
            return band
        return None

    return at


# Each cannon's shell: the case's half width and length, the point (sharp, round or flat), the
# bands on the case, and whether two shells lie side by side (a twin gun).
_SHELLS = {
    "1": dict(width=0.11, case=0.62, point="sharp", bands=1, twin=False),
    "2": dict(width=0.09, case=0.58, point="round", bands=2, twin=False),
    "3": dict(width=0.13, case=0.66, point="flat", bands=1, twin=False),
    "4": dict(width=0.07, case=0.6, point="sharp", bands=1, twin=True),
    "5": dict(width=0.12, case=0.56, point="round", bands=0, twin=False),
    "6": dict(width=0.1, case=0.64, point="sharp", bands=3, twin=False),
    "7": dict(width=0.07, case=0.62, point="round", bands=2, twin=True),
}


def shell_layers(fill, band, style="1"):
    # A cannon's shell seen from the side, point to the upper right: a case, bands and the tip.
    m = _SHELLS[style]
    w = m["width"]
    lanes = (-0.1, 0.1) if m["twin"] else (0.0,)

    def at(x, y):
        u = (x + (1 - y)) / 2
        for lane in lanes:
            v = (x - (1 - y)) / 2 - lane
            if 0.2 < u < m["case"] and abs(v) < w:
                for i in range(m["bands"]):
                    if abs(u - (0.25 + i * 0.07)) < 0.025:
                        return band
                return _shade_of(fill, 0.8) if v > w * 0.4 else fill
            span = 0.85 - m["case"]
            t = (0.85 - u) / span if span else 0
            if m["case"] <= u < 0.85:
                limit = {"sharp": t, "round": t ** 0.5, "flat": 1.0 if u < 0.8 else 0}[m["point"]]
                if abs(v) < w * limit:
                    return fill
        return None

    return at


def _shade_of(c, k):
    return tuple(max(0, min(255, round(v * k))) for v in c[:3]) + (c[3],)


def shade(c, k):
    return tuple(max(0, min(255, round(v * k))) for v in c[:3]) + (c[3],)


def fbm(x, y):
    return sum(value_noise(x * f, y * f) / f for f in (1, 2, 4, 8)) / 1.875


def terrain_layers(land, sea, side="0", top="0", size=(1, 1)):
    # The campaign map: islands and a long coast in flat low-poly bands (shallows, beach, grass,
    # forest, rock), the sea darker with depth, over a faint grid of sea charts. The picture may
    # reach past the map by `side` and `top` of its width and height on every edge, where the sea
    # and its grid go on, so that the map's camera never shows a bare edge. Each band's edge is
    # blended over the pixel it crosses, as the map is shown several times larger than it is drawn.
    shallow, sand = shade(sea, 1.25), (214, 196, 140, 255)
    forest, rock = shade(land, 0.72), (132, 128, 118, 255)
    side, top = float(side), float(top)
    width, height = size
    edges = (0.30, 0.34, 0.37, 0.50, 0.60)
    field = []

    def on_map(x, y):
        return (x * (1 + 2 * side) - side, y * (1 + 2 * top) - top)

    def height_at(x, y):
        return fbm(x * 5.0, y * 3.2) - 0.5 * abs(x - 0.5) - 0.4 * abs(y - 0.5) + 0.04

    def band(h, x, y):
        if h < 0.30:
            depth = max(0.55, 1.0 - (0.30 - h) * 1.6)
            c = shade(sea, depth)
            if (x * 24) % 1 < 0.02 or (y * 15) % 1 < 0.03:
                c = shade(c, 1.15)
            return c
        if h < 0.34:
            return shallow
        if h < 0.37:
            return sand
        if h < 0.50:
            return land
        if h < 0.60:
            return forest
        return rock

    def at(x, y):
        if not field:
            for j in range(height):
                field.append([height_at(*on_map((i + 0.5) / width, (j + 0.5) / height)) for i in range(width)])
        i, j = min(width - 1, int(x * width)), min(height - 1, int(y * height))
        row = field[j]
        h = row[i]
        gx = (row[min(width - 1, i + 1)] - row[max(0, i - 1)]) / 2
        gy = (field[min(height - 1, j + 1)][i] - field[max(0, j - 1)][i]) / 2
        slope = (gx * gx + gy * gy) ** 0.5 + 1e-9
        mx, my = on_map(x, y)
        edge = min(edges, key=lambda e: abs(h - e))
        d = (h - edge) / slope  # pixels from the band's edge
        if abs(d) >= 0.5:
            return band(h, mx, my)
        below, above = band(edge - 1e-6, mx, my), band(edge + 1e-6, mx, my)
        w = d + 0.5
        return tuple(round(below[k] * (1 - w) + above[k] * w) for k in range(3)) + (255,)

    return at


def cloud_layers(fill, edge):
    # A soft cloud: overlapping discs whose edge fades out.
    blobs = [(0.3, 0.5, 0.22), (0.5, 0.42, 0.3), (0.72, 0.52, 0.22), (0.52, 0.62, 0.2)]

    def at(x, y):
        d = min(((x - bx) ** 2 + ((y - by) * 2.2) ** 2) ** 0.5 - r for bx, by, r in blobs)
        if d > 0:
            return None
        a = min(1.0, -d * 12)
        return fill[:3] + (round(255 * a),)

    return at


def ring_layers(fill, edge):
    # A glowing ring: bright at its middle radius, fading both ways.
    def at(x, y):
        r = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        d = abs(r - 0.4)
        if d > 0.08:
            return None
        return (fill if d < 0.03 else edge)[:3] + (round(255 * (1 - d / 0.08)),)

    return at


def poly_inside(x, y, pts):
    inside = False
    for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def base_layers(body, pad, style):
    # A base seen from above at an angle, in faceted low-poly: a hexagonal pad and the buildings
    # on it, each with a lit top, a lit side and a shaded side.
    def block(cx, cy, w, h, top):
        # Returns the faces of a box standing on (cx, cy): top, left side, right side.
        t = [(cx, cy - top - h * 0.5), (cx + w, cy - top - h * 0.25), (cx, cy - top), (cx - w, cy - top - h * 0.25)]
        l = [(cx - w, cy - top - h * 0.25), (cx, cy - top), (cx, cy), (cx - w, cy - h * 0.25)]
        r = [(cx, cy - top), (cx + w, cy - top - h * 0.25), (cx + w, cy - h * 0.25), (cx, cy)]
        return t, l, r

    hexagon = [(0.5 + 0.46 * math.cos(a), 0.68 + 0.24 * math.sin(a)) for a in [math.pi / 3 * i for i in range(6)]]
    hex_top = [(px, py - 0.05) for px, py in hexagon]
    parts = {
        "enemy": [(0.5, 0.7, 0.16, 0.2, 0.22), (0.3, 0.62, 0.08, 0.1, 0.12), (0.7, 0.64, 0.09, 0.12, 0.1)],
        "fortress": [(0.5, 0.72, 0.2, 0.22, 0.34), (0.26, 0.64, 0.07, 0.08, 0.26), (0.74, 0.64, 0.07, 0.08, 0.26)],
        "depot": [(0.42, 0.72, 0.16, 0.2, 0.14), (0.66, 0.66, 0.1, 0.14, 0.24)],
        "vault": [(0.5, 0.74, 0.13, 0.16, 0.3), (0.3, 0.72, 0.06, 0.08, 0.08), (0.7, 0.72, 0.06, 0.08, 0.08)],
        # A laboratory: one slender tower between two low wings.
        "lab": [(0.5, 0.7, 0.09, 0.12, 0.46), (0.28, 0.7, 0.12, 0.14, 0.08), (0.72, 0.7, 0.12, 0.14, 0.08)],
        # An officer's headquarters: two towers side by side; a citadel: one keep behind a wall.
        "hq": [(0.38, 0.7, 0.12, 0.16, 0.32), (0.62, 0.7, 0.12, 0.16, 0.22)],
        "citadel": [(0.5, 0.64, 0.16, 0.2, 0.4), (0.5, 0.8, 0.3, 0.08, 0.06)],
        # The activities' arenas: a low ring of stands; a hangar between two masts.
        "arena": [(0.3, 0.7, 0.1, 0.12, 0.1), (0.5, 0.76, 0.14, 0.12, 0.1), (0.7, 0.7, 0.1, 0.12, 0.1),
                  (0.5, 0.62, 0.14, 0.12, 0.1)],
        "hangar": [(0.5, 0.72, 0.2, 0.24, 0.16), (0.22, 0.7, 0.03, 0.04, 0.36), (0.78, 0.7, 0.03, 0.04, 0.36)],
    }[style]
    faces = []
    for cx, cy, w, h, top in sorted(parts, key=lambda p: p[1]):
        t, l, r = block(cx, cy, w, h, top)
        faces.append((t, shade(body, 1.25)))
        faces.append((l, body))
        faces.append((r, shade(body, 0.7)))

    def at(x, y):
        colour = None
        if poly_inside(x, y, hexagon):
            colour = shade(pad, 0.7)
        if poly_inside(x, y, hex_top):
            colour = pad
        for pts, c in faces:
            if poly_inside(x, y, pts):
                colour = c
        return colour

    return at


GLYPHS = {
    "shield": [((0.3, 0.3), (0.5, 0.22)), ((0.5, 0.22), (0.7, 0.3)), ((0.3, 0.3), (0.32, 0.55)),
               ((0.7, 0.3), (0.68, 0.55)), ((0.32, 0.55), (0.5, 0.76)), ((0.68, 0.55), (0.5, 0.76))],
    "swords": [((0.28, 0.28), (0.72, 0.72)), ((0.72, 0.28), (0.28, 0.72)), ((0.22, 0.62), (0.38, 0.78)),
               ((0.78, 0.62), (0.62, 0.78))],
    "waves": [((0.25, 0.35), (0.75, 0.35)), ((0.25, 0.5), (0.75, 0.5)), ((0.25, 0.65), (0.75, 0.65))],
    "bolt": [((0.58, 0.2), (0.38, 0.52)), ((0.38, 0.52), (0.62, 0.48)), ((0.62, 0.48), (0.42, 0.8))],
    "eye": [((0.22, 0.5), (0.5, 0.34)), ((0.5, 0.34), (0.78, 0.5)), ((0.22, 0.5), (0.5, 0.66)),
            ((0.78, 0.5), (0.5, 0.66)), ((0.48, 0.5), (0.52, 0.5))],
    "cross": [((0.5, 0.2), (0.5, 0.8)), ((0.2, 0.5), (0.8, 0.5)), ((0.35, 0.5), (0.5, 0.35)),
              ((0.5, 0.35), (0.65, 0.5)), ((0.65, 0.5), (0.5, 0.65)), ((0.5, 0.65), (0.35, 0.5))],
    "drone": [((0.3, 0.3), (0.7, 0.7)), ((0.7, 0.3), (0.3, 0.7)), ((0.24, 0.3), (0.36, 0.3)),
              ((0.64, 0.3), (0.76, 0.3)), ((0.24, 0.7), (0.36, 0.7)), ((0.64, 0.7), (0.76, 0.7))],
    "bomb": [((0.5, 0.2), (0.5, 0.7)), ((0.36, 0.56), (0.5, 0.78)), ((0.64, 0.56), (0.5, 0.78)),
             ((0.3, 0.84), (0.7, 0.84))],
    "skull": [((0.32, 0.3), (0.68, 0.3)), ((0.32, 0.3), (0.3, 0.56)), ((0.68, 0.3), (0.7, 0.56)),
              ((0.3, 0.56), (0.7, 0.56)), ((0.4, 0.44), (0.42, 0.44)), ((0.58, 0.44), (0.6, 0.44)),
              ((0.38, 0.56), (0.38, 0.72)), ((0.5, 0.56), (0.5, 0.72)), ((0.62, 0.56), (0.62, 0.72))],
    "chip": [((0.32, 0.32), (0.68, 0.32)), ((0.68, 0.32), (0.68, 0.68)), ((0.68, 0.68), (0.32, 0.68)),
             ((0.32, 0.68), (0.32, 0.32)), ((0.4, 0.2), (0.4, 0.32)), ((0.6, 0.2), (0.6, 0.32)),
             ((0.4, 0.68), (0.4, 0.8)), ((0.6, 0.68), (0.6, 0.8)), ((0.2, 0.5), (0.32, 0.5)), ((0.68, 0.5), (0.8, 0.5))],
}

# One glyph table for the badges and the icons of icon_art.py.
icon_art.GLYPHS.update(GLYPHS)
GLYPHS = icon_art.GLYPHS


def map_badge_layers(fill, ink, glyph):
    # A round badge with a rim and a line glyph struck on it.
    strokes = icon_art.glyph_strokes(glyph)

    def at(x, y):
        r = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        if r > 0.5:
            return None
        if r > 0.44:
            return shade(fill, 0.6)
        if min(seg(x, y, a[0], a[1], b[0], b[1]) for a, b in strokes) < 0.05:
            return ink
        return fill

    return at


def avatar_layers(fill, figure, style="helmet-visor"):
    # A pilot's portrait: head and shoulders on a rounded tile that darkens toward its foot. The
    # style names the headgear (helmet, cap, hair or beret) and the face (visor, goggles, bare or
    # mask, or a computer pilot's sensor), so that every avatar has a head of its own. A season's
    # avatar adds "-s<season>": the season's number on a round patch at the right shoulder. Others
    # may add "-scarf", a white flying scarf knotted at the throat, or "-headset", radio ear cups.
    headgear, face, *extras = style.split("-")
    season = next((e[1:] for e in extras if e.startswith("s") and e[1:].isdigit()), "")
    scarf = "scarf" in extras
    headset = "headset" in extras
    patch_strokes = icon_art._text_strokes(season, 0.75, 0.83, 0.1) if season else []
    skin, ink = (226, 180, 146, 255), (30, 24, 30, 255)
    hair = shade(fill, 0.35)

    def ellipse(x, y, cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1

    def head(x, y):
        # The face first, then what is worn over it.
        if face == "visor" and ellipse(x, y, 0.5, 0.44, 0.15, 0.055):
            return shade(fill, 0.45)
        if face == "goggles":
            for cx in (0.43, 0.57):
                if ellipse(x, y, cx, 0.43, 0.055, 0.045):
                    return (140, 220, 255, 255) if ellipse(x, y, cx, 0.43, 0.035, 0.028) else ink
            if abs(y - 0.43) < 0.012 and abs(x - 0.5) < 0.2:
                return ink
        if face == "sensor" and ellipse(x, y, 0.5, 0.44, 0.17, 0.06):
            # A computer pilot: a dark band across the face with one glowing eye.
            return (120, 230, 255, 255) if ellipse(x, y, 0.5, 0.44, 0.045, 0.035) else (16, 22, 34, 255)
        if face == "mask" and ellipse(x, y, 0.5, 0.53, 0.1, 0.07) and y > 0.48:
            return (110, 116, 130, 255)
        if face in ("bare", "mask") and (ellipse(x, y, 0.44, 0.43, 0.018, 0.022) or ellipse(x, y, 0.56, 0.43, 0.018, 0.022)):
            return ink
        if face == "bare" and abs(math.hypot(x - 0.5, y - 0.47) - 0.08) < 0.012 and y > 0.5:
            return ink
        return None

    def at(x, y):
        rx = abs(x - 0.5) / 0.5
        ry = abs(y - 0.5) / 0.5
        if rx ** 6 + ry ** 6 > 1:
            return None
        on_head = ((x - 0.5) ** 2 + (y - 0.42) ** 2) ** 0.5 < 0.2
        if headset:
            for cx in (0.3, 0.7):
                if ellipse(x, y, cx, 0.45, 0.045, 0.07):
                    return (60, 200, 255, 255) if ellipse(x, y, cx, 0.45, 0.022, 0.04) else (40, 48, 64, 255)
        if scarf and not on_head:
            # The knot under the chin and its loose end falling over the left of the chest.
            if (ellipse(x, y, 0.5, 0.645, 0.17, 0.045) or ellipse(x, y, 0.42, 0.74, 0.045, 0.09)) and y > 0.6:
                return (238, 244, 255, 255) if x < 0.55 else (200, 212, 232, 255)
        if headgear == "beret" and ellipse(x, y, 0.45, 0.27, 0.22, 0.075):
            return figure
        if headgear == "cap" and ellipse(x, y, 0.58, 0.32, 0.22, 0.035):
            return shade(figure, 0.7)
        if on_head:
            c = head(x, y)
            if c is not None:
                return c
            if headgear == "helmet":
                return figure
            if headgear == "cap" and y < 0.33:
                return figure
            if headgear == "hair" and (y < 0.33 or (abs(x - 0.5) > 0.15 and y < 0.46)):
                return hair
            return skin if x < 0.56 else shade(skin, 0.9)
        if headgear == "hair" and ellipse(x, y, 0.5, 0.4, 0.22, 0.2) and y < 0.5:
            return hair
        if season and math.hypot(x - 0.75, y - 0.83) < 0.13:
            if any(seg(x, y, a[0], a[1], b[0], b[1]) < 0.014 for a, b in patch_strokes):
                return ink
            return (255, 200, 61, 255) if math.hypot(x - 0.75, y - 0.83) < 0.115 else ink
        if y > 0.66 and ((x - 0.5) / 0.4) ** 2 + ((y - 1.02) / 0.34) ** 2 < 1:
            return shade(figure, 0.85)
        return shade(fill, 1.0 - 0.3 * y)

    return at


def instructor_layers(suit, hair):
    # The first battle's instructor: head and shoulders of a woman in a flight suit, her hair
    # tied back under a radio headset with its microphone at her mouth, looking out at the
    # player; the dialog lays her on its own disc and ring.
    skin, skin_dark = (232, 184, 148, 255), (196, 140, 108, 255)
    ink, lips = (34, 26, 30, 255), (204, 88, 108, 255)
    cyan, band = (60, 200, 255, 255), (40, 48, 64, 255)
    collar = shade(suit, 1.35)

    def ellipse(x, y, cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1

    def at(x, y):
        # Inside the round frame only.
        if (x - 0.5) ** 2 + (y - 0.5) ** 2 > 0.25:
            return None
        # The microphone's boom, from the right ear cup to the corner of her mouth.
        if seg(x, y, 0.655, 0.47, 0.57, 0.575) < 0.012 or ellipse(x, y, 0.565, 0.578, 0.022, 0.016):
            return band
        # The ear cups of the headset and the band over her head.
        for cx in (0.345, 0.655):
            if ellipse(x, y, cx, 0.47, 0.04, 0.06):
                return cyan if ellipse(x, y, cx, 0.47, 0.022, 0.036) else band
        if abs(((x - 0.5) / 0.165) ** 2 + ((y - 0.43) / 0.2) ** 2 - 1) < 0.1 and y < 0.42:
            return band
        # Her face: eyes, brows, nose and mouth.
        if ellipse(x, y, 0.5, 0.47, 0.135, 0.165):
            if y < 0.36 + 0.1 * max(0.0, 0.52 - x) and y < 0.4:
                return hair  # the fringe swept to one side
            for cx in (0.448, 0.552):
                outer = 1 if cx > 0.5 else -1
                # The eye, open on the player: its upper lid drawn out into a lash at the outer
                # corner, a dark iris and the white about it.
                if seg(x, y, cx - 0.028, 0.452, cx + 0.028, 0.452) < 0.005 \
                        or seg(x, y, cx + 0.026 * outer, 0.452, cx + 0.04 * outer, 0.443) < 0.004:
                    return ink
                if ellipse(x, y, cx, 0.47, 0.012, 0.014):
                    return ink
                if ellipse(x, y, cx, 0.468, 0.026, 0.018):
                    return (246, 248, 252, 255)
                if seg(x, y, cx - 0.03, 0.43 - 0.006 * (cx > 0.5), cx + 0.03, 0.43 - 0.006 * (cx < 0.5)) < 0.005:
                    return shade(hair, 0.8)
            if seg(x, y, 0.5, 0.48, 0.492, 0.53) < 0.006:
                return skin_dark
            if ellipse(x, y, 0.5, 0.566, 0.038, 0.015):
                return lips
            return skin if x < 0.6 else shade(skin, 0.92)
        # Her hair behind her head, falling to her shoulders at either side of her neck.
        if ellipse(x, y, 0.5, 0.44, 0.175, 0.215) or (ellipse(x, y, 0.5, 0.56, 0.2, 0.2) and abs(x - 0.5) > 0.1
                                                      and y < 0.72):
            return hair if x < 0.58 else shade(hair, 0.85)
        # The neck, the suit's collar and its shoulders with a cyan flash on each.
        if 0.445 < x < 0.555 and 0.6 < y < 0.74:
            return skin_dark
        if ellipse(x, y, 0.5, 1.06, 0.44, 0.36):
            if abs(y - (0.72 + abs(x - 0.5) * 0.5)) < 0.025 and abs(x - 0.5) < 0.18:
                return collar
            if ellipse(x, y, 0.24, 0.86, 0.05, 0.03) or ellipse(x, y, 0.76, 0.86, 0.05, 0.03):
                return cyan
            return suit if x < 0.62 else shade(suit, 0.82)
        return None

    return at


def boss_layers(suit, accent):
    # A rival ace for the campaign's bosses: head and shoulders in a flying helmet with its
    # mirrored visor down and the oxygen mask on, a stripe of his colour over the helmet and on
    # his shoulders; the dialog lays him on its own disc and ring.
    helmet, shell_dark = shade(suit, 1.5), shade(suit, 1.05)
    visor, glare = (24, 20, 30, 255), shade(accent, 1.1)
    mask, hose = (96, 102, 116, 255), (52, 56, 68, 255)
    skin = (214, 168, 134, 255)

    def ellipse(x, y, cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1

    def at(x, y):
        if (x - 0.5) ** 2 + (y - 0.5) ** 2 > 0.25:
            return None
        # The mask's hose, running from the mask down over his left shoulder.
        if seg(x, y, 0.54, 0.63, 0.64, 0.8) < 0.024:
            return hose if (int((x + y) * 60) % 2) else shade(hose, 1.3)
        # The mask over his mouth and nose, with its valve.
        if ellipse(x, y, 0.5, 0.58, 0.085, 0.075) and y > 0.51:
            return shade(mask, 1.4) if ellipse(x, y, 0.5, 0.6, 0.026, 0.022) else mask
        # The visor: dark glass, the sky's glare in his colour sweeping across it.
        if ellipse(x, y, 0.5, 0.46, 0.15, 0.065):
            t = (x - 0.36) / 0.28 - (y - 0.42) * 3
            if 0.2 < t < 0.34 or 0.42 < t < 0.47:
                return glare
            return visor if y > 0.455 else shade(visor, 1.6)
        # The cheeks between the visor and the mask.
        if ellipse(x, y, 0.5, 0.53, 0.125, 0.09):
            return skin if x < 0.56 else shade(skin, 0.88)
        # The helmet, its stripe down the middle and the ear pieces.
        if ellipse(x, y, 0.5, 0.46, 0.2, 0.23) and y < 0.6:
            if abs(x - 0.5) < 0.03 and y < 0.4:
                return accent
            for cx in (0.315, 0.685):
                if ellipse(x, y, cx, 0.52, 0.035, 0.05):
                    return shell_dark
            return helmet if x < 0.57 else shade(helmet, 0.85)
        # The neck and the suit, a flash of his colour on each shoulder and a collar.
        if 0.44 < x < 0.56 and 0.6 < y < 0.74:
            return shade(suit, 0.7)
        if ellipse(x, y, 0.5, 1.06, 0.44, 0.36):
            if abs(y - (0.72 + abs(x - 0.5) * 0.5)) < 0.025 and abs(x - 0.5) < 0.18:
                return shade(suit, 1.4)
            if seg(x, y, 0.18, 0.86, 0.3, 0.82) < 0.018 or seg(x, y, 0.82, 0.86, 0.7, 0.82) < 0.018:
                return accent
            return suit if x < 0.62 else shade(suit, 0.82)
        return None

    return at


def officer_layers(suit, accent, style="colonel"):
    # The named officers of the story, bare-faced so the player can tell them apart at a glance:
    # the colonel in a peaked cap with a scar on his cheek, the general in a braided cap, grey at
    # the temples, with a moustache and rows of ribbons, and the doctor with a wild white mane
    # and glowing goggles over a high lab collar. The dialog lays each on its own disc and ring.
    doctor, general = style == "doctor", style == "general"
    skin = (226, 226, 214, 255) if doctor else (214, 168, 134, 255)
    skin_dark = shade(skin, 0.8)
    ink, hair = (30, 26, 32, 255), (236, 238, 244, 255) if doctor else (38, 34, 36, 255)
    grey = (176, 180, 188, 255)
    crown, visor_ink = shade(suit, 1.3), (20, 22, 28, 255)

    def ellipse(x, y, cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1

    def face(x, y):
        for cx in (0.45, 0.55):
            if doctor:
                # Round goggles with lit lenses, joined across the nose.
                if ellipse(x, y, cx, 0.47, 0.045, 0.045):
                    return shade(accent, 1.15) if ellipse(x, y, cx, 0.47, 0.03, 0.03) else visor_ink
            elif ellipse(x, y, cx, 0.47, 0.022, 0.01 if not general else 0.012):
                return ink
            # Heavy brows drawn down towards the nose: both officers glower.
            if not doctor and seg(x, y, cx - 0.032, 0.428 + 0.01 * (cx < 0.5), cx + 0.032,
                                  0.428 + 0.01 * (cx > 0.5)) < 0.007:
                return grey if general else ink
        if doctor and 0.49 < x < 0.51 and abs(y - 0.47) < 0.008:
            return visor_ink
        if seg(x, y, 0.5, 0.48, 0.494, 0.53) < 0.006:
            return skin_dark
        if general and (seg(x, y, 0.45, 0.555, 0.5, 0.545) < 0.011 or seg(x, y, 0.5, 0.545, 0.55, 0.555) < 0.011):
            return grey  # the moustache
        if seg(x, y, 0.465, 0.575, 0.535, 0.575) < 0.005:
            return shade(skin_dark, 0.8)  # a thin, set mouth
        if style == "colonel" and seg(x, y, 0.4, 0.5, 0.44, 0.56) < 0.005:
            return shade(accent, 0.9)  # the old scar
        return skin if x < 0.58 else shade(skin, 0.9)

    def at(x, y):
        if (x - 0.5) ** 2 + (y - 0.5) ** 2 > 0.25:
            return None
        if not doctor:
            # The peaked cap: its crown, the badge, the black peak and, for the general, its braid.
            if ellipse(x, y, 0.5, 0.31, 0.2, 0.075):
                return accent if ellipse(x, y, 0.5, 0.31, 0.03, 0.03) else crown
            if 0.3 < x < 0.7 and 0.31 < y < 0.36:
                return accent if general and abs(y - 0.335) < 0.01 else shade(suit, 0.9)
            if ellipse(x, y, 0.5, 0.365, 0.17, 0.03) and y > 0.36:
                return visor_ink
        elif y < 0.44:
            # The doctor's hair stands out in spikes all round his head.
            angle = math.atan2(y - 0.44, x - 0.5)
            reach = 0.2 + 0.035 * math.sin(angle * 11)
            if math.hypot((x - 0.5) / 1.15, y - 0.44) < reach:
                return hair if x < 0.56 else shade(hair, 0.86)
        if ellipse(x, y, 0.5, 0.48, 0.13, 0.155):
            return face(x, y)
        # Hair at the temples beside the face; grey for the general, white for the doctor.
        if ellipse(x, y, 0.5, 0.45, 0.155, 0.14) and abs(x - 0.5) > 0.1:
            return grey if general else hair
        if 0.445 < x < 0.555 and 0.6 < y < 0.74:
            return skin_dark
        if ellipse(x, y, 0.5, 1.06, 0.44, 0.36):
            if doctor:
                # The high white collar of his coat, with a lit tube across the chest.
                if abs(x - 0.5) < 0.14 and y < 0.78 + abs(x - 0.5) * 0.6:
                    return (232, 236, 242, 255) if abs(x - 0.5) > 0.02 else shade(suit, 0.6)
                if seg(x, y, 0.26, 0.9, 0.44, 0.84) < 0.012:
                    return accent
            else:
                if abs(y - (0.72 + abs(x - 0.5) * 0.5)) < 0.025 and abs(x - 0.5) < 0.18:
                    return shade(suit, 1.4)
                # Shoulder boards; the general also wears ribbons over his heart.
                if ellipse(x, y, 0.22, 0.85, 0.07, 0.025) or ellipse(x, y, 0.78, 0.85, 0.07, 0.025):
                    return accent
                if general and 0.58 < x < 0.7 and 0.86 < y < 0.92:
                    row = int((y - 0.86) / 0.02)
                    col = int((x - 0.58) / 0.03)
                    return ((250, 90, 50, 255), (60, 200, 255, 255), accent)[(row + col) % 3]
            return suit if x < 0.62 else shade(suit, 0.82)
        return None

    return at


def unknown_pilot_layers(fill, figure, *_):
    # A place whose pilot is not known yet: a portrait's rounded tile holding a question mark in
    # place of a head, so that it is never taken for a pilot's own avatar.
    strokes = [((0.38, 0.36), (0.42, 0.27)), ((0.42, 0.27), (0.5, 0.23)), ((0.5, 0.23), (0.58, 0.27)),
               ((0.58, 0.27), (0.62, 0.36)), ((0.62, 0.36), (0.58, 0.44)), ((0.58, 0.44), (0.5, 0.5)),
               ((0.5, 0.5), (0.5, 0.6))]

    def at(x, y):
        rx = abs(x - 0.5) / 0.5
        ry = abs(y - 0.5) / 0.5
        if rx ** 6 + ry ** 6 > 1:
            return None
        if min(seg(x, y, a[0], a[1], b[0], b[1]) for a, b in strokes) < 0.05:
            return figure
        if ((x - 0.5) ** 2 + (y - 0.74) ** 2) ** 0.5 < 0.055:
            return figure
        return shade(fill, 1.0 - 0.35 * y)

    return at


SPRITE_KINDS = {"instructor": instructor_layers, "boss": boss_layers, "officer": officer_layers, "versus": versus_layers, "dot": dot_layers, "arrow": arrow_layers, "coin": coin_layers,
                "missile": missile_layers, "shell": shell_layers, "avatar": avatar_layers,
                "attackarrow": attack_arrow_layers, "airborne": airborne_layers,
                "unknownpilot": unknown_pilot_layers}
SPRITE_KINDS.update(reward_art.KINDS)
SPRITE_KINDS.update(icon_art.KINDS)
# The campaign map's pictures; "mapbase" and "mapbadge" take their variant as a third word.
SPRITE_KINDS.update({"terrain": terrain_layers, "cloud": cloud_layers, "ring": ring_layers, "mapbase": base_layers,
                     "mapbadge": map_badge_layers})
# Large pictures drawn with one sample a pixel, as supersampling them would take minutes; they
# are told their size and smooth their own edges.
SINGLE_SAMPLE_KINDS = {"terrain"}


def render(width, height, draw, samples=SAMPLES):
    pixels = bytearray(width * height * 4)
    n = samples * samples
    for py in range(height):
        for px in range(width):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = draw((px + (sx + 0.5) / samples) / width, (py + (sy + 0.5) / samples) / height)
                    if c is not None:
                        for k in range(3):
                            acc[k] += c[k] * c[3]
                        acc[3] += c[3]
            i = (py * width + px) * 4
            if acc[3]:
                for k in range(3):
                    pixels[i + k] = round(acc[k] / acc[3])
                pixels[i + 3] = round(acc[3] / n)
    return pixels


def main(recipe, out_dir):
    cells = {}
    sprites = []
    pictures = []
    for line in open(recipe, encoding="utf-8"):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "emoji":
            cells[int(words[1])] = emoji_layers(colour(words[3]), words[4], words[5], words[6])
        elif words[0] == "sprite":
            if words[4] not in SPRITE_KINDS:
                raise SystemExit(f"{recipe}: unknown sprite kind {words[4]}")
            sized = {"size": (int(words[2]), int(words[3]))} if words[4] in SINGLE_SAMPLE_KINDS else {}
            draw = SPRITE_KINDS[words[4]](colour(words[5]), colour(words[6]), *words[7:], **sized)
            samples = 1 if words[4] in SINGLE_SAMPLE_KINDS else SAMPLES
            sprites.append((words[1], int(words[2]), int(words[3]), draw, samples))
        elif words[0] == "picture":
            path = words[1]
            if path.startswith("/") or any(not part or part.startswith(".") for part in path.split("/")):
                raise SystemExit(f"{recipe}: a picture path stays inside the resources: {path}")
            if words[4] not in loading_art.KINDS:
                raise SystemExit(f"{recipe}: unknown picture kind {words[4]}")
            draw = loading_art.KINDS[words[4]](colour(words[5]), colour(words[6]), *words[7:])
            samples = 1 if words[4] in loading_art.SINGLE_SAMPLE_KINDS else 2
            pictures.append((path, int(words[2]), int(words[3]), draw, samples))
        else:
            raise SystemExit(f"{recipe}: unknown line {line.strip()}")
    if sorted(cells) != list(range(16)):
        raise SystemExit(f"{recipe}: the atlas needs emoji 0 to 15")
    size = CELL * 4
    atlas = bytearray(size * size * 4)
    for index, draw in cells.items():
        cell = render(CELL, CELL, draw)
        ox, oy = (index % 4) * CELL, (index // 4) * CELL
        for y in range(CELL):
            start = ((oy + y) * size + ox) * 4
            atlas[start:start + CELL * 4] = cell[y * CELL * 4:(y + 1) * CELL * 4]
    write_png(os.path.join(out_dir, "EmojiAtlas.png"), size, size, atlas)
    jobs = [(os.path.join(out_dir, "sprites", name + ".png"), width, height, draw, samples)
            for name, width, height, draw, samples in sprites]
    jobs += [(os.path.join(out_dir, "resources", path + ".png"), width, height, draw, samples)
             for path, width, height, draw, samples in pictures]
    draw_all(jobs)


def draw_job(job):
    path, width, height, draw, samples = job
    write_png(path, width, height, render(width, height, draw, samples))


def draw_all(jobs):
    """Draws each picture in a process of its own, as many at once as the build allows (CW_JOBS,
    else every core); each picture's bytes are the same however they are shared out."""
    workers = int(os.environ.get("CW_JOBS") or 0) or os.cpu_count() or 1
    if workers == 1 or len(jobs) < 2:
        for job in jobs:
            draw_job(job)
        return
    # The drawing functions are closures, which only a forked worker can share; the largest
    # pictures go first, so that no worker is left with a long one at the end.
    global _JOBS
    _JOBS = sorted(jobs, key=lambda job: -job[1] * job[2] * job[4] * job[4])
    with multiprocessing.get_context("fork").Pool(min(workers, len(jobs))) as pool:
        for _ in pool.imap_unordered(_draw_index, range(len(_JOBS))):
            pass


_JOBS = []


def _draw_index(index):
    draw_job(_JOBS[index])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

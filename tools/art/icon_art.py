"""Pictures of the hangar's and the online pages' icons: plane values, parts and
fittings, league ranks, trophies and the plain backgrounds of rows, tabs and title bars. Shapes
are drawn in unit coordinates (x right, y down, 0..1), like reward_art.py. Line glyphs come from
GLYPHS, which text_art.py fills with its own badge glyphs as well."""

import math

from reward_art import _mix, _rounded, _shade


def seg(px, py, ax, ay, bx, by):
    """Distance from a point to a line segment."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _ring(cx, cy, r, a0=0, a1=360, n=18):
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
            cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    return list(zip(pts, pts[1:]))


def _path(*pts):
    return list(zip(pts, pts[1:]))


# Glyphs of line strokes, ((x0, y0), (x1, y1)) each, in a badge's unit square.
GLYPHS = {
    "target": _ring(0.5, 0.5, 0.2) + _path((0.5, 0.18), (0.5, 0.38)) + _path((0.5, 0.62), (0.5, 0.82)) +
    _path((0.18, 0.5), (0.38, 0.5)) + _path((0.62, 0.5), (0.82, 0.5)),
    "speed": _path((0.26, 0.28), (0.48, 0.5), (0.26, 0.72)) + _path((0.5, 0.28), (0.72, 0.5), (0.5, 0.72)),
    "climb": _path((0.28, 0.5), (0.5, 0.28), (0.72, 0.5)) + _path((0.28, 0.72), (0.5, 0.5), (0.72, 0.72)),
    "star": _path(*[(0.5 + (0.3 if i % 2 == 0 else 0.13) * math.sin(math.pi * i / 5),
                     0.53 - (0.3 if i % 2 == 0 else 0.13) * math.cos(math.pi * i / 5)) for i in range(11)]),
    "flame": _path((0.5, 0.2), (0.66, 0.48), (0.64, 0.68), (0.5, 0.8), (0.36, 0.68), (0.34, 0.48), (0.44, 0.36),
                   (0.5, 0.2)) + _path((0.5, 0.56), (0.56, 0.66), (0.5, 0.72), (0.44, 0.66), (0.5, 0.56)),
    "snow": _path((0.5, 0.2), (0.5, 0.8)) + _path((0.24, 0.35), (0.76, 0.65)) + _path((0.24, 0.65), (0.76, 0.35)),
    "clock": _ring(0.5, 0.5, 0.28) + _path((0.5, 0.32), (0.5, 0.5), (0.64, 0.58)),
    "reload": _ring(0.5, 0.5, 0.26, -60, 220) + _path((0.42, 0.2), (0.56, 0.27), (0.45, 0.36)),
    "plus": _path((0.5, 0.24), (0.5, 0.76)) + _path((0.24, 0.5), (0.76, 0.5)),
    "radar": _ring(0.5, 0.62, 0.12, 200, 340) + _ring(0.5, 0.62, 0.26, 200, 340) + _path((0.5, 0.62), (0.5, 0.8)),
    "wing": _path((0.2, 0.6), (0.5, 0.26), (0.8, 0.6), (0.5, 0.5), (0.2, 0.6)) + _path((0.5, 0.5), (0.5, 0.78)),
    "gear": _ring(0.5, 0.5, 0.18) + [((0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a)),
                                       (0.5 + 0.32 * math.cos(a), 0.5 + 0.32 * math.sin(a)))
                                      for a in [math.pi / 4 * i for i in range(8)]],
    "flag": _path((0.32, 0.8), (0.32, 0.2)) + _path((0.32, 0.22), (0.72, 0.32), (0.32, 0.44)),
    "x": _path((0.3, 0.3), (0.7, 0.7)) + _path((0.7, 0.3), (0.3, 0.7)),
    "tank": _path((0.22, 0.62), (0.78, 0.62), (0.7, 0.74), (0.3, 0.74), (0.22, 0.62)) +
    _path((0.34, 0.62), (0.38, 0.48), (0.62, 0.48), (0.66, 0.62)) + _path((0.56, 0.52), (0.82, 0.42)),
    "ship": _path((0.18, 0.6), (0.82, 0.6), (0.7, 0.74), (0.3, 0.74), (0.18, 0.6)) +
    _path((0.4, 0.6), (0.4, 0.46), (0.6, 0.46), (0.6, 0.6)) + _path((0.5, 0.46), (0.5, 0.28)),
    "hook": _path((0.5, 0.18), (0.5, 0.6)) + _ring(0.42, 0.6, 0.12, 0, 180) + _path((0.34, 0.18), (0.66, 0.18)),
    "check": _path((0.26, 0.52), (0.44, 0.7), (0.76, 0.32)),
    "card": _path((0.24, 0.3), (0.76, 0.3), (0.76, 0.7), (0.24, 0.7), (0.24, 0.3)) + _path((0.24, 0.42), (0.76, 0.42)),
    "hand": _path((0.3, 0.78), (0.3, 0.44), (0.7, 0.44), (0.7, 0.78)) + _path((0.3, 0.44), (0.5, 0.2), (0.7, 0.44)),
    "crown": _path((0.24, 0.7), (0.24, 0.34), (0.38, 0.5), (0.5, 0.28), (0.62, 0.5), (0.76, 0.34), (0.76, 0.7),
                   (0.24, 0.7)),
    # A map pin (a sortie on the campaign map), two chevrons meeting (a fight against pilots), two
    # opposed arrows (a swap for another) and a four-pointed star (a grade reached).
    "pin": _ring(0.5, 0.4, 0.16) + _path((0.36, 0.48), (0.5, 0.8), (0.64, 0.48)),
    "clash": _path((0.2, 0.3), (0.44, 0.5), (0.2, 0.7)) + _path((0.8, 0.3), (0.56, 0.5), (0.8, 0.7)),
    "swap": _path((0.25, 0.38), (0.75, 0.38)) + _path((0.62, 0.28), (0.75, 0.38), (0.62, 0.48)) +
    _path((0.75, 0.62), (0.25, 0.62)) + _path((0.38, 0.52), (0.25, 0.62), (0.38, 0.72)),
    "star4": _path(*[(0.5 + (0.32 if i % 2 == 0 else 0.1) * math.sin(math.pi * i / 4),
                      0.5 - (0.32 if i % 2 == 0 else 0.1) * math.cos(math.pi * i / 4)) for i in range(9)]),
}



def _ellipse(cx, cy, rx, ry, a0=0, a1=360, n=18):
    pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
            cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    return list(zip(pts, pts[1:]))


def _laurel():
    # Two branches curving up either side, a leaf at each step.
    strokes = _ring(0.5, 0.46, 0.3, 100, 250, 10) + _ring(0.5, 0.46, 0.3, -70, 80, 10)
    for a in list(range(110, 250, 30)) + list(range(-60, 80, 30)):
        r = math.radians(a)
        x, y = 0.5 + 0.3 * math.cos(r), 0.46 + 0.3 * math.sin(r)
        side = -1 if 90 < a < 270 else 1
        strokes.append(((x, y), (x + side * 0.07, y - 0.08)))
    return strokes


GLYPHS.update({
    # A cannon's barrel with the flash at its muzzle and a round on its way.
    "gun": _path((0.16, 0.42), (0.56, 0.42), (0.56, 0.58), (0.16, 0.58), (0.16, 0.42)) + _path((0.3, 0.58), (0.3, 0.7)) +
    [((0.72 + 0.05 * math.cos(a), 0.5 + 0.05 * math.sin(a)), (0.72 + 0.14 * math.cos(a), 0.5 + 0.14 * math.sin(a)))
     for a in (-1.3, -0.65, 0.0, 0.65, 1.3)],
    # A missile climbing to the upper right, with its fins.
    "missile": _path((0.28, 0.72), (0.66, 0.34)) + _path((0.6, 0.3), (0.74, 0.26), (0.7, 0.4)) +
    _path((0.36, 0.64), (0.22, 0.6)) + _path((0.36, 0.64), (0.4, 0.78)),
    "dodge": _path((0.24, 0.74), (0.36, 0.56), (0.6, 0.5), (0.72, 0.3)) + _path((0.58, 0.3), (0.72, 0.3), (0.74, 0.44)),
    "score": _path((0.3, 0.72), (0.3, 0.56)) + _path((0.5, 0.72), (0.5, 0.42)) + _path((0.7, 0.72), (0.7, 0.28)) +
    _path((0.2, 0.8), (0.8, 0.8)),
    # Two planes' arrows meeting head on.
    "duel": _path((0.16, 0.5), (0.42, 0.5)) + _path((0.32, 0.38), (0.44, 0.5), (0.32, 0.62)) +
    _path((0.84, 0.5), (0.58, 0.5)) + _path((0.68, 0.38), (0.56, 0.5), (0.68, 0.62)),
    "stopwatch": _ring(0.5, 0.56, 0.24) + _path((0.5, 0.32), (0.5, 0.22)) + _path((0.42, 0.2), (0.58, 0.2)) +
    _path((0.5, 0.56), (0.62, 0.42)),
    "laurel": _laurel(),
    "heart": _path((0.5, 0.76), (0.26, 0.5), (0.24, 0.36), (0.32, 0.28), (0.42, 0.28), (0.5, 0.38), (0.58, 0.28),
                   (0.68, 0.28), (0.76, 0.36), (0.74, 0.5), (0.5, 0.76)),
    "all": _ring(0.36, 0.36, 0.07, n=10) + _ring(0.64, 0.36, 0.07, n=10) + _ring(0.36, 0.64, 0.07, n=10) +
    _ring(0.64, 0.64, 0.07, n=10),
    # A dive onto the ground, a burst where it lands.
    "strike": _path((0.22, 0.2), (0.58, 0.56)) + _path((0.4, 0.56), (0.58, 0.56), (0.58, 0.38)) + _path((0.18, 0.82), (0.82, 0.82)) +
    [((0.68 + 0.05 * math.cos(a), 0.74 + 0.05 * math.sin(a)), (0.68 + 0.13 * math.cos(a), 0.74 + 0.13 * math.sin(a)))
     for a in (-2.4, -1.57, -0.7, 0.0)],
    "signal": _ring(0.5, 0.72, 0.04, n=8) + _ring(0.5, 0.72, 0.2, 225, 315, 8) + _ring(0.5, 0.72, 0.36, 230, 310, 8),
    "plane": _path((0.5, 0.18), (0.5, 0.8)) + _path((0.18, 0.58), (0.5, 0.42), (0.82, 0.58)) +
    _path((0.36, 0.8), (0.5, 0.72), (0.64, 0.8)),
    "tally": [((x, 0.28), (x, 0.72)) for x in (0.3, 0.42, 0.54, 0.66)] + _path((0.22, 0.66), (0.76, 0.36)),
    "play": _path((0.38, 0.26), (0.74, 0.5), (0.38, 0.74), (0.38, 0.26)),
    "skip": _path((0.22, 0.3), (0.44, 0.5), (0.22, 0.7), (0.22, 0.3)) + _path((0.46, 0.3), (0.68, 0.5), (0.46, 0.7), (0.46, 0.3)) +
    _path((0.76, 0.3), (0.76, 0.7)),
    "coins": _ellipse(0.5, 0.34, 0.22, 0.08) + _ellipse(0.5, 0.5, 0.22, 0.08, 0, 180, 9) +
    _ellipse(0.5, 0.66, 0.22, 0.08, 0, 180, 9) + _path((0.28, 0.34), (0.28, 0.66)) + _path((0.72, 0.34), (0.72, 0.66)),
    "arrow": _path((0.24, 0.76), (0.72, 0.28)) + _path((0.48, 0.28), (0.72, 0.28), (0.72, 0.52)),
    "nut": _ring(0.5, 0.5, 0.28, 0, 360, 6) + _ring(0.5, 0.5, 0.1, n=10),
    "dice": _path((0.26, 0.26), (0.74, 0.26), (0.74, 0.74), (0.26, 0.74), (0.26, 0.26)) +
    _ring(0.38, 0.38, 0.04, n=8) + _ring(0.5, 0.5, 0.04, n=8) + _ring(0.62, 0.62, 0.04, n=8),
    "spring": _path((0.5, 0.18), (0.5, 0.26), (0.34, 0.32), (0.66, 0.42), (0.34, 0.52), (0.66, 0.62), (0.5, 0.7), (0.5, 0.82)),
    "piston": _path((0.34, 0.22), (0.66, 0.22), (0.66, 0.5), (0.34, 0.5), (0.34, 0.22)) + _path((0.5, 0.5), (0.5, 0.78)) +
    _ring(0.5, 0.78, 0.06, n=10),
    "valve": _ring(0.5, 0.44, 0.2) + _path((0.36, 0.3), (0.64, 0.58)) + _path((0.64, 0.3), (0.36, 0.58)) +
    _path((0.5, 0.64), (0.5, 0.82)),
    "cpu": _path((0.3, 0.3), (0.7, 0.3), (0.7, 0.7), (0.3, 0.7), (0.3, 0.3)) +
    _path((0.42, 0.42), (0.58, 0.42), (0.58, 0.58), (0.42, 0.58), (0.42, 0.42)) +
    [s for p in (0.4, 0.6) for s in _path((p, 0.18), (p, 0.3)) + _path((p, 0.7), (p, 0.82)) + _path((0.18, p), (0.3, p)) +
     _path((0.7, p), (0.82, p))],
    "screw": _path((0.34, 0.22), (0.66, 0.22), (0.66, 0.34), (0.34, 0.34), (0.34, 0.22)) + _path((0.5, 0.34), (0.5, 0.8)) +
    [((0.4, y + 0.04), (0.6, y - 0.04)) for y in (0.46, 0.58, 0.7)],
    "fibre": _path((0.2, 0.3), (0.5, 0.4), (0.72, 0.5)) + _path((0.2, 0.5), (0.72, 0.5)) + _path((0.2, 0.7), (0.5, 0.6), (0.72, 0.5)) +
    _ring(0.76, 0.5, 0.05, n=8),
    "spark": [((0.5 + 0.1 * math.cos(a), 0.5 + 0.1 * math.sin(a)), (0.5 + 0.32 * math.cos(a), 0.5 + 0.32 * math.sin(a)))
              for a in [math.pi / 4 * i + math.pi / 8 for i in range(8)]],
    "motor": _path((0.22, 0.34), (0.62, 0.34), (0.62, 0.68), (0.22, 0.68), (0.22, 0.34)) + _path((0.62, 0.51), (0.82, 0.51)) +
    _path((0.34, 0.34), (0.34, 0.68)) + _path((0.5, 0.34), (0.5, 0.68)),
    "wall": _path((0.22, 0.3), (0.78, 0.3), (0.78, 0.7), (0.22, 0.7), (0.22, 0.3)) + _path((0.22, 0.5), (0.78, 0.5)) +
    _path((0.5, 0.3), (0.5, 0.5)) + _path((0.36, 0.5), (0.36, 0.7)) + _path((0.64, 0.5), (0.64, 0.7)),
    "bubble": _ring(0.5, 0.5, 0.3) + _ring(0.5, 0.5, 0.18, 200, 260, 5),
    "up": _path((0.5, 0.8), (0.5, 0.22)) + _path((0.3, 0.42), (0.5, 0.22), (0.7, 0.42)),
    "down": _path((0.5, 0.2), (0.5, 0.78)) + _path((0.3, 0.58), (0.5, 0.78), (0.7, 0.58)),
    "flower": [s for a in range(5) for s in _ring(0.5 + 0.17 * math.sin(a * 1.2566), 0.5 - 0.17 * math.cos(a * 1.2566), 0.1, n=10)] +
    _ring(0.5, 0.5, 0.05, n=8),
    "sun": _ring(0.5, 0.64, 0.18, 180, 360, 9) + _path((0.18, 0.64), (0.82, 0.64)) +
    [((0.5 + 0.24 * math.cos(a), 0.64 + 0.24 * math.sin(a)), (0.5 + 0.34 * math.cos(a), 0.64 + 0.34 * math.sin(a)))
     for a in [math.pi * (1.1 + 0.2 * i) for i in range(5)]],
    "leaf": _path((0.26, 0.76), (0.3, 0.46), (0.5, 0.28), (0.76, 0.22), (0.72, 0.5), (0.52, 0.7), (0.26, 0.76)) +
    _path((0.2, 0.82), (0.64, 0.36)),
    "comet": _ring(0.64, 0.36, 0.12) + _path((0.54, 0.44), (0.2, 0.78)) + _path((0.58, 0.5), (0.34, 0.8)) + _path((0.5, 0.4), (0.22, 0.6)),
    "anchor": _path((0.5, 0.3), (0.5, 0.8)) + _ring(0.5, 0.24, 0.06, n=10) + _path((0.36, 0.4), (0.64, 0.4)) +
    _ring(0.5, 0.56, 0.24, 20, 160, 10),
    "trident": _path((0.5, 0.2), (0.5, 0.82)) + _path((0.3, 0.22), (0.3, 0.42), (0.7, 0.42), (0.7, 0.22)),
    "moon": _ring(0.5, 0.5, 0.28, 60, 300, 14) + _ring(0.64, 0.5, 0.22, 110, 250, 10),
    "tower": _path((0.36, 0.8), (0.4, 0.34), (0.6, 0.34), (0.64, 0.8), (0.36, 0.8)) +
    _path((0.34, 0.34), (0.34, 0.22), (0.42, 0.22), (0.42, 0.28), (0.58, 0.28), (0.58, 0.22), (0.66, 0.22), (0.66, 0.34)),
    # A compass star of four points.
    "compass": _path((0.5, 0.2), (0.57, 0.43), (0.8, 0.5), (0.57, 0.57), (0.5, 0.8), (0.43, 0.57), (0.2, 0.5),
                     (0.43, 0.43), (0.5, 0.2)),
    "rhomb": _path((0.5, 0.2), (0.78, 0.5), (0.5, 0.8), (0.22, 0.5), (0.5, 0.2)) + _path((0.5, 0.36), (0.62, 0.5), (0.5, 0.64), (0.38, 0.5), (0.5, 0.36)),
    "plating": _path((0.24, 0.26), (0.6, 0.26), (0.6, 0.5), (0.24, 0.5), (0.24, 0.26)) +
    _path((0.4, 0.5), (0.76, 0.5), (0.76, 0.74), (0.4, 0.74), (0.4, 0.5)) + _path((0.24, 0.5), (0.24, 0.74), (0.4, 0.74)),
    "turn": _path((0.3, 0.8), (0.3, 0.44)) + _ring(0.5, 0.44, 0.2, 180, 360, 10) + _path((0.7, 0.44), (0.7, 0.62)) +
    _path((0.58, 0.52), (0.7, 0.66), (0.82, 0.52)),
    "pine": _path((0.5, 0.16), (0.74, 0.5), (0.6, 0.5), (0.78, 0.72), (0.22, 0.72), (0.4, 0.5), (0.26, 0.5), (0.5, 0.16)) +
    _path((0.5, 0.72), (0.5, 0.84)),
    "helm": _ring(0.5, 0.52, 0.26, 180, 360, 10) + _path((0.24, 0.52), (0.24, 0.7), (0.76, 0.7), (0.76, 0.52)) + _path((0.3, 0.56), (0.7, 0.56)),
})


def _moved(strokes, cx, cy, scale):
    """Strokes scaled about the middle of the square, then centred on (cx, cy)."""
    return [((cx + (ax - 0.5) * scale, cy + (ay - 0.5) * scale), (cx + (bx - 0.5) * scale, cy + (by - 0.5) * scale))
            for (ax, ay), (bx, by) in strokes]


# Strokes of the few figures the badges carry ("x2", a rank's number), on a 0..1 cell.
_DIGITS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
    "7": "abc", "8": "abcdefg", "9": "abcdfg", "P": "abgfe",
}
_SEGMENTS = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.5)), "c": ((1, 0.5), (1, 1)), "d": ((0, 1), (1, 1)),
             "e": ((0, 0.5), (0, 1)), "f": ((0, 0), (0, 0.5)), "g": ((0, 0.5), (1, 0.5))}


def _text_strokes(text, cx, cy, height):
    """Strokes of a short text of figures, "x" (a small times sign), "v", "X" and "P", centred on (cx, cy)."""
    w = height * 0.5
    gap = height * 0.25
    total = len(text) * w + (len(text) - 1) * gap
    strokes = []
    for i, ch in enumerate(text):
        x0 = cx - total / 2 + i * (w + gap)
        y0 = cy - height / 2
        if ch == "X":
            strokes += [((x0, y0), (x0 + w, y0 + height)), ((x0 + w, y0), (x0, y0 + height))]
            continue
        if ch == "x":
            strokes += [((x0, y0 + height * 0.4), (x0 + w, y0 + height)), ((x0 + w, y0 + height * 0.4), (x0, y0 + height))]
            continue
        if ch == "1":
            strokes += [((x0 + w / 2, y0), (x0 + w / 2, y0 + height)), ((x0 + w / 2, y0), (x0 + w * 0.15, y0 + height * 0.2))]
            continue
        if ch == "v":
            strokes += [((x0, y0 + height * 0.4), (x0 + w / 2, y0 + height)), ((x0 + w, y0 + height * 0.4), (x0 + w / 2, y0 + height))]
            continue
        for s in _DIGITS[ch]:
            (ax, ay), (bx, by) = _SEGMENTS[s]
            strokes.append(((x0 + ax * w, y0 + ay * height), (x0 + bx * w, y0 + by * height)))
    return strokes


def _near(x, y, strokes, width):
    return any(seg(x, y, a[0], a[1], b[0], b[1]) < width for a, b in strokes)


def glyph_strokes(glyph):
    """A glyph's strokes by name; "t:x2" writes the figures and "x" after the colon."""
    if "+" in glyph:
        # A glyph with a smaller mark at its lower right: "shield+missile" is armour against missiles.
        main, mark = glyph.split("+", 1)
        return _moved(glyph_strokes(main), 0.44, 0.44, 0.76) + _moved(glyph_strokes(mark), 0.74, 0.74, 0.44)
    if glyph.startswith("t:"):
        text = glyph[2:]
        return _text_strokes(text, 0.5, 0.5, 0.36 if len(text) < 3 else 0.3)
    if glyph not in GLYPHS:
        raise SystemExit(f"unknown glyph {glyph}")
    return GLYPHS[glyph]


def _above_pips(x, y, pips):
    # With pips below it, a glyph is drawn smaller and higher, so the two never touch.
    if not pips:
        return x, y
    return (x - 0.5) / 0.72 + 0.5, (y - 0.42) / 0.72 + 0.5


def attr_layers(fill, ink, glyph="star", pips="0", *_):
    # A value's icon: a glyph on a rounded square with a lit top edge; pips below count a level.
    strokes = glyph_strokes(glyph)
    n = int(pips)
    rim = _shade(fill, 0.45)
    top = _shade(fill, -0.2)

    def at(x, y):
        if not _rounded(x, y, 0.06, 0.06, 0.94, 0.94, 0.18):
            return None
        if not _rounded(x, y, 0.11, 0.11, 0.89, 0.89, 0.14):
            return rim
        for i in range(n):
            if math.hypot(x - (0.5 + (i - (n - 1) / 2) * 0.12), y - 0.82) < 0.04:
                return ink
        if _near(*_above_pips(x, y, n), strokes, 0.045):
            return ink
        return _mix(top, fill, min(1.0, (y - 0.11) / 0.4))

    return at


def gradient_layers(top, bottom, style="plain", *_):
    # A background: a soft vertical gradient; "cut" gives it two cut corners and a thin line,
    # "frame" draws the line only, "round" a rounded plate, "clear" nothing at all.
    line = _shade(top, -0.35)

    def at(x, y):
        if style == "clear":
            return None
        if style == "round" and not _rounded(x, y, 0.0, 0.0, 1.0, 1.0, 0.16):
            return None
        if style in ("cut", "frame"):
            if x + y < 0.12 or (1 - x) + (1 - y) < 0.12:
                return None
            edge = min(x, y, 1 - x, 1 - y) < 0.025 or abs(x + y - 0.12) < 0.02 or abs(2 - x - y - 0.12) < 0.02
            if edge:
                return line
            if style == "frame":
                return None
        return _mix(top, bottom, y)

    return at


def fade_layers(edge, _inner, toward="down", *_):
    # A list's soft edge: the edge colour at one end, clear at the other ("down" from the top,
    # "up" from the foot), eased so that no line shows where it ends.
    def at(x, y):
        t = y if toward == "down" else 1 - y
        alpha = (1 - t) * (1 - t) * (3 - 2 * (1 - t))
        return edge[:3] + (round(edge[3] * alpha),)

    return at


def vignette_layers(edge, _inner, *_):
    # A screen's edge glow: the edge colour along all four sides, clear from a fifth of the way in,
    # eased so that no line shows where it ends. Stretched over the screen, it tints the edges alone.
    def at(x, y):
        d = min(x, 1 - x, y, 1 - y) / 0.2
        t = min(1.0, d)
        alpha = (1 - t) * (1 - t) * (1 + 2 * t)
        return edge[:3] + (round(edge[3] * alpha),)

    return at


def part_layers(fill, ink, glyph="gear", pips="0", *_):
    # A part or a fitting: a hexagonal plate with a glyph, pips for its grade; "dashed" glyph
    # words draw an empty slot.
    strokes = glyph_strokes(glyph)
    n = int(pips)

    def hexagon(x, y, r):
        dx, dy = abs(x - 0.5), abs(y - 0.5)
        return dy <= r * 0.866 and dx * 0.866 + dy * 0.5 <= r * 0.866

    def at(x, y):
        if not hexagon(x, y, 0.48):
            return None
        if not hexagon(x, y, 0.42):
            return _shade(fill, 0.4)
        for i in range(n):
            if math.hypot(x - (0.5 + (i - (n - 1) / 2) * 0.11), y - 0.8) < 0.035:
                return ink
        if _near(*_above_pips(x, y, n), strokes, 0.045):
            return ink
        return _mix(_shade(fill, -0.2), fill, y)

    return at


def rank_layers(fill, rim, tier="1", *_):
    # A league rank: a pointed shield with chevrons by the step within its group and a star on
    # top from the fourth group on.
    n = int(tier)
    # Rank 0, a pilot without a rank this season, is the bare shield.
    group, step = ((n - 1) // 3, (n - 1) % 3 + 1) if n > 0 else (0, 0)
    ink = (238, 244, 255, 255)

    def at(x, y):
        dx = abs(x - 0.5)
        inside = 0.1 <= y <= 0.92 and dx <= 0.38 and (y <= 0.6 or dx <= 0.38 * (0.92 - y) / 0.32)
        if not inside:
            if group >= 3 and math.hypot(x - 0.5, y - 0.08) < 0.07:
                return rim
            return None
        inner = 0.15 <= y <= 0.86 and dx <= 0.32 and (y <= 0.6 or dx <= 0.32 * (0.86 - y) / 0.26)
        if not inner:
            return rim
        for i in range(step):
            cy = 0.36 + i * 0.14
            if abs(y - (cy + dx * 0.6)) < 0.035 and dx < 0.22:
                return ink
        return _mix(_shade(fill, -0.2), _shade(fill, 0.2), y)

    return at


def trophy_layers(fill, ribbon, style="cup", *_):
    # A cup on its stand, or a medal on a ribbon with a struck star; "place1" to "place3" strike
    # the place's figure instead, for a leaderboard's first three.
    edge = _shade(fill, 0.35)
    star = GLYPHS["star"] if not style.startswith("place") else _text_strokes(style[5:], 0.5, 0.5, 0.34)

    def at(x, y):
        if style == "cup":
            if 0.2 <= y <= 0.5 and abs(x - 0.5) <= 0.24 * (1 - (y - 0.2) / 0.6):
                return _shade(fill, -0.25) if x < 0.44 else fill
            if 0.22 <= y <= 0.4 and 0.1 < abs(x - 0.5) < 0.34 and abs(math.hypot(abs(x - 0.5) - 0.24, y - 0.31) - 0.07) < 0.02:
                return edge
            if 0.5 <= y <= 0.7 and abs(x - 0.5) <= 0.05:
                return edge
            if 0.7 <= y <= 0.84 and abs(x - 0.5) <= 0.2:
                return ribbon if 0.74 <= y <= 0.8 and abs(x - 0.5) <= 0.14 else edge
            return None
        if y < 0.45 and (abs(x - 0.38 - y * 0.15) < 0.07 or abs(x - 0.62 + y * 0.15) < 0.07) and y > 0.06:
            return ribbon if y > 0.1 else _shade(ribbon, 0.3)
        r = math.hypot(x - 0.5, y - 0.62)
        if r <= 0.3:
            if r > 0.25:
                return edge
            if _near(x, (y - 0.62) / 0.8 + 0.5, star, 0.05):
                return _shade(fill, 0.4)
            return fill
        return None

    return at


def _team_shield(x, y, inset):
    # The outline every team flag shares: a squared top with cut corners narrowing to a point.
    dx = abs(x - 0.5)
    top, bottom, half = 0.08 + inset, 0.94 - inset * 1.4, 0.4 - inset
    if y < top or y > bottom or dx > half:
        return False
    if y - top + (half - dx) < 0.08:
        return False
    knee = 0.56
    return y <= knee or dx <= half * (bottom - y) / (bottom - knee)


def team_flag_layers(fill, trim, pattern="plain", *_):
    # A team's flag: the shield in its field colour with a pattern in the trim colour, a rim of
    # the trim and a lit upper half, so that a badge on it reads at every size.
    rim = _shade(trim, 0.25)
    patterns = {
        "plain": lambda x, y: False,
        "chevron": lambda x, y: abs(y - (0.74 - abs(x - 0.5) * 0.9)) < 0.07,
        "quarters": lambda x, y: (x < 0.5) == (y < 0.48),
        "bend": lambda x, y: abs((x - 0.5) - (y - 0.5)) < 0.1,
        "bars": lambda x, y: int((y - 0.08) / 0.14) % 2 == 1,
        "saltire": lambda x, y: abs((x - 0.5) - (y - 0.5)) < 0.06 or abs((x - 0.5) + (y - 0.5)) < 0.06,
        "pale": lambda x, y: abs(x - 0.5) < 0.12,
        "chief": lambda x, y: y < 0.34,
        "ring": lambda x, y: abs(math.hypot(x - 0.5, y - 0.48) - 0.27) < 0.05,
    }
    if pattern not in patterns:
        raise SystemExit(f"unknown flag pattern {pattern}")
    marked = patterns[pattern]

    def at(x, y):
        if not _team_shield(x, y, 0.0):
            return None
        if not _team_shield(x, y, 0.035):
            return rim
        base = trim if marked(x, y) else fill
        return _mix(_shade(base, -0.18), _shade(base, 0.22), min(1.0, max(0.0, (y - 0.1) / 0.8)))

    return at


def team_badge_layers(fill, ink, glyph="star", *_):
    # A team's badge: a bold line emblem in its colour, edged in a dark ink so that it stands
    # out on any flag; transparent around it, as it is laid over the flag.
    strokes = glyph_strokes(glyph)

    def dist(x, y):
        return min(seg(x, y, a[0], a[1], b[0], b[1]) for a, b in strokes)

    # The emblem fills its square, which the avatar centres on the flag, as far as its edge stays
    # inside: a glyph with a star in its corner is drawn a little smaller than one without.
    reach = max(abs(c - 0.5) for a, b in strokes for point in (a, b) for c in point) + 0.085
    scale = min(1.25, 0.48 / reach)

    def at(x, y):
        u, v = (x - 0.5) / scale + 0.5, (y - 0.5) / scale + 0.5
        d = dist(u, v)
        if d < 0.05:
            return _mix(_shade(fill, -0.25), fill, min(1.0, max(0.0, v)))
        if d < 0.085:
            return ink
        return None

    return at


def _framed(inside, edge, scale):
    # A glyph struck on a plate of its own shape: `inside(x, y, inset)` says whether a point lies on
    # the plate shrunk by `inset`, and the glyph is drawn at `scale` so that it and its mark stay
    # within the plate; pips below the glyph count a step.
    def layers(fill, ink, glyph="star", pips="0", *_):
        strokes = glyph_strokes(glyph)
        n = int(pips)
        rim = _shade(fill, 0.45)

        def at(x, y):
            if not inside(x, y, 0.0):
                return None
            if not inside(x, y, edge):
                return rim
            for i in range(n):
                if math.hypot(x - (0.5 + (i - (n - 1) / 2) * 0.12), y - 0.84) < 0.04:
                    return ink
            gx, gy = _above_pips(x, y, n)
            if _near((gx - 0.5) / scale + 0.5, (gy - 0.5) / scale + 0.5, strokes, 0.045 / scale):
                return ink
            return _mix(_shade(fill, -0.2), fill, y)

        return at

    return layers


def _rhombus(x, y, inset):
    # A plane character's plate: a diamond standing on its point.
    return abs(x - 0.5) + abs(y - 0.5) <= 0.5 - inset * 1.4


def _seal(x, y, inset):
    # A premium's plate: a seal with a scalloped edge.
    a = math.atan2(y - 0.5, x - 0.5)
    return math.hypot(x - 0.5, y - 0.5) <= 0.44 + 0.04 * math.cos(12 * a) - inset


KINDS = {"trait": _framed(_rhombus, 0.05, 0.64), "premium": _framed(_seal, 0.06, 0.84), "attr": attr_layers, "gradient": gradient_layers, "fade": fade_layers, "vignette": vignette_layers, "part": part_layers,
         "rank": rank_layers, "trophy": trophy_layers,
         "teamflag": team_flag_layers, "teambadge": team_badge_layers}

"""Draws the battle's effect pictures that a recipe lists: the explosions' sprite sheets and the
engine flame's glow. Usage: effect_art.py RECIPE OUT_DIR. Writes OUT_DIR/NAME.png for each line;
the same recipe always gives the same bytes.

  sheet NAME TILES CELL KIND: a TILES x TILES sheet of CELL-pixel frames, read along rows from
    the top left; KIND "fireball" (a burst that cools into smoke), "dust" (earth thrown up) or
    "splash" (a column of spray).
  glow NAME SIZE: a soft round glow, bright in its middle and falling off fast, for flames.
  noise NAME SIZE: smooth noise that tiles, in red and green (two unrelated fields) round a middle
    grey, by which the heat haze shifts the picture.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from noise import value_noise  # noqa: E402
from text_art import write_png  # noqa: E402


def fbm(x, y):
    return 0.65 * value_noise(x, y) + 0.35 * value_noise(2.1 * x + 17.0, 2.1 * y + 5.0)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def ramp(stops, t):
    """The colour at t of a ramp of (position, colour) stops."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0))
    return stops[-1][1]


FIRE = [(0.0, (60, 52, 48)), (0.25, (120, 50, 25)), (0.5, (235, 105, 30)), (0.75, (255, 185, 70)),
        (1.0, (255, 246, 215))]
EARTH = [(0.0, (70, 58, 46)), (0.5, (128, 104, 80)), (1.0, (176, 150, 118))]
SPRAY = [(0.0, (150, 180, 205)), (0.6, (215, 232, 245)), (1.0, (250, 253, 255))]


def fireball(x, y, t, seed):
    """A frame of a burst at progress t (0 to 1); x and y run -1 to 1 across the frame, y up."""
    radius = 0.3 + 0.62 * (1.0 - (1.0 - t) ** 2.2)
    cy = 0.12 * t  # hot gas rises as it cools
    d = math.hypot(x, y - cy) / radius
    if d > 1.45:
        return None
    n = fbm(x * 3.2 + seed, (y - 0.4 * t) * 3.2 + seed * 0.5)
    shape = d + (n - 0.5) * (0.55 + 0.5 * t)
    if shape >= 1.0:
        return None
    edge = min(1.0, (1.0 - shape) / 0.22)
    heat = (1.0 - shape) * (1.35 - 1.5 * t) + (n - 0.5) * 0.4
    colour = ramp(FIRE, heat)
    alpha = edge * (1.0 - t ** 2.5) * (0.95 if heat > 0.3 else 0.75)
    return colour, alpha


def dust(x, y, t, seed):
    radius = 0.3 + 0.55 * (1.0 - (1.0 - t) ** 2.0)
    cy = -0.45 + 0.5 * t
    d = math.hypot(x * 1.1, (y - cy) * (0.9 - 0.25 * t)) / radius
    if d > 1.45:
        return None
    n = fbm(x * 3.0 + seed, (y - 0.6 * t) * 3.0 - seed)
    shape = d + (n - 0.5) * 0.8
    if shape >= 1.0:
        return None
    edge = min(1.0, (1.0 - shape) / 0.3)
    colour = ramp(EARTH, (1.0 - shape) * 0.6 + n * 0.5)
    return colour, edge * 0.9 * (1.0 - t ** 2.0)


def splash(x, y, t, seed):
    height = 0.35 + 1.25 * math.sin(min(t * 1.6, 1.0) * math.pi * 0.5)
    width = 0.22 + 0.35 * t
    base = -0.85
    if y < base - 0.1:
        return None
    v = (y - base) / height
    # A fan of spray: narrow where it leaves the water, wide and ragged at its crown.
    u = x / (width * (0.35 + 1.1 * max(v, 0.0)))
    n = fbm(x * 5.0 + seed, y * 4.0 - t * 3.0)
    shape = max(abs(u) ** 1.5, abs(v * 2.0 - 1.0) ** 4) + (n - 0.5) * 0.8
    if shape >= 1.0:
        return None
    edge = min(1.0, (1.0 - shape) / 0.35)
    colour = ramp(SPRAY, 1.0 - shape * 0.6 + (n - 0.5) * 0.3)
    return colour, edge * 0.85 * (1.0 - t ** 1.6)


KINDS = {"fireball": fireball, "dust": dust, "splash": splash}


def sheet(tiles, cell, kind):
    draw = KINDS[kind]
    width = tiles * cell
    pixels = bytearray(width * width * 4)
    frames = tiles * tiles
    for frame in range(frames):
        t = frame / (frames - 1)
        ox, oy = (frame % tiles) * cell, (frame // tiles) * cell
        for py in range(cell):
            y = 1.0 - 2.0 * (py + 0.5) / cell
            row = ((oy + py) * width + ox) * 4
            for px in range(cell):
                x = 2.0 * (px + 0.5) / cell - 1.0
                # Leave the frame's border clear, so that neighbouring frames never bleed in.
                if abs(x) > 0.97 or abs(y) > 0.97:
                    continue
                seen = draw(x, y, t, 3.7)
                if seen is None:
                    continue
                colour, alpha = seen
                at = row + px * 4
                pixels[at:at + 4] = bytes((int(colour[0]), int(colour[1]), int(colour[2]),
                                           int(255 * min(max(alpha, 0.0), 1.0))))
    return width, pixels


def glow(size):
    pixels = bytearray(size * size * 4)
    for py in range(size):
        for px in range(size):
            d = math.hypot(2.0 * (px + 0.5) / size - 1.0, 2.0 * (py + 0.5) / size - 1.0)
            a = max(0.0, 1.0 - d) ** 2.4
            at = (py * size + px) * 4
            pixels[at:at + 4] = bytes((255, 255, 255, int(255 * a)))
    return size, pixels


def tiling_noise(size, seed):
    """Value noise over a lattice that wraps, summed over three octaves, from 0 to 1."""
    def lattice(cells, ix, iy):
        ix, iy = ix % cells, iy % cells
        v = math.sin(ix * 127.1 + iy * 311.7 + seed * 74.7) * 43758.5453
        return v - math.floor(v)

    def smooth(cells, x, y):
        ix, iy = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - ix, y - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = lattice(cells, ix, iy) + (lattice(cells, ix + 1, iy) - lattice(cells, ix, iy)) * fx
        bottom = lattice(cells, ix, iy + 1) + (lattice(cells, ix + 1, iy + 1) - lattice(cells, ix, iy + 1)) * fx
        return top + (bottom - top) * fy

    field = []
    for py in range(size):
        for px in range(size):
            total, weight = 0.0, 0.0
            for cells, w in ((4, 0.55), (8, 0.3), (16, 0.15)):
                total += w * smooth(cells, px * cells / size, py * cells / size)
                weight += w
            field.append(total / weight)
    return field


def noise(size):
    red, green = tiling_noise(size, 1.0), tiling_noise(size, 2.0)
    pixels = bytearray(size * size * 4)
    for i in range(size * size):
        pixels[i * 4:i * 4 + 4] = bytes((int(255 * red[i]), int(255 * green[i]), 128, 255))
    return size, pixels


def main():
    recipe, out = sys.argv[1], sys.argv[2]
    with open(recipe, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "sheet":
                name, tiles, cell, kind = words[1], int(words[2]), int(words[3]), words[4]
                width, pixels = sheet(tiles, cell, kind)
            elif words[0] == "glow":
                name = words[1]
                width, pixels = glow(int(words[2]))
            elif words[0] == "noise":
                name = words[1]
                width, pixels = noise(int(words[2]))
            else:
                raise SystemExit("%s: unknown line %r" % (recipe, line.strip()))
            write_png(os.path.join(out, name + ".png"), width, width, pixels)


if __name__ == "__main__":
    main()

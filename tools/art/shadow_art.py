"""Draws a plane's ground shadow from its model: the outline seen from straight above, softened,
as a black picture whose alpha is the shadow's strength. Usage:
shadow_art.py MODEL.gltf PLANE_CODES.json CODE OUT.png

The picture covers EXTENT x EXTENT units of the ground centred under the model's origin, at the
size the hangar shows the plane (its display scale in the plane-code table); the nose points up
the picture and the right wing to its right. The same model always gives the same bytes.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from model_art import Model, covered  # noqa: E402
from text_art import write_png  # noqa: E402

SIZE = 256
EXTENT = 32.0
BLUR = 3  # box-blur radius in pixels, run three times: close to a soft gaussian edge
STRENGTH = 0.85


def triangles(model):
    """Every triangle of the model in its own space, as ((x, z), (x, z), (x, z)) seen from above."""
    model = Model(model)
    found = []
    for primitive, here in model.primitives():
        p = model.read(primitive["attributes"]["POSITION"])
        # The file's x runs to the left; the game's to the right.
        points = [(-(p[i][0] + here[0]), p[i][2] + here[2]) for i in model.corners(primitive, len(p))]
        found.extend(zip(points[0::3], points[1::3], points[2::3]))
    return found


def display_scale(codes, code):
    with open(codes, encoding="utf-8") as f:
        table = json.load(f)
    return float(table.get("planeDisplayScale", {}).get(code, "1"))


def rasterise(tris, scale):
    cover = [0.0] * (SIZE * SIZE)
    per_unit = SIZE / EXTENT * scale

    def pixel(point):
        return SIZE / 2 + point[0] * per_unit, SIZE / 2 - point[1] * per_unit

    for tri in tris:
        for px, py, _, _, _ in covered(*(pixel(p) for p in tri), SIZE, SIZE):
            cover[py * SIZE + px] = 1.0
    return cover


def blur(values):
    for _ in range(3):
        for horizontal in (True, False):
            out = [0.0] * (SIZE * SIZE)
            for a in range(SIZE):
                line = [values[a * SIZE + b] if horizontal else values[b * SIZE + a] for b in range(SIZE)]
                total = sum(line[:BLUR + 1])
                for b in range(SIZE):
                    value = total / (2 * BLUR + 1)
                    if horizontal:
                        out[a * SIZE + b] = value
                    else:
                        out[b * SIZE + a] = value
                    if b + BLUR + 1 < SIZE:
                        total += line[b + BLUR + 1]
                    if b - BLUR >= 0:
                        total -= line[b - BLUR]
            values = out
    return values


def main():
    model, codes, code, out = sys.argv[1:5]
    shade = blur(rasterise(triangles(model), display_scale(codes, code)))
    pixels = bytearray(SIZE * SIZE * 4)
    for i, value in enumerate(shade):
        # The blur takes a little from thin parts (tails, wing tips); lift it back before the cap.
        alpha = STRENGTH * min(1.0, value * 1.15)
        pixels[i * 4 + 3] = int(round(255 * max(0.0, alpha)))
    write_png(out, SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()

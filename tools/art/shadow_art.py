"""Draws a plane's ground shadow from its model: the outline seen from straight above, softened,
as a black picture whose alpha is the shadow's strength. Usage:
shadow_art.py MODEL.gltf PLANE_CODES.json CODE OUT.png

The picture covers EXTENT x EXTENT units of the ground centred under the model's origin, at the
size the hangar shows the plane (its display scale in the plane-code table); the nose points up
the picture and the right wing to its right. The same model always gives the same bytes.
"""

import base64
import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from text_art import write_png  # noqa: E402

SIZE = 256
EXTENT = 32.0
BLUR = 3  # box-blur radius in pixels, run three times: close to a soft gaussian edge
STRENGTH = 0.85


def triangles(model):
    """Every triangle of the model in its own space, as ((x, z), (x, z), (x, z)) seen from above."""
    with open(model, encoding="utf-8") as f:
        doc = json.load(f)
    uri = doc["buffers"][0]["uri"]
    data = base64.b64decode(uri.split(",", 1)[1])

    def floats(accessor_index):
        accessor = doc["accessors"][accessor_index]
        view = doc["bufferViews"][accessor["bufferView"]]
        count = accessor["count"] * 3
        return struct.unpack_from("<%df" % count, data, view["byteOffset"])

    found = []

    def visit(index, offset):
        node = doc["nodes"][index]
        t = node.get("translation", [0.0, 0.0, 0.0])
        here = (offset[0] + t[0], offset[1] + t[1], offset[2] + t[2])
        if "mesh" in node:
            for primitive in doc["meshes"][node["mesh"]]["primitives"]:
                p = floats(primitive["attributes"]["POSITION"])
                # The file's x runs to the left; the game's to the right.
                points = [(-(p[i] + here[0]), p[i + 2] + here[2]) for i in range(0, len(p), 3)]
                found.extend(zip(points[0::3], points[1::3], points[2::3]))
        for child in node.get("children", []):
            visit(child, here)

    for root in doc["scenes"][doc.get("scene", 0)]["nodes"]:
        visit(root, (0.0, 0.0, 0.0))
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
        (ax, ay), (bx, by), (cx, cy) = (pixel(p) for p in tri)
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        if abs(area) < 1e-9:
            continue
        x0, x1 = max(0, int(min(ax, bx, cx))), min(SIZE - 1, int(max(ax, bx, cx)) + 1)
        y0, y1 = max(0, int(min(ay, by, cy))), min(SIZE - 1, int(max(ay, by, cy)) + 1)
        for py in range(y0, y1 + 1):
            sy = py + 0.5
            for px in range(x0, x1 + 1):
                sx = px + 0.5
                w0 = (bx - sx) * (cy - sy) - (by - sy) * (cx - sx)
                w1 = (cx - sx) * (ay - sy) - (cy - sy) * (ax - sx)
                w2 = (ax - sx) * (by - sy) - (ay - sy) * (bx - sx)
                if (w0 >= 0 and w1 >= 0 and w2 >= 0) or (w0 <= 0 and w1 <= 0 and w2 <= 0):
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

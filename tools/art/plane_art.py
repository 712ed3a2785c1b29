"""Draws a plane's picture for the lists that show planes (the plane choice, rewards) from its
model: the plane seen from the front left and a little above, nose to the right, in its paint,
lit from above, on a clear background. Usage:
plane_art.py MODEL.gltf PAINT.png OUT.png

Faces of the paint material take their colour from the paint picture beside the model (one swatch
a paint); the others keep their material's colour. Each face is shaded by the model's vertex
shading and by the light. The plane fills the picture whatever its size, so every plane reads at
the same size in a list. The same model always gives the same bytes.
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from model_art import Model, covered  # noqa: E402
from text_art import write_png  # noqa: E402

WIDTH, HEIGHT = 480, 256
SUPER = 2  # samples a pixel along each side
MARGIN = 0.06  # of the picture's size, on every side
YAW = math.radians(115)  # turns the nose (+z) to the right and towards the viewer
PITCH = math.radians(24)  # the camera looks down this much
LIGHT = (-0.35, 0.8, 0.5)  # towards the light, in view space (x right, y up, z to the viewer)
AMBIENT = 0.45


def read_png(path):
    """The RGBA rows of an 8-bit RGBA picture whose rows carry no filter (as the model tool writes)."""
    with open(path, "rb") as f:
        data = f.read()
    width, height = struct.unpack(">II", data[16:24])
    offset, packed = 8, b""
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset:offset + 4])
        kind = data[offset + 4:offset + 8]
        if kind == b"IDAT":
            packed += data[offset + 8:offset + 8 + length]
        offset += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 4 + 1
    rows = [raw[y * stride:(y + 1) * stride] for y in range(height)]
    if any(row[0] != 0 for row in rows):
        raise ValueError(path + ": a filtered row; the paint pictures are written unfiltered")
    return width, height, rows


def faces(model, paint):
    """Every triangle of the model: its three corners in the game's space and its colour (0..1)."""
    model = Model(model)
    materials = model.doc.get("materials", [])
    found = []
    for primitive, here in model.primitives():
        attributes = primitive["attributes"]
        points = model.read(attributes["POSITION"])
        shades = model.read(attributes["COLOR_0"]) if "COLOR_0" in attributes else [(1.0, 1.0, 1.0)] * len(points)
        uvs = model.read(attributes["TEXCOORD_0"]) if "TEXCOORD_0" in attributes else None
        order = model.corners(primitive, len(points))
        material = materials[primitive["material"]] if "material" in primitive else {}
        base = material.get("pbrMetallicRoughness", {}).get("baseColorFactor", [1.0, 1.0, 1.0, 1.0])
        painted = material.get("name") == "Paint" and uvs is not None and paint is not None
        for k in range(0, len(order) - 2, 3):
            corners = order[k:k + 3]
            # The file's x runs to the left; the game's to the right.
            tri = [(-(points[i][0] + here[0]), points[i][1] + here[1], points[i][2] + here[2]) for i in corners]
            shade = [sum(shades[i][c] for i in corners) / 3 for c in range(3)]
            if painted:
                u = sum(uvs[i][0] for i in corners) / 3
                v = sum(uvs[i][1] for i in corners) / 3
                width, height, rows = paint
                x, y = min(width - 1, int(u * width)), min(height - 1, int(v * height))
                colour = [rows[y][1 + x * 4 + c] / 255 for c in range(3)]
            else:
                colour = base[:3]
            found.append((tri, [colour[c] * shade[c] for c in range(3)]))
    return found


def to_view(point):
    x, y, z = point
    cy, sy = math.cos(YAW), math.sin(YAW)
    x, z = x * cy + z * sy, -x * sy + z * cy
    cp, sp = math.cos(PITCH), math.sin(PITCH)
    y, z = y * cp - z * sp, y * sp + z * cp
    return x, y, z


def draw(tris):
    view = [([to_view(p) for p in tri], colour) for tri, colour in tris]
    xs = [p[0] for tri, _ in view for p in tri]
    ys = [p[1] for tri, _ in view for p in tri]
    w, h = WIDTH * SUPER, HEIGHT * SUPER
    span_x, span_y = max(xs) - min(xs), max(ys) - min(ys)
    scale = min(w * (1 - 2 * MARGIN) / span_x, h * (1 - 2 * MARGIN) / span_y)
    mid_x, mid_y = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    light = LIGHT
    length = math.sqrt(sum(c * c for c in light))
    light = [c / length for c in light]
    depth = [-1e30] * (w * h)
    colour_at = [None] * (w * h)
    for tri, colour in view:
        (ax, ay, az), (bx, by, bz), (cx, cy, cz) = tri
        ux, uy, uz = bx - ax, by - ay, bz - az
        vx, vy, vz = cx - ax, cy - ay, cz - az
        normal = (uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx)
        size = math.sqrt(sum(c * c for c in normal))
        if size < 1e-12:
            continue
        normal = [c / size for c in normal]
        if normal[2] < 0:  # both sides of thin parts are drawn; light the side that faces us
            normal = [-c for c in normal]
        lit = AMBIENT + (1 - AMBIENT) * max(0.0, sum(normal[i] * light[i] for i in range(3)))
        shaded = [min(1.0, c * lit) for c in colour]
        pts = [(w / 2 + (p[0] - mid_x) * scale, h / 2 - (p[1] - mid_y) * scale, p[2]) for p in tri]
        for px, py, w0, w1, w2 in covered(*pts, w, h):
            z = w0 * pts[0][2] + w1 * pts[1][2] + w2 * pts[2][2]
            i = py * w + px
            if z > depth[i]:
                depth[i] = z
                colour_at[i] = shaded
    pixels = bytearray(WIDTH * HEIGHT * 4)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            total, cover = [0.0, 0.0, 0.0], 0
            for dy in range(SUPER):
                for dx in range(SUPER):
                    c = colour_at[(y * SUPER + dy) * w + x * SUPER + dx]
                    if c is not None:
                        cover += 1
                        for k in range(3):
                            total[k] += c[k]
            o = (y * WIDTH + x) * 4
            if cover:
                for k in range(3):
                    pixels[o + k] = int(round(255 * total[k] / cover))
                pixels[o + 3] = int(round(255 * cover / (SUPER * SUPER)))
    return pixels


def main():
    model, paint, out = sys.argv[1:4]
    swatches = read_png(paint) if os.path.exists(paint) else None
    write_png(out, WIDTH, HEIGHT, draw(faces(model, swatches)))


if __name__ == "__main__":
    main()

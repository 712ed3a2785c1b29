"""Draws a plane's picture for the lists that show planes (the plane choice, rewards) from its
model: the plane seen from the front left and a little above, nose to the right, in its paint,
lit from above, on a clear background. Usage:
plane_art.py MODEL.gltf PAINT.png OUT.png [blueprint CODE]

With `blueprint CODE` it draws the plane's blueprint instead (the blueprint lists, the level-up and
the rewards that hand out blueprints): the same plane, smaller, on a sheet of grid paper in the
colours of its class (the code's first letter), with a chevron a class step in its corner.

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


def draw(tris, width=WIDTH, height=HEIGHT, margin=MARGIN):
    view = [([to_view(p) for p in tri], colour) for tri, colour in tris]
    xs = [p[0] for tri, _ in view for p in tri]
    ys = [p[1] for tri, _ in view for p in tri]
    w, h = width * SUPER, height * SUPER
    span_x, span_y = max(xs) - min(xs), max(ys) - min(ys)
    scale = min(w * (1 - 2 * margin) / span_x, h * (1 - 2 * margin) / span_y)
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
    pixels = bytearray(width * height * 4)
    for y in range(height):
        for x in range(width):
            total, cover = [0.0, 0.0, 0.0], 0
            for dy in range(SUPER):
                for dx in range(SUPER):
                    c = colour_at[(y * SUPER + dy) * w + x * SUPER + dx]
                    if c is not None:
                        cover += 1
                        for k in range(3):
                            total[k] += c[k]
            o = (y * width + x) * 4
            if cover:
                for k in range(3):
                    pixels[o + k] = int(round(255 * total[k] / cover))
                pixels[o + 3] = int(round(255 * cover / (SUPER * SUPER)))
    return pixels


# A blueprint's sheet: its size, its class colours (paper, lines) and the chevrons of its class.
SHEET_WIDTH, SHEET_HEIGHT = 256, 160
SHEET_MARGIN = 0.08
CUT = 14  # the sheet's top-left and bottom-right corners are cut this far, as the panels are
INK = (0x0A, 0x12, 0x20)
CLASSES = {
    "C": ((0x6E, 0x7C, 0x90), (0xA8, 0xB4, 0xC4), 1),
    "B": ((0x3A, 0x78, 0xE0), (0x8C, 0xB8, 0xFF), 2),
    "A": ((0xE8, 0x94, 0x2A), (0xFF, 0xD8, 0xA0), 3),
    "S": ((0x94, 0x48, 0xE0), (0xD8, 0xB4, 0xFF), 4),
}


def mix(a, b, t):
    return [a[k] + (b[k] - a[k]) * t for k in range(3)]


def sheet(code):
    """The blueprint's grid paper, RGBA rows, before the plane is laid on it."""
    paper, line, chevrons = CLASSES.get(code[:1], CLASSES["C"])
    w, h = SHEET_WIDTH, SHEET_HEIGHT
    pixels = bytearray(w * h * 4)
    for y in range(h):
        ground = mix(INK, paper, 0.42 - 0.16 * y / (h - 1))
        for x in range(w):
            if x + y < CUT or (w - 1 - x) + (h - 1 - y) < CUT:
                continue
            colour, edge = ground, min(x, y, w - 1 - x, h - 1 - y, x + y - CUT, (w - 1 - x) + (h - 1 - y) - CUT)
            if edge < 2:
                colour = mix(ground, line, 0.85)
            elif x % 32 == 8 or y % 32 == 16:
                colour = mix(ground, line, 0.3)
            elif x % 8 == 0 or y % 8 == 0:
                colour = mix(ground, line, 0.1)
            o = (y * w + x) * 4
            pixels[o:o + 4] = bytes([int(round(c)) for c in colour] + [255])
    # The class's chevrons, one over another, in the corner away from the cut ones.
    for n in range(chevrons):
        cx, cy = 20, h - 16 - n * 9
        for y in range(cy - 8, cy + 1):
            for x in range(cx - 10, cx + 11):
                if abs((cy - y) - (10 - abs(x - cx)) * 0.6) < 1.3:
                    o = (y * w + x) * 4
                    pixels[o:o + 3] = bytes([int(round(c)) for c in line])
    return pixels


def over(base, top):
    """Lays one RGBA picture over an opaque one of the same size."""
    for o in range(0, len(base), 4):
        a = top[o + 3] / 255
        if a and base[o + 3]:
            for k in range(3):
                base[o + k] = int(round(base[o + k] * (1 - a) + top[o + k] * a))
    return base


def main():
    model, paint, out = sys.argv[1:4]
    swatches = read_png(paint) if os.path.exists(paint) else None
    if sys.argv[4:5] == ["blueprint"]:
        plane = draw(faces(model, swatches), SHEET_WIDTH, SHEET_HEIGHT, SHEET_MARGIN)
        write_png(out, SHEET_WIDTH, SHEET_HEIGHT, over(sheet(sys.argv[5]), plane))
        return
    write_png(out, WIDTH, HEIGHT, draw(faces(model, swatches)))


if __name__ == "__main__":
    main()

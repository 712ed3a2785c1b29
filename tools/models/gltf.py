"""Writing a model as an ordinary glTF 2.0 file with its buffer embedded.

The game's space has x to the right; glTF's has x to the left (its front faces +z and it is
right-handed). The writer mirrors x, so a triangle that faces out in the game's space is wound
counter-clockwise, as glTF wants, and the reader mirrors it back.

The same nodes always give the same bytes: numbers are rounded before they are written, and
nothing depends on time, hashing or the order of a dictionary that was not built in order.
"""

import base64
import json
import struct
import zlib

from geometry import paint_of

MATERIALS = {
    "paint": {"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.1,
                                                        "roughnessFactor": 0.6}},
    "glass": {"name": "Glass", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.3,
                                                        "roughnessFactor": 0.15}},
}


class PaintTexture:
    """A plane's paint as a picture: one square swatch per paint, in rows from the top left, in
    the order the faces first use them. Faces of the paint material point at the middle of their
    swatch, so the picture can be repainted swatch by swatch without touching the model."""

    SWATCH = 8
    COLUMNS = 8
    SIZE = SWATCH * COLUMNS

    def __init__(self):
        self.paints = []
        self._index = {}

    def uv(self, paint):
        key = tuple(round(c, 4) for c in paint)
        if key not in self._index:
            if len(self.paints) == self.COLUMNS * self.COLUMNS:
                raise ValueError(f"a plane has more than {len(self.paints)} paints")
            self._index[key] = len(self.paints)
            self.paints.append(key)
        row, column = divmod(self._index[key], self.COLUMNS)
        # glTF's texture coordinates run from the picture's top left.
        return ((column + 0.5) * self.SWATCH / self.SIZE, (row + 0.5) * self.SWATCH / self.SIZE)

    def png(self):
        rows = []
        blank = (0, 0, 0, 255)
        for y in range(self.SIZE):
            line = bytearray([0])
            for x in range(self.SIZE):
                i = (y // self.SWATCH) * self.COLUMNS + x // self.SWATCH
                c = self.paints[i] if i < len(self.paints) else None
                line.extend(blank if c is None else [round(255 * v) for v in c] + [255])
            rows.append(bytes(line))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.SIZE, self.SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
                chunk(b"IEND", b""))


class Node:
    def __init__(self, name, translation=(0.0, 0.0, 0.0), mesh=None, material="paint", components=None):
        self.name = name
        self.translation = translation
        self.mesh = mesh
        self.material = material
        self.components = components or []
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child

    def find(self, name):
        if self.name == name:
            return self
        for child in self.children:
            found = child.find(name)
            if found:
                return found
        return None

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def _round(v):
    r = round(v, 5)
    return 0.0 if r == 0 else r


def write(root, path, generator, paint=None, paint_colour=None):
    """Writes the model. With `paint`, faces of the paint material keep only their light in their
    vertex colours and take their paint from `paint`'s swatches; the model's own paint material
    is then `paint_colour`, what the plane shows until its paint texture is put on."""
    buffer = bytearray()
    views, accessors, meshes, nodes = [], [], [], []
    materials = list(MATERIALS)
    own = {name: json.loads(json.dumps(entry)) for name, entry in MATERIALS.items()}
    if paint_colour is not None:
        own["paint"]["pbrMetallicRoughness"]["baseColorFactor"] = [round(c, 4) for c in paint_colour] + [1]

    def view(data, target):
        while len(buffer) % 4:
            buffer.append(0)
        views.append({"buffer": 0, "byteOffset": len(buffer), "byteLength": len(data), "target": target})
        buffer.extend(data)
        return len(views) - 1

    def vec3_accessor(values, with_bounds):
        flat = []
        for v in values:
            flat += [v[0], v[1], v[2]]
        data = struct.pack("<%df" % len(flat), *flat)
        accessor = {"bufferView": view(data, 34962), "componentType": 5126, "count": len(values), "type": "VEC3"}
        if with_bounds:
            packed = struct.unpack("<%df" % len(flat), data)
            accessor["min"] = [min(packed[i::3]) for i in range(3)]
            accessor["max"] = [max(packed[i::3]) for i in range(3)]
        accessors.append(accessor)
        return len(accessors) - 1

    def vec2_accessor(values):
        flat = [c for v in values for c in v]
        data = struct.pack("<%df" % len(flat), *flat)
        accessors.append({"bufferView": view(data, 34962), "componentType": 5126, "count": len(values), "type": "VEC2"})
        return len(accessors) - 1

    def add_mesh(node):
        mesh = node.mesh
        positions = [(-p[0], p[1], p[2]) for p in mesh.positions]
        normals = [(-n[0], n[1], n[2]) for n in mesh.normals]
        colours, uvs = mesh.colours, None
        if paint is not None and node.material == "paint":
            colours, uvs = [], []
            for colour in mesh.colours:
                base, light = paint_of(colour)
                colours.append((light, light, light))
                uvs.append(paint.uv(base))
        count = len(positions)
        index_format, component = ("<%dH", 5123) if count < 65536 else ("<%dI", 5125)
        indices = struct.pack(index_format % count, *range(count))
        accessors.append({"bufferView": view(indices, 34963), "componentType": component, "count": count,
                          "type": "SCALAR"})
        index_accessor = len(accessors) - 1
        primitive = {
            "attributes": {
                "POSITION": vec3_accessor(positions, True),
                "NORMAL": vec3_accessor(normals, False),
                "COLOR_0": vec3_accessor(colours, False),
            },
            "indices": index_accessor,
            "material": materials.index(node.material),
        }
        if uvs is not None:
            primitive["attributes"]["TEXCOORD_0"] = vec2_accessor(uvs)
        meshes.append({"name": node.name, "primitives": [primitive]})
        return len(meshes) - 1

    def add_node(node):
        index = len(nodes)
        entry = {"name": node.name}
        nodes.append(entry)
        t = node.translation
        if any(abs(c) > 1e-9 for c in t):
            entry["translation"] = [_round(-t[0]), _round(t[1]), _round(t[2])]
        if node.mesh is not None and node.mesh.triangle_count() > 0:
            entry["mesh"] = add_mesh(node)
        if node.components:
            entry["extras"] = {"components": node.components}
        if node.children:
            entry["children"] = [add_node(child) for child in node.children]
        return index

    add_node(root)
    document = {
        "asset": {"version": "2.0", "generator": generator},
        "scene": 0,
        "scenes": [{"name": root.name, "nodes": [0]}],
        "nodes": nodes,
        "meshes": meshes,
        "materials": [own[m] for m in materials],
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(buffer),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(buffer)).decode()}],
    }
    text = json.dumps(document, separators=(",", ":"), ensure_ascii=True) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)

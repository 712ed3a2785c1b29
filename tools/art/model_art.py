"""What the pictures drawn from a plane's model share: reading the model file (a glTF with its
buffer inline, as the model tool writes it) and filling its triangles into a pixel grid."""

import base64
import json
import struct

_SIZES = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
_KINDS = {5126: "f", 5125: "I", 5123: "H", 5121: "B"}


class Model:
    """A model file, read whole."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.doc = json.load(f)
        self._data = base64.b64decode(self.doc["buffers"][0]["uri"].split(",", 1)[1])

    def read(self, index):
        """The values of an accessor, one tuple an element."""
        accessor = self.doc["accessors"][index]
        view = self.doc["bufferViews"][accessor["bufferView"]]
        n = _SIZES[accessor["type"]]
        values = struct.unpack_from("<%d%s" % (accessor["count"] * n, _KINDS[accessor["componentType"]]), self._data,
                                    view.get("byteOffset", 0) + accessor.get("byteOffset", 0))
        return [values[i * n:(i + 1) * n] for i in range(accessor["count"])]

    def corners(self, primitive, count):
        """The vertex indices of a primitive's triangles, three a triangle."""
        return [i[0] for i in self.read(primitive["indices"])] if "indices" in primitive else list(range(count))

    def primitives(self):
        """Every primitive of the scene's meshes with the summed translation of its nodes, parents
        before their children."""
        doc = self.doc

        def visit(index, offset):
            node = doc["nodes"][index]
            t = node.get("translation", [0.0, 0.0, 0.0])
            here = (offset[0] + t[0], offset[1] + t[1], offset[2] + t[2])
            for primitive in doc["meshes"][node["mesh"]]["primitives"] if "mesh" in node else []:
                yield primitive, here
            for child in node.get("children", []):
                yield from visit(child, here)

        for root in doc["scenes"][doc.get("scene", 0)]["nodes"]:
            yield from visit(root, (0.0, 0.0, 0.0))


def covered(a, b, c, width, height):
    """Every pixel of a width x height grid whose centre lies in the triangle a, b, c (points in
    pixels, either winding; anything past the second coordinate is ignored), as (x, y, wa, wb, wc):
    the centre's weights of the three corners. A centre on an edge is inside; a triangle with no
    area covers nothing."""
    (ax, ay), (bx, by), (cx, cy) = a[:2], b[:2], c[:2]
    area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
    if abs(area) < 1e-9:
        return
    x0, x1 = max(0, int(min(ax, bx, cx))), min(width - 1, int(max(ax, bx, cx)) + 1)
    y0, y1 = max(0, int(min(ay, by, cy))), min(height - 1, int(max(ay, by, cy)) + 1)
    for py in range(y0, y1 + 1):
        sy = py + 0.5
        for px in range(x0, x1 + 1):
            sx = px + 0.5
            wa = ((bx - sx) * (cy - sy) - (by - sy) * (cx - sx)) / area
            wb = ((cx - sx) * (ay - sy) - (cy - sy) * (ax - sx)) / area
            wc = 1 - wa - wb
            if wa >= 0 and wb >= 0 and wc >= 0:
                yield px, py, wa, wb, wc

"""Lofting missiles, ground units and flame shells from their recipes.

A missile is a body of revolution with a nose, fins and bands; its exhaust point is "Flame".
A ground unit is built from a few blocks (`block`, `cylinder`, `dome`) placed on named parts
(`part`), so that the turret, barrel, muzzle, radar dish or balloon each move on their own node.
A flame is one smooth shell that leaves the nozzle at the origin and narrows to a tip behind it
(along -z), its vertex colours running from `hot` through `mid` to `cool`.
"""

import math

from geometry import Mesh, add, circle_ring, shade
from gltf import Node

MISSILE_KNOWN = {"body", "fins", "band"}
UNIT_KNOWN = {"part", "block", "cylinder", "dome", "cone", "spikes"}
FLAME_KNOWN = {"shell"}


def _jitter(p):
    v = math.sin(p[0] * 12.9898 + p[1] * 78.233 + p[2] * 37.719) * 43758.5453
    return 0.965 + 0.07 * (v - math.floor(v))


def build_missile(recipe):
    recipe.check_statements(MISSILE_KNOWN)
    bodies = recipe.each("body")
    if len(bodies) != 1:
        (bodies[1] if bodies else recipe.statements[0]).fail("a missile has exactly one 'body' line")
    st = bodies[0]
    length = st.num("length", None, 0.3)
    radius = st.num("radius", None, 0.02)
    nose = st.num("nose", 0.18, 0.05, 0.5)
    body, dark = recipe.colour(st, "body"), recipe.colour(st, "dark")
    bands = []
    for b in recipe.each("band"):
        at, width = b.num("at", None, 0.0, 1.0), b.num("width", 0.05, 0.005, 0.5)
        bands.append((at - width / 2, at + width / 2, recipe.colour(b, b.word("colour", "trim"))))

    def paint(centroid, normal):
        t = (length / 2 - centroid[2]) / length
        colour = body
        for t0, t1, c in bands:
            if t0 <= t <= t1:
                colour = c
        return shade(colour, _jitter(centroid))

    mesh = Mesh()
    sides = 10
    front = length / 2
    profile = [(front, 0.0), (front - length * nose * 0.35, 0.55), (front - length * nose * 0.7, 0.88),
               (front - length * nose, 1.0), (-front + 0.05, 1.0), (-front, 0.85)]
    rings = [circle_ring((0.0, 0.0, z), radius * r, sides) if r > 0 else [(0.0, 0.0, z)] for z, r in profile]
    for i in range(len(rings) - 1):
        mesh.prism(rings[i], rings[i + 1], paint, cap_b=(i == len(rings) - 2), cap_colour=dark)
    for fin in recipe.each("fins"):
        at, span, chord = fin.num("at", None, 0.0, 1.0), fin.num("span", None, 0.01), fin.num("chord", None, 0.01)
        colour = recipe.colour(fin, fin.word("colour", "body"))
        count = fin.count("count", 4, 3, 6)
        z = front - at * length
        for k in range(count):
            a = 2 * math.pi * k / count + math.pi / 4
            d = (math.cos(a), math.sin(a), 0.0)
            n = (-d[1] * 0.012, d[0] * 0.012, 0.0)
            root_front = add((d[0] * radius, d[1] * radius, 0.0), (0.0, 0.0, z))
            root_back = add(root_front, (0.0, 0.0, -chord))
            tip = add((d[0] * (radius + span), d[1] * (radius + span), 0.0), (0.0, 0.0, z - chord * 0.7))
            tip_back = add(tip, (0.0, 0.0, -chord * 0.3))
            outline = [root_front, tip, tip_back, root_back]
            mesh.prism([add(p, n) for p in outline], [add(p, (-n[0], -n[1], 0.0)) for p in outline],
                       shade(colour, 0.95), True, True)
    recipe.check_fields()
    root = Node(recipe.name)
    root.add(Node("Body", mesh=mesh))
    root.add(Node("Flame", (0.0, 0.0, -front)))
    return root


class UnitBuilder:
    def __init__(self, recipe):
        self.recipe = recipe
        self.root = Node(recipe.name)
        self.parts = {recipe.name: self.root}
        self.world = {recipe.name: (0.0, 0.0, 0.0)}
        self.meshes = {}

    def mesh_of(self, st):
        part = st.word("on", self.recipe.name)
        if part not in self.parts:
            st.fail(f"there is no part '{part}' before this line")
        if part not in self.meshes:
            self.meshes[part] = Mesh(self.world[part])
        return self.meshes[part]

    def build(self):
        r = self.recipe
        r.check_statements(UNIT_KNOWN)
        for st in r.statements:
            if st.keyword == "part":
                (name,) = st.bare(1, "the part's name")
                if name in self.parts:
                    st.fail(f"the part '{name}' is made twice")
                parent = st.word("parent", r.name)
                if parent not in self.parts:
                    st.fail(f"there is no part '{parent}' before this line")
                at = st.nums("at", 3)
                local = tuple(a - b for a, b in zip(at, self.world[parent]))
                components = [{"type": c, "fields": {}} for c in st.word("components", "").split(",") if c]
                node = self.parts[parent].add(Node(name, local, components=components))
                self.parts[name], self.world[name] = node, at
            elif st.keyword == "block":
                mesh = self.mesh_of(st)
                mesh.box(st.nums("at", 3), tuple(v / 2 for v in st.nums("size", 3)), self.paint(st))
            elif st.keyword == "cylinder":
                self.cylinder(st)
            elif st.keyword == "cone":
                self.cylinder(st, tip=True)
            elif st.keyword == "dome":
                self.dome(st)
            elif st.keyword == "spikes":
                self.spikes(st)
        r.check_fields()
        for part, mesh in self.meshes.items():
            self.parts[part].add(Node(part + "Mesh", mesh=mesh))
        return self.root

    def paint(self, st):
        colour = self.recipe.colour(st, st.word("colour", "body"))
        return lambda centroid, normal: shade(colour, _jitter(centroid) * (0.92 if normal[1] < -0.3 else 1.0))

    def axis_ring(self, centre, axis, radius, sides):
        # A ring round the axis "y" (upright) or "z" (lying along the unit's forward line).
        x, y, z = centre
        if axis == "y":
            return [(x + math.cos(2 * math.pi * i / sides) * radius, y, z + math.sin(2 * math.pi * i / sides) * radius)
                    for i in range(sides)]
        return circle_ring(centre, radius, sides)

    def cylinder(self, st, tip=False):
        mesh = self.mesh_of(st)
        a, b = st.nums("from", 3), st.nums("to", 3)
        radius = st.num("radius", None, 0.01)
        axis = st.word("axis", "y", ("y", "z"))
        sides = st.count("sides", 10, 3, 24)
        ring_a = self.axis_ring(a, axis, radius, sides)
        ring_b = [b] if tip else self.axis_ring(b, axis, st.num("radius2", radius, 0.0), sides)
        mesh.prism(ring_a, ring_b, self.paint(st), True, not tip)

    def dome(self, st):
        mesh = self.mesh_of(st)
        centre = st.nums("at", 3)
        radius = st.num("radius", None, 0.05)
        squash = st.num("squash", 1.0, 0.2, 3.0)
        sides, steps = st.count("sides", 12, 6, 24), st.count("steps", 6, 3, 12)
        lower = st.flag("sphere")
        paint = self.paint(st)
        start = -steps if lower else 0
        rings = []
        for i in range(start, steps + 1):
            a = math.pi / 2 * i / steps
            r, y = math.cos(a) * radius, math.sin(a) * radius * squash
            rings.append([(centre[0], centre[1] + y, centre[2])] if r < 1e-6 else
                         self.axis_ring((centre[0], centre[1] + y, centre[2]), "y", r, sides))
        for i in range(len(rings) - 1):
            mesh.prism(rings[i], rings[i + 1], paint, cap_a=(i == 0 and not lower))

    def spikes(self, st):
        mesh = self.mesh_of(st)
        centre = st.nums("at", 3)
        radius, size = st.num("radius", None, 0.05), st.num("size", None, 0.01)
        count = st.count("count", 8, 3, 24)
        paint = self.paint(st)
        for k in range(count):
            a = 2 * math.pi * k / count
            for tilt in (-0.5, 0.5):
                d = (math.cos(a) * math.cos(tilt), math.sin(tilt), math.sin(a) * math.cos(tilt))
                base = add(centre, tuple(v * radius * 0.95 for v in d))
                tip = add(centre, tuple(v * (radius + size) for v in d))
                ring = self.axis_ring(base, "y", size * 0.25, 4)
                mesh.prism(ring, [tip], paint, True)


def build_unit(recipe):
    return UnitBuilder(recipe).build()


def build_flame(recipe):
    """A shell of revolution: radius r(t) = radius * (1 + bulge * sin(pi * t)) * (1 - t) ** taper
    at z = at - length * t, with normals that follow the curved surface (no facets) and colours that
    ramp from `hot` at the nozzle through `mid` (at `midat`) to `cool` at the tip."""
    recipe.check_statements(FLAME_KNOWN)
    shells = recipe.each("shell")
    if len(shells) != 1:
        (shells[1] if shells else recipe.statements[0]).fail("a flame has exactly one 'shell' line")
    st = shells[0]
    length, radius = st.num("length", None, 0.05), st.num("radius", None, 0.01)
    taper, bulge = st.num("taper", 1.0, 0.2, 4.0), st.num("bulge", 0.0, 0.0, 2.0)
    start = st.num("start", 0.0, 0.0, 0.9)
    # Where the nozzle lies along z: a shell hung behind its mount can reach forward to it.
    at = st.num("at", 0.0, -10.0, 10.0)
    sides, steps = st.count("sides", 16, 6, 32), st.count("steps", 10, 2, 32)
    mid_at = st.num("midat", 0.35, 0.05, 0.95)
    hot, mid, cool = recipe.colour(st, "hot"), recipe.colour(st, "mid"), recipe.colour(st, "cool")
    recipe.check_fields()

    def r_at(t):
        return radius * (1.0 + bulge * math.sin(math.pi * t)) * max(1.0 - t, 0.0) ** taper

    def colour_at(t):
        if t <= mid_at:
            f = t / mid_at
            return tuple(hot[i] + (mid[i] - hot[i]) * f for i in range(3))
        f = (t - mid_at) / (1.0 - mid_at)
        return tuple(mid[i] + (cool[i] - mid[i]) * f for i in range(3))

    ts = [start + (1.0 - start) * i / steps for i in range(steps + 1)]
    rings = []
    for t in ts:
        r, z = r_at(t), at - length * t
        h = 1e-3
        slope = (r_at(min(t + h, 1.0)) - r_at(max(t - h, 0.0))) / (-length * (min(t + h, 1.0) - max(t - h, 0.0)))
        ring = []
        for k in range(sides):
            a = 2.0 * math.pi * k / sides
            c, s_ = math.cos(a), math.sin(a)
            n = (c, s_, -slope)
            size = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2)
            ring.append(((c * r, s_ * r, z), (n[0] / size, n[1] / size, n[2] / size), colour_at(t)))
        rings.append(ring)
    mesh = Mesh()

    def corner(v):
        mesh.positions.append(v[0])
        mesh.normals.append(v[1])
        mesh.colours.append(v[2])

    def face(a, b, c):
        # Wound so that its front faces outwards, along the corners' normals.
        e1 = tuple(b[0][i] - a[0][i] for i in range(3))
        e2 = tuple(c[0][i] - a[0][i] for i in range(3))
        n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        if sum(n[i] * a[1][i] for i in range(3)) < 0:
            b, c = c, b
        for v in (a, b, c):
            corner(v)

    for i in range(len(rings) - 1):
        for k in range(sides):
            j = (k + 1) % sides
            a, b, c, d = rings[i][k], rings[i][j], rings[i + 1][j], rings[i + 1][k]
            face(a, b, c)
            if rings[i + 1][k][0] != rings[i + 1][j][0]:
                face(a, c, d)
    root = Node(recipe.name)
    root.add(Node("Shell", mesh=mesh))
    return root

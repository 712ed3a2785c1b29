"""Lofting a plane from its recipe.

The model's nodes carry the names the game looks up: engine points (EL, ER, EM, EM2, ELS, ERS,
ELX, ERX), wing-tip trail mounts TL and TR, missile mounts ML0, ML1, MR0, MR1, the muzzles
CannonGun and CannonGun2, the gear Lz, the pod mount DC, the navigation-light points DL, DR and
DB, and the moving surfaces, named after the model so that the surface animation knows them:
<name>_WingL/R (ailerons), <name>_WingQL/R (canards), <name>_TailHL/R (tailplanes),
<name>_TailV, <name>_TailVL/R (rudders) and <name>_Spoiler (the air brake). Nozzles are
VN1, VNL1, VNR1... each with a petal ring, and swing wings turn on WingPivotL and WingPivotR.
"""

import math

from geometry import Mesh, Surface, add, circle_ring, shade, sub, superellipse_ring
from gltf import Node

KNOWN = {"fuselage", "station", "stripe", "panel", "canopy", "wing", "tail", "canard", "fin", "engine", "intake",
         "gun", "missiles", "gear", "podmount", "spoiler", "propeller"}

ENGINE_POINTS = ("EL", "ER", "EM", "EM2", "ELS", "ERS", "ELX", "ERX")


def _jitter(p):
    v = math.sin(p[0] * 12.9898 + p[1] * 78.233 + p[2] * 37.719) * 43758.5453
    return 0.965 + 0.07 * (v - math.floor(v))


def _component(kind, **fields):
    return {"type": kind, "fields": {k: v for k, v in fields.items()}}


class PlaneBuilder:
    def __init__(self, recipe):
        self.recipe = recipe
        self.name = recipe.name
        self.root = Node(self.name, components=[_component("PlayerPlaneTemplateHierarchyKeeper"),
                                               _component("PlaneMaterialLoader")])
        self.airframe = Mesh()
        self.glass = Mesh()
        self.world = {id(self.root): (0.0, 0.0, 0.0)}
        self.nozzles = {}
        self.tip_colour_span = 0.84

    # Nodes are placed by their position in the model; their stored translation is local.
    def node(self, parent, name, position, mesh=None, material="paint", components=None):
        local = sub(position, self.world[id(parent)])
        child = parent.add(Node(name, local, mesh, material, components))
        self.world[id(child)] = position
        return child

    def unique(self, st, parent, name, position, mesh=None, material="paint", components=None):
        if self.root.find(name) is not None:
            st.fail(f"the model already has a part named {name}")
        return self.node(parent, name, position, mesh, material, components)

    def colour(self, st, role):
        return self.recipe.colour(st, role)

    def painter(self, st, base, belly=None, bands=(), top_bands=()):
        body = self.colour(st, base)
        under = self.colour(st, belly) if belly else body

        def paint(centroid, normal):
            c = under if normal[1] < -0.3 else body
            for z0, z1, colour in bands:
                if z0 <= centroid[2] <= z1:
                    c = colour
            for z0, z1, colour in top_bands:
                if z0 <= centroid[2] <= z1 and normal[1] > 0.55:
                    c = colour
            return shade(c, _jitter(centroid))

        return paint

    def build(self):
        r = self.recipe
        r.check_statements(KNOWN)
        fuselages = r.each("fuselage")
        if len(fuselages) != 1:
            (fuselages[1] if fuselages else r.statements[0]).fail("a plane has exactly one 'fuselage' line")
        self.build_fuselage(fuselages[0])
        for st in r.each("canopy"):
            self.build_canopy(st)
        mains = [st for st in r.each("wing") if st.word("part", "main", ("main", "strake")) == "main"]
        if len(mains) != 1:
            (mains[1] if mains else r.statements[0]).fail("a plane has exactly one main wing")
        for st in r.each("wing"):
            self.build_wing(st)
        for st in r.each("tail"):
            self.build_moving_pair(st, "TailH", dihedral_default=0.0)
        for st in r.each("canard"):
            self.build_moving_pair(st, "WingQ", dihedral_default=0.0)
        for st in r.each("fin"):
            self.build_fin(st)
        for st in r.each("engine"):
            self.build_engine(st)
        for st in r.each("intake"):
            self.build_intake(st)
        guns = r.each("gun")
        if not guns:
            r.statements[0].fail("a plane needs a 'gun' line")
        for st in guns:
            self.build_gun(st)
        for st in r.each("missiles"):
            self.build_missiles(st)
        for st in r.each("gear"):
            self.build_gear(st)
        for st in r.each("podmount"):
            self.unique(st, self.root, "DC", (0.0, st.num("y"), st.num("z")))
        for st in r.each("spoiler"):
            self.build_spoiler(st)
        for st in r.each("propeller"):
            self.build_propeller(st)
        r.check_fields()
        for required in ("TL", "TR", "ML0", "MR0", "ML1", "MR1", "CannonGun", "Lz", "DC"):
            if self.root.find(required) is None:
                r.statements[0].fail(f"the plane has no {required}; add the line that makes it")
        if not any(self.root.find(p) for p in ENGINE_POINTS):
            r.statements[0].fail("the plane has no engine")
        self.finish()
        return self.root

    def finish(self):
        self.node(self.root, "Airframe", (0.0, 0.0, 0.0), self.airframe)
        if self.glass.triangle_count():
            # The glass is named as the paint's loader knows it, so a repaint leaves it clear.
            self.node(self.root, f"{self.name}_Glass", (0.0, 0.0, 0.0), self.glass, "glass",
                      [_component("CabinAnimation")])
        if self.nozzles:
            fields = {slot: path for slot, path in sorted(self.nozzles.items())}
            self.root.components.append(_component("TailpipeControl", **fields))

    # The fuselage: cross-sections from nose to tail, lofted into faceted rings.
    def build_fuselage(self, st):
        sides = st.count("sides", 16, 6, 32)
        exponent = st.num("exponent", 2.2, 1.0, 6.0)
        stations = self.recipe.each("station")
        if len(stations) < 3:
            st.fail("a fuselage needs at least three 'station' lines")
        rings, last_z = [], None
        for s in stations:
            z = s.num("z")
            if last_z is not None and z >= last_z:
                s.fail("stations run from the nose back, each behind the one before")
            last_z = z
            w = s.num("w", None, 0.0)
            top = s.num("top", w, 0.0)
            bottom = s.num("bottom", top, 0.0)
            rings.append(superellipse_ring(z, s.num("y", 0.0), w, top, bottom, sides, s.num("n", exponent, 1.0, 6.0)))
        if st.flag("sharp") is False:
            rings = _smoothed(rings, sides)
        bands, top_bands = [], []
        for s in self.recipe.each("stripe"):
            bands.append((s.num("z1"), s.num("z0"), self.colour(s, s.word("colour", "trim"))))
        for s in self.recipe.each("panel"):
            # A panel is a darker patch of the paint, not a colour of its own.
            dark = self.colour(s, s.word("colour", "dark"))
            body = self.colour(s, "body")
            top_bands.append((s.num("z1"), s.num("z0"), tuple(0.55 * b + 0.45 * d for b, d in zip(body, dark))))
        for s in self.recipe.each("stripe") + self.recipe.each("panel"):
            if s.num("z1") > s.num("z0"):
                s.fail("z0 is the front of the band and z1 its back, so z0 must not be behind z1")
        paint = self.painter(st, "body", "belly", bands, top_bands)
        for i in range(len(rings) - 1):
            # A band is painted by whole segments, so that its edges run straight round the body.
            middle = (rings[i][0][2] + rings[i + 1][0][2]) / 2

            def segment(centroid, normal, middle=middle):
                return paint((centroid[0], centroid[1], middle), normal)

            self.airframe.prism(rings[i], rings[i + 1], segment, cap_b=(i == len(rings) - 2),
                                cap_colour=self.colour(st, "dark"))
        self.nose = stations[0].num("z")
        self.tail = stations[-1].num("z")

    def build_canopy(self, st):
        z, length, w = st.num("z"), st.num("length", None, 0.2), st.num("w", None, 0.05)
        y, h = st.num("y"), st.num("h", None, 0.05)
        sides, steps = 10, 7
        rings = []
        for i in range(steps + 1):
            t = i / steps
            # A bubble whose front is steeper than its back.
            profile = math.sin(math.pi * (t ** 0.8)) ** 0.7
            ring = []
            for k in range(sides + 1):
                a = math.pi * k / sides
                ring.append((math.cos(a) * w * profile, y + math.sin(a) * h * profile, z - t * length))
            rings.append(ring)
        glass = self.colour(st, "canopy")
        for i in range(steps):
            centre = (0.0, y, z - (i + 0.5) / steps * length)
            for k in range(sides):
                # The glass darkens toward its sides, where it meets the frame.
                colour = shade(glass, 0.8 + 0.2 * math.sin(math.pi * k / sides))
                a, b = rings[i][k], rings[i][k + 1]
                c, d = rings[i + 1][k + 1], rings[i + 1][k]
                self.glass.triangle(a, b, c, shade(colour, _jitter(a) * 1.02), centre)
                self.glass.triangle(a, c, d, shade(colour, _jitter(c)), centre)

    def surface_pair(self, st, dihedral_default):
        rx, ry, rz = st.nums("root", 3)
        span = st.num("span", None, 0.1)
        chord_root, chord_tip = st.nums("chord", 2)
        sweep = st.num("sweep", 0.0, -60.0, 75.0)
        dihedral = math.radians(st.num("dihedral", dihedral_default, -30.0, 45.0))
        thickness = st.num("thickness", 0.1, 0.02, 0.4)
        pair = []
        for side in (-1.0, 1.0):
            span_dir = (side * math.cos(dihedral), math.sin(dihedral), 0.0)
            thick_dir = (-side * math.sin(dihedral), math.cos(dihedral), 0.0)
            pair.append(Surface((side * rx, ry, rz), span, chord_root, chord_tip, sweep, span_dir, thick_dir,
                                thickness))
        return pair

    def surface_paint(self, st, surface, tip_role):
        body, belly = self.colour(st, "body"), self.colour(st, "belly")
        tip = self.colour(st, tip_role) if tip_role else None
        span_start = surface.root

        def paint(centroid, normal):
            c = body if normal[1] >= -0.2 else belly
            along = abs(centroid[0] - span_start[0]) / max(1e-6, abs(surface.span_dir[0]) * surface.span)
            if tip is not None and along > self.tip_colour_span and normal[1] >= -0.2:
                c = tip
            return shade(c, _jitter(centroid))

        return paint

    def build_wing(self, st):
        part = st.word("part", "main", ("main", "strake"))
        pair = self.surface_pair(st, 2.0)
        tip_role = st.word("tip", "trim") if part == "main" else None
        swing = st.flag("swing")
        if part == "strake":
            for surface in pair:
                surface_paint = self.surface_paint(st, surface, None)
                surface.panel(self.airframe, 0.0, 1.0, surface_paint)
            return
        a0, a1 = st.nums("aileron", 2, (0.5, 0.9))
        depth = st.num("depth", 0.26, 0.1, 0.5)
        if not 0.0 < a0 < a1 < 1.0:
            st.fail("'aileron' is the share of the span where it starts and ends, both between 0 and 1")
        for surface, side, suffix in ((pair[0], -1.0, "L"), (pair[1], 1.0, "R")):
            paint = self.surface_paint(st, surface, tip_role)
            holder, mesh = self.root, self.airframe
            if swing:
                pivot = surface.hinge(0.0, 0.3)
                holder = self.node(self.root, "WingPivot" + suffix, pivot,
                                   components=[_component("RotateWing", isLeft="true" if side < 0 else "false")])
                mesh = Mesh(pivot)
                holder.mesh = mesh
            surface.panel(mesh, 0.0, a0, paint)
            surface.panel(mesh, a0, a1, paint, 0.0, 1.0 - depth)
            surface.panel(mesh, a1, 1.0, paint)
            hinge = surface.hinge((a0 + a1) / 2, 1.0 - depth)
            aileron = Mesh(hinge)
            surface.panel(aileron, a0 + 0.005, a1 - 0.005, paint, 1.0 - depth, 1.0)
            self.node(holder, f"{self.name}_Wing{suffix}", hinge, aileron,
                      components=[_component("RudderAnimation")])
            # The trail mounts and tip lights are found directly under the model, so even a
            # swing wing's stay there, at the tip as the wing is built.
            tip = surface.point(1.0, 0.45, 0.0)
            self.node(self.root, "T" + suffix, tip)
            self.node(self.root, "D" + suffix, surface.point(1.0, 0.1, 0.0))
            # A small fairing where the tip light sits.
            light = self.colour(st, "red" if side < 0 else "green")
            lp = surface.point(1.0, 0.1, 0.0)
            mesh.box(add(lp, (side * 0.03, 0.0, 0.0)), (0.04, 0.04, 0.1), light)

    def build_moving_pair(self, st, kind, dihedral_default):
        pair = self.surface_pair(st, dihedral_default)
        for surface, suffix in ((pair[0], "L"), (pair[1], "R")):
            pivot = surface.hinge(0.0, 0.45)
            mesh = Mesh(pivot)
            surface.panel(mesh, 0.0, 1.0, self.surface_paint(st, surface, st.word("tip", "trim")))
            self.unique(st, self.root, f"{self.name}_{kind}{suffix}", pivot, mesh,
                        components=[_component("RudderAnimation")])

    def build_fin(self, st):
        x, y, z = st.nums("root", 3)
        span = st.num("span", None, 0.1)
        chord_root, chord_tip = st.nums("chord", 2)
        sweep = st.num("sweep", 35.0, -10.0, 75.0)
        cant = math.radians(st.num("cant", 0.0, -60.0, 60.0))
        thickness = st.num("thickness", 0.1, 0.02, 0.4)
        depth = st.num("rudder", 0.3, 0.1, 0.5)
        tip_role = st.word("tip", "trim")
        sides = ((0.0, ""),) if x == 0 else ((-1.0, "L"), (1.0, "R"))
        for side, suffix in sides:
            lean = side * cant
            span_dir = (math.sin(lean), math.cos(lean), 0.0)
            thick_dir = (math.cos(lean), -math.sin(lean), 0.0)
            surface = Surface((side * x if side else 0.0, y, z), span, chord_root, chord_tip, sweep, span_dir,
                              thick_dir, thickness)
            body, tip = self.colour(st, "body"), self.colour(st, tip_role)

            def paint(centroid, normal, surface=surface):
                up = (centroid[1] - surface.root[1]) / (surface.span * max(0.3, surface.span_dir[1]))
                return shade(tip if up > 0.8 else body, _jitter(centroid))

            surface.panel(self.airframe, 0.0, 0.15, paint)
            surface.panel(self.airframe, 0.15, 0.85, paint, 0.0, 1.0 - depth)
            surface.panel(self.airframe, 0.85, 1.0, paint)
            hinge = surface.hinge(0.5, 1.0 - depth)
            rudder = Mesh(hinge)
            surface.panel(rudder, 0.155, 0.845, paint, 1.0 - depth, 1.0)
            self.unique(st, self.root, f"{self.name}_TailV{suffix}", hinge, rudder,
                        components=[_component("RudderAnimation")])
            if side <= 0 and self.root.find("DB") is None:
                self.node(self.root, "DB", surface.point(1.0, 0.6, 0.0))

    def build_engine(self, st):
        points = st.word("point")
        names = points.split(",")
        for n in names:
            if n not in ENGINE_POINTS:
                st.fail(f"'{n}' is no engine point; the points are {', '.join(ENGINE_POINTS)}")
        x, y, z = st.num("x", 0.0), st.num("y", 0.0), st.num("z")
        if len(names) == 1 and x != 0.0:
            st.fail("a single engine sits on the centre line; give two points for a pair")
        if len(names) == 2 and x <= 0.0:
            st.fail("a pair of engines needs x, the distance of each from the centre line")
        if len(names) > 2:
            st.fail("'point' names one engine or a pair")
        radius = st.num("radius", None, 0.05)
        nacelle = st.num("nacelle", 0.0, 0.0)
        sides = 14
        metal, dark, glow = self.colour(st, "metal"), self.colour(st, "dark"), self.colour(st, "glow")
        paint = self.painter(st, "body", "belly")
        slot = len([k for k in self.nozzles if k.startswith("l")]) + 1
        for i, name in enumerate(names):
            ex = x * (-1.0 if i == 0 else 1.0) if len(names) == 2 else 0.0
            centre = (ex, y, z)
            if nacelle > 0:
                front = circle_ring((ex, y, z + nacelle), radius * 1.05, sides)
                mid = circle_ring((ex, y, z + nacelle * 0.6), radius * 1.15, sides)
                back = circle_ring((ex, y, z + 0.5), radius * 1.1, sides)
                lip = circle_ring((ex, y, z + nacelle + 0.05), radius * 0.8, sides)
                self.airframe.prism(lip, front, dark, cap_a=True, cap_colour=dark)
                self.airframe.prism(front, mid, paint)
                self.airframe.prism(mid, back, paint)
            # The fixed shroud of the nozzle, then the petal ring that opens with the throttle.
            shroud_a = circle_ring((ex, y, z + 0.5), radius * 1.02, sides)
            shroud_b = circle_ring((ex, y, z + 0.15), radius * 0.98, sides)
            self.airframe.prism(shroud_a, shroud_b, metal)
            petal = Mesh((ex, y, z + 0.15))
            ring_a = circle_ring((ex, y, z + 0.15), radius * 0.96, sides)
            ring_b = circle_ring((ex, y, z - 0.25), radius * 0.84, sides)
            petal.prism(ring_a, ring_b, shade(metal, 0.8), cap_b=True, cap_colour=glow)
            side = "" if len(names) == 1 else ("L" if i == 0 else "R")
            nozzle_name = f"VN{side}{slot}"
            holder = self.unique(st, self.root, nozzle_name, (ex, y, z + 0.15))
            self.node(holder, "Petal", (ex, y, z + 0.15), petal)
            self.nozzles[("l" if side in ("", "L") else "r") + str(slot)] = f"{nozzle_name}/Petal"
            self.unique(st, self.root, name, add(centre, (0.0, 0.0, -0.3)))

    def build_intake(self, st):
        x, y, z = st.num("x"), st.num("y", 0.0), st.num("z")
        w, h, length = st.num("w", None, 0.05), st.num("h", None, 0.05), st.num("length", None, 0.2)
        paint = self.painter(st, "body", "belly")
        dark = self.colour(st, "dark")
        for side in (-1.0, 1.0):
            cx = side * x
            mouth = superellipse_ring(z, y, w, h, h, 8, 3.5, cx)
            inner = superellipse_ring(z - 0.02, y, w * 0.8, h * 0.8, h * 0.8, 8, 3.5, cx)
            back = superellipse_ring(z - length, y, w * 0.7, h * 0.8, h * 0.8, 8, 3.5, cx - side * w * 0.4)
            self.airframe.prism(inner, mouth, dark, cap_a=True, cap_colour=dark)
            self.airframe.prism(mouth, back, paint)

    def build_gun(self, st):
        x, y, z = st.num("x", 0.0), st.num("y"), st.num("z")
        names = ["CannonGun"] if x == 0 else ["CannonGun", "CannonGun2"]
        metal = self.colour(st, "metal")
        for i, name in enumerate(names):
            gx = 0.0 if x == 0 else (-x if i == 0 else x)
            barrel_a = circle_ring((gx, y, z - 0.6), 0.06, 6)
            barrel_b = circle_ring((gx, y, z), 0.05, 6)
            self.airframe.prism(barrel_a, barrel_b, metal, cap_b=True, cap_colour=self.colour(st, "dark"))
            self.unique(st, self.root, name, (gx, y, z))

    def build_missiles(self, st):
        metal = self.colour(st, "metal")
        for slot in ("0", "1"):
            x, y, z = st.nums("inner" if slot == "0" else "outer", 3)
            for side, prefix in ((-1.0, "ML"), (1.0, "MR")):
                p = (side * x, y, z)
                self.unique(st, self.root, prefix + slot, p)
                self.airframe.box(add(p, (0.0, 0.12, 0.1)), (0.03, 0.1, 0.45), metal)

    def build_gear(self, st):
        y, z = st.num("y"), st.num("z")
        back, track = st.num("back", 3.0, 0.5), st.num("track", 1.0, 0.2)
        gear = Mesh((0.0, y, z))
        metal, dark = self.colour(st, "metal"), self.colour(st, "dark")
        for gx, gz in ((0.0, z), (-track, z - back), (track, z - back)):
            gear.box((gx, y - 0.45, gz), (0.04, 0.45, 0.04), metal)
            gear.prism(circle_ring_x((gx - 0.08, y - 0.95, gz), 0.16, 8),
                       circle_ring_x((gx + 0.08, y - 0.95, gz), 0.16, 8), dark, True, True)
        self.unique(st, self.root, "Lz", (0.0, y, z), gear)

    def build_spoiler(self, st):
        y, z = st.num("y"), st.num("z")
        w, length = st.num("w", None, 0.05), st.num("length", None, 0.1)
        brake = Mesh((0.0, y, z))
        brake.box((0.0, y + 0.02, z - length / 2), (w, 0.02, length / 2), self.colour(st, st.word("colour", "body")))
        self.unique(st, self.root, f"{self.name}_Spoiler", (0.0, y, z), brake,
                    components=[_component("RudderAnimation")])

    def build_propeller(self, st):
        y, z, radius = st.num("y", 0.0), st.num("z"), st.num("radius", None, 0.1)
        blades = st.count("blades", 3, 2, 6)
        mesh = Mesh((0.0, y, z))
        dark, metal = self.colour(st, "dark"), self.colour(st, "metal")
        spinner = circle_ring((0.0, y, z), radius * 0.18, 8)
        mesh.prism(spinner, [(0.0, y, z + radius * 0.35)], metal, cap_a=True)
        for b in range(blades):
            a = 2 * math.pi * b / blades
            d = (math.cos(a), math.sin(a), 0.0)
            n = (-d[1], d[0], 0.0)
            root, tip = add((0.0, y, z), scale3(d, radius * 0.15)), add((0.0, y, z), scale3(d, radius))
            quad = [add(root, scale3(n, 0.08)), add(tip, scale3(n, 0.06)), add(tip, scale3(n, -0.06)),
                    add(root, scale3(n, -0.08))]
            mesh.prism([add(p, (0.0, 0.0, 0.02)) for p in quad], [add(p, (0.0, 0.0, -0.02)) for p in quad], dark,
                       True, True)
        self.unique(st, self.root, "Propeller", (0.0, y, z), mesh, components=[_component("PropellerRotate")])


def _smoothed(rings, sides):
    """A ring between every two stations, on the curve through their neighbours, so that the
    body swells and tapers smoothly."""
    full = [r * sides if len(r) == 1 else r for r in rings]
    out = []
    for i in range(len(full) - 1):
        p0, p1, p2 = full[max(0, i - 1)], full[i], full[i + 1]
        p3 = full[min(len(full) - 1, i + 2)]
        out.append(rings[i])
        mid = [tuple((-a[k] + 9 * b[k] + 9 * c[k] - d[k]) / 16 for k in range(3)) for a, b, c, d in zip(p0, p1, p2, p3)]
        out.append(mid)
    out.append(rings[-1])
    return out


def scale3(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def circle_ring_x(centre, radius, sides):
    x, y, z = centre
    return [(x, y + math.cos(2 * math.pi * i / sides) * radius, z + math.sin(2 * math.pi * i / sides) * radius)
            for i in range(sides)]


def build(recipe):
    return PlaneBuilder(recipe).build()

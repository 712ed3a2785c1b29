"""Faceted geometry for the lofted models.

Coordinates are the game's: x to the right, y up, z forward, lengths in scene units. Every face
has its own three corners and its own normal, which gives the clean low-poly look. Shapes are
built from convex pieces (the ring between two cross-sections, a wing panel between two
sections), and each triangle is turned to face away from its piece's centre, so no piece can
come out inside out.
"""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalized(a):
    n = length(a)
    return (0.0, 0.0, 0.0) if n == 0 else scale(a, 1.0 / n)


def lerp(a, b, t):
    return a + (b - a) * t


def lerp3(a, b, t):
    return (lerp(a[0], b[0], t), lerp(a[1], b[1], t), lerp(a[2], b[2], t))


def mean(points):
    n = float(len(points))
    return (sum(p[0] for p in points) / n, sum(p[1] for p in points) / n, sum(p[2] for p in points) / n)


class Shaded(tuple):
    """A colour as it is drawn, that also remembers the paint it was shaded from: `base` is the
    paint, `amount` how much light the face keeps. A plane's paint goes into its paint texture
    and the amount into its vertices, so that a repainted plane keeps its facets."""

    def __new__(cls, base, amount):
        drawn = super().__new__(cls, (min(1.0, max(0.0, c * amount)) for c in base))
        drawn.base = tuple(base)
        drawn.amount = amount
        return drawn


def shade(colour, amount):
    if isinstance(colour, Shaded):
        return Shaded(colour.base, colour.amount * amount)
    return Shaded(colour, amount)


def paint_of(colour):
    """The paint and the light of a face's colour; a colour never shaded is its own paint."""
    if isinstance(colour, Shaded):
        return colour.base, min(1.0, max(0.0, colour.amount))
    return tuple(colour), 1.0


class Mesh:
    """Triangles with a colour each; `offset` is subtracted from every point, so that a part can
    be built in the model's space and stored around its own pivot."""

    def __init__(self, offset=(0.0, 0.0, 0.0)):
        self.positions = []
        self.normals = []
        self.colours = []
        self.offset = offset

    def triangle_count(self):
        return len(self.positions) // 3

    def triangle(self, a, b, c, colour, centre):
        n = cross(sub(b, a), sub(c, a))
        area = length(n)
        if area < 1e-9:
            return
        centroid = mean((a, b, c))
        if dot(n, sub(centroid, centre)) < 0:
            b, c = c, b
            n = scale(n, -1.0)
        n = scale(n, 1.0 / area)
        if callable(colour):
            colour = colour(centroid, n)
        for p in (a, b, c):
            self.positions.append(sub(p, self.offset))
            self.normals.append(n)
            self.colours.append(colour)

    def prism(self, ring_a, ring_b, colour, cap_a=False, cap_b=False, cap_colour=None):
        """The band between two rings of the same count of points (a ring may be one point, the
        tip of a cone), with flat caps at either end when asked."""
        centre = mean(ring_a + ring_b)
        if len(ring_a) == 1:
            ring_a = ring_a * len(ring_b)
        if len(ring_b) == 1:
            ring_b = ring_b * len(ring_a)
        count = len(ring_a)
        for i in range(count):
            j = (i + 1) % count
            self.triangle(ring_a[i], ring_b[i], ring_b[j], colour, centre)
            self.triangle(ring_a[i], ring_b[j], ring_a[j], colour, centre)
        for cap, ring in ((cap_a, ring_a), (cap_b, ring_b)):
            if cap and len(set(ring)) > 2:
                middle = mean(ring)
                for i in range(count):
                    self.triangle(middle, ring[i], ring[(i + 1) % count], cap_colour or colour, centre)

    def box(self, centre, half, colour):
        x, y, z = half
        bottom = [add(centre, (sx * x, -y, sz * z)) for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        top = [add(p, (0.0, 2 * y, 0.0)) for p in bottom]
        self.prism(bottom, top, colour, True, True)

    def extend(self, other):
        self.positions += other.positions
        self.normals += other.normals
        self.colours += other.colours


def superellipse_ring(z, y, half_width, top, bottom, sides, exponent, x=0.0):
    """A cross-section round the axis at height y: half width, heights above and below, and an
    exponent (2 an ellipse, more a rounded box, less a diamond)."""
    if half_width <= 0 and top <= 0 and bottom <= 0:
        return [(x, y, z)]
    ring = []
    power = 2.0 / exponent
    for i in range(sides):
        # Start at the top so that a spine line runs along the first corner.
        t = 2.0 * math.pi * i / sides + math.pi / 2
        c, s = math.cos(t), math.sin(t)
        px = math.copysign(abs(c) ** power, c) * half_width
        h = top if s >= 0 else bottom
        py = math.copysign(abs(s) ** power, s) * h
        ring.append((x + px, y + py, z))
    return ring


def circle_ring(centre, axis_z_radius, sides, phase=0.0):
    x, y, z = centre
    return [(x + math.cos(2 * math.pi * i / sides + phase) * axis_z_radius,
             y + math.sin(2 * math.pi * i / sides + phase) * axis_z_radius, z) for i in range(sides)]


# Thickness of the wing section along the chord, as a share of the largest.
_SECTION = ((0.0, 0.0), (0.08, 0.75), (0.28, 1.0), (0.6, 0.7), (1.0, 0.08))


def section_thickness(f):
    for (f0, t0), (f1, t1) in zip(_SECTION, _SECTION[1:]):
        if f <= f1:
            return lerp(t0, t1, (f - f0) / (f1 - f0))
    return _SECTION[-1][1]


class Surface:
    """A wing, tailplane, canard or fin: a tapered, swept plate with a faceted section.

    `root` is the leading edge at the root; the span runs along `span_dir`, the leading edge goes
    back by `sweep` degrees, and the section's thickness stands along `thick_dir`."""

    def __init__(self, root, span, chord_root, chord_tip, sweep, span_dir, thick_dir, thickness):
        self.root = root
        self.span = span
        self.chord_root = chord_root
        self.chord_tip = chord_tip
        self.sweep = math.radians(sweep)
        self.span_dir = normalized(span_dir)
        self.thick_dir = normalized(thick_dir)
        self.thickness = thickness

    def chord(self, s):
        return lerp(self.chord_root, self.chord_tip, s)

    def leading_edge(self, s):
        along = s * self.span
        return add(add(self.root, scale(self.span_dir, along)), (0.0, 0.0, -math.tan(self.sweep) * along))

    def point(self, s, f, side):
        chord = self.chord(s)
        t = section_thickness(f) * self.thickness * chord * 0.5 * side
        return add(add(self.leading_edge(s), (0.0, 0.0, -f * chord)), scale(self.thick_dir, t))

    def section(self, s, f0=0.0, f1=1.0):
        stations = [f for f, _ in _SECTION if f0 < f < f1]
        chords = [f0] + stations + [f1]
        top = [self.point(s, f, 1.0) for f in chords]
        bottom = [self.point(s, f, -1.0) for f in reversed(chords)]
        ring = top + bottom
        # A section that starts at the leading edge has one point there, not two.
        if f0 == 0.0:
            ring = ring[:-1]
        if f1 == 1.0 and section_thickness(1.0) < 0.1:
            pass
        return ring

    def panel(self, mesh, s0, s1, colour, f0=0.0, f1=1.0, caps=(True, True)):
        mesh.prism(self.section(s0, f0, f1), self.section(s1, f0, f1), colour, caps[0], caps[1])

    def hinge(self, s, f):
        return self.point(s, f, 0.0)

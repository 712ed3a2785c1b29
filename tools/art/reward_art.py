"""Pictures of rewards, chests and their slots, drawn as shapes in unit coordinates (x right, y
down, 0..1). Each kind takes two colours and optional words; the tier word sets how many bands,
studs or chevrons a picture carries, so that related pictures differ at a glance."""

import math


def _mix(a, b, t):
    return tuple(round(a[k] + (b[k] - a[k]) * t) for k in range(3)) + (255,)


def _shade(c, t):
    return _mix(c, (0, 0, 0, 255), t) if t > 0 else _mix(c, (255, 255, 255, 255), -t)


def _rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def crate_layers(body, trim, tier="1"):
    # A supply crate: a flat-topped box of planks in a frame, braced corner to corner, and
    # stencilled squares along its top by tier.
    n = max(1, min(5, int(tier)))
    dark = _shade(body, 0.4)
    outline = (14, 20, 34, 255)

    def at(x, y):
        if not (0.1 <= x <= 0.9 and 0.26 <= y <= 0.88):
            return None
        if x < 0.12 or x > 0.88 or y < 0.28 or y > 0.86:
            return outline
        if 0.3 <= y <= 0.36:
            for i in range(n):
                if abs(x - (0.5 + (i - (n - 1) / 2) * 0.12)) < 0.035:
                    return trim
        if x < 0.19 or x > 0.81 or y < 0.37 or y > 0.79:
            return _shade(trim, 0.15)
        if abs((x - 0.19) / 0.62 - (y - 0.37) / 0.42) < 0.08:
            return _shade(trim, 0.3)
        if int((y - 0.37) / 0.105) % 2 == 1 and abs(((y - 0.37) / 0.105) % 1 - 0.5) > 0.45:
            return dark
        return body if int((y - 0.37) / 0.105) % 2 == 0 else _shade(body, 0.12)

    return at


def chest_layers(body, trim, tier="1", mark="", *_):
    # A chest: a domed lid over a box, trim bands down both, a lock plate and studs by tier;
    # "crate" draws a supply crate instead. "barred" lays a red no-entry disc over its lower
    # right: a chest that cannot be had.
    if mark == "crate":
        return crate_layers(body, trim, tier)
    n = max(1, min(5, int(tier)))
    if mark == "barred":
        plain = chest_layers(body, trim, tier)
        red, white = (250, 90, 50, 255), (238, 244, 255, 255)

        def barred(x, y):
            r = ((x - 0.72) ** 2 + (y - 0.72) ** 2) ** 0.5
            if r <= 0.24:
                if r >= 0.20:
                    return (14, 20, 34, 255)
                return white if abs(y - 0.72) < 0.045 and abs(x - 0.72) < 0.13 else red
            return plain(x, y)

        return barred
    outline = (14, 20, 34, 255)
    x0, x1, seam, foot = 0.12, 0.88, 0.50, 0.88
    rx, ry = (x1 - x0) / 2.0, 0.28

    def lid_at(x, y, grow=0.0):
        # The domed lid: the top half of an ellipse standing on the seam.
        return y <= seam + grow and ((x - 0.5) / (rx + grow)) ** 2 + ((y - seam) / (ry + grow)) ** 2 <= 1.0

    def box_at(x, y, grow=0.0):
        return _rounded(x, y, x0 - grow, seam - 0.01 - grow, x1 + grow, foot + grow, 0.035 + grow)

    def smooth(c, t):
        # A shade between -1 (white) and 1 (black), without steps.
        return _mix(c, (0, 0, 0, 255), t) if t > 0 else _mix(c, (255, 255, 255, 255), -t)

    def at(x, y):
        lid, box = lid_at(x, y), box_at(x, y)
        if not (lid or box):
            return outline if lid_at(x, y, 0.022) or box_at(x, y, 0.022) else None
        # Lit from the upper left as the world is: light falls off smoothly to the right and down.
        side = (x - x0) / (x1 - x0)
        if lid:
            down = (y - (seam - ry)) / ry
            light = -0.28 + 0.30 * side + 0.22 * down
            # A soft gleam along the dome's upper left.
            d = ((x - 0.38) / 0.16) ** 2 + ((y - 0.31) / 0.05) ** 2
            if d < 1.0:
                light -= 0.22 * (1.0 - d)
        else:
            down = (y - seam) / (foot - seam)
            light = -0.08 + 0.30 * side + 0.26 * down
        # The lock plate with its keyhole, under the seam.
        if _rounded(x, y, 0.42, 0.44, 0.58, 0.64, 0.025):
            if (x - 0.5) ** 2 + (y - 0.515) ** 2 < 0.0011 or (abs(x - 0.5) < 0.011 and 0.515 <= y <= 0.59):
                return outline
            edge = not _rounded(x, y, 0.43, 0.45, 0.57, 0.63, 0.02)
            return smooth(trim, (0.25 if edge else 0.0) + 0.25 * side - 0.1)
        # Studs along the seam, one per tier.
        for i in range(n):
            bx = 0.5 + (i - (n - 1) / 2) * 0.13
            if n > 1 and abs(bx - 0.5) > 0.05 and (x - bx) ** 2 + (y - 0.415) ** 2 < 0.022 ** 2:
                return smooth(trim, -0.25 + 0.5 * ((y - 0.40) / 0.04))
        # The metal straps down both sides, the band at the seam and the foot.
        strap = abs(x - 0.24) < 0.04 or abs(x - 0.76) < 0.04
        band = abs(y - seam) < 0.022 or foot - 0.03 <= y <= foot
        if strap or band:
            # A darker rim along each strap and band sets the metal off the wood.
            rim = (strap and min(abs(abs(x - 0.24) - 0.04), abs(abs(x - 0.76) - 0.04)) < 0.007) or (
                abs(y - seam) < 0.022 and abs(abs(y - seam) - 0.022) < 0.006)
            return smooth(trim, (0.4 if rim else 0.15) + 0.6 * light)
        return smooth(body, light)

    return at


def coinpile_layers(fill, rim, tier="3", *_):
    # A pile of gold coins: their edges stacked in the coin's own gold, a thin line between two,
    # under a coin lying flat on top with the coin's struck ring.
    n = max(1, min(6, int(tier)))
    side = _shade(fill, 0.12)

    def at(x, y):
        for i in reversed(range(n)):  # the top coin in front
            cy = 0.82 - i * 0.09
            if ((x - 0.5) / 0.36) ** 2 + ((y - cy) / 0.13) ** 2 > 1.0:
                continue
            if i < n - 1:
                edge = ((x - 0.5) / 0.36) ** 2 + ((y - cy) / 0.13) ** 2 > 0.82
                return rim if edge else side
            face = ((x - 0.5) / 0.30) ** 2 + ((y - cy) / 0.09) ** 2
            if face > 1.0:
                return rim
            return rim if 0.45 < face < 0.62 else fill
        return None

    return at


def supercoin_layers(fill, rim, *_):
    # Super gold: one big coin standing face-on, its rim cut into twelve points like a seal, a
    # sharp five-point star struck in pale gold inside a ring on its face and a glint at its upper
    # left, so that it never reads as the flat pile of plain gold.
    light = _shade(fill, -0.6)
    deep = _shade(fill, 0.3)

    def at(x, y):
        dx, dy = x - 0.5, y - 0.52
        r = math.hypot(dx, dy)
        ang = math.atan2(dy, dx)
        if r > 0.43 + 0.035 * math.cos(12 * ang):
            return None
        if r > 0.37:
            return rim
        if r > 0.34 or 0.27 < r < 0.29:
            return deep
        # The star's edge runs straight from each tip (1) to the valley between two (0).
        t = ((ang + math.pi / 2) * 5 / (2 * math.pi)) % 1.0
        tip = abs(t - 0.5) * 2
        if r <= 0.10 + 0.15 * tip:
            return light
        if math.hypot(x - 0.33, y - 0.34) < 0.035:
            return light
        return fill

    return at


def _one_gem(fill, edge):
    # A cut gem: a crown of facets over a pointed pavilion.
    def at(x, y):
        if 0.30 <= y <= 0.44 and abs(x - 0.5) <= 0.2 + (y - 0.30) * 1.4:
            return _shade(fill, -0.3) if (int((x - 0.1) * 10) % 2 == 0) else fill
        if 0.44 < y <= 0.86 and abs(x - 0.5) <= 0.40 * (0.86 - y) / 0.42:
            return _shade(fill, 0.25) if x > 0.5 else fill
        if 0.28 <= y <= 0.88 and abs(x - 0.5) <= 0.43:
            if (0.28 <= y <= 0.44 and abs(x - 0.5) <= 0.23 + (y - 0.28) * 1.4) or \
               (y > 0.44 and abs(x - 0.5) <= 0.43 * (0.88 - y) / 0.44):
                return edge
        return None

    return at


# Where the gems of a heap lie (centre and scale), front first: a bigger pack is a bigger heap.
_HEAPS = {
    1: [(0.5, 0.5, 1.0)],
    2: [(0.4, 0.56, 0.74), (0.64, 0.42, 0.66)],
    3: [(0.5, 0.6, 0.66), (0.28, 0.44, 0.56), (0.72, 0.44, 0.56)],
    4: [(0.36, 0.62, 0.6), (0.66, 0.62, 0.6), (0.5, 0.36, 0.52), (0.22, 0.4, 0.44)],
    5: [(0.5, 0.64, 0.6), (0.24, 0.58, 0.5), (0.76, 0.58, 0.5), (0.36, 0.32, 0.46), (0.64, 0.32, 0.46)],
    6: [(0.5, 0.66, 0.56), (0.22, 0.62, 0.46), (0.78, 0.62, 0.46), (0.34, 0.38, 0.46), (0.66, 0.38, 0.46),
        (0.5, 0.18, 0.36)],
}


def gem_layers(fill, edge, count="1", *_):
    # A diamond, or a heap of them by the pack's size.
    gem = _one_gem(fill, edge)
    heap = _HEAPS[max(1, min(6, int(count)))]

    def at(x, y):
        for cx, cy, scale in heap:
            c = gem((x - cx) / scale + 0.5, (y - cy) / scale + 0.5)
            if c is not None:
                return c
        return None

    return at


def flask_layers(fill, glass, *_):
    # The laboratory's material: a round flask with a glowing liquid, a neck and a stopper.
    def at(x, y):
        r = math.hypot(x - 0.5, y - 0.62)
        neck = abs(x - 0.5) <= 0.09 and 0.2 <= y <= 0.42
        if 0.14 <= y < 0.22 and abs(x - 0.5) <= 0.12:
            return _shade(glass, 0.5)
        if r > 0.3 and not neck:
            return None
        if r > 0.26 or (neck and abs(x - 0.5) > 0.06):
            return glass
        if y > 0.56 - 0.03 * math.sin(x * 18):
            for bx, by, br in ((0.42, 0.72, 0.03), (0.56, 0.66, 0.02), (0.5, 0.8, 0.025)):
                if math.hypot(x - bx, y - by) < br:
                    return _shade(fill, -0.5)
            return _mix(_shade(fill, -0.25), _shade(fill, 0.25), (y - 0.56) / 0.3)
        return _shade(glass, 0.75) if x < 0.44 and y < 0.56 else _mix(glass, (14, 20, 34, 255), 0.55)

    return at


def gift_layers(box, ribbon, *_):
    # A gift box: a lid over a box, a ribbon round both and a bow on top.
    def at(x, y):
        dx = abs(x - 0.5)
        for side in (-1, 1):
            if math.hypot((x - 0.5 - side * 0.12) / 1.4, y - 0.24) < 0.08 and \
               math.hypot((x - 0.5 - side * 0.12) / 1.4, y - 0.24) > 0.035:
                return ribbon
        lid = dx <= 0.38 and 0.3 <= y <= 0.44
        body = dx <= 0.33 and 0.44 < y <= 0.86
        if not (lid or body):
            return None
        if dx < 0.05:
            return ribbon
        if lid:
            return _shade(box, -0.2) if y < 0.34 else box
        if abs(y - 0.6) < 0.035:
            return _shade(ribbon, 0.2)
        return _shade(box, 0.25) if y > 0.74 else box

    return at


def chip_layers(fill, pins, *_):
    # A microchip: a dark square with a bright core and pins on all four sides.
    def at(x, y):
        if 0.24 <= x <= 0.76 and 0.24 <= y <= 0.76:
            if 0.38 <= x <= 0.62 and 0.38 <= y <= 0.62:
                return _shade(fill, -0.35)
            return fill
        for p in (0.32, 0.44, 0.56, 0.68):
            if abs(x - p) < 0.035 and (0.12 <= y < 0.24 or 0.76 < y <= 0.88):
                return pins
            if abs(y - p) < 0.035 and (0.12 <= x < 0.24 or 0.76 < x <= 0.88):
                return pins
        return None

    return at


def key_layers(fill, shade, *_):
    # A chest key: a ring bow, a shaft and two bits.
    def at(x, y):
        r = ((x - 0.32) ** 2 + (y - 0.34) ** 2) ** 0.5
        if 0.08 <= r <= 0.19:
            return fill if y < 0.34 else shade
        d = abs((x - 0.40) - (y - 0.42))
        along = (x - 0.40) + (y - 0.42)
        if d < 0.07 and 0.0 <= along <= 0.62:
            return fill
        for b in (0.40, 0.52):
            if abs(along - b) < 0.05 and 0.0 <= (y - 0.42) - (x - 0.40) <= 0.16:
                return shade
        return None

    return at


def blueprint_layers(paper, line, tier="1", *_):
    # A rolled blueprint sheet: a grid on tinted paper, the roll at its top, chevrons by tier.
    n = max(1, min(4, int(tier)))

    def at(x, y):
        if 0.16 <= x <= 0.84 and 0.12 <= y <= 0.26:
            return _shade(paper, 0.3) if abs(y - 0.19) > 0.04 else _shade(paper, -0.2)
        if not (0.20 <= x <= 0.80 and 0.24 <= y <= 0.88):
            return None
        for i in range(n):
            cy = 0.70 - i * 0.12
            if abs(abs(x - 0.5) * 0.8 - (y - cy)) < 0.028 and abs(x - 0.5) < 0.2:
                return (255, 255, 255, 255)
        if (x * 100) % 12 < 1.2 or (y * 100) % 12 < 1.2:
            return line
        return paper

    return at


def _crown(x, y):
    # A crown of three points over a band, in the badge's middle.
    dx = abs(x - 0.5)
    if 0.5 <= y <= 0.6 and dx <= 0.2:
        return True
    if 0.3 <= y < 0.5 and dx <= 0.2:
        for px in (0.0, 0.2):
            if abs(dx - px) <= 0.07 * (y - 0.3) / 0.2 + 0.015:
                return True
    return False


def badge_layers(fill, rim, tier="1", style="class", *_):
    # A class badge: a shield with one to three chevrons, or a star for the top class. "vip" is the
    # VIP level's shield with a crown, "card" a blueprint card of the class: an upright card.
    n = int(tier)

    def at(x, y):
        if style == "card":
            if not _rounded(x, y, 0.16, 0.06, 0.84, 0.94, 0.06):
                return None
            if not _rounded(x, y, 0.22, 0.12, 0.78, 0.88, 0.04):
                return rim
            if 0.16 <= y <= 0.26 or 0.76 <= y <= 0.82:
                return _shade(fill, 0.3)
        else:
            inside = abs(x - 0.5) <= 0.38 and 0.10 <= y <= 0.62 or \
                (y > 0.62 and abs(x - 0.5) <= 0.38 * (0.92 - y) / 0.30)
            if not inside:
                return None
            edge = abs(x - 0.5) > 0.32 or y < 0.16 or (y > 0.62 and abs(x - 0.5) > 0.38 * (0.92 - y) / 0.30 - 0.06)
            if edge:
                return rim
        if style == "vip":
            if _crown(x, y + 0.02):
                return (255, 255, 255, 255)
            for i in range(n):
                if math.hypot(x - (0.5 + (i - (n - 1) / 2) * 0.12), y - 0.72) < 0.035:
                    return (255, 255, 255, 255)
            return fill
        if n >= 4:
            a = math.atan2(y - 0.46, x - 0.5)
            r = ((x - 0.5) ** 2 + (y - 0.46) ** 2) ** 0.5
            frac = ((a + math.pi / 2) / (2 * math.pi / 5)) % 1.0
            tip = min(frac, 1.0 - frac) * 2.0
            if r < 0.22 * (1.0 - 0.58 * tip):
                return (255, 255, 255, 255)
            return fill
        for i in range(n):
            cy = 0.40 + (n - 1) * 0.07 - i * 0.14
            if abs(abs(x - 0.5) * 0.9 - (y - cy)) < 0.035 and abs(x - 0.5) < 0.22:
                return (255, 255, 255, 255)
        return fill

    return at


def plate_layers(fill, rim, style="solid", *_):
    # A slot's plate: a rounded panel with a rim; "dashed" leaves gaps in the rim (an empty slot).
    def at(x, y):
        if not _rounded(x, y, 0.02, 0.02, 0.98, 0.98, 0.08):
            return None
        if not _rounded(x, y, 0.05, 0.05, 0.95, 0.95, 0.06):
            if style == "dashed" and (int((x + y) * 14) % 2 == 0):
                return None
            return rim
        return _mix(fill, _shade(fill, 0.35), y)

    return at


def bar_layers(fill, shine, *_):
    # A bar's fill: a horizontal strip, lighter along its top.
    def at(x, y):
        if y < 0.1 or y > 0.9:
            return None
        return shine if y < 0.35 else fill

    return at


def uparrow_layers(fill, rim, *_):
    # An arrow pointing up, edged.
    def at(x, y):
        head = 0.08 <= y <= 0.52 and abs(x - 0.5) <= (y - 0.08) * 0.95
        shaft = 0.50 <= y <= 0.92 and abs(x - 0.5) <= 0.16
        if not (head or shaft):
            return None
        inner = (0.16 <= y <= 0.48 and abs(x - 0.5) <= (y - 0.16) * 0.95 - 0.02) or \
            (0.48 <= y <= 0.86 and abs(x - 0.5) <= 0.10)
        return fill if inner else rim

    return at


def rays_layers(fill, core, count="12", *_):
    # The light behind a reward: COUNT soft rays turning out from a bright core, fading towards
    # the picture's rim, so that what stands on it is the brightest thing on screen.
    n = max(4, int(count))

    def at(x, y):
        dx, dy = x - 0.5, y - 0.5
        r = (dx * dx + dy * dy) ** 0.5 * 2.0
        if r >= 1.0:
            return None
        fade = (1.0 - r) ** 1.5
        glow = max(0.0, 1.0 - r / 0.45) ** 2
        ray = 0.5 + 0.5 * math.cos(math.atan2(dy, dx) * n)
        ray = max(0.0, ray - 0.15) / 0.85
        alpha = min(1.0, glow * 0.85 + ray * fade * 0.55)
        if alpha <= 0.004:
            return None
        return _mix(fill, core, glow)[:3] + (round(255 * alpha),)

    return at


KINDS = {
    "rays": rays_layers,
    "flask": flask_layers,
    "gift": gift_layers,
    "chest": chest_layers,
    "coinpile": coinpile_layers,
    "supercoin": supercoin_layers,
    "gem": gem_layers,
    "chip": chip_layers,
    "key": key_layers,
    "blueprint": blueprint_layers,
    "badge": badge_layers,
    "plate": plate_layers,
    "bar": bar_layers,
    "uparrow": uparrow_layers,
}

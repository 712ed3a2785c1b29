"""The pictures of the loading screens, built into the application: the game's emblem (a delta
wing in a ring, with a seal for the Chinese editions and chevrons for the publisher edition) and
the skies behind the loading bar. Each kind takes two colours and a style word."""

import math

from noise import value_noise as _noise


def _fbm(x, y, octaves=4):
    total, weight = 0.0, 0.0
    for k in range(octaves):
        f = 2 ** k
        total += _noise(x * f, y * f) / f
        weight += 1 / f
    return total / weight


def _inside(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def _mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[k] + (b[k] - a[k]) * t) for k in range(3)) + (255,)


INK = (10, 18, 32, 255)
PANEL = (19, 33, 58, 255)
TEXT = (238, 244, 255, 255)
RED = (250, 90, 50, 255)

# Half of the jet, nose to tail, mirrored about x = 0.5.
_HALF_JET = [(0.5, 0.14), (0.545, 0.30), (0.57, 0.40), (0.85, 0.62), (0.85, 0.67), (0.585, 0.615),
             (0.595, 0.72), (0.68, 0.80), (0.68, 0.845), (0.53, 0.80), (0.5, 0.83)]
JET = _HALF_JET + [(1.0 - x, y) for x, y in reversed(_HALF_JET[1:-1])]


def logo_layers(fill, accent, style="plain"):
    # The emblem: a dark disc ringed in the accent colour, a pale delta wing climbing through it
    # with a canopy and a trail sweeping under it.
    def at(x, y):
        r = math.hypot(x - 0.5, y - 0.5)
        if style in ("seal", "roundseal") and 0.72 <= x <= 0.94 and 0.72 <= y <= 0.94:
            # The seal of the Chinese editions: a red stamp with three pale strokes, square for
            # the simplified script and round for the traditional one.
            u, v = (x - 0.72) / 0.22, (y - 0.72) / 0.22
            round_seal = style == "roundseal"
            if round_seal and math.hypot(u - 0.5, v - 0.5) > 0.5:
                return None
            edge = abs(math.hypot(u - 0.5, v - 0.5) - 0.4) < 0.04 if round_seal else (
                max(abs(u - 0.5), abs(v - 0.5)) > 0.38 and max(abs(u - 0.5), abs(v - 0.5)) < 0.44)
            stroke = abs(u - 0.5) < 0.2 and any(abs(v - m) < 0.045 for m in (0.34, 0.5, 0.66))
            return TEXT if edge or stroke else RED
        if _inside(x, y, JET):
            if math.hypot((x - 0.5) / 0.028, (y - 0.33) / 0.075) < 1:
                return accent
            if abs(x - 0.5) < 0.006 and y > 0.42:
                return accent[:3] + (200,)
            return fill
        if style == "chevrons":
            for k in range(3):
                top = 0.855 + k * 0.035
                if 0.0 < y - top - abs(x - 0.5) * 0.6 < 0.018 and abs(x - 0.5) < 0.12:
                    return accent
        trail = abs(math.hypot(x - 0.5, y - 1.15) - 0.52)
        if trail < 0.016 and 0.14 < x < 0.86 and y > 0.6:
            return fill[:3] + (round(255 * (1 - trail / 0.016) ** 0.5),)
        if 0.43 < r < 0.47:
            return accent
        if r <= 0.43:
            return _mix(PANEL, INK, r / 0.43)[:3] + (235,)
        return None

    return at


def sky_layers(top, horizon, style="day"):
    # The sky over the sea, darkest at the top, lit along the horizon; soft clouds drift above
    # and a line of distant islands sits on the sea. The lower band is darkened so that the tip,
    # the status and the bar stay readable. "dusk" puts a low sun by the islands.
    sea = _mix(INK, horizon, 0.35)
    line = 0.64

    def at(x, y):
        if y < line:
            t = (y / line) ** 1.6
            c = _mix(top, horizon, t)
            if style == "dusk":
                glow = max(0.0, 1.0 - math.hypot((x - 0.72) * 1.6, (y - line) * 3.0))
                c = _mix(c, (255, 176, 46, 255), glow ** 2 * 0.8)
            ridge = line - 0.004 - 0.16 * max(0.0, _fbm(x * 4.0 + 3.1, 0.5, 3) - 0.46)
            cloud = _fbm(x * 3.0, y * 7.0)
            cover = max(0.0, (cloud - 0.52) * 3.2) * (1.0 - t * 0.6)
            c = _mix(c, _mix(TEXT, horizon, 0.3), cover * 0.55)
            # The islands' outline is blended over about two pixels, as the sky is drawn with
            # one sample a pixel and shown enlarged.
            return _mix(c, _mix(INK, horizon, 0.25), (y - ridge) * 180.0 + 0.5)
        depth = (y - line) / (1 - line)
        c = _mix(_mix(horizon, sea, 0.55), INK, depth * 1.3)
        glint = _noise(x * 60.0, y * 300.0 / (1 + depth * 6))
        if glint > 0.86 and depth < 0.6:
            c = _mix(c, horizon, (glint - 0.86) * 4 * (1 - depth))
        return c

    def shaded(x, y):
        c = at(x, y)
        fade = max(0.0, (y - 0.7) / 0.3)
        return _mix(c, INK, fade * 0.7)

    return shaded


KINDS = {"logo": logo_layers, "sky": sky_layers}
# Pictures drawn with one sample a pixel: skies are soft, and supersampling them takes minutes.
SINGLE_SAMPLE_KINDS = {"sky"}

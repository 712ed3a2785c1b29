#!/usr/bin/env python3
"""The world maps of the territory war, made from one seed.

Two maps exist: the current one ("WorldMap", region table "territory") and the one of the old
seasons ("WorldMapOld", region table "territoryOld"). Each has three war areas side by side, about
seventy regions each, on a plane of MAP_W x MAP_H units centred on the origin (x right, y up).

How a map is made:
1. Seeds are scattered over the plane at least CELL apart; each seed's Voronoi cell is a piece of
   land or sea. Each war area takes the cells that score highest around its centre (a noisy blob),
   less a strait through areas that need sea links, so an area is a main island and a second one.
2. The sea links are fixed pairs of region ids; each pair goes to two coastal regions of its area
   that face each other across the water (they do not touch).
3. Every area has one capital (level 5), the land cell nearest its heart; levels fall by steps of
   the neighbour graph (sea links included): 4 next to it, then 3, 2, and 1 further out. Level-1
   regions are where a team without land starts; the outermost of them are periphery regions.
4. Region ids are four digits: area, zone, two-digit number. The current map splits each area into
   five zones (provinces); the old map has no zones (its second digit is 0).

Rewards and scores grow with the level (the tables below). The same seed gives the same bytes.

    worldmap.py --tables DIR --maps DIR

writes the region tables territory.json and territoryOld.json and the map data WorldMapData.json
and WorldMapOldData.json (region outlines and meshes, border lines, mount points); either may be
left out. The regions' names in every language come from region_names.py beside it.
"""
import argparse
import heapq
import json
import math
import os
import random
import sys

SEED = 20270101
MAP_W = 136.52
MAP_H = 61.44
CELL = 3.4  # the least distance between two seeds
MARGIN = 3.0  # no land this close to the plane's edge

# Per area: regions, and (current map) the five zones' target sizes.
AREA_REGIONS = {1: 70, 2: 70, 3: 67}
ZONE_TARGETS = {1: [8, 10, 10, 18, 24], 2: [8, 10, 10, 18, 24], 3: [8, 10, 10, 17, 22]}

# Sea links: pairs of regions that an arrow joins across the water.
SEA_LINKS_OLD = [
    (1005, 1011), (1006, 1026), (1007, 1023), (1020, 1067), (1039, 1057), (1051, 1052), (1051, 1070),
    (2007, 2021), (2007, 2061), (2017, 2031), (2020, 2039), (2031, 2046), (2039, 2069), (2049, 2070),
    (3021, 3059), (3047, 3060), (3061, 3067),
]
SEA_LINKS_NEW = [
    (1502, 1301), (1505, 1302), (1201, 1405), (1523, 1417),
    (2404, 2503), (2401, 2505), (2417, 2203), (2523, 2521), (2416, 2521),
]
# The capitals of the three areas are x001 on the old map and x101 on the current one.
CAPITAL_OLD = 1
CAPITAL_ZONED = 101
# The region the camera first centres on must exist on each map.
HOME_NEW = 2303
HOME_OLD = 2001

LEVEL_BY_STEP = [5, 4, 3, 2]  # steps from the capital; further out is level 1
PERIPHERY_STEP = 6  # level-1 regions at least this many steps out are periphery regions

# What a region pays its holder each week, and the territory score of its battles.
REWARD = {
    1: "gold:2000,moneyT:20",
    2: "gold:3500,moneyT:35",
    3: "gold:5000,moneyT:50",
    4: "gold:8000,moneyT:80,diamond:10",
    5: "gold:12000,moneyT:120,diamond:30",
}
SCORE = {  # c_ds, c_df, c_os, c_of, c_ocySc, c_sc
    1: (20, 5, 30, 5, 10, 5),
    2: (30, 8, 45, 8, 20, 10),
    3: (45, 10, 65, 10, 35, 15),
    4: (60, 15, 90, 15, 55, 25),
    5: (80, 20, 120, 20, 80, 40),
}
GUARDS = 4  # computer guards of an unowned region: ids level*100 + 1 ... level*100 + GUARDS
COLUMNS = ["tag", "lv", "lnk", "rwd", "c_ds", "c_df", "c_os", "c_of", "c_ocySc", "c_sc", "robot", "type"]


# ---------------------------------------------------------------------------------------------
# Geometry helpers


def poisson_points(rng, w, h, r):
    """Seeds over [-w/2, w/2] x [-h/2, h/2], each at least r from the others (dart throwing on a
    grid, in a fixed order so the seed alone decides)."""
    cell = r / math.sqrt(2)
    gw, gh = int(w / cell) + 1, int(h / cell) + 1
    grid = [[None] * gh for _ in range(gw)]
    points = []
    active = []

    def fits(p):
        gx, gy = int((p[0] + w / 2) / cell), int((p[1] + h / 2) / cell)
        for i in range(max(gx - 2, 0), min(gx + 3, gw)):
            for j in range(max(gy - 2, 0), min(gy + 3, gh)):
                q = grid[i][j]
                if q is not None and (q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2 < r * r:
                    return False
        return True

    def add(p):
        gx, gy = int((p[0] + w / 2) / cell), int((p[1] + h / 2) / cell)
        grid[gx][gy] = p
        points.append(p)
        active.append(p)

    add((rng.uniform(-w / 2, w / 2), rng.uniform(-h / 2, h / 2)))
    while active:
        k = rng.randrange(len(active))
        base = active[k]
        for _ in range(30):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(r, 2 * r)
            p = (base[0] + d * math.cos(a), base[1] + d * math.sin(a))
            if -w / 2 <= p[0] < w / 2 and -h / 2 <= p[1] < h / 2 and fits(p):
                add(p)
                break
        else:
            active[k] = active[-1]
            active.pop()
    return points


def clip(poly, a, b, c):
    """The part of a convex polygon where a*x + b*y <= c."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fp <= 0:
            out.append(p)
        if (fp < 0 < fq) or (fq < 0 < fp):
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def voronoi(points, w, h, r):
    """The cell of each seed inside the plane's rectangle, counter-clockwise."""
    cells = []
    buckets = {}
    size = 3 * r
    for i, p in enumerate(points):
        buckets.setdefault((int(p[0] // size), int(p[1] // size)), []).append(i)
    for i, p in enumerate(points):
        poly = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
        bx, by = int(p[0] // size), int(p[1] // size)
        near = []
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                near.extend(buckets.get((bx + dx, by + dy), []))
        near.sort(key=lambda j: (points[j][0] - p[0]) ** 2 + (points[j][1] - p[1]) ** 2)
        for j in near:
            if j == i:
                continue
            q = points[j]
            a, b = q[0] - p[0], q[1] - p[1]
            c = (q[0] ** 2 + q[1] ** 2 - p[0] ** 2 - p[1] ** 2) / 2
            poly = clip(poly, a, b, c)
        cells.append(poly)
    return cells


def key_of(p):
    return (round(p[0], 4), round(p[1], 4))


def cell_neighbours(cells):
    """Pairs of cells that share an edge, with the edge's two end points."""
    owner = {}
    shared = {}
    for i, poly in enumerate(cells):
        n = len(poly)
        for k in range(n):
            a, b = key_of(poly[k]), key_of(poly[(k + 1) % n])
            if (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 < 1e-8:
                continue
            e = (a, b) if a < b else (b, a)
            if e in owner and owner[e] != i:
                shared[e] = (owner[e], i)
            else:
                owner[e] = i
    adj = {i: set() for i in range(len(cells))}
    for e, (i, j) in shared.items():
        adj[i].add(j)
        adj[j].add(i)
    return adj


class Noise:
    """Smooth value noise of a few octaves."""

    def __init__(self, rng):
        self.table = [rng.random() for _ in range(256)]
        self.perm = list(range(256))
        rng.shuffle(self.perm)

    def _lattice(self, x, y):
        return self.table[self.perm[(self.perm[x & 255] + y) & 255]]

    def value(self, x, y):
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self._lattice(x0, y0) + (self._lattice(x0 + 1, y0) - self._lattice(x0, y0)) * sx
        b = self._lattice(x0, y0 + 1) + (self._lattice(x0 + 1, y0 + 1) - self._lattice(x0, y0 + 1)) * sx
        return a + (b - a) * sy

    def fractal(self, x, y, octaves=4):
        total, amp, freq, norm = 0.0, 1.0, 1.0, 0.0
        for _ in range(octaves):
            total += self.value(x * freq, y * freq) * amp
            norm += amp
            amp *= 0.5
            freq *= 2.0
        return total / norm


# ---------------------------------------------------------------------------------------------
# The map


class MapFailure(Exception):
    pass


def components(nodes, adj):
    nodes = set(nodes)
    seen = set()
    out = []
    for n in sorted(nodes):
        if n in seen:
            continue
        comp = []
        stack = [n]
        seen.add(n)
        while stack:
            m = stack.pop()
            comp.append(m)
            for k in adj[m]:
                if k in nodes and k not in seen:
                    seen.add(k)
                    stack.append(k)
        out.append(sorted(comp))
    out.sort(key=len, reverse=True)
    return out


def area_links(links):
    by_area = {1: [], 2: [], 3: []}
    for a, b in links:
        by_area[a // 1000].append((a, b))
    return by_area


def build_map(seed, links, zoned, home):
    """One map: cells, land per area, sea links and region ids. Retries the seed's successors
    until every rule holds."""
    for attempt in range(200):
        try:
            return _build_map(random.Random(seed * 1000 + attempt), links, zoned, home)
        except MapFailure:
            continue
    raise SystemExit("worldmap: no map satisfies the rules for seed %d" % seed)


def _build_map(rng, links, zoned, home):
    points = poisson_points(rng, MAP_W, MAP_H, CELL)
    cells = voronoi(points, MAP_W, MAP_H, CELL)
    adj = cell_neighbours(cells)
    noise = Noise(rng)
    links_by_area = area_links(links)

    centres = {1: (-MAP_W / 3, rng.uniform(-4, 4)), 2: (0.0, rng.uniform(-4, 4)), 3: (MAP_W / 3, rng.uniform(-4, 4))}
    straits = {}
    for area in (1, 2, 3):
        if links_by_area[area]:
            angle = rng.uniform(math.radians(50), math.radians(130))
            offset = rng.uniform(3.0, 6.0) * rng.choice((-1, 1))
            straits[area] = (math.cos(angle), math.sin(angle), offset)

    def strait_distance(area, p):
        nx, ny, off = straits[area]
        c = centres[area]
        return abs((p[0] - c[0]) * nx + (p[1] - c[1]) * ny - off)

    land = {}
    taken = set()
    for area in (1, 2, 3):
        c = centres[area]
        score = {}
        for i, p in enumerate(points):
            if abs(p[0]) > MAP_W / 2 - MARGIN or abs(p[1]) > MAP_H / 2 - MARGIN or i in taken:
                continue
            band = abs(p[0] - c[0])
            if band > MAP_W / 6 - 1.0:
                continue
            if area in straits and strait_distance(area, p) < CELL * 0.9:
                continue
            dx, dy = (p[0] - c[0]) / 22.0, (p[1] - c[1]) / 26.0
            score[i] = -math.sqrt(dx * dx + dy * dy) + 0.55 * noise.fractal(p[0] / 14.0 + area * 7, p[1] / 14.0)
        want = AREA_REGIONS[area]
        order = sorted(score, key=lambda i: -score[i])
        chosen = set(order[:want])
        # Keep the one or two largest islands, and grow them back to size.
        keep = 2 if area in straits else 1
        for _ in range(50):
            comps = components(chosen, adj)
            chosen = set(n for comp in comps[:keep] for n in comp)
            if len(chosen) >= want:
                break
            frontier = sorted((n for m in chosen for n in adj[m] if n in score and n not in chosen),
                              key=lambda i: -score[i])
            if not frontier:
                raise MapFailure()
            chosen.update(frontier[: want - len(chosen)])
        comps = components(chosen, adj)
        if len(chosen) != want or len(comps) != keep or (keep == 2 and len(comps[1]) < 12):
            raise MapFailure()
        land[area] = sorted(chosen)
        taken |= chosen

    all_land = set(taken)
    sea = [i for i in range(len(points)) if i not in all_land]

    def nearest(p):
        best, bd = -1, 1e18
        for i, q in enumerate(points):
            d = (q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2
            if d < bd:
                best, bd = i, d
        return best

    coastal = set(i for i in all_land if any(j not in all_land for j in adj[i]))

    region_of = {}  # cell -> region id
    for area in (1, 2, 3):
        cells_a = land[area]
        ca = set(cells_a)
        # The capital: a land cell near the area's heart with land all round.
        cx, cy = centres[area]
        capital = min((c for c in cells_a if c not in coastal),
                      key=lambda c: (points[c][0] - cx) ** 2 + (points[c][1] - cy) ** 2 - 4.0 * len(adj[c] & ca))
        # Candidate sea crossings: coastal cells of the area, not touching, water between them.
        cand = {}
        coast_a = sorted(i for i in cells_a if i in coastal)
        for x in range(len(coast_a)):
            for y in range(x + 1, len(coast_a)):
                i, j = coast_a[x], coast_a[y]
                if j in adj[i]:
                    continue
                p, q = points[i], points[j]
                d = math.hypot(p[0] - q[0], p[1] - q[1])
                if d > CELL * 3.6:
                    continue
                # The arrow flies over water only: every point between the two lies in one of
                # them or in the sea, and some of it in the sea.
                crossed = [nearest((p[0] + (q[0] - p[0]) * t / 8, p[1] + (q[1] - p[1]) * t / 8)) for t in range(1, 8)]
                if any(k in all_land and k not in (i, j) for k in crossed) or all(k in all_land for k in crossed):
                    continue
                cand.setdefault(i, set()).add(j)
                cand.setdefault(j, set()).add(i)
        req = links_by_area[area]
        ids = sorted(set(n for pair in req for n in pair), key=lambda n: -sum(n in pr for pr in req))
        assign = {}
        used = {capital}

        def solve(k):
            if k == len(ids):
                return True
            n = ids[k]
            partners = [assign[m] for pr in req for m in pr if n in pr and m != n and m in assign]
            if partners:
                options = set.intersection(*(cand.get(c, set()) for c in partners))
            else:
                options = set(cand)
            for c in sorted(options, key=lambda c: rng.random()):
                if c in used:
                    continue
                assign[n] = c
                used.add(c)
                if solve(k + 1):
                    return True
                used.discard(c)
                del assign[n]
            return False

        if not solve(0):
            raise MapFailure()
        # The two islands must be joined by a sea link.
        link_adj = {i: set(adj[i]) & ca for i in cells_a}
        for a, b in req:
            link_adj[assign[a]].add(assign[b])
            link_adj[assign[b]].add(assign[a])
        if len(components(cells_a, link_adj)) != 1:
            raise MapFailure()

        fixed = {c: n for n, c in assign.items()}
        fixed[capital] = area * 1000 + (CAPITAL_ZONED if zoned else CAPITAL_OLD)
        if zoned:
            zone_of = grow_zones(area, cells_a, link_adj, points, fixed, rng)
            for zone in range(1, 6):
                members = [c for c in cells_a if zone_of[c] == zone]
                numbers = {fixed[c] % 100 for c in members if c in fixed}
                free = [n for n in range(1, len(members) + len(numbers) + 1) if n not in numbers]
                rest = sorted((c for c in members if c not in fixed), key=lambda c: (-points[c][1], points[c][0]))
                for c in members:
                    if c in fixed:
                        region_of[c] = fixed[c]
                for c, n in zip(rest, free):
                    region_of[c] = area * 1000 + zone * 100 + n
        else:
            numbers = {fixed[c] % 1000 for c in fixed}
            free = [n for n in range(1, len(cells_a) + len(numbers) + 1) if n not in numbers]
            rest = sorted((c for c in cells_a if c not in fixed), key=lambda c: (-points[c][1], points[c][0]))
            for c in cells_a:
                if c in fixed:
                    region_of[c] = fixed[c]
            for c, n in zip(rest, free):
                region_of[c] = area * 1000 + n
    if home not in region_of.values():
        raise MapFailure()
    return {
        "points": points,
        "cells": cells,
        "adj": adj,
        "land": land,
        "region_of": region_of,
        "links": links,
        "centres": centres,
        "zoned": zoned,
    }


def grow_zones(area, cells_a, link_adj, points, fixed, rng):
    """Five contiguous zones grown from the regions whose ids fix their zone, towards the target
    sizes."""
    targets = ZONE_TARGETS[area]
    zone_of = {}
    seeds = {z: [] for z in range(1, 6)}
    for c, n in fixed.items():
        z = (n // 100) % 10
        zone_of[c] = z
        seeds[z].append(c)
    for z in range(1, 6):
        if not seeds[z]:
            # The free cell furthest from every seeded cell.
            taken = [c for c in zone_of]
            pool = [c for c in cells_a if c not in zone_of]
            if not pool:
                raise MapFailure()
            if taken:
                far = max(pool, key=lambda c: min((points[c][0] - points[t][0]) ** 2 + (points[c][1] - points[t][1]) ** 2
                                                  for t in taken))
            else:
                far = pool[rng.randrange(len(pool))]
            zone_of[far] = z
            seeds[z].append(far)
    sizes = {z: len(seeds[z]) for z in range(1, 6)}
    while len(zone_of) < len(cells_a):
        grew = False
        for z in sorted(range(1, 6), key=lambda z: sizes[z] / targets[z - 1]):
            members = [c for c in cells_a if zone_of.get(c) == z]
            cx = sum(points[c][0] for c in members) / len(members)
            cy = sum(points[c][1] for c in members) / len(members)
            frontier = sorted(set(n for m in members for n in link_adj[m] if n not in zone_of))
            if not frontier:
                continue
            best = min(frontier, key=lambda c: (points[c][0] - cx) ** 2 + (points[c][1] - cy) ** 2)
            zone_of[best] = z
            sizes[z] += 1
            grew = True
            break
        if not grew:
            raise MapFailure()
    return zone_of


def region_rows(m):
    """Region id -> (area, level, sorted links, periphery) from a built map."""
    adj, region_of, points = m["adj"], m["region_of"], m["points"]
    cell_of = {r: c for c, r in region_of.items()}
    links = {r: set() for r in cell_of}
    for c, r in region_of.items():
        for n in adj[c]:
            if n in region_of and region_of[n] // 1000 == r // 1000:
                links[r].add(region_of[n])
    for a, b in m["links"]:
        links[a].add(b)
        links[b].add(a)
    rows = {}
    for area in (1, 2, 3):
        ids = sorted(r for r in cell_of if r // 1000 == area)
        capital = area * 1000 + (CAPITAL_ZONED if m["zoned"] else CAPITAL_OLD)
        steps = {capital: 0}
        queue = [capital]
        while queue:
            nxt = []
            for r in queue:
                for n in sorted(links[r]):
                    if n not in steps:
                        steps[n] = steps[r] + 1
                        nxt.append(n)
            queue = nxt
        for r in ids:
            s = steps[r]
            level = LEVEL_BY_STEP[s] if s < len(LEVEL_BY_STEP) else 1
            rows[r] = (area, level, sorted(links[r]), level == 1 and s >= PERIPHERY_STEP)
    return rows


def table_text(rows):
    """The region table as the game reads it: a header of column names and one '/'-separated row
    per region, in id order."""
    out = {"id": "/".join(COLUMNS)}
    for r in sorted(rows):
        area, level, lnk, periphery = rows[r]
        ds, df, os_, of, ocy, sc = SCORE[level]
        robot = ",".join(str(level * 100 + k) for k in range(1, GUARDS + 1))
        fields = [str(area), str(level), ",".join(map(str, lnk)), REWARD[level], str(ds), str(df), str(os_),
                  str(of), str(ocy), str(sc), robot, "1" if periphery else "0"]
        out[str(r)] = "/".join(fields)
    return json.dumps(out, indent=1, ensure_ascii=False) + "\n"



# ---------------------------------------------------------------------------------------------
# Map data: region outlines and meshes, border lines, mount points and label points

BORDER_STEP = 0.7  # length of one piece of a wavy border
BORDER_WAVE = 0.16  # how far a border may wander from the straight line, as a share of its length
NO_REGION = 9999  # the other side of a coast line


def rounded(v):
    return round(v, 3)


def wavy(a, b, rng_seed):
    """The points of the border from a to b, the same whichever side asks (the caller reverses).
    The ends stay put so that borders meet."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    pieces = max(1, int(round(length / BORDER_STEP)))
    if pieces < 3:
        return [a, b]
    rng = random.Random(rng_seed)
    nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
    amp = min(BORDER_WAVE * length, CELL * 0.22)
    phase1, phase2 = rng.uniform(0, 2 * math.pi), rng.uniform(0, 2 * math.pi)
    k1 = rng.choice((1, 2))
    out = [a]
    for i in range(1, pieces):
        t = i / pieces
        w = math.sin(math.pi * t) * (0.7 * math.sin(k1 * math.pi * t + phase1) + 0.3 * math.sin(3 * math.pi * t + phase2))
        out.append((a[0] + (b[0] - a[0]) * t + nx * amp * w, a[1] + (b[1] - a[1]) * t + ny * amp * w))
    out.append(b)
    return out


def polygon_area(poly):
    return sum(poly[i][0] * poly[i - 1][1] - poly[i - 1][0] * poly[i][1] for i in range(len(poly))) / -2.0


def centroid(poly):
    a = polygon_area(poly)
    cx = cy = 0.0
    for i in range(len(poly)):
        x0, y0 = poly[i - 1]
        x1, y1 = poly[i]
        f = x0 * y1 - x1 * y0
        cx += (x0 + x1) * f
        cy += (y0 + y1) * f
    return (cx / (6 * a), cy / (6 * a))


def contains(poly, p):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi <= p[1] < yj or yj <= p[1] < yi) and p[0] < xi + (p[1] - yi) * (xj - xi) / (yj - yi):
            inside = not inside
        j = i
    return inside


def map_data(m, rows, seed):
    points, cells, adj, region_of = m["points"], m["cells"], m["adj"], m["region_of"]
    # Pieces of each region's outline: (other region or NO_REGION, points along the region's own
    # counter-clockwise outline).
    outline = {}
    for c, r in sorted(region_of.items(), key=lambda x: x[1]):
        poly = cells[c]
        if polygon_area(poly) < 0:
            poly = poly[::-1]
        pieces = []
        for k in range(len(poly)):
            a, b = poly[k], poly[(k + 1) % len(poly)]
            ka, kb = key_of(a), key_of(b)
            if ka == kb:
                continue
            other = NO_REGION
            for n in adj[c]:
                if n in region_of:
                    np_ = cells[n]
                    keys = set(key_of(q) for q in np_)
                    if ka in keys and kb in keys:
                        other = region_of[n]
                        break
            lo, hi = (ka, kb) if ka < kb else (kb, ka)
            line = wavy(lo, hi, hash_of(seed, lo, hi))
            if (ka, kb) != (lo, hi):
                line = line[::-1]
            pieces.append((other, line))
        outline[r] = pieces

    shared_points = []
    index_of = {}

    def point_index(p):
        k = (rounded(p[0]), rounded(p[1]))
        if k not in index_of:
            index_of[k] = len(shared_points)
            shared_points.append([k[0], k[1], 0.0])
        return index_of[k]

    regions = {}
    lines = {}
    neighbours = {}
    for r, pieces in sorted(outline.items()):
        poly = []
        for _, line in pieces:
            poly.extend(line[:-1])
        poly = [(rounded(p[0]), rounded(p[1])) for p in poly]
        c = region_cell = [cc for cc, rr in region_of.items() if rr == r][0]
        site = points[region_cell]
        middle = centroid(poly)
        if not contains(poly, middle):
            middle = site
        # A fan from the site covers the outline: every border stays within reach of it.
        verts = [[rounded(site[0]), rounded(site[1])]] + [list(p) for p in poly]
        tris = []
        n = len(poly)
        for i in range(n):
            tris.extend([0, 1 + i, 1 + (i + 1) % n])
        regions[str(r)] = {"outline": [list(p) for p in poly], "vertices": verts, "triangles": tris,
                           "centre": [rounded(middle[0]), rounded(middle[1])]}
        neighbours[str(r)] = sorted(set(o for o, _ in pieces if o != NO_REGION))
        # Border lines: runs of consecutive pieces against one neighbour (or the sea).
        runs = []
        for other, line in pieces:
            if runs and runs[-1][0] == other and runs[-1][1][-1] == line[0]:
                runs[-1][1].extend(line[1:])
            else:
                runs.append([other, list(line)])
        if len(runs) > 1 and runs[0][0] == runs[-1][0] and runs[-1][1][-1] == runs[0][1][0]:
            runs[0][1] = runs[-1][1] + runs[0][1][1:]
            runs.pop()
        count = {}
        for other, line in runs:
            if other != NO_REGION and other < r:
                continue  # drawn once, by the lower id
            pair = "%04d%04d" % (r, other)
            k = count.get(other, 0)
            count[other] = k + 1
            if k > 9:
                raise SystemExit("worldmap: more than ten lines between %d and %d" % (r, other))
            lines["%s_%d" % (pair, k)] = [point_index(p) for p in line]
    return regions, lines, neighbours, shared_points


def hash_of(seed, a, b):
    return (seed * 1_000_003 + int(a[0] * 1000) * 7919 + int(a[1] * 1000) * 104729 + int(b[0] * 1000) * 1299709
            + int(b[1] * 1000) * 15485863) & 0xFFFFFFFF


def mount_points(m, rows, regions):
    """Marker points, attack signs towards each linked region, airborne points, and the label
    points of the war areas and their periphery."""
    country = []
    attack = []
    for rid in sorted(rows):
        reg = regions[str(rid)]
        cx, cy = reg["centre"]
        country.append({"regionId": rid, "mpTyp": 2, "engine2DLocation": [cx, cy], "customTags": []})
        for other in rows[rid][2]:
            ox, oy = regions[str(other)]["centre"]
            dx, dy = ox - cx, oy - cy
            d = math.hypot(dx, dy)
            reach = min(0.42 * d, 1.6)
            attack.append({"regionId": rid, "mpTyp": 1,
                           "engine2DLocation": [rounded(cx + dx / d * reach), rounded(cy + dy / d * reach)],
                           "customTags": ["tgt", str(other)]})
        attack.append({"regionId": rid, "mpTyp": 4, "engine2DLocation": [cx, rounded(cy - 0.9)], "customTags": []})
    war_area = []
    periphery = []
    for area in (1, 2, 3):
        inner = [regions[str(r)]["centre"] for r in sorted(rows) if rows[r][0] == area and not rows[r][3]]
        outer = [regions[str(r)]["centre"] for r in sorted(rows) if rows[r][0] == area and rows[r][3]] or inner
        war_area.append([rounded(sum(p[0] for p in inner) / len(inner)), rounded(sum(p[1] for p in inner) / len(inner))])
        # The outer regions ring the area, so their middle is often sea: the label stands on the
        # outer region nearest that middle instead.
        mx, my = sum(p[0] for p in outer) / len(outer), sum(p[1] for p in outer) / len(outer)
        nearest = min(outer, key=lambda p: (p[0] - mx) ** 2 + (p[1] - my) ** 2)
        periphery.append([rounded(nearest[0]), rounded(nearest[1])])
    return country, attack, war_area, periphery


def map_data_text(name, m, rows, seed):
    regions, lines, neighbours, shared = map_data(m, rows, seed)
    country, attack, war_area, periphery = mount_points(m, rows, regions)
    data = {
        "map": name,
        "size": [MAP_W, MAP_H],
        "regions": regions,
        "edges": {"neighborDic": neighbours, "pointsIndex": lines, "points": shared},
        "countryMountPoint": {"mpDatas": country, "warAreaMp": war_area, "peripheryAreaMp": periphery},
        "atkMountPoint": {"mpDatas": attack, "warAreaMp": war_area, "peripheryAreaMp": periphery},
    }
    return json.dumps(data, separators=(",", ":"), sort_keys=False) + "\n"


MAPS = {
    # table name: (seed offset, sea links, zoned ids, home region)
    "territory": (1, SEA_LINKS_NEW, True, HOME_NEW, "WorldMap"),
    "territoryOld": (2, SEA_LINKS_OLD, False, HOME_OLD, "WorldMapOld"),
}


def make(name, seed):
    offset, links, zoned, home, _ = MAPS[name]
    return build_map(seed + offset, links, zoned, home)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tables", help="folder of the region tables")
    parser.add_argument("--maps", help="folder of the map data")
    parser.add_argument("--seed", type=int, default=SEED)
    args = parser.parse_args(argv)
    for name in MAPS:
        m = make(name, args.seed)
        rows = region_rows(m)
        map_name = MAPS[name][4]
        if args.tables:
            os.makedirs(args.tables, exist_ok=True)
            write_if_changed(os.path.join(args.tables, name + ".json"), table_text(rows))
        if args.maps:
            os.makedirs(args.maps, exist_ok=True)
            write_if_changed(os.path.join(args.maps, map_name + "Data.json"), map_data_text(map_name, m, rows, args.seed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

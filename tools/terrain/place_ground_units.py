#!/usr/bin/env python3
"""Places the campaign's ground units on the seven terrains and writes "etcUnitCoord".

    tools/terrain/place_ground_units.py TERRAIN_DIR OUT.json

TERRAIN_DIR holds the terrain generator's output (<name>.json and <name>.height.png, built into
build/<preset>/game/generated/terrains). Every gun, missile site and radar stands on a grid sample
of its terrain's height field, on dry and nearly level ground, so its height is the ground's own;
balloon bombs float above land or sea. Run it again whenever a terrain recipe changes; the test
of the shipped places checks that each unit still stands on its ground.
"""

import json
import math
import struct
import sys
import zlib

TERRAINS = ["HL", "HG", "HM", "XS", "HY", "DXG", "PY"]
# Slots per unit kind: the air-raid packs name these indexes.
SLOTS = {"AAGun": 6, "AAMissile": 4, "RadarUnit": 3, "BalloonBomb": 4}
# Where the slots of a kind are sought: a spiral from the middle of the flying area outward.
FIRST_RADIUS = 700.0
RADIUS_STEP = 260.0
GOLDEN_ANGLE = 137.5
KIND_TURN = {"AAGun": 0.0, "AAMissile": 50.0, "RadarUnit": 100.0, "BalloonBomb": 160.0}
# Ground a unit may stand on: above the shore. Of the places near its spiral point the one with
# the least rise between neighbouring samples wins; each unit of rise costs this much distance.
# A terrain with too little dry land (the open sea of HY) puts its units on the sea.
MIN_ABOVE_SEA = 15.0
RISE_COST = 25.0
MIN_DRY_SAMPLES = 2000
# Two units stand at least this far apart; a balloon floats this high over land or sea.
SPACING = 320.0
BALLOON_HEIGHT = 320.0


def read_heights(folder, name):
    with open(f"{folder}/{name}.json", encoding="utf-8") as f:
        desc = json.load(f)
    data = open(f"{folder}/{name}.height.png", "rb").read()
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    assert depth == 16 and colour == 0, "a 16-bit grey height map"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 2
    rows, prev = [], bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 2] if i >= 2 else 0
            b = prev[i]
            c = prev[i - 2] if i >= 2 else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    n = desc["samples"]
    low, high = desc["minHeight"], desc["maxHeight"]
    grid = [[0.0] * n for _ in range(n)]
    for row in range(n):
        line = rows[n - 1 - row]  # images run from the far edge down
        for col in range(n):
            value = (line[col * 2] << 8) | line[col * 2 + 1]
            grid[row][col] = low + value / 65535.0 * (high - low)
    return desc, grid


def place(desc, grid):
    n, size, sea = desc["samples"], desc["size"], desc["seaLevel"]
    cell = size / (n - 1)
    origin = -size / 2

    dry = sum(1 for line in grid for h in line if h >= sea + MIN_ABOVE_SEA)
    on_sea = dry < MIN_DRY_SAMPLES

    def rise(col, row):
        """None where a unit cannot stand, else the steepest step to a neighbouring sample."""
        h = grid[row][col]
        if not on_sea and h < sea + MIN_ABOVE_SEA:
            return None
        if on_sea and h > sea:
            return None
        if not (0 < col < n - 1 and 0 < row < n - 1):
            return None
        if on_sea:
            return 0.0
        return max(abs(grid[row + dr][col + dc] - h) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)))

    taken, places = [], {}
    for kind, count in SLOTS.items():
        places[kind] = {}
        for k in range(1, count + 1):
            angle = math.radians(KIND_TURN[kind] + GOLDEN_ANGLE * k)
            radius = FIRST_RADIUS + RADIUS_STEP * (k + len(places) * 2)
            want = (radius * math.cos(angle), radius * math.sin(angle))
            best = None
            for row in range(n):
                for col in range(n):
                    x, z = origin + col * cell, origin + row * cell
                    if math.hypot(x, z) > 3400:
                        continue
                    if any(math.hypot(x - tx, z - tz) < SPACING for tx, tz in taken):
                        continue
                    steep = 0.0 if kind == "BalloonBomb" else rise(col, row)
                    if steep is None:
                        continue
                    d = math.hypot(x - want[0], z - want[1]) + RISE_COST * steep
                    if best is None or d < best[0]:
                        best = (d, x, z, grid[row][col])
            assert best is not None, f"no place for {kind} {k}"
            _, x, z, ground = best
            taken.append((x, z))
            y = max(ground, sea) + (BALLOON_HEIGHT if kind == "BalloonBomb" else 0.0)
            yaw = (GOLDEN_ANGLE * k * 3) % 360
            places[kind][str(k)] = f"{x:.1f},{y:.1f},{z:.1f}&0,{yaw:.1f},0"
    return places


def main():
    folder, out = sys.argv[1], sys.argv[2]
    table = {}
    for name in TERRAINS:
        desc, grid = read_heights(folder, name)
        for kind, slots in place(desc, grid).items():
            table[f"{name}_{kind}"] = slots
    with open(out, "w", encoding="utf-8") as f:
        json.dump(table, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

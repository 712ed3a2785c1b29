#!/usr/bin/env python3
"""Prerequisites of each technology position ("techPath").

A first-tier position lists itself, so it is always open; every other position needs the position
above it in its column at its maximum level.
"""
import json
import sys

from techMaxLev import COLUMNS, POSITIONS, tier_of


def prerequisites(pos):
    return str(pos) if tier_of(pos) == 0 else str(pos - COLUMNS)


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({str(pos): prerequisites(pos) for pos in range(1, POSITIONS + 1)}, out, indent=1)
        out.write("\n")

#!/usr/bin/env python3
"""The shape of the technology tree ("techMaxLev"), shared by every plane.

Twenty-five positions in five tiers of five columns. A tier opens a column once the position
above it is finished; the first tier is always open. Deeper tiers have fewer levels, each worth
more. The other technology recipes read the shape from here.
"""
import json
import sys

TIERS = 5
COLUMNS = 5
POSITIONS = TIERS * COLUMNS
TIER_MAX_LEVEL = [5, 5, 4, 3, 3]


def tier_of(pos):
    """0 for the first tier."""
    return (pos - 1) // COLUMNS


def max_level(pos):
    return TIER_MAX_LEVEL[tier_of(pos)]


def steps():
    """Every (position, level) of the tree, position by position."""
    for pos in range(1, POSITIONS + 1):
        for level in range(1, max_level(pos) + 1):
            yield pos, level


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({str(pos): max_level(pos) for pos in range(1, POSITIONS + 1)}, out, indent=1)
        out.write("\n")

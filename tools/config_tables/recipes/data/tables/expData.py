#!/usr/bin/env python3
"""The player's level curve ("expData"): each level's least total experience.

A battle pays a newcomer some 40 experience, so the first levels take two or three battles each;
every later level asks a little more than the one before, and the top levels take a few dozen.
"""
import json
import sys

MAX_LEVEL = 60
FIRST_STEP = 100  # experience from level 1 to level 2
LINEAR_GROWTH = 20  # added to each step per level climbed
SQUARE_GROWTH = 5  # and this times the square of the levels climbed


def step(level):
    """Experience from the start of `level` to the start of the next, rounded to tens."""
    climbed = level - 1
    raw = FIRST_STEP + LINEAR_GROWTH * climbed + SQUARE_GROWTH * climbed * climbed
    return int(round(raw, -1))


def curve():
    total = 0
    levels = {}
    for level in range(1, MAX_LEVEL + 1):
        levels[str(level)] = total
        total += step(level)
    return levels


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(curve(), out, indent=1)
        out.write("\n")

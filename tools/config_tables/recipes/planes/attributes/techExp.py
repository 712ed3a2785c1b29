#!/usr/bin/env python3
"""The player experience that each technology step gives, per nature ("techExp").

A step pays in proportion to its tier and level, so upgrading deep technology also levels the
pilot.
"""
import json
import sys

from techMaxLev import steps, tier_of

NATURES = ["Agility", "Attack", "Defense", "Blance"]
EXP_PER_TIER_LEVEL = 10


def exp(pos, level):
    return EXP_PER_TIER_LEVEL * (tier_of(pos) + 1) * level


if __name__ == "__main__":
    table = {nature: {"%d_%d" % (pos, level): exp(pos, level) for pos, level in steps()} for nature in NATURES}
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1)
        out.write("\n")

#!/usr/bin/env python3
"""The territory battle chest by its level ("territoryBattleChest"): gold, chips and blueprints.

A battle for a region of level n offers the chest of level n; each level holds about half again
what the one below does, and the capital's chest is worth a few ordinary battles.
"""
import json
import sys

LEVELS = 5
GOLD = 2000
CHIPS = 40
BLUEPRINTS = 4
GROWTH = 1.5


def chest(level):
    scale = GROWTH ** (level - 1)
    return {"JB_Num": int(round(GOLD * scale, -2)), "XP_Num": int(round(CHIPS * scale)),
            "LT_Num": int(round(BLUEPRINTS * scale))}


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({str(level): chest(level) for level in range(1, LEVELS + 1)}, out, indent=1)
        out.write("\n")

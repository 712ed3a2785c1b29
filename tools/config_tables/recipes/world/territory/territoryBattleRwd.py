#!/usr/bin/env python3
"""What a territory battle pays each pilot by the region's level ("territoryBattleRwd"), for the
battle-result script: gold for a win and for a loss, and gold per kill.

A win pays twice a loss; a level pays a quarter more than the one below.
"""
import json
import sys

LEVELS = 5
COLUMNS = ["winGold", "loseGold", "killGold"]
WIN_GOLD = 1200
KILL_GOLD = 100
GROWTH = 1.25


def row(level):
    scale = GROWTH ** (level - 1)
    win = int(round(WIN_GOLD * scale, -1))
    return [win, win // 2, int(round(KILL_GOLD * scale, -1))]


if __name__ == "__main__":
    table = {"id": "|".join(COLUMNS)}
    for level in range(1, LEVELS + 1):
        table[str(level)] = "|".join(str(value) for value in row(level))
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1)
        out.write("\n")

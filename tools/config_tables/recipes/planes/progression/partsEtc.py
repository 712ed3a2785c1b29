#!/usr/bin/env python3
"""Parts and their repository ("partsEtc").

Six parts, P1 to P6: the rarer the part, the more diamonds it costs and the more gold it sells
for. The repository starts at level 0 with room for a few battles' worth of parts, and each level
adds room on a gently rising step; raising it is paid in gold at first and in diamonds at the top.
"""
import json
import sys

PARTS = ["P1", "P2", "P3", "P4", "P5", "P6"]
BUY_DIAMONDS = [5, 8, 12, 18, 26, 40]  # diamonds for one part
SELL_GOLD = [50, 80, 120, 180, 260, 400]  # gold received for one part
MAX_LEVEL = 10
BASE_VOLUME = 30  # room at level 0
VOLUME_STEP = 10  # room added by the first level; each later level adds 5 more than the last
GOLD_LEVELS = 6  # levels up to this one are paid in gold
FIRST_GOLD_PRICE = 2000  # gold for level 1; each gold level costs half as much again as the last
DIAMOND_PRICE_STEP = 100  # diamonds for each level past the gold levels


def table():
    volume = {}
    price = {}
    room = BASE_VOLUME
    for level in range(0, MAX_LEVEL + 1):
        if level > 0:
            room += VOLUME_STEP + 5 * (level - 1)
            if level <= GOLD_LEVELS:
                price[str(level)] = "gold:%d" % int(round(FIRST_GOLD_PRICE * 1.5 ** (level - 1), -2))
            else:
                price[str(level)] = "diamond:%d" % (DIAMOND_PRICE_STEP * (level - GOLD_LEVELS))
        volume[str(level)] = room
    return {
        "buy": dict(zip(PARTS, BUY_DIAMONDS)),
        "sell": dict(zip(PARTS, SELL_GOLD)),
        "repVolume": volume,
        "repPrice": price,
    }


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

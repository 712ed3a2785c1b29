#!/usr/bin/env python3
"""Gold for shooting down a computer plane or drone of each grade ("aiPlaneGold").

A grade-1 kill pays 20 gold and each grade 4 more, so the top grade pays 256 before the level's
reward scale.
"""
import json
import sys

from aiPlaneAttr import GRADES

FIRST = 20
STEP = 4

if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({str(g): FIRST + STEP * (g - 1) for g in range(1, GRADES + 1)}, out, indent=1)
        out.write("\n")

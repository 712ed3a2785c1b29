#!/usr/bin/env python3
"""What each plane level adds ("planeUpgradeAttr"): armour, missile damage and cannon damage.

Every row is the whole addition at that level. A level adds a fixed share of the class's base
step, so a class S plane at its top level carries a little over twice the armour of a fresh one.
The highest levels follow the level-up path of "planeUpgradeData".
"""
import json
import sys

ORDER = ["Armor", "MDmg", "CDmg"]
CLASSES = {
    # class: (highest level, armour, missile damage and cannon damage added by each level)
    "C": (10, (12.0, 4.0, 0.5)),
    "B": (12, (16.0, 5.0, 0.6)),
    "A": (14, (20.0, 6.0, 0.8)),
    "S": (16, (26.0, 8.0, 1.0)),
}


def table():
    result = {}
    for name, (top, steps) in CLASSES.items():
        rows = {}
        for level in range(1, top + 1):
            climbed = level - 1
            rows[str(level)] = ",".join("%g" % round(step * climbed, 2) for step in steps)
        result[name] = {"attrOrd": ",".join(ORDER), "attrDic": rows}
    return result


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

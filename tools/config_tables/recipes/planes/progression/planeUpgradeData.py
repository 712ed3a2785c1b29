#!/usr/bin/env python3
"""The level-up path of each plane class ("planeUpgradeData").

A battle pays a newcomer some 300 gold and a few blueprints, so the first upgrade of a class C
plane (10 blueprints, 500 gold) takes two or three battles. Each level asks a fixed share more
blueprints and gold than the one below; the higher classes start dearer and climb further.
Each plane's gold price is this table's times the catalogue's price scale of the plane ("eps",
1 for class C up to 8 for class S).
The blueprint cap of a level is what the next two levels need together, so donations stop once a
player holds enough for them.
"""
import json
import math
import sys

CLASSES = {
    # class: (highest level, blueprints for level 1 -> 2, base gold for level 1 -> 2, exp for level 1 -> 2)
    "C": (10, 10, 500, 20),
    "B": (12, 20, 750, 40),
    "A": (14, 40, 1250, 80),
    "S": (16, 80, 1875, 160),
}
BLUEPRINT_GROWTH = 1.5  # each level needs this many times the blueprints of the one below
GOLD_GROWTH = 1.3
EXP_GROWTH = 1.25
EXCHANGE_GOLD = {"C": 20, "B": 50, "A": 120, "S": 300}  # gold per surplus blueprint
DONATION_GOLD = {"C": 10, "B": 25, "A": 60, "S": 150}  # gold a donor gets per blueprint given
DONATION_EQUAL = {"C": 1, "B": 2, "A": 4, "S": 8}  # donations one blueprint counts for


def step(first, growth, level, rounding):
    return int(round(first * growth ** (level - 1), rounding))


def table():
    sections = {name: {} for name in ("blueprint", "maxBlueprint", "gold", "exp")}
    max_level = {}
    for name, (top, blueprint, gold, exp) in CLASSES.items():
        max_level[name] = top
        for level in range(1, top):
            key = "%s_%d" % (name, level)
            sections["blueprint"][key] = step(blueprint, BLUEPRINT_GROWTH, level, 0)
            following = step(blueprint, BLUEPRINT_GROWTH, level + 1, 0) if level + 1 < top else 0
            sections["maxBlueprint"][key] = sections["blueprint"][key] + following
            sections["gold"][key] = step(gold, GOLD_GROWTH, level, -2)
            sections["exp"][key] = int(math.ceil(exp * EXP_GROWTH ** (level - 1)))
    result = dict(sections)
    result["exchangeGold"] = EXCHANGE_GOLD
    result["donationGold"] = DONATION_GOLD
    result["donationEqualNum"] = DONATION_EQUAL
    result["maxLevel"] = max_level
    return result


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

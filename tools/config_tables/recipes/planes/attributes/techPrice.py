#!/usr/bin/env python3
"""The price of every technology step, per nature ("techPrice").

Gold grows with the tier and the level; the last two tiers also take chips ("T1"). Natures cost
the same: a plane's own multiplier (the catalogue's "tps", 1 for C up to 8 for S) makes the
difference between classes.
"""
import json
import sys

from techMaxLev import steps, tier_of

NATURES = ["Agility", "Attack", "Defense", "Blance"]
TIER_GOLD = [200, 500, 1200, 2500, 5000]  # gold of level 1; level n costs n times as much
TIER_CHIPS = [0, 0, 0, 2, 4]  # chips of level 1, likewise


def price(pos, level):
    tier = tier_of(pos)
    costs = ["gold:%d" % (TIER_GOLD[tier] * level)]
    if TIER_CHIPS[tier]:
        costs.append("T1:%d" % (TIER_CHIPS[tier] * level))
    return ",".join(costs)


if __name__ == "__main__":
    table = {nature: {"%d_%d" % (pos, level): price(pos, level) for pos, level in steps()} for nature in NATURES}
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1)
        out.write("\n")

#!/usr/bin/env python3
"""The laboratory's prices ("equipmentSynthesize"), per kind and rarity.

Each kind is made from its own raw material (armor A, engine B, crane C, radar D) of the rarity's
grade; recycling gives back a third of it. Installing and removing are paid in gold and grow with
the square of the rarity (the plane's own price scale multiplies them); strengthening is paid in
the mysterious material "AX" and lasts STRENGTHEN_MINUTES.
"""
import json
import sys

MATERIAL = {"A": "A", "E": "B", "C": "C", "R": "D"}
CREATE = 12
RECLAIM = 4
INSTALL_GOLD = 800
UNINSTALL_GOLD = 400
STRENGTHEN_AX = 3
STRENGTHEN_MINUTES = 60


def table():
    rows = {}
    for code, material in MATERIAL.items():
        for rarity in (1, 2, 3):
            rows[f"{code}_{rarity}"] = {
                "from": f"{material}{rarity}:{CREATE}",
                "to": f"{material}{rarity}:{RECLAIM}",
                "ins": f"gold:{INSTALL_GOLD * rarity * rarity}",
                "un": f"gold:{UNINSTALL_GOLD * rarity * rarity}",
                "sth": f"AX:{STRENGTHEN_AX * rarity}",
                "tm": f"min:{STRENGTHEN_MINUTES}",
            }
    return rows


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

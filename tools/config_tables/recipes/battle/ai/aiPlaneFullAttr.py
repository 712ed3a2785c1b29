#!/usr/bin/env python3
"""The stand-in pilots of online battles ("aiPlaneFullAttr"), one per medal step.

Robot 1001 matches a player with no medals on a starting plane; each later robot stands for 100
more medals and flies a plane a little better developed, up to robot 1030 on an S-class plane.
The match factors weigh how likely the robot is picked to fill a one-against-one or two-against-two
room.
"""
import json
import sys

ROBOTS = 30
FIRST_ID = 1001
PLANES = ["C01", "C02", "C03", "C04", "B01", "B02", "B03", "B08", "B114", "A01", "A02", "A103", "A301", "A302",
          "S01", "S02", "S03"]
ATTRS = [
    ("Agility", 46, 66),
    ("Armor", 2800, 5200),
    ("Speed", 205, 250),
    ("CSpd", 1000, 1150),
    ("CPrecision", 0.7, 0.85),
    ("CHotThreshold", 100, 140),
    ("CDmg", 32, 60),
    ("CFireRng", 880, 1000),
    ("CFreq", 12, 14),
    ("MPrecision", 0.75, 0.85),
    ("MLockSpd", 0.5, 0.7),
    ("MReloadSpd", 0.2, 0.28),
    ("MSpd", 380, 440),
    ("MAcc", 160, 190),
    ("MTraceAngMax", 50, 60),
    ("MLockRng", 1200, 1450),
    ("MTraceAbility", 60, 80),
    ("MDmg", 480, 760),
]


def row(index):
    t = index / (ROBOTS - 1)
    plane = PLANES[min(len(PLANES) - 1, index * len(PLANES) // ROBOTS)]
    weapon = 1 + index * 7 // ROBOTS
    cells = [plane, str(weapon), str(weapon), str(index * 100), str(round(1.0 - 0.5 * t, 3)),
             str(round(0.8 - 0.4 * t, 3)), str(int(40 + 20 * t))]
    cells += [str(round(first + (last - first) * t, 3)) for _, first, last in ATTRS]
    return "|".join(cells)


if __name__ == "__main__":
    head = ["PlaneCode", "MId", "CId", "Medal", "MatchFactor1V1", "MatchFactor2V2", "MaxRotateAngle"]
    table = {"headLine": "|".join(head + [name for name, _, _ in ATTRS])}
    for index in range(ROBOTS):
        table[str(FIRST_ID + index)] = row(index)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1)
        out.write("\n")

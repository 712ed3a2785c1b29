#!/usr/bin/env python3
"""How the stand-in pilots of online battles behave ("aiFullAttrActionPara").

They play like people of their medal step: robot 1001 like a newcomer who has learnt to fire and
dodge now and then, robot 1030 like a practised player who turns at the doubled rate. Their
intelligence levels run from 8 to 20.
"""
import json
import sys

ROBOTS = 30
FIRST_ID = 1001


def row(index):
    t = index / (ROBOTS - 1)
    slow = round(2.5 - 1.3 * t, 2)
    return ",".join(str(v) for v in (
        FIRST_ID + index,
        8 + round(12 * t),
        round(3.0 + t, 2),
        "|".join(str(round(slow * f, 2)) for f in (0.8, 1.0, 1.3)),
        round(0.55 + 0.35 * t, 3),
        round(0.9 - 0.55 * t, 3),
        round(0.25 + 0.3 * t, 3),
        round(0.1 + 0.25 * t, 3),
        1 if index >= ROBOTS // 3 else 0,
    ))


if __name__ == "__main__":
    header = "aiID,actionLev,searchDuration,searchInterval,fireProb,reactDelay,enterSpecialProb,doubleMissileProb,dynamicAgility"
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump([header] + [row(i) for i in range(ROBOTS)], out, indent=1)
        out.write("\n")

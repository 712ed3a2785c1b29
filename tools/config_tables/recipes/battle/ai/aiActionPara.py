#!/usr/bin/env python3
"""How the computer pilots of each grade behave in offline battles ("aiActionPara").

Grade 1 searches slowly and seldom, fires at a quarter of its chances, reacts to a missile after
1.5 s and hardly ever dodges: a new pilot can line up behind it. Pilots grow sharper with the
grade; from grade 40 they turn at the doubled rate of a skilled player. The intelligence level
(1 to 20) keys the adaptive manoeuvre weights.
Veterans (from grade 5, see aiPlaneAttr) hunt: a search lasts at least 6 s, with at most 2.5 s
between searches, and they take at least 80% of their missile chances.
"""
import sys

from aiPlaneAttr import GRADES, VETERAN_FROM, between

DYNAMIC_AGILITY_FROM = 40
LEVELS = 20
VETERAN_SEARCH = 6.0
VETERAN_SEARCH_WAIT = 2.5
VETERAN_FIRE_PROB = 0.8


def action_level(grade):
    return 1 + (grade - 1) * (LEVELS - 1) // (GRADES - 1)


def row(grade):
    veteran = grade >= VETERAN_FROM
    slow = between(5.0, 1.5, grade, 2)
    search = between(2.0, 4.0, grade, 2)
    fire = between(0.25, 0.85, grade, 3)
    if veteran:
        slow = min(slow, VETERAN_SEARCH_WAIT)
        search = max(search, VETERAN_SEARCH)
        fire = max(fire, VETERAN_FIRE_PROB)
    intervals = "|".join(str(round(slow * factor, 2)) for factor in (0.8, 1.0, 1.3))
    return ",".join(
        str(value)
        for value in (
            grade,
            action_level(grade),
            search,
            intervals,
            fire,
            between(1.5, 0.4, grade, 3),
            between(0.05, 0.5, grade, 3),
            between(0.0, 0.3, grade, 3),
            1 if grade >= DYNAMIC_AGILITY_FROM else 0,
        )
    )


if __name__ == "__main__":
    import json

    header = "aiID,actionLev,searchDuration,searchInterval,fireProb,reactDelay,enterSpecialProb,doubleMissileProb,dynamicAgility"
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump([header] + [row(g) for g in range(1, GRADES + 1)], out, indent=1)
        out.write("\n")

#!/usr/bin/env python3
"""The rules of the territory war ("territoryMisc").

A week at UTC+8 starts on Monday 00:00. China declares war on every area in one window, from
Wednesday 06:00 to Wednesday 20:00 (hours 54 to 68); Global opens its west, middle and east areas
in turn for eight hours each from Wednesday 14:00 (hours 62, 70 and 78). A bid in a window's last
minute keeps its region open a little longer, at most ten minutes past the close. The weekly
rewards come out on Sunday 08:00, once every battle of the week is over.

A squadron of any size may declare war; it holds at most five regions and bids for at most three
at once. A level-1 region costs 500 squadron funds at first, each level doubles it, and a raise is
a fifth of the first bid.
"""
import json
import sys

LEVELS = 5
LEVEL1_BASE_PRICE = 500
RAISE_SHARE = 5  # a raise is the base price divided by this
MAX_PRICE_FACTOR = 10  # the highest bid is this many base prices
BID_COUNT_LIMIT = 3  # must equal miscCfg's MaxBidCnt
MAX_OWN_TERRITORY_COUNT = 5  # must equal miscCfg's HoldMaxTerritoryCnt
WEEKLY_REWARD_HOUR = 152  # Sunday 08:00
# The least members a squadron needs to declare war: a battle is four a side, and computer pilots
# fill the seats its own pilots leave, so a squadron of one may fight.
MEMBERS_PER_GROUP = 1
LATE_BID_SECONDS = 600

CHINA_WINDOW = (54, 14)  # start hour, hours open; one window for every area (area 0)
GLOBAL_WINDOWS = {1: (62, 8), 2: (70, 8), 3: (78, 8)}  # west, middle, east


def prices(level):
    base = LEVEL1_BASE_PRICE * 2 ** (level - 1)
    return {"base": base, "add": base // RAISE_SHARE, "max": base * MAX_PRICE_FACTOR}


def window(start, hours):
    return {"start": start, "duration": hours, "delay": LATE_BID_SECONDS}


def rules():
    return {
        "bidPrice": {str(level): prices(level) for level in range(1, LEVELS + 1)},
        "bidCntLimit": BID_COUNT_LIMIT,
        "maxOwnTerritoryCount": MAX_OWN_TERRITORY_COUNT,
        "weeklyRwdTimeOffsetHours": WEEKLY_REWARD_HOUR,
        "memberCntPerGroup": MEMBERS_PER_GROUP,
        "Global": {"bidPeriod": {str(area): window(*w) for area, w in GLOBAL_WINDOWS.items()}},
        "China": {"bidPeriod": {"0": window(*CHINA_WINDOW)}},
    }


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(rules(), out, indent=1)
        out.write("\n")

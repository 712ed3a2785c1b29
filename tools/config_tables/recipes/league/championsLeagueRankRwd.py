#!/usr/bin/env python3
"""The champions league's season rewards by final rank ("championsLeagueRankRwd").

Eight tiers: the four places of the finals' last day, then the quarter-finalists, the group stage's
second round, the group stage's first round and the qualifying ladder up to rank 100. Diamonds fall
by tier; the podium takes a trophy and an avatar, fourth to thirty-second place a medal.
"""
import json
import sys

LAST_LADDER_RANK = 100

# (first place, last place, diamonds, keepsakes)
TIERS = [
    (1, 1, 3000, ["JB-1:1", "AV-202:1"]),
    (2, 2, 2000, ["JB-2:1", "AV-203:1"]),
    (3, 3, 1500, ["JB-3:1", "AV-204:1"]),
    (4, 4, 1000, ["JB-4:1"]),
    (5, 8, 600, ["JB-5:1"]),
    (9, 16, 400, ["JB-6:1"]),
    (17, 32, 250, ["JB-6:1"]),
    (33, LAST_LADDER_RANK, 100, []),
]


def table():
    return [[first, last, ",".join(["diamond:%d" % diamonds] + keepsakes)] for first, last, diamonds, keepsakes in TIERS]


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

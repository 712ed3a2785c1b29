#!/usr/bin/env python3
"""The 22 military ranks of a league season ("rankEtcData").

Each rank asks a little more than the one before, so a player who wins a little over half their
battles rises a rank every day or two early in the season and every few days near the top. Higher
ranks pay more gold per kill and per win, and may request blueprints of better classes.
"""
import json
import sys

RANKS = 22
FIRST_MEDAL = 1  # a pilot holds the first rank from his first medal; with none he is unranked
FIRST_STEP = 100  # medals from no medals to rank 2
STEP_GROWTH = 20  # added to each later step
# The rank from which blueprints of a class may be requested, and how many.
REQUEST_FROM = {"C": (1, 2), "B": (4, 2), "A": (8, 1), "S": (14, 1)}
DONATE = {"C": 5, "B": 3, "A": 2, "S": 1}


def min_medal(rank):
    """The least current-season medals of the rank: 1, 100, 220, 360, ..."""
    total = 0
    for climbed in range(rank - 1):
        total += FIRST_STEP + STEP_GROWTH * climbed
    return max(total, FIRST_MEDAL)


def row(rank):
    requests = {cat: (count if rank >= start else 0) for cat, (start, count) in REQUEST_FROM.items()}
    donations = dict(DONATE)
    donations["dl"] = 4 + rank // 4
    return {
        "minMedal": min_medal(rank),
        "winRwd": 100 + 10 * rank,
        "1v1Rwd": 30 + 3 * rank,
        "2v2Rwd": 20 + 2 * rank,
        "4v4Rwd": 15 + rank,
        "bpReq": requests,
        "bpDon": donations,
        "fg": 200 + 50 * rank,
        "fc": rank // 3,
    }


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({str(rank): row(rank) for rank in range(1, RANKS + 1)}, out, indent=1)
        out.write("\n")

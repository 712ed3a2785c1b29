#!/usr/bin/env python3
"""The medal ladder's reward nodes ("leagueMedalStageReward").

Each stage is a military rank from the second on (see rankEtcData.py) and pays three nodes spread
over the way to the next rank: gold first, then experience, then diamonds; every fifth stage's last
node is a chest key instead, which players notice. From the third stage on the first node lies on
the rank's own threshold, so that a stage begins where its rank does and its track ends one medal
below the next rank; the second stage's track already begins at the rank's 100 medals.
"""
import importlib.util
import json
import os
import sys

NODES_PER_STAGE = 3

_here = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("ranks", os.path.join(_here, "rankEtcData.py"))
ranks = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ranks)


def reward(stage, node):
    if node == 0:
        return "gold:%d" % (300 + 60 * stage)
    if node == 1:
        return "T1:%d" % (40 + 10 * stage)
    return "CKey:1" if stage % 5 == 0 else "diamond:%d" % (10 + 2 * stage)


def table():
    rows = {"medal": "stage/node/rwd"}
    for stage in range(2, ranks.RANKS + 1):
        low = ranks.min_medal(stage)
        high = ranks.min_medal(stage + 1)
        # The second stage's track starts with a marker at its threshold, so its nodes sit a
        # quarter, a half and three quarters of the way; later stages pay on reaching the rank,
        # then a third and two thirds of the way. All in whole tens.
        first = 1 if stage == 2 else 0
        parts = NODES_PER_STAGE + first
        for node in range(NODES_PER_STAGE):
            need = low + (high - low) * (node + first) // parts
            rows[str(need // 10 * 10)] = "%d/%d/%s" % (stage, node, reward(stage, node))
    return rows


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

#!/usr/bin/env python3
"""The medal ladder's reward nodes ("leagueMedalStageReward").

Each stage is a military rank from the second on (see rankEtcData.py) and pays three nodes spread
over the way to the next rank: gold first, then experience, then diamonds; every fifth stage's last
node is a chest key instead, which players notice.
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
        for node in range(NODES_PER_STAGE):
            # Nodes sit at a quarter, a half and three quarters of the way, in whole tens.
            need = low + (high - low) * (node + 1) // (NODES_PER_STAGE + 1)
            rows[str(need // 10 * 10)] = "%d/%d/%s" % (stage, node, reward(stage, node))
    return rows


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

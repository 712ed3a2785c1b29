#!/usr/bin/env python3
"""What each piece of equipment raises ("equipmentAttr").

Each kind has four effects (index 0 to 3, the order its pictures are drawn in). A piece has a rarity
(1 Common, 2 Rare, 3 Epic) and an effect level 1 to EFFECT_LEVELS inside it; the steps run on across
rarities, so an Epic piece at level 1 beats a Rare one at its top. A step is worth STEP of the
attribute: a share of the basic value for the scaled attributes, an absolute amount for critical
chance and the reductions.
"""
import json
import sys

EFFECT_LEVELS = 5
RARITIES = (1, 2, 3)

EFFECTS = {
    "A": ["Armor", "CDmgRdc", "MDmgRdc", "eMTraceAbilityRdc"],
    "E": ["Speed", "Energy", "Agility", "DodgeMotionSpd"],
    "C": ["MDmg", "CDmg", "CritProb", "Energy"],
    "R": ["eMLockRngRdc", "eMTraceAbilityRdc", "CritProb", "DodgeMotionSpd"],
}

ABSOLUTE = {"CDmgRdc", "MDmgRdc", "eMTraceAbilityRdc", "eMLockRngRdc", "CritProb"}
STEP = {"scaled": 0.01, "absolute": 0.003}


def value(effect, rarity, level):
    step = (rarity - 1) * EFFECT_LEVELS + level
    unit = STEP["absolute" if effect in ABSOLUTE else "scaled"]
    return round(unit * step, 4)


def table():
    attr = {code: {str(i): name for i, name in enumerate(names)} for code, names in EFFECTS.items()}
    values = {}
    for code, names in EFFECTS.items():
        for rarity in RARITIES:
            values[f"{code}_{rarity}"] = {
                f"{level}_{i}": value(name, rarity, level)
                for i, name in enumerate(names) for level in range(1, EFFECT_LEVELS + 1)
            }
    return {"attr": attr, "attrValue": values}


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

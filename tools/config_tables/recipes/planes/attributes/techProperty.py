#!/usr/bin/env python3
"""What each technology position raises for each nature, and its total at each level
("techProperty").

Every nature has the same layout of positions; its own strengths grow half as fast again. For the
scaled values a level adds a share of the basic value; for the reductions and the critical chance
it adds an absolute amount. A position's value at level n is the total of its n levels.
"""
import json
import sys

from techMaxLev import max_level

LAYOUT = [  # position 1 to 25, tier by tier
    "Agility", "Armor", "MDmg", "CDmg", "Speed",
    "Acc", "Energy", "EnergyRec", "MReloadSpd", "CHotThreshold",
    "MLockSpd", "MTraceAbility", "CColdSpd", "CritProb", "DodgeMotionSpd",
    "CDmgRdc", "MDmgRdc", "eMTraceAbilityRdc", "eMLockRng", "eMLockSpd",
    "LowEnergy_EnergyRec", "HighEnergy_DmgRdc", "Aero_DmgRdc", "LowArmor_DmgRdc", "HightEnergy_Atk",
]
# A defender's last position turns its armour into energy instead of its energy into attack.
DEFENSE_LAST = "HighArmor_EnergyRec"

SCALED_STEP = 0.02  # share of the basic value per level
ABSOLUTE_STEP = 0.006  # per level, for reductions and critical chance
SITUATIONAL_STEP = 0.01  # per level, for the situational values of the last tier
STRENGTH = 1.5
STRENGTHS = {
    "Agility": {"Agility", "Speed", "Acc", "DodgeMotionSpd", "Energy"},
    "Attack": {"MDmg", "CDmg", "MReloadSpd", "CritProb", "MLockSpd", "MTraceAbility"},
    "Defense": {"Armor", "CDmgRdc", "MDmgRdc", "EnergyRec", "eMTraceAbilityRdc"},
    "Blance": set(),
}
BALANCED_STRENGTH = 1.2
ABSOLUTE = {"CritProb", "CDmgRdc", "MDmgRdc", "eMTraceAbilityRdc", "eMLockRng", "eMLockSpd"}


def layout(nature):
    return LAYOUT[:-1] + [DEFENSE_LAST] if nature == "Defense" else LAYOUT


def step(nature, prop):
    if prop in ABSOLUTE:
        value = ABSOLUTE_STEP
    elif prop.startswith(("Low", "High", "Hight", "Aero")):
        value = SITUATIONAL_STEP
    else:
        value = SCALED_STEP
    if nature == "Blance":
        return value * BALANCED_STRENGTH
    return value * (STRENGTH if prop in STRENGTHS[nature] else 1.0)


def nature_table(nature):
    types, values = {}, {}
    for index, prop in enumerate(layout(nature)):
        pos = index + 1
        types[str(pos)] = prop
        for level in range(1, max_level(pos) + 1):
            values["%d_%d" % (pos, level)] = round(step(nature, prop) * level, 5)
    return {"propType": types, "propValue": values}


if __name__ == "__main__":
    table = {nature: nature_table(nature) for nature in ["Agility", "Attack", "Defense", "Blance"]}
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1)
        out.write("\n")

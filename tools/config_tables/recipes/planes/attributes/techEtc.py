#!/usr/bin/env python3
"""Icons and name keys of the technology positions, per nature ("techEtc").

A position is drawn with the icon of what it raises and named by the text key "techName_" and
that property, so the language texts need one name per property, not per position.
"""
import json
import sys

from techProperty import layout

NATURES = ["Agility", "Attack", "Defense", "Blance"]

# A position shows the attribute icon of what it raises; the situational positions of the last
# tier show the attribute that their condition turns into.
ICONS = {
    "Agility": "A1_T12_Agility", "Armor": "A2_T1_Armor", "Speed": "A3_T10_Speed",
    "Acc": "A4_T11_Acceleration", "Energy": "A5_T6_Energy", "MDmg": "A6_T21_Missile_Damage",
    "CDmg": "A7_T24_Cannon_Damage", "MLockSpd": "A9_T20_Lock_Speed", "MTraceAbility": "A10_T22_Missile_Tacking",
    "CritProb": "A11_T13_Critical_Strike", "CHotThreshold": "A12_T25_Overheat_Threshold",
    "CColdSpd": "A13_T26_Cannon_Cooldown", "MReloadSpd": "A17_T23_Missile_Reload",
    "EnergyRec": "A19_T7_14_19_Energy_Regeneration", "eMTraceAbilityRdc": "A20_T3_Electric_Jaming",
    "DodgeMotionSpd": "A21_T8_Maneuver_Speed", "CDmgRdc": "A22_T4_Damage_Reduction_vs_Cannons",
    "MDmgRdc": "A23_T5_Damage_Reduction_vs_Missiles", "eMLockRng": "A24_T2_Stealth_Rating",
    "eMLockSpd": "A25_T9_Evasion", "LowEnergy_EnergyRec": "A19_T7_14_19_Energy_Regeneration",
    "HighEnergy_DmgRdc": "A23_T5_Damage_Reduction_vs_Missiles", "Aero_DmgRdc": "A22_T4_Damage_Reduction_vs_Cannons",
    "LowArmor_DmgRdc": "A2_T1_Armor", "HightEnergy_Atk": "A7_T24_Cannon_Damage",
    "HighArmor_EnergyRec": "A5_T6_Energy",
}


def nature_table(nature):
    props = layout(nature)
    return {
        "icon": {str(i + 1): ICONS[prop] for i, prop in enumerate(props)},
        "name": {str(i + 1): prop for i, prop in enumerate(props)},
    }


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({nature: nature_table(nature) for nature in NATURES}, out, indent=1)
        out.write("\n")

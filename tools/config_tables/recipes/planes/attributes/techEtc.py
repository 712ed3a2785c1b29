#!/usr/bin/env python3
"""Icons and name keys of the technology positions, per nature ("techEtc").

A position is drawn with the icon of what it raises and named by the text key "techName_" and
that property, so the language texts need one name per property, not per position.
"""
import json
import sys

from techProperty import layout

NATURES = ["Agility", "Attack", "Defense", "Blance"]


# Each position shows the picture of the value it raises, as the plane's values are drawn; the
# situational positions of the last tier show the battle buff of what they give.
ICONS = {
    "Agility": "A1_T12_Agility",
    "Armor": "A2_T1_Armor",
    "MDmg": "A6_T21_Missile_Damage",
    "CDmg": "A7_T24_Cannon_Damage",
    "Speed": "A3_T10_Speed",
    "Acc": "A4_T11_Acceleration",
    "Energy": "A5_T6_Energy",
    "EnergyRec": "A19_T7_14_19_Energy_Regeneration",
    "MReloadSpd": "A17_T23_Missile_Reload",
    "CHotThreshold": "A12_T25_Overheat_Threshold",
    "MLockSpd": "A9_T20_Lock_Speed",
    "MTraceAbility": "A10_T22_Missile_Tacking",
    "CColdSpd": "A13_T26_Cannon_Cooldown",
    "CritProb": "A11_T13_Critical_Strike",
    "DodgeMotionSpd": "A21_T8_Maneuver_Speed",
    "CDmgRdc": "A22_T4_Damage_Reduction_vs_Cannons",
    "MDmgRdc": "A23_T5_Damage_Reduction_vs_Missiles",
    "eMTraceAbilityRdc": "A20_T3_Electric_Jaming",
    "eMLockRng": "A24_T2_Stealth_Rating",
    "eMLockSpd": "A25_T9_Evasion",
    "LowEnergy_EnergyRec": "Buff_Energy_1",
    "HighEnergy_DmgRdc": "Buff_Damage_Reduction_vs_Missiles_1",
    "Aero_DmgRdc": "Buff_Damage_Reduction_vs_Missiles_2",
    "LowArmor_DmgRdc": "Buff_Armor_1",
    "HightEnergy_Atk": "Buff_Attack_1",
    "HighArmor_EnergyRec": "Buff_Energy_2",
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

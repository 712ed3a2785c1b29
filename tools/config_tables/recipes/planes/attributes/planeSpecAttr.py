#!/usr/bin/env python3
"""Each plane's own values on top of the basic ones ("planeSpecAttr").

A plane's values come from its class and its role. The class lifts every core value by a share of
the basic value (C flies as the basic plane, S well above it); the role tilts the handling: an
agile plane trades armour for turn and speed, a defender trades speed for armour and resistance,
an attacker trades agility for firepower. Values are absolute additions, so they are the basic
value times (class lift + role tilt). The exclusive character ("char") of slot 0 is the character
table's one for the plane's nature and class; the planes of class A and S may also draw the two
special characters ("exchar") in their sub slots.
"""
import json
import sys

# Basic values the shares are taken of; they match planeBasicAttr.
BASIC = {"Agility": 50, "Armor": 3000, "MDmg": 500, "CDmg": 36, "Speed": 210, "Acc": 38,
         "Energy": 100, "EnergyRec": 9, "MLockRng": 1200, "MTraceAbility": 60,
         "CHotThreshold": 100, "DodgeMotionSpd": 1}

CLASS_LIFT = {"C": 0.0, "B": 0.35, "A": 0.75, "S": 1.2}

# Tilt by role, as a share of the basic value; no tilt pushes a value below the basic one by more
# than a quarter, so every plane keeps flying and fighting.
ROLE_TILT = {
    "Blance": {},
    "Agility": {"Agility": 0.3, "Speed": 0.15, "Acc": 0.25, "DodgeMotionSpd": 0.2, "Energy": 0.1,
                "Armor": -0.2, "MDmg": -0.1},
    "Defense": {"Armor": 0.4, "EnergyRec": 0.2, "CHotThreshold": 0.15,
                "Agility": -0.2, "Speed": -0.1, "Acc": -0.15},
    "Attack": {"MDmg": 0.35, "CDmg": 0.3, "MTraceAbility": 0.2, "MLockRng": 0.15,
               "Agility": -0.1, "Armor": -0.1},
}

# Speed and the energy pool grow more slowly with the class than the fighting values.
SLOW_GROWTH = {"Speed": 0.4, "Acc": 0.5, "Energy": 0.6, "EnergyRec": 0.6, "DodgeMotionSpd": 0.3,
               "MLockRng": 0.4, "MTraceAbility": 0.5, "CHotThreshold": 0.5}

# Reductions and critical chance are absolute: per class, added to each.
CLASS_RESIST = {"C": 0.0, "B": 0.01, "A": 0.02, "S": 0.03}
DEFENDER_RESIST = 0.02

PLANES = [  # code, class, nature (role)
    ("C01", "C", "Blance"), ("C02", "C", "Agility"), ("C03", "C", "Defense"), ("C04", "C", "Attack"),
    ("B01", "B", "Blance"), ("B02", "B", "Agility"), ("B03", "B", "Defense"), ("B08", "B", "Attack"),
    ("B114", "B", "Agility"),
    ("A01", "A", "Blance"), ("A02", "A", "Agility"), ("A103", "A", "Defense"), ("A301", "A", "Attack"),
    ("A302", "A", "Agility"),
    ("S01", "S", "Blance"), ("S02", "S", "Defense"), ("S03", "S", "Attack"),
]

SPECIAL_CHARACTERS = {"A": "SPCACE1A1,SPCSHLDA1", "S": "SPCACE1S1,SPCSHLDS1"}


def exclusive_character(category, nature):
    """The id "planeCharacter" gives the nature's and class's own character."""
    return f"EXC{nature[:4]}{category}1"


def special(category, nature):
    values = {}
    for attr, basic in BASIC.items():
        lift = CLASS_LIFT[category] * SLOW_GROWTH.get(attr, 1.0)
        share = lift + ROLE_TILT[nature].get(attr, 0.0)
        if share:
            values[attr] = round(basic * share, 4)
    resist = CLASS_RESIST[category] + (DEFENDER_RESIST if nature == "Defense" else 0.0)
    if resist:
        for attr in ("CDmgRdc", "MDmgRdc", "eMTraceAbilityRdc"):
            values[attr] = round(resist, 4)
    if nature == "Attack" and CLASS_RESIST[category]:
        values["CritProb"] = round(CLASS_RESIST[category], 4)
    return values


def table():
    rows = {}
    for code, category, nature in PLANES:
        row = {"char": exclusive_character(category, nature)}
        if category in SPECIAL_CHARACTERS:
            row["exchar"] = SPECIAL_CHARACTERS[category]
        row.update(special(category, nature))
        rows[code] = row
    return rows


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

#!/usr/bin/env python3
"""The plane characters ("planeCharacter").

Every character type comes in the four qualities C, B, A and S; a quality spans ten levels
(QUALITY_SPAN, matching "planeCharMisc": C 1-10, B 11-20, A 21-30, S 31-40), and each row lists one
value per level of its span. A value grows by GROWTH of its quality's start over the span, and each
quality starts where the one below ended, so developing a character never makes it weaker.

A character that waits for a battle condition is shown on the HUD only while it acts (display
kind 2), and lasts a few seconds past the moment its condition was last met.

Three kinds of rows:
- sub characters for any plane (nature code 1) and for one plane nature (codes 2 to 5: Agility,
  Attack, Defense, Blance), offered to the sub slots;
- the exclusive characters of slot 0 (code 6), one per plane nature and class, so a plane's own
  character suits its role and grows to its class's top level; "planeSpecAttr" names each plane's;
- two special characters (code 6) that only the planes naming them in "planeSpecAttr" can draw.

Ids: a type id has 7 characters, a full id adds the quality letter and "1".
"""
import json
import sys

QUALITIES = ["C", "B", "A", "S"]
QUALITY_SPAN = 10
GROWTH = 0.5          # the last level of a span is 1.5 times its first
STEP_UP = 1.6         # a quality starts 1.6 times above the one below

HEAD = "type|planeNature|dispType|attrType|attrType2|quality|useMode|conId|time|attr1|attr2"

# type id, family, nature code, display kind, attribute, second attribute, condition, seconds,
# value at level 1 of quality C (first, second)
SUB = [
    ("SUBSTDY", 3, 1, 1, "CPrecision", "", "T_00", 0, 0.02, None),
    ("SUBPLAT", 2, 1, 1, "Armor", "", "T_11", 0, 0.02, None),
    ("SUBBURN", 1, 1, 2, "Speed", "", "T_23", 5, 0.03, None),
    ("SUBLOWF", 1, 1, 2, "Agility", "", "T_31", 3, 0.03, None),
    ("SUBMSLE", 3, 1, 1, "MDmg", "", "T_00", 0, 0.02, None),
    ("SUBGUNR", 3, 1, 1, "CDmg", "", "T_00", 0, 0.02, None),
    ("SUBWING", 5, 1, 4, "TeammateCPrecisionAddScale", "TeammateCPrecisionAddArea", "T_53", 0, 0.02, 400),
    ("SUBDODG", 1, 2, 1, "DodgeMotionSpd", "", "T_00", 0, 0.03, None),
    ("SUBHUNT", 3, 3, 2, "CritProb", "", "T_41", 3, 0.01, None),
    ("SUBWALL", 2, 4, 1, "MDmgRdc", "CDmgRdc", "T_12", 0, 0.01, 0.01),
    ("SUBBREA", 2, 5, 2, "EnergyRec", "", "T_24", 3, 0.04, None),
]

# By plane nature: what the plane's own character raises.
EXCLUSIVE = {
    "Agility": ("Agility", "DodgeMotionSpd", 0.03, 0.02),
    "Attack": ("MDmg", "CDmg", 0.03, 0.03),
    "Defense": ("Armor", "MDmgRdc", 0.03, 0.01),
    "Blance": ("Speed", "Energy", 0.02, 0.03),
}

SPECIAL = [
    ("SPCACE1", 3, "MTraceAbility", "", "T_42", 0.04, None),
    ("SPCSHLD", 2, "eMLockSpdRdc", "", "T_12", 0.01, None),
]


def values(first, quality):
    """The list of one quality's span; a distance (above 1) keeps whole numbers."""
    if first is None:
        return ""
    start = first * STEP_UP ** QUALITIES.index(quality)
    out = []
    for level in range(QUALITY_SPAN):
        value = start * (1 + GROWTH * level / (QUALITY_SPAN - 1))
        out.append(str(round(value)) if first > 1 else f"{value:.4f}".rstrip("0"))
    return ",".join(out)


def row(family, nature, disp, attr, attr2, quality, condition, seconds, first, second):
    return "|".join([str(family), str(nature), str(disp), attr, attr2, quality, "1", condition,
                     str(seconds) if seconds else "", values(first, quality), values(second, quality)])


def exclusive_id(nature, category):
    """"EXC" and the nature's first four letters make the type id."""
    return f"EXC{nature[:4]}{category}1"


def table():
    rows = {"headLine": HEAD}
    for type_id, family, nature, disp, attr, attr2, condition, seconds, first, second in SUB:
        for quality in QUALITIES:
            rows[type_id + quality + "1"] = row(family, nature, disp, attr, attr2, quality, condition,
                                                seconds, first, second)
    for nature, (attr, attr2, first, second) in EXCLUSIVE.items():
        for category in QUALITIES:
            rows[exclusive_id(nature, category)] = row(1, 6, 1, attr, attr2, category, "T_00", 0, first, second)
    for type_id, family, attr, attr2, condition, first, second in SPECIAL:
        for quality in ("A", "S"):
            rows[type_id + quality + "1"] = row(family, 6, 1, attr, attr2, quality, condition, 0, first, second)
    return rows


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, indent=1)
        out.write("\n")

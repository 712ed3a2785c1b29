#!/usr/bin/env python3
"""The computer planes by grade ("aiPlaneAttr").

A starting player's plane has 3000 armour, 36 cannon damage, 500 missile damage and a speed of 210.
Grade 1 has 40% of that armour, a third of the cannon damage and half the missile damage, reloads
missiles in 12.5 s and needs 4 s to lock; it flies faster than a starting plane, so that it closes
in on a player who flies straight on, and a player must boost or turn to get away; the top grade is a little tougher and quicker than a
starting plane. The other computer-plane recipes take the grades and their rule from here.
Grades from 11 on take the nature scales of "aiPlaneExtraAttr", so agile planes
turn better and defensive ones last longer.
From grade 5 on the pilots are veterans, the last levels of the first campaign modes: they fly 25
faster, so that they close in again after a pass instead of trailing a player who flies straight on,
and their shells hit twice as hard, so that a player who does not fight back is shot down within
two minutes.
"""
import sys


GRADES = 60

# The plane tiers a grade draws its planes and weapons from: (first grade, plane codes, missile id,
# cannon id).
TIERS = [
    (1, ["C01", "C02", "C03", "C04"], 1, 1),
    (11, ["C02", "C03", "C04", "B01"], 2, 2),
    (21, ["B01", "B02", "B03", "B08"], 3, 3),
    (31, ["B08", "B114", "A01", "A02"], 4, 4),
    (41, ["A01", "A02", "A103", "A301", "A302"], 5, 5),
    (51, ["A302", "S01", "S02", "S03"], 6, 6),
]


def progress(grade):
    """0 at grade 1, 1 at the top grade."""
    return (grade - 1) / (GRADES - 1)


def between(first, last, grade, digits=3):
    return round(first + (last - first) * progress(grade), digits)


def tier(grade):
    chosen = TIERS[0]
    for entry in TIERS:
        if grade >= entry[0]:
            chosen = entry
    return chosen


SCALED_FROM = 11
VETERAN_FROM = 5
VETERAN_SPEED = 25
VETERAN_CANNON_DAMAGE = 2.0
# Each attribute from grade 1 to the top grade.
ATTRS = [
    ("Agility", 34, 62),
    ("Armor", 700, 4200),
    ("Speed", 230, 255),
    ("CSpd", 900, 1100),
    ("CPrecision", 0.5, 0.75),
    ("CHotThreshold", 80, 130),
    ("CDmg", 12, 44),
    ("CFireRng", 700, 950),
    ("CFreq", 6, 12),
    ("MPrecision", 0.6, 0.8),
    ("MLockSpd", 0.25, 0.55),
    ("MReloadSpd", 0.08, 0.22),
    ("MSpd", 300, 400),
    ("MAcc", 120, 170),
    ("MTraceAngMax", 35, 55),
    ("MLockRng", 900, 1300),
    ("MTraceAbility", 40, 70),
    ("MDmg", 250, 600),
]


def row(grade):
    _, codes, missile, cannon = tier(grade)
    def value(name, first, last):
        plain = between(first, last, grade)
        if grade < VETERAN_FROM:
            return plain
        if name == "Speed":
            return round(plain + VETERAN_SPEED, 3)
        if name == "CDmg":
            return round(plain * VETERAN_CANNON_DAMAGE, 3)
        return plain

    values = "|".join(str(value(name, first, last)) for name, first, last in ATTRS)
    scaled = 1 if grade >= SCALED_FROM else 0
    return f"{grade},{'|'.join(codes)},{missile},{cannon},{scaled},{values}"


if __name__ == "__main__":
    import json

    rows = [",".join(name for name, _, _ in ATTRS)] + [row(g) for g in range(1, GRADES + 1)]
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(rows, out, indent=1)
        out.write("\n")

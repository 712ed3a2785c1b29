#!/usr/bin/env python3
"""Icons and name keys of the technology positions, per nature ("techEtc").

A position is drawn with the icon of what it raises and named by the text key "techName_" and
that property, so the language texts need one name per property, not per position.
"""
import json
import sys

from techProperty import layout

NATURES = ["Agility", "Attack", "Defense", "Blance"]


def nature_table(nature):
    props = layout(nature)
    return {
        "icon": {str(i + 1): "Tech_" + prop for i, prop in enumerate(props)},
        "name": {str(i + 1): prop for i, prop in enumerate(props)},
    }


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({nature: nature_table(nature) for nature in NATURES}, out, indent=1)
        out.write("\n")

"""Two different things never share a picture. Reads the art recipe (content/art/text_art.txt),
where each sprite is drawn from a kind and its shape words, the icon-font glyphs the templates of
content/ui strike on their objects (a glyph stands for the object it is on, "ui:NAME"), and the
things list (content/art/things.txt), which names the sprites and objects that are one thing in
tiers, sizes or forms.
A picture is its kind and shape words without its colours and tier marks, as a picture in another
colour or with another count of pips still reads as the same picture. Any picture drawn for two
things fails the test, naming both; so does a things line that names no sprite or a sprite that
two things claim. Usage: one_picture_test.py CONTENT_DIR."""

import collections
import fnmatch
import os
import re
import sys
import tempfile

# Plates, bars, frames and effects carry no meaning of their own: they stand behind a thing.
BACKDROPS = {"gradient", "plate", "bar", "cloud", "ring", "arrow", "terrain", "rays"}
# Kinds that strike a line glyph on a plate: the glyph is the picture, whatever the plate, as a
# player reads the same swords on a round badge and on a square one.
GLYPH_KINDS = {"mapbadge", "attr", "part", "teambadge", "trait", "premium"}
# Other kinds with a word that changes the drawing, by its place after the two colours; the
# remaining words (tiers, counts) only count a level of the same thing.
SHAPE_WORD = {"dot": 0, "coin": 0, "avatar": 0, "missile": 0, "shell": 0, "trophy": 0, "mapbase": 0, "teamflag": 0,
              "officer": 0, "badge": 1, "chest": 1}


def picture_of(kind, words):
    """What a sprite looks like, without its colours and tier marks."""
    if kind in GLYPH_KINDS:
        return ("glyph", words[0] if words else "star")
    at = SHAPE_WORD.get(kind)
    return (kind, words[at] if at is not None and len(words) > at else "")


def sprites(recipe):
    """(name, picture, line) of each sprite line."""
    found = []
    for number, line in enumerate(open(recipe, encoding="utf-8"), 1):
        words = line.split()
        if len(words) < 7 or words[0] != "sprite" or words[4] in BACKDROPS:
            continue
        found.append((words[1], picture_of(words[4], words[7:]), number))
    return found


TAG = re.compile(r"<[\w:.]+((?:\s+[\w:.-]+=\"[^\"]*\")*)\s*/?>")
ATTR = re.compile(r"([\w:.-]+)=\"([^\"]*)\"")
CODE = re.compile(r"&#x([0-9A-Fa-f]+);")


def template_glyphs(ui):
    """(ui:NAME, picture, where) of each object a template strikes an icon-font glyph on; the
    theme's pieces only pass a glyph on, so they are left out."""
    found = []
    for folder, _, files in sorted(os.walk(ui)):
        if os.path.basename(folder) == "theme":
            continue
        for file in sorted(files):
            if not file.endswith(".xml"):
                continue
            path = os.path.join(folder, file)
            # Tags are read with a pattern, as component tags carry "::" that an XML reader refuses.
            text = open(path, encoding="utf-8").read()
            for tag in TAG.finditer(text):
                attrs = dict(ATTR.findall(tag.group(1)))
                glyph = CODE.fullmatch(attrs.get("glyph", ""))
                if glyph and attrs.get("name"):
                    line = text.count("\n", 0, tag.start()) + 1
                    found.append(("ui:" + attrs["name"], ("icon font", "U+" + glyph.group(1).upper()),
                                  f"{os.path.relpath(path, ui)}:{line}"))
    return found


def things(path):
    """The thing each pattern stands for: [(thing, pattern, line)]."""
    found = []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] != "thing" or len(words) < 3:
            raise SystemExit(f"{path}:{number}: write 'thing NAME SPRITE...'")
        found += [(words[1], pattern, number) for pattern in words[2:]]
    return found


def collisions(drawn, declared, things_path):
    """Faults: pictures drawn for two things, patterns that match nothing, sprites claimed twice."""
    faults = []
    thing_of = {}
    matched = set()
    for name, _, _ in drawn:
        claims = [(thing, pattern, number) for thing, pattern, number in declared if fnmatch.fnmatchcase(name, pattern)]
        matched.update((pattern, number) for _, pattern, number in claims)
        owners = sorted({thing for thing, _, _ in claims})
        if len(owners) > 1:
            faults.append(f"{things_path}: {name} is claimed by {', '.join(owners)}")
        thing_of[name] = owners[0] if owners else name
    for thing, pattern, number in declared:
        if (pattern, number) not in matched:
            faults.append(f"{things_path}:{number}: {pattern} ({thing}) names no sprite")
    by_picture = collections.defaultdict(dict)
    for name, picture, line in drawn:
        by_picture[picture].setdefault(thing_of[name], (name, line))
    for picture, owners in sorted(by_picture.items()):
        if len(owners) < 2:
            continue
        listed = "; ".join(f"{thing} ({name}, {line if isinstance(line, str) else f'line {line}'})"
                           for thing, (name, line) in sorted(owners.items()))
        faults.append(f"the picture {' '.join(w for w in picture if w)} stands for {len(owners)} things: {listed}")
    return faults


def recipes(recipe):
    """{name: (kind, colours and words, line)} of each sprite line, whatever its size."""
    found = {}
    for number, line in enumerate(open(recipe, encoding="utf-8"), 1):
        words = line.split()
        if len(words) >= 7 and words[0] == "sprite":
            found[words[1]] = (tuple(words[4:]), number)
    return found


def reward_forms(drawn):
    """Faults: a thing's reward picture ("RW_" and its price picture's name) drawn otherwise than
    its price picture. A reward card and the price tag beside it show one thing, so they show one
    picture, of any size."""
    faults = []
    for name, (recipe, line) in sorted(drawn.items()):
        price = drawn.get(name[3:]) if name.startswith("RW_") else None
        if price and price[0] != recipe:
            faults.append(f"line {line}: {name} is drawn as {' '.join(recipe)}, but {name[3:]} "
                          f"(line {price[1]}) as {' '.join(price[0])}")
    return faults


def self_test():
    forms = {"Icon_Key": (("key", "#FFC94D", "#B86E00"), 1), "RW_Icon_Key": (("key", "#FFD870", "#C88414"), 2),
             "Icon_Gold": (("coin", "#FFC94D", "#B86E00"), 3), "RW_Icon_Gold": (("coin", "#FFC94D", "#B86E00"), 4),
             "RW_Avatar_1": (("avatar", "#1", "#2"), 5)}
    faults = reward_forms(forms)
    assert len(faults) == 1 and "RW_Icon_Key" in faults[0], faults
    # A picture in two colours for two things fails; declared as one thing, it passes; a shape
    # word or a tier keeps apart or together what it should.
    assert picture_of("attr", ["swords", "2"]) == picture_of("mapbadge", ["swords"]) != picture_of("mapbadge", ["shield"])
    assert picture_of("missile", ["1"]) != picture_of("missile", ["2"]) and picture_of("gem", ["3"]) == picture_of("gem", [])
    drawn = [("Duel", ("mapbadge", "swords"), 1), ("Attack", ("mapbadge", "swords"), 2),
             ("Gold_1", ("coin", ""), 3), ("Gold_2", ("coin", ""), 4), ("Armour", ("mapbadge", "shield"), 5)]
    faults = collisions(drawn, [("gold", "Gold_*", 1)], "t")
    assert len(faults) == 1 and "Attack" in faults[0] and "Duel" in faults[0], faults
    assert collisions(drawn[2:], [], "t") and not collisions(drawn[2:], [("gold", "Gold_*", 1)], "t")
    assert any("names no sprite" in f for f in collisions(drawn[2:], [("gold", "Gold_*", 1), ("x", "Nope", 2)], "t"))
    assert any("claimed by" in f for f in collisions(drawn[2:], [("gold", "Gold_*", 1), ("coin", "Gold_2", 2)], "t"))


def self_test_templates():
    # One icon-font glyph on two objects of different names, one across lines and one in a
    # component tag, is found in both; the theme's pieces are left out.
    with tempfile.TemporaryDirectory() as ui:
        os.makedirs(os.path.join(ui, "hud"))
        os.makedirs(os.path.join(ui, "theme"))
        with open(os.path.join(ui, "hud", "Hud.xml"), "w", encoding="utf-8") as out:
            out.write('<Object name="Hud"><engine::Button _x="1"/>\n<RoundButton name="Fire"\n  glyph="&#xE1B3;"/>'
                      '<Glyph name="Aim" glyph="&#xe1b3;"/></Object>')
        with open(os.path.join(ui, "theme", "t.xml"), "w", encoding="utf-8") as out:
            out.write('<Theme><Piece name="Glyph" glyph="&#xE1B3;"/></Theme>')
        found = template_glyphs(ui)
        assert [(name, where) for name, _, where in found] == [("ui:Fire", "hud/Hud.xml:2"), ("ui:Aim", "hud/Hud.xml:3")], found
        assert len(collisions(found, [], "t")) == 1 and not collisions(found, [("aim", "ui:*", 1)], "t")


def main(content):
    self_test()
    self_test_templates()
    recipe = os.path.join(content, "art", "text_art.txt")
    things_path = os.path.join(content, "art", "things.txt")
    drawn = sprites(recipe) + template_glyphs(os.path.join(content, "ui"))
    faults = collisions(drawn, things(things_path), things_path) + reward_forms(recipes(recipe))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

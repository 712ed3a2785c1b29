"""Every sprite a page template or a table names is one that the art draws. The drawn sprites are
the "sprite" lines of the art recipe (content/art/text_art.txt), the files of content/art/sprites,
and each plane's picture and blueprint, drawn from its model (content/models/planes/CODE.loft).
A template names a sprite in a field whose name ends in "sprite", "Sprite" or "SpriteName" (the
language-dependent image's two names among them); a table (content/config/**.json) in a member
whose name ends in "icon", "sprite", "texture" or "banner", in any case, or in the values of such
a member when it is an object of names. A name with a template parameter ("Icon_{place}") must
match at least one drawn sprite. The packer already checks the fields that end in "sprite" and
content/art/sprites.txt; this check covers what it cannot see. Usage: drawn_names_test.py
CONTENT_DIR."""

import json
import os
import re
import sys
import tempfile

TEMPLATE_FIELD = re.compile(r"\w*(?:sprite|Sprite|SpriteName)")
TABLE_MEMBER = re.compile(r"(icon|sprite|texture|banner)$", re.IGNORECASE)
ATTR = re.compile(r"([\w:.-]+)=\"([^\"]*)\"")
PARAMETER = re.compile(r"\{[^}]*\}")


def drawn_sprites(content):
    """The names of every sprite and picture the art steps draw."""
    names = set()
    recipe = os.path.join(content, "art", "text_art.txt")
    for line in open(recipe, encoding="utf-8"):
        words = line.split()
        if len(words) > 1 and words[0] == "sprite":
            names.add(words[1])
    # The plane art draws each plane's picture and blueprint from its model, named after its code.
    planes = os.path.join(content, "models", "planes")
    if os.path.isdir(planes):
        for name in os.listdir(planes):
            code, extension = os.path.splitext(name)
            if extension == ".loft":
                names.update({code, "RW_BP_" + code})
    files = os.path.join(content, "art", "sprites")
    if os.path.isdir(files):
        for _, _, found in os.walk(files):
            names.update(os.path.splitext(name)[0] for name in found if name.endswith((".png", ".svg")))
    return names


def template_names(ui):
    """(name, where) of each sprite a template's field names."""
    found = []
    for folder, _, files in sorted(os.walk(ui)):
        for file in sorted(files):
            if not file.endswith(".xml"):
                continue
            path = os.path.join(folder, file)
            where = os.path.relpath(path, ui)
            for number, line in enumerate(open(path, encoding="utf-8"), 1):
                for field, value in ATTR.findall(line):
                    if value and TEMPLATE_FIELD.fullmatch(field):
                        found.append((value, f"ui/{where}:{number}"))
    return found


def table_names(config):
    """(name, where) of each sprite a table's member names."""
    found = []

    def visit(value, where, named):
        if isinstance(value, dict):
            for member, inner in value.items():
                visit(inner, f"{where}/{member}", bool(TABLE_MEMBER.search(member)) or (named and isinstance(inner, str)))
        elif isinstance(value, list):
            for index, inner in enumerate(value):
                visit(inner, f"{where}[{index}]", named)
        elif isinstance(value, str) and named and value:
            found.append((value, where))

    for folder, _, files in sorted(os.walk(config)):
        for file in sorted(files):
            if not file.endswith(".json"):
                continue
            path = os.path.join(folder, file)
            with open(path, encoding="utf-8") as text:
                table = json.load(text)
            visit(table, "config/" + os.path.relpath(path, config), False)
    return found


def undrawn(named, drawn):
    """A line for each name that no drawn sprite answers."""
    faults = []
    for name, where in named:
        if PARAMETER.search(name):
            pattern = re.compile(".+".join(re.escape(part) for part in PARAMETER.split(name)))
            if not any(pattern.fullmatch(sprite) for sprite in drawn):
                faults.append(f"{where}: no drawn sprite has the form {name}")
        elif name not in drawn:
            faults.append(f"{where}: the sprite {name} is drawn by no line of art/text_art.txt and is no file in art/sprites")
    return faults


def check(content):
    drawn = drawn_sprites(content)
    named = template_names(os.path.join(content, "ui")) + table_names(os.path.join(content, "config"))
    return undrawn(named, drawn)


def self_test():
    # A small content tree with one good and one bad name of each kind: only the bad ones fail.
    with tempfile.TemporaryDirectory() as content:
        for folder in ("art", "ui/hud", "config/store"):
            os.makedirs(os.path.join(content, folder))
        with open(os.path.join(content, "art", "text_art.txt"), "w", encoding="utf-8") as out:
            out.write("# recipe\nsprite Icon_Gold 64 64 coin #FFC83D #0A1220\nsprite Icon_1 64 64 dot #FFFFFF #000000\n")
        with open(os.path.join(content, "ui", "hud", "Hud.xml"), "w", encoding="utf-8") as out:
            out.write('<Object name="Hud">\n'
                      '  <ViewImageDependOnLanguage ChineseSpriteName="Icon_Gold" EnglishSpriteName="Icon_Gld"/>\n'
                      '  <UIImage _sprite="Icon_{place}"/><UIImage _sprite="Rank_{place}"/>\n'
                      '  <Text text="Icon_Nope" name="Icon_Nope"/>\n'
                      '</Object>\n')
        with open(os.path.join(content, "config", "store", "packs.json"), "w", encoding="utf-8") as out:
            json.dump({"1": {"Icon": "Icon_Gold", "BannerIcon": "Banner_Spring", "name": "Banner_None"},
                       "icon": {"PR1": "Icon_Gold", "PR2": "Icon_Premium_Exp"},
                       "scale": {"Icon_Premium_Exp": 0.6},
                       "list": [{"texture": "Icon_1"}, {"texture": ""}]}, out)
        faults = check(content)
        expected = ["ui/hud/Hud.xml:2: the sprite Icon_Gld", "ui/hud/Hud.xml:3: no drawn sprite has the form Rank_{place}",
                    "config/store/packs.json/1/BannerIcon: the sprite Banner_Spring",
                    "config/store/packs.json/icon/PR2: the sprite Icon_Premium_Exp"]
        assert len(faults) == len(expected), faults
        for fault, start in zip(faults, expected):
            assert fault.startswith(start), (fault, start)


def main(content):
    self_test()
    faults = check(content)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

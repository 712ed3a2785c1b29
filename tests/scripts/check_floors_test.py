#!/usr/bin/env python3
"""scripts/check-floors on a small tree: what the floors may include passes; an include of a
feature folder planted in a floor fails the check, which names the file and the line; and the
same include planted in a copy of this checkout's floors fails it too.

    check_floors_test.py CHECK_FLOORS SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

CHECK, SOURCE = sys.argv[1], sys.argv[2]

# Files of a tree that keeps the rule: the floors include the engine, the core and each other,
# features include anything, and a commented-out include counts for nothing.
CLEAN = {
    "game/core/base/a.h": '#pragma once\n#include "engine/base/value.h"\n#include "game/core/base/b.h"\n#include <vector>\n',
    "game/core/base/a.cpp": '#include "game/core/base/a.h"\n// #include "game/planes/plane.h"\n',
    "game/ui/pages/p.cpp": '#include "game/data/d.h"\n#include "game/net/n.h"\n#include "game/script/s.h"\n',
    "game/data/d.h": '#include "game/ui/pages/p.h"\n#include "game/core/base/a.h"\n',
    "game/planes/plane.cpp": '#include "game/battle/b.h"\n#include "game/core/base/a.h"\n',
    "game/battle/b.h": '#include "game/planes/plane.h"\n',
}

# A planted line, the file it goes in and the line it lands on: each must fail the check.
PLANTED = [
    ("game/core/base/a.cpp", 2, '#include "game/planes/plane.h"'),  # core on a feature
    ("game/core/base/a.h", 3, '#include "game/data/d.h"'),  # core on another floor
    ("game/net/n.h", 1, '#  include <game/battle/b.h>'),  # angle brackets, spaces after the hash
    ("game/script/s.cpp", 4, '#include "game/startup/scenes/level1.h"'),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)


def plant(root, path, line, text):
    full = os.path.join(root, path)
    lines = open(full).read().splitlines() if os.path.exists(full) else []
    lines += [""] * max(0, line - 1 - len(lines))
    lines.insert(line - 1, text)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write("\n".join(lines) + "\n")


def run(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return done.returncode, done.stdout


failures = []
with tempfile.TemporaryDirectory() as temp:
    clean = os.path.join(temp, "clean")
    write_tree(clean, CLEAN)
    code, out = run(clean)
    if code != 0:
        failures.append(f"the clean tree fails the check:\n{out}")

    for path, line, text in PLANTED:
        tree = os.path.join(temp, f"planted{PLANTED.index((path, line, text))}")
        write_tree(tree, CLEAN)
        plant(tree, path, line, text)
        code, out = run(tree)
        lines = out.splitlines()
        if code != 1 or len(lines) != 1 or not lines[0].startswith(f"{path}:{line}: includes "):
            failures.append(f"{text} planted at {path}:{line} gave exit {code} and:\n{out}")

    # This checkout's own floors: the same include planted in a copy of its core is named, and
    # it is the only fault the plant adds.
    copy = os.path.join(temp, "checkout")
    for floor in ("core", "data", "ui", "net", "script"):
        shutil.copytree(os.path.join(SOURCE, "game", floor), os.path.join(copy, "game", floor))
    _, before = run(copy)
    target = "game/core/utils/utils.cpp"
    plant(copy, target, 2, '#include "game/hangar/main/main_page.h"')
    code, after = run(copy)
    added = [line for line in after.splitlines() if line not in before.splitlines()]
    if code != 1 or len(added) != 1 or not added[0].startswith(f"{target}:2: includes "):
        failures.append(f"the include planted in {target} of a copy of the checkout gave exit {code} and:\n{after}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

"""Makes a glTF model from a recipe: planes, missiles and ground units.

    python3 loft.py content/models/planes/C01.loft build/.../F_C01.gltf

A fault in the recipe is printed as "file:line: reason" and the program exits with 1, leaving
no output behind, so the packer stops with that line.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gltf  # noqa: E402
import parts  # noqa: E402
import plane  # noqa: E402
import recipe  # noqa: E402

BUILDERS = {"plane": plane.build, "missile": parts.build_missile, "unit": parts.build_unit}
GENERATOR = "Cloudwing Arena model loft"


def make(source):
    r = recipe.read(source)
    if r.kind not in BUILDERS:
        kind_line = next(st for st in r.statements if st.keyword == "kind")
        kind_line.fail(f"'{r.kind}' is no kind of model; the kinds are {', '.join(sorted(BUILDERS))}")
    return r, BUILDERS[r.kind](r)


def main(argv):
    if len(argv) != 3:
        print("usage: loft.py RECIPE OUTPUT.gltf", file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        r, root = make(source)
    except recipe.RecipeError as error:
        print(error, file=sys.stderr)
        return 1
    expected = os.path.splitext(os.path.basename(output))[0]
    if r.name != expected:
        line = next(st.line for st in r.statements if st.keyword == "name")
        print(f"{source}:{line}: the model is named {r.name}, but its output is {expected}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    partial = output + ".partial"
    gltf.write(root, partial, GENERATOR)
    os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

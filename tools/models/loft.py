"""Makes a glTF model from a recipe: planes, missiles, ground units and flame shells.

    python3 loft.py content/models/planes/C01.loft build/.../F_C01.gltf [C01]

A plane given a paint name also gets its paint: beside the model, the material C01.mat and its
paint texture C01_Paint.png, which the game puts on the model by the plane's name.

A fault in the recipe is printed as "file:line: reason" and the program exits with 1, leaving
no output behind, so the packer stops with that line.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gltf  # noqa: E402
import parts  # noqa: E402
import plane  # noqa: E402
import recipe  # noqa: E402

BUILDERS = {"plane": plane.build, "missile": parts.build_missile, "unit": parts.build_unit,
            "flame": parts.build_flame}
GENERATOR = "Cloudwing Arena model loft"


def make(source):
    r = recipe.read(source)
    if r.kind not in BUILDERS:
        kind_line = next(st for st in r.statements if st.keyword == "kind")
        kind_line.fail(f"'{r.kind}' is no kind of model; the kinds are {', '.join(sorted(BUILDERS))}")
    return r, BUILDERS[r.kind](r)


def paint_files(output, paint_name):
    folder = os.path.dirname(os.path.abspath(output))
    return os.path.join(folder, paint_name + ".mat"), os.path.join(folder, paint_name + "_Paint.png")


def write_atomically(path, data):
    partial = path + ".partial"
    with open(partial, "wb") as f:
        f.write(data)
    os.replace(partial, path)


def main(argv):
    if len(argv) not in (3, 4):
        print("usage: loft.py RECIPE OUTPUT.gltf [PAINT_NAME]", file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    paint_name = argv[3] if len(argv) == 4 else None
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
    paint = gltf.PaintTexture() if paint_name and r.kind == "plane" else None
    partial = output + ".partial"
    try:
        gltf.write(root, partial, GENERATOR, paint, r.colours.get("body") if paint else None)
    except ValueError as error:
        os.remove(partial)
        print(f"{source}:1: {error}", file=sys.stderr)
        return 1
    if paint is not None:
        material, texture = paint_files(output, paint_name)
        write_atomically(texture, paint.png())
        described = {"shader": "Lit", "color": [1, 1, 1, 1], "mainTexture": paint_name + "_Paint"}
        write_atomically(material, (json.dumps(described, separators=(",", ":")) + "\n").encode())
    os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

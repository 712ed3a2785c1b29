#!/usr/bin/env python3
"""The world maps in the tree are what the generator makes from its seed: a hand edit of a region
table, the map data or the region names, or a generator change whose output was not committed,
fails here with the file that differs."""
import filecmp
import os
import subprocess
import sys
import tempfile

root = sys.argv[1]
places = {
    "tables": ("content/config/world/territory", ["territory.json", "territoryOld.json"]),
    "maps": ("content/config/world/territory/map", ["WorldMapData.json", "WorldMapOldData.json"]),
}
with tempfile.TemporaryDirectory() as out:
    command = [sys.executable, os.path.join(root, "tools/worldmap/worldmap.py")]
    for option in places:
        command += ["--" + option, os.path.join(out, option)]
    subprocess.run(command, check=True)
    differ = []
    for option, (folder, files) in places.items():
        for name in files:
            if not filecmp.cmp(os.path.join(out, option, name), os.path.join(root, folder, name), shallow=False):
                differ.append(os.path.join(folder, name))
    if differ:
        print("not what tools/worldmap/worldmap.py makes (run it with --tables and --maps):", *differ)
        sys.exit(1)
print("the world maps match their generator")

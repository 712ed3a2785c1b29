"""A squadron's emblem is laid over its flag whole: every "teambadge" sprite of the art recipe
(content/art/text_art.txt) leaves the outermost ring of its square clear, so that no stroke of the
emblem is cut off by the square's edge. Usage: badge_edge_test.py SOURCE_DIR."""

import os
import sys

source = sys.argv[1]
sys.path.insert(0, os.path.join(source, "tools", "art"))
import icon_art  # noqa: E402
import text_art  # noqa: E402

failures = []
badges = 0
for number, line in enumerate(open(os.path.join(source, "content", "art", "text_art.txt"), encoding="utf-8"), 1):
    words = line.split()
    if len(words) < 7 or words[0] != "sprite" or words[4] != "teambadge":
        continue
    badges += 1
    name, width, height = words[1], int(words[2]), int(words[3])
    at = icon_art.team_badge_layers(text_art.colour(words[5]), text_art.colour(words[6]), *words[7:])
    cut = sum(1 for j in range(height) for i in range(width)
              if (i in (0, width - 1) or j in (0, height - 1)) and at((i + 0.5) / width, (j + 0.5) / height) is not None)
    if cut:
        failures.append(f"text_art.txt:{number}: {name} is cut off by its square at {cut} pixels of its edge")

if badges == 0:
    failures.append("no teambadge sprite found in the recipe")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""Draws the first version of the world map's terrain, data/worldmap/WorldMapData.json: a 64 x 64 grid
sketching the North Sea, Britain, the Low Countries, the Rhine, the Alps and Bohemia around the game's
cities. The file is plain text meant for editing by hand (data/worldmap/README.md gives the letters); run
this script only to start again from the sketch, since it overwrites the file.

    python3 scripts/author_world_map.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "worldmap")
COLS = ROWS = 64

# The cells of the cities (data/worldmap/MapCityData.json): kept plain, with plain around them.
CITIES = [(28, 32), (24, 36), (30, 46), (20, 24), (38, 36), (14, 40), (12, 54), (40, 56), (50, 46),
          (50, 30), (26, 12), (40, 18)]
# The starting tiles' path from Mons to Bruges stays plain.
PATH = [(27, 32), (26, 32), (25, 32), (24, 32), (24, 33), (24, 34), (24, 35)]


def inside(c, r, cx, cy, rx, ry):
    return ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1.0


def terrain(c, r):
    # Land masses: Britain, Denmark, and the continent south of the coast line.
    britain = inside(c, r, 13, 47, 6.5, 13.5)
    denmark = inside(c, r, 40, 55, 4.5, 6.5)
    coast = 30 + (c - 22) // 2 if c >= 22 else 0  # the continent's northern shore rises eastward
    continent = (c >= 22 and r <= min(coast + 12, 50)) or r < 30 and c >= 8
    if not (britain or denmark or continent):
        near_land = any(
            inside(c + dc, r + dr, 13, 47, 6.5, 13.5) or inside(c + dc, r + dr, 40, 55, 4.5, 6.5)
            for dc in (-3, 0, 3) for dr in (-3, 0, 3))
        return "~" if near_land or c >= 20 and r < 52 else "="
    if britain and r >= 52:
        return "^" if (c + r) % 5 else "f"  # the Highlands
    if inside(c, r, 36, 16, 2.2, 1.6):
        return "~"  # Lake Geneva
    if inside(c, r, 46, 9, 14, 5):
        return "M" if inside(c, r, 46, 9, 8, 3) else "m"  # the Alps
    if inside(c, r, 14, 14, 4, 4):
        return "m" if inside(c, r, 14, 14, 2, 2) else "^"  # the Massif Central
    if inside(c, r, 34, 28, 4, 3):
        return "F" if inside(c, r, 34, 28, 2, 1.5) else "f"  # the Ardennes
    if inside(c, r, 35, 21, 2.5, 3):
        return "F"  # the Black Forest
    if inside(c, r, 46, 26, 4, 5):
        return "f"  # the Bohemian Forest
    if inside(c, r, 52, 36, 6, 4):
        return "^"  # the Bohemian uplands
    if inside(c, r, 44, 44, 3, 2) or inside(c, r, 18, 44, 1.5, 3):
        return "f"
    if 36 <= c <= 37 and 24 <= r <= 42:
        return "~"  # the Rhine
    return "."


def main():
    grid = [[terrain(c, r) for c in range(COLS)] for r in range(ROWS)]
    for c, r in CITIES:
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                if grid[r + dr][c + dc] not in "~=":
                    grid[r + dr][c + dc] = "."
        grid[r][c] = "."
    for c, r in PATH:
        grid[r][c] = "."
    rows = ["".join(grid[r]) for r in reversed(range(ROWS))]  # north at the top
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, "WorldMapData.json"), "w") as f:
        f.write('{\n  "type": "WorldMapData",\n  "numCols": 64,\n  "numRows": 64,\n  "terrainRows": [\n')
        f.write(",\n".join("    " + json.dumps(row) for row in rows))
        f.write("\n  ],\n")
        f.write('  "meshData": "worldmap/TerrainMeshData",\n  "terrainBuildCost": {"PLAIN": 10, "HIGH_PLAIN": 15, "FOREST": 25, "DEEP_FOREST": 40, '
                '"WATER": 60, "DEEP_WATER": 100, "MOUNTAIN": 150, "HIGH_MOUNTAIN": 250}\n}\n')


if __name__ == "__main__":
    main()

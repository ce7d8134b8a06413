#!/usr/bin/env python3
"""Writes the levels of the world map's newer cities (London, Edinburgh, Koln, Copenhagen, Berlin, Lyon,
Prague and Matterhorn): for each of them three level worlds (data/level_worlds/), their level data
(data/round/level_data/) and spawn data (data/round/spawn/). The cities' own files live in data/cities/.

Each city has a layout of its own, described below in CITIES; the three levels of a city add tracks and
pressure. After running it, bake the graphs of the levels it wrote (the script prints the commands):

    python3 scripts/author_city_levels.py
    for f in data/level_worlds/{london,edinburgh,koln,copenhagen,berlin,lyon,prague,matterhorn}_?.json; do
        build/release/switchyard bake-graph "$f"
    done

The files it writes are ordinary data: edit them by hand afterwards if you like, but a later run of the
script overwrites them.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
X = 320  # the tracks run from x = -X to +X


def gate(std, ext, kind, dest=None):
    """kind: 'in' (trains enter, none leave), 'out' (trains leave with `dest`), 'both'."""
    g = {"standardDistanceOnTrack": std, "extendedDistanceOnTrack": ext}
    if kind == "in":
        g["allowExit"] = False
    elif kind == "out":
        g["destination"] = dest
        g["allowEntrances"] = False
    else:
        g["destination"] = dest
    return g


def nodes_for(shape, a):
    """The spline of an open track by shape; `a` is the shape's size in world units."""
    if shape == "straight":
        return [[-X, 0, 0], [X, 0, 0]]
    if shape == "bow":  # one gentle arc
        return [[-X, 0, 0], [0, 0, a], [X, 0, 0]]
    if shape == "wave":  # an S between two rows
        return [[-X, 0, 0], [-110, 0, a], [110, 0, -a], [X, 0, 0]]
    if shape == "tilt":  # a straight at an angle across the screen
        return [[-X, 0, -a], [X, 0, a]]
    if shape == "drift":  # leaves its row and settles half a row further on
        return [[-X, 0, 0], [-90, 0, 0], [90, 0, a], [X, 0, a]]
    raise ValueError(shape)


def track(name, z, shape, a, left, right, **extra):
    t = {
        "name": name,
        "position": [0, 0, z],
        "nodes": nodes_for(shape, a),
        "leftGate": gate(0.08, 0.03, left[0], left[1] if len(left) > 1 else None),
        "rightGate": gate(0.92, 0.97, right[0], right[1] if len(right) > 1 else None),
    }
    t.update(extra)
    return t


def loop(name, cx, cz, r):
    pts = []
    for i in range(6):
        ang = math.radians(60 * i)
        pts.append([round(cx + r * math.cos(ang), 1), 0, round(cz + r * math.sin(ang), 1)])
    closed_gate = {"standardDistanceOnTrack": 0, "extendedDistanceOnTrack": 0, "allowEntrances": False,
                   "allowExit": False}
    right = dict(closed_gate, standardDistanceOnTrack=1, extendedDistanceOnTrack=1)
    return {"name": name, "position": [0, 0, 0], "nodes": pts, "closed": True, "leftGate": closed_gate,
            "rightGate": right}


IN, OUT = ("in",), lambda d: ("out", d)
BOTH = lambda d: ("both", d)

# Each city: leaderboard id, day length, trains per level, and three level layouts (tracks listed from the
# far side, large z, to the near side). The layouts give each city its own character.
CITIES = {
    # London: tracks at angles across a wide river, exits on both sides.
    "london": dict(leaderboard=7, levels=[
        dict(tracks=[
            track("Thames", 150, "tilt", 20, IN, OUT("1")),
            track("Strand", 50, "straight", 0, OUT("2"), IN),
            track("Southwark", -50, "tilt", -20, IN, OUT("3")),
            track("Lambeth", -150, "straight", 0, OUT("1"), IN)]),
        dict(tracks=[
            track("Thames", 200, "tilt", 20, IN, OUT("1")),
            track("Strand", 120, "straight", 0, OUT("2"), IN),
            track("Fleet", 40, "tilt", -18, IN, OUT("3")),
            track("Southwark", -40, "bow", -14, OUT("4"), IN),
            track("Lambeth", -120, "tilt", 18, IN, OUT("2")),
            track("Vauxhall", -200, "straight", 0, OUT("3"), IN)],
            obstructions=[{"position": [0, 0, 0], "radius": 16}]),
        dict(tracks=[
            track("Thames", 225, "tilt", 18, IN, OUT("1")),
            track("Strand", 150, "straight", 0, OUT("2"), IN),
            track("Fleet", 75, "tilt", -18, IN, OUT("3")),
            track("Holborn", 0, "straight", 0, BOTH("4"), BOTH("5")),
            track("Southwark", -75, "tilt", 18, OUT("1"), IN),
            track("Lambeth", -150, "bow", -12, IN, OUT("2")),
            track("Vauxhall", -225, "tilt", -18, OUT("5"), IN)],
            obstructions=[{"position": [-150, 0, 38], "radius": 14}, {"position": [150, 0, -38], "radius": 14}]),
    ]),
    # Edinburgh: a loop round the castle rock in the middle and tracks bowing round it.
    "edinburgh": dict(leaderboard=15, levels=[
        dict(tracks=[
            track("Princes", 200, "straight", 0, IN, OUT("1")),
            track("Royal Mile", 110, "bow", 20, IN, OUT("2")),
            loop("Castle", 0, 0, 60),
            track("Grassmarket", -110, "bow", -20, IN, OUT("3")),
            track("Leith", -200, "straight", 0, IN, OUT("1"))]),
        dict(tracks=[
            track("Princes", 220, "straight", 0, IN, OUT("1")),
            track("Royal Mile", 140, "bow", 16, OUT("2"), IN),
            loop("Castle", 0, 40, 45),
            track("Cowgate", -60, "drift", -30, IN, OUT("4"), trackSections=[
                {"type": "NO_CONNECTION", "range": [0.4, 0.6]}]),
            track("Grassmarket", -150, "bow", -16, IN, OUT("3")),
            track("Leith", -220, "straight", 0, OUT("1"), IN)]),
        dict(tracks=[
            track("Princes", 240, "straight", 0, IN, OUT("1")),
            track("Royal Mile", 165, "bow", 14, OUT("2"), IN),
            track("Canongate", 95, "straight", 0, IN, OUT("5")),
            loop("Castle", 0, 0, 55),
            track("Grassmarket", -95, "straight", 0, OUT("3"), IN),
            track("Cowgate", -165, "bow", -14, IN, OUT("4")),
            track("Leith", -240, "straight", 0, OUT("6"), IN)],
            obstructions=[{"position": [-200, 0, 0], "radius": 16}, {"position": [200, 0, 0], "radius": 16}]),
    ]),
    # Koln: the Rhine: tracks drift from one row to the next, with slow stretches over the bridge.
    "koln": dict(leaderboard=2, levels=[
        dict(tracks=[
            track("Dom", 150, "drift", -30, IN, OUT("1")),
            track("Hohenzollern", 60, "straight", 0, IN, OUT("2"),
                  trackSections=[{"type": "UNIFORM_SPEED", "range": [0.4, 0.6], "speedModifier": 0.6}]),
            track("Deutz", -30, "drift", 30, IN, OUT("3")),
            track("Rheinauhafen", -150, "straight", 0, IN, OUT("2"))]),
        dict(tracks=[
            track("Dom", 200, "drift", -35, IN, OUT("1")),
            track("Hohenzollern", 100, "straight", 0, IN, OUT("2"),
                  trackSections=[{"type": "UNIFORM_SPEED", "range": [0.35, 0.65], "speedModifier": 0.6}]),
            track("Altstadt", 20, "wave", 16, OUT("3"), IN),
            track("Deutz", -80, "drift", 35, IN, OUT("4")),
            track("Rheinauhafen", -200, "straight", 0, OUT("1"), IN)]),
        dict(tracks=[
            track("Dom", 230, "drift", -35, IN, OUT("1")),
            track("Hohenzollern", 140, "straight", 0, IN, OUT("2"),
                  trackSections=[{"type": "UNIFORM_SPEED", "range": [0.35, 0.65], "speedModifier": 0.55}]),
            track("Altstadt", 60, "wave", 14, OUT("3"), IN),
            track("Severin", -20, "straight", 0, IN, OUT("4"), oneWayTrack="Right"),
            track("Deutz", -110, "drift", 35, OUT("5"), IN),
            track("Rheinauhafen", -230, "straight", 0, IN, OUT("6"),
                  trackSections=[{"type": "NO_STOPPING", "range": [0.2, 0.8]}])],
            obstructions=[{"position": [0, 0, 100], "radius": 14}]),
    ]),
    # Copenhagen: harbour basins as obstructions between wavy quays; every track runs both ways.
    "copenhagen": dict(leaderboard=3, levels=[
        dict(tracks=[
            track("Nyhavn", 150, "wave", 18, IN, OUT("1")),
            track("Christianshavn", 50, "straight", 0, BOTH("2"), BOTH("3")),
            track("Holmen", -50, "wave", -18, OUT("1"), IN),
            track("Amager", -150, "straight", 0, IN, OUT("2"))],
            obstructions=[{"position": [-160, 0, 100], "radius": 16}]),
        dict(tracks=[
            track("Nyhavn", 200, "wave", 16, IN, OUT("1")),
            track("Christianshavn", 110, "straight", 0, BOTH("2"), BOTH("3")),
            track("Holmen", 20, "wave", -16, OUT("4"), IN),
            track("Refshaleoen", -70, "straight", 0, IN, OUT("2")),
            track("Amager", -180, "wave", 16, BOTH("3"), BOTH("4"))],
            obstructions=[{"position": [-160, 0, 155], "radius": 16}, {"position": [160, 0, -125], "radius": 18}]),
        dict(tracks=[
            track("Nyhavn", 225, "wave", 14, IN, OUT("1")),
            track("Christianshavn", 150, "straight", 0, BOTH("2"), BOTH("3")),
            track("Holmen", 75, "wave", -14, OUT("4"), IN),
            track("Refshaleoen", 0, "straight", 0, IN, OUT("5")),
            track("Islands Brygge", -75, "wave", 14, BOTH("6"), BOTH("1")),
            track("Sydhavn", -150, "straight", 0, OUT("2"), IN),
            track("Amager", -225, "wave", -14, IN, OUT("3"))],
            obstructions=[{"position": [-170, 0, 112], "radius": 14}, {"position": [170, 0, -112], "radius": 14},
                          {"position": [0, 0, 38], "radius": 12}]),
    ]),
    # Berlin: long straight avenues with blockages that stop trains turned against the traffic, and a loop in the Tiergarten.
    "berlin": dict(leaderboard=6, levels=[
        dict(tracks=[
            track("Unter den Linden", 150, "straight", 0, IN, OUT("1")),
            track("Friedrichstrasse", 50, "straight", 0, IN, OUT("2"),
                  blockages=[{"position": 0.5, "radius": 10, "direction": "Right"}]),
            track("Kurfurstendamm", -50, "straight", 0, OUT("1"), IN),
            track("Spree", -150, "bow", -16, IN, OUT("3"))]),
        dict(tracks=[
            track("Unter den Linden", 220, "straight", 0, IN, OUT("1")),
            track("Friedrichstrasse", 140, "straight", 0, BOTH("2"), OUT("3"),
                  blockages=[{"position": 0.5, "radius": 10, "direction": "Right"}]),
            loop("Tiergarten", 150, 20, 50),
            track("Kurfurstendamm", -60, "straight", 0, OUT("4"), IN),
            track("Spree", -140, "bow", -14, IN, OUT("2")),
            track("Kreuzberg", -220, "straight", 0, OUT("3"), IN)]),
        dict(tracks=[
            track("Unter den Linden", 240, "straight", 0, IN, OUT("1")),
            track("Friedrichstrasse", 165, "straight", 0, BOTH("2"), OUT("3"),
                  blockages=[{"position": 0.45, "radius": 10, "direction": "Right"}]),
            track("Leipziger", 90, "straight", 0, IN, OUT("4"), oneWayTrack="Right"),
            loop("Tiergarten", -150, 0, 50),
            track("Kurfurstendamm", -90, "straight", 0, OUT("5"), IN,
                  blockages=[{"position": 0.6, "radius": 10, "direction": "Left"}]),
            track("Spree", -165, "bow", -12, IN, OUT("6")),
            track("Kreuzberg", -240, "straight", 0, OUT("7"), IN)],
            obstructions=[{"position": [120, 0, 0], "radius": 16}]),
    ]),
    # Lyon: two rivers meeting: tracks tilt towards each other, exits alternate sides row by row.
    "lyon": dict(leaderboard=12, levels=[
        dict(tracks=[
            track("Rhone", 150, "tilt", -22, IN, OUT("1")),
            track("Presquile", 50, "bow", 14, OUT("2"), IN),
            track("Saone", -50, "tilt", 22, IN, OUT("3")),
            track("Confluence", -150, "bow", -14, OUT("1"), IN)]),
        dict(tracks=[
            track("Rhone", 210, "tilt", -22, IN, OUT("1")),
            track("Croix-Rousse", 125, "bow", 12, OUT("2"), IN),
            track("Presquile", 40, "tilt", 18, IN, OUT("3")),
            track("Bellecour", -40, "tilt", -18, OUT("4"), IN),
            track("Saone", -125, "bow", -12, IN, OUT("2")),
            track("Confluence", -210, "tilt", 22, OUT("3"), IN)],
            obstructions=[{"position": [0, 0, 0], "radius": 15}]),
        dict(tracks=[
            track("Rhone", 230, "tilt", -20, IN, OUT("1")),
            track("Croix-Rousse", 155, "bow", 12, OUT("2"), IN),
            track("Fourviere", 80, "tilt", 18, IN, OUT("3"),
                  trackSections=[{"type": "DIRECTIONAL_SPEED", "range": [0.3, 0.7], "direction": "Right",
                                  "speedModifier": 0.6, "reverseSpeedModifier": 1.3}]),
            track("Presquile", 0, "straight", 0, BOTH("4"), BOTH("5")),
            track("Bellecour", -80, "tilt", -18, OUT("6"), IN),
            track("Saone", -155, "bow", -12, IN, OUT("2")),
            track("Confluence", -230, "tilt", 20, OUT("5"), IN)],
            obstructions=[{"position": [-170, 0, 40], "radius": 13}, {"position": [170, 0, -40], "radius": 13}]),
    ]),
    # Prague: the old town's winding lanes: every track waves, and bridges (no-connection stretches) cross.
    "prague": dict(leaderboard=13, levels=[
        dict(tracks=[
            track("Hradcany", 150, "wave", 20, IN, OUT("1")),
            track("Karluv Most", 50, "wave", -20, IN, OUT("2"),
                  trackSections=[{"type": "NO_CONNECTION", "range": [0.45, 0.55]}]),
            track("Stare Mesto", -50, "wave", 20, OUT("3"), IN),
            track("Vysehrad", -150, "wave", -20, IN, OUT("1"))]),
        dict(tracks=[
            track("Hradcany", 200, "wave", 18, IN, OUT("1")),
            track("Mala Strana", 110, "wave", -18, OUT("2"), IN),
            track("Karluv Most", 20, "wave", 18, IN, OUT("3"),
                  trackSections=[{"type": "NO_CONNECTION", "range": [0.45, 0.55]}]),
            track("Stare Mesto", -70, "wave", -18, IN, OUT("4")),
            track("Vysehrad", -180, "drift", 30, OUT("1"), IN)]),
        dict(tracks=[
            track("Hradcany", 230, "wave", 14, IN, OUT("1")),
            track("Mala Strana", 155, "wave", -14, OUT("2"), IN),
            track("Karluv Most", 80, "wave", 14, IN, OUT("3"),
                  trackSections=[{"type": "NO_CONNECTION_IN", "range": [0.4, 0.6]}]),
            track("Josefov", 5, "straight", 0, BOTH("4"), BOTH("5")),
            track("Stare Mesto", -70, "wave", -14, IN, OUT("6")),
            track("Nove Mesto", -150, "wave", 14, OUT("7"), IN,
                  trackSections=[{"type": "NO_CONNECTION_OUT", "range": [0.4, 0.6]}]),
            track("Vysehrad", -230, "straight", 0, IN, OUT("2"))],
            obstructions=[{"position": [0, 0, 118], "radius": 12}]),
    ]),
    # Matterhorn: a mountain railway: steep tilts, slow climbs, a loop round the peak, few but tight rows.
    "matterhorn": dict(leaderboard=8, levels=[
        dict(tracks=[
            track("Zermatt", 160, "tilt", 30, IN, OUT("1"),
                  trackSections=[{"type": "DIRECTIONAL_SPEED", "range": [0.2, 0.8], "direction": "Right",
                                  "speedModifier": 0.7, "reverseSpeedModifier": 1.2}]),
            loop("Peak", 0, 40, 55),
            track("Gornergrat", -70, "bow", -20, OUT("2"), IN),
            track("Riffelalp", -170, "tilt", -30, IN, OUT("3"))]),
        dict(tracks=[
            track("Zermatt", 220, "tilt", 25, IN, OUT("1"),
                  trackSections=[{"type": "DIRECTIONAL_SPEED", "range": [0.2, 0.8], "direction": "Right",
                                  "speedModifier": 0.7, "reverseSpeedModifier": 1.2}]),
            track("Schwarzsee", 130, "bow", 14, OUT("2"), IN),
            loop("Peak", 160, 20, 50),
            track("Gornergrat", -60, "tilt", -20, IN, OUT("3")),
            track("Riffelalp", -140, "bow", -14, OUT("4"), IN),
            track("Furi", -220, "tilt", 25, IN, OUT("1"))],
            obstructions=[{"position": [-120, 0, 40], "radius": 18}]),
        dict(tracks=[
            track("Zermatt", 240, "tilt", 22, IN, OUT("1"),
                  trackSections=[{"type": "DIRECTIONAL_SPEED", "range": [0.2, 0.8], "direction": "Right",
                                  "speedModifier": 0.7, "reverseSpeedModifier": 1.2}]),
            track("Schwarzsee", 165, "bow", 12, OUT("2"), IN),
            track("Trockener Steg", 90, "tilt", -18, IN, OUT("3")),
            loop("Peak", 0, 0, 50),
            track("Gornergrat", -90, "tilt", 18, OUT("4"), IN),
            track("Riffelalp", -165, "bow", -12, IN, OUT("5")),
            track("Furi", -240, "tilt", -22, OUT("6"), IN)],
            obstructions=[{"position": [-190, 0, 0], "radius": 15}, {"position": [190, 0, 0], "radius": 15}]),
    ]),
}

# Spawning by level (easiest first), a little busier than the level before.
SPAWN = [
    dict(startingNumTrains=2, finalNumTrains=3, minSpawnTime={"from": 6, "to": 4},
         maxSpawnTime={"from": 9, "to": 6}, trainWarningTime={"from": 1.5, "to": 1.2},
         trainSpeedMultiplier={"from": 0.9, "to": 1.0}, levelTimeToCutoffSpawning=8),
    dict(startingNumTrains=3, finalNumTrains=5, minSpawnTime={"from": 5, "to": 3},
         maxSpawnTime={"from": 8, "to": 5}, trainWarningTime={"from": 1.3, "to": 1.1},
         trainSpeedMultiplier={"from": 0.95, "to": 1.15}, levelTimeToCutoffSpawning=8, blockOpposingSpawns=True),
    dict(startingNumTrains=4, finalNumTrains=7, minSpawnTime={"from": 4, "to": 2.5},
         maxSpawnTime={"from": 6, "to": 3.5}, trainWarningTime={"from": 1.1, "to": 0.9},
         trainSpeedMultiplier={"from": 1.05, "to": 1.3}, levelTimeToCutoffSpawning=8, blockOpposingSpawns=True),
]


def write(path, obj):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(obj, f, indent=2)
        f.write("\n")


def main():
    for city, spec in CITIES.items():
        for i, level in enumerate(spec["levels"]):
            name = f"{city}_{i + 1}"
            world = {"type": "LevelWorldData", "tracks": level["tracks"]}
            if level.get("obstructions"):
                world["obstructions"] = level["obstructions"]
            write(f"level_worlds/{name}.json", world)
            trains = [{"trainType": "trains/basic", "spawnFrequency": 10}]
            if i == 2:
                trains.append({"trainType": "trains/fast", "spawnFrequency": 6})
            write(f"round/level_data/{name}.json", {
                "type": "LevelData", "worldPrefabRef": f"level_worlds/{name}",
                "spawnData": f"round/spawn/{name}", "defaultTrains": trains,
                "leaderboard": spec["leaderboard"]})
            write(f"round/spawn/{name}.json", dict({"type": "SpawnData"}, **SPAWN[i]))
            print(f"bake: switchyard bake-graph data/level_worlds/{name}.json")


if __name__ == "__main__":
    main()

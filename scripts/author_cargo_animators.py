#!/usr/bin/env python3
"""Writes the animators of the cargo models (data/round/cargo/models/<kind>_animator.json) and gives each
model its Animator and the component that plays it when the player enters a round at the city where the
cargo waits.

The played animation: the model's parts hop one after another, each rising HOP above where it rests and
landing back on it, so the pile looks loaded up for the trip. The resting state keys nothing, so a model
riding in a carriage is never moved by its animator.

Run from the repository root: python3 scripts/author_cargo_animators.py (it overwrites the animators and
puts the two components on each model's root once).
"""
import json
import pathlib

MODELS = pathlib.Path("data/round/cargo/models")
TRIGGER = "Play"
HOP = 1.6        # world units above the resting height
RISE = 0.14      # seconds up, and again down
STAGGER = 0.11   # seconds between one part's hop and the next


def hop_track(path, rest, start):
    keys = [{"time": 0, "value": rest}]
    if start > 0:
        keys.append({"time": round(start, 3), "value": rest})
    keys += [{"time": round(start + RISE, 3), "value": rest + HOP},
             {"time": round(start + 2 * RISE, 3), "value": rest}]
    return {"path": path, "property": "localPosition.y", "curve": {"keys": keys}}


def controller(parts):
    tracks = [hop_track(name, y, i * STAGGER) for i, (name, y) in enumerate(parts)]
    length = round((len(parts) - 1) * STAGGER + 2 * RISE + 0.1, 3)
    return {
        "type": "AnimatorController",
        "parameters": [{"name": TRIGGER, "type": "Trigger"}],
        "defaultState": "Resting",
        "states": [
            {"name": "Resting",
             "transitions": [{"to": "Hop", "hasExitTime": False, "duration": 0,
                              "conditions": [{"parameter": TRIGGER, "mode": "If"}]}]},
            {"name": "Hop",
             "clip": {"type": "AnimationClip", "length": length, "wrapMode": "ClampForever", "tracks": tracks},
             "transitions": [{"to": "Resting", "hasExitTime": True, "exitTime": 1, "duration": 0}]},
        ],
    }


def main():
    for model_file in sorted(MODELS.glob("*.json")):
        if model_file.stem.endswith("_animator"):
            continue
        model = json.loads(model_file.read_text())
        root = model["object"]
        parts = [(c["name"], c.get("position", [0, 0, 0])[1]) for c in root.get("children", [])]
        if not parts:
            continue
        animator_name = model_file.stem + "_animator"
        (MODELS / (animator_name + ".json")).write_text(json.dumps(controller(parts), indent=2) + "\n")
        # The components go in as one line after the root's name, leaving the rest of the file as written.
        text = model_file.read_text()
        lines = [line for line in text.splitlines(keepends=True) if '"type": "Animator"' not in line]
        line = (f'    "components": [{{"type": "Animator", "controller": "round/cargo/models/{animator_name}"}}, '
                f'{{"type": "CargoPlayAnimatorOnPlayLocation", "onPlayTrigger": "{TRIGGER}"}}],\n')
        name_line = next(i for i, l in enumerate(lines) if l.strip() == f'"name": "{root["name"]}",')
        lines.insert(name_line + 1, line)
        model_file.write_text("".join(lines))


if __name__ == "__main__":
    main()

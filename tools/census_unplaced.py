#!/usr/bin/env python3
"""Brings tests/autoplay/census_unplaced.txt up to date with the census runs of a build.

Usage: tools/census_unplaced.py BUILD_DIR

Reads every census the component census test left under BUILD_DIR/shared_runs, drops the listed types
that a run now makes, keeps the reasons of the others and adds the newly unplaced types with a reason to
fill in. Run the census test first (it plays the runs).
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = ROOT / "tests" / "autoplay" / "census_unplaced.txt"
TODO = "not placed in the shipped game yet"


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    made, registered = set(), set()
    for census in pathlib.Path(sys.argv[1], "shared_runs").glob("*/run/census.txt"):
        for line in census.read_text().splitlines():
            state, _, name = line.partition(" ")
            registered.add(name)
            if state == "seen":
                made.add(name)
    if not registered:
        print("no census found: run the component census test first")
        return 1
    header, reasons = [], {}
    for line in LIST.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            header.append(line)
            continue
        name, _, reason = line.partition(" ")
        reasons[name] = reason.strip()
    unplaced = sorted(registered - made)
    with LIST.open("w") as out:
        for line in header:
            out.write(line + "\n")
        for name in unplaced:
            out.write(f"{name:<44} {reasons.get(name) or TODO}\n")
    print(f"{len(unplaced)} unplaced, {len(set(reasons) - set(unplaced))} taken off the list")
    return 0


if __name__ == "__main__":
    sys.exit(main())

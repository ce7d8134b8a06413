#!/usr/bin/env python3
"""Moves source files to new paths and rewrites every include of them.

Usage:
    tools/move_includes.py MAPPING [--root DIR] [--no-move] [--check]

MAPPING is a text file of lines "old/path new/path", both relative to src/ (for example
"core/heap.h core/containers/heap.h"); blank lines and lines starting with '#' are skipped.

Without --no-move, each old file that still exists is moved with `git mv` (folders are made as needed).
Then every #include "old/path" in src/, tests/, bench/ and tools/ (C++ sources and headers) becomes
#include "new/path". Files that include a moved header by a path relative to their own folder are
rewritten too. Run it again after merging a branch that added includes of the old paths: moving is
skipped for files already moved, and only the includes change. --check changes nothing and exits 1 when
some include still names an old path.
"""
import argparse
import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
SEARCHED_FOLDERS = ("src", "tests", "bench", "tools")
INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(")', re.MULTILINE)


def read_mapping(path):
    mapping = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) != 2:
                sys.exit(f"{path}:{number}: expected 'old new', got {line!r}")
            old, new = parts
            if old in mapping and mapping[old] != new:
                sys.exit(f"{path}:{number}: {old} is mapped twice")
            mapping[old] = new
    targets = list(mapping.values())
    duplicates = {t for t in targets if targets.count(t) > 1}
    if duplicates:
        sys.exit(f"{path}: several files move to {sorted(duplicates)}")
    return mapping


def move_files(root, mapping):
    moved = 0
    for old, new in sorted(mapping.items()):
        src_old = os.path.join(root, "src", old)
        src_new = os.path.join(root, "src", new)
        if not os.path.exists(src_old):
            continue
        if os.path.exists(src_new):
            sys.exit(f"cannot move {old}: {new} exists already")
        os.makedirs(os.path.dirname(src_new), exist_ok=True)
        subprocess.run(["git", "mv", src_old, src_new], cwd=root, check=True)
        moved += 1
    return moved


def source_files(root):
    for folder in SEARCHED_FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
            for name in filenames:
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(dirpath, name)


def new_include(root, path, included, mapping, moved_from):
    """The include text that replaces `included` in the file at `path`, or None when it stays."""
    if included in mapping:
        return mapping[included]
    # A path relative to the including file's folder (only inside src/).
    src = os.path.join(root, "src")
    folder = os.path.dirname(path)
    if os.path.commonpath([src, os.path.abspath(folder)]) != src:
        return None
    # Where the including file sat before the move decides what a relative include meant.
    old_folder = os.path.dirname(moved_from.get(path, path))
    target = os.path.normpath(os.path.join(os.path.relpath(old_folder, src), included))
    if target in mapping:
        return mapping[target]
    if path in moved_from and os.path.exists(os.path.join(src, target)):
        # The including file moved away from a neighbour it named relatively: name it from src/.
        return target.replace(os.sep, "/")
    return None


def rewrite_includes(root, mapping, check):
    src = os.path.join(root, "src")
    # The moved files by their new place, with their old place (for their own relative includes).
    moved_from = {
        os.path.join(src, new): os.path.join(src, old) for old, new in mapping.items()
    }
    changed_files = 0
    stale = []
    for path in source_files(root):
        with open(path, encoding="utf-8") as f:
            text = f.read()

        def replace(match):
            replacement = new_include(root, path, match.group(2), mapping, moved_from)
            if replacement is None or replacement == match.group(2):
                return match.group(0)
            stale.append(f"{os.path.relpath(path, root)}: {match.group(2)}")
            return match.group(1) + replacement + match.group(3)

        rewritten = INCLUDE.sub(replace, text)
        if rewritten != text:
            changed_files += 1
            if not check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(rewritten)
    return changed_files, stale


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mapping")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--no-move", action="store_true", help="only rewrite the includes")
    parser.add_argument("--check", action="store_true", help="change nothing; fail on an old include")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    mapping = read_mapping(args.mapping)
    if args.check:
        _, stale = rewrite_includes(root, mapping, check=True)
        for line in stale:
            print(line)
        return 1 if stale else 0
    moved = 0 if args.no_move else move_files(root, mapping)
    changed, _ = rewrite_includes(root, mapping, check=False)
    print(f"moved {moved} files, rewrote includes in {changed} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())

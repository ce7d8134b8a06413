#!/usr/bin/env bash
# Lists scene objects held as raw pointers in game code, so they can be turned into Ref<T> handles or ids:
#   - data members whose type holds a `T*` where T derives from engine::Object (a game object, a component or a
#     behaviour; assets are left out, they live as long as the resources that loaded them), also inside
#     containers (`std::vector<Carriage*>`).
# (An "is it still there?" test goes through a handle or an id: engine::IsAlive takes an ObjectId only.)
# Lazy views (classes named ...Sequence or ...Iterator) are left out: like std::string_view they
# borrow what they walk for the expression that made them and are never kept across frames.
# Usage: scripts/check-raw-scene-pointers.sh [FOLDER...]   (folders under src/, default: all but src/engine)
# Prints one line per finding and a count per folder; exits 1 when something is found.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "$ROOT" "$@" <<'PY'
import os
import re
import sys
from collections import Counter

root = sys.argv[1]
src = os.path.join(root, "src")
wanted = [a.rstrip("/") for a in sys.argv[2:]]


def files_under(top):
    for d, _, names in os.walk(top):
        for n in sorted(names):
            if n.endswith((".h", ".cpp")):
                yield os.path.join(d, n)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\])*"', '""', text)


texts = {p: strip_comments(open(p, encoding="utf-8", errors="replace").read()) for p in files_under(src)}

# Which classes derive from engine::Object: every `class X : bases` in the tree, closed over the bases.
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{")
bases = {}
for text in texts.values():
    for m in CLASS_HEAD.finditer(text):
        names = [re.sub(r"<.*", "", b.split("::")[-1].strip()) for b in
                 re.sub(r"\b(public|protected|private|virtual)\b", "", m.group(2)).split(",")]
        bases.setdefault(m.group(1), set()).update(n for n in names if n)
scene = {"Object"}
assets = {"DataAsset", "TextAsset"}
changed = True
while changed:
    changed = False
    for cls, bs in bases.items():
        if cls in scene:
            continue
        if bs & assets:
            assets.add(cls)
        elif bs & scene:
            scene.add(cls)
            changed = True
scene -= assets

# Data members: declarations at class scope (brace depth tracked per file) with a `T*` of a scene type.
POINTER = re.compile(r"\b(\w+)\s*\*")
DECL = re.compile(r"^\s*(?:mutable\s+|static\s+|inline\s+)*[\w:<>,\s\*&]*\*[\w:<>,\s\*&]*?\b\w+\s*(?:=[^;]*|\{[^;]*\})?;")
EVENT_TYPE = re.compile(r"\b(Event|function)\s*<")
VIEW_CLASS = re.compile(r"(Sequence|Iterator)$")


def members(path, text):
    stack = []  # ("class", name) or ("block", "") per open brace
    pending = ""
    for lineno, line in enumerate(text.split("\n"), 1):
        in_view = any(kind == "class" and VIEW_CLASS.search(name) for kind, name in stack)
        if stack and stack[-1][0] == "class" and not in_view and "(" not in line and ")" not in line and not EVENT_TYPE.search(line) and DECL.match(line):
            found = [t for t in POINTER.findall(line) if t in scene]
            if found:
                yield lineno, line.strip(), found[0]
        for ch in line:
            pending += ch
            if ch == "{":
                head = pending.rsplit(";", 1)[-1].rsplit("}", 1)[-1]
                is_class = re.search(r"\b(class|struct|union)\b[^=()]*$", head) and not re.search(r"\benum\b", head)
                name = re.search(r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)", head) if is_class else None
                stack.append(("class", name.group(1) if name else "") if is_class else ("block", ""))
                pending = ""
            elif ch == "}":
                if stack:
                    stack.pop()
                pending = ""
            elif ch == ";":
                pending = ""


def folder_of(rel):
    parts = rel.split("/")
    if parts[1] == "round" and len(parts) > 3:
        return "/".join(parts[:3])
    return "/".join(parts[:2])


count = Counter()
for path, text in sorted(texts.items()):
    rel = os.path.relpath(path, root)
    if wanted:
        if not any(rel == w or rel.startswith(w + "/") for w in wanted):
            continue
    elif rel.startswith("src/engine/"):
        continue
    for lineno, line, cls in members(path, text):
        print(f"{rel}:{lineno}: raw {cls}* member: {line}")
        count[folder_of(rel)] += 1

print()
for folder, n in sorted(count.items()):
    print(f"{n:5d}  {folder}")
print(f"{sum(count.values()):5d}  in all")
sys.exit(1 if count else 0)
PY

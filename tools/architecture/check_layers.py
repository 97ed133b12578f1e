#!/usr/bin/env python3
"""Reads every #include line of the game's folders and fails on an edge the layer list does not
allow, on a circle between game folders, and on a library header included by game code.

    check_layers.py SOURCE_ROOT [LAYERS_FILE]
"""
import fnmatch
import os
import re
import sys

GAME_FOLDERS = ["core", "gameplay", "ui", "meta", "audio", "minigame", "services"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")


def read_layers(path):
    """folder -> list of allowed entries; 'forbidden-in-game' -> header patterns."""
    layers = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if ":" not in line:
                sys.exit("%s:%d: expected 'folder: entries'" % (path, number))
            name, entries = line.split(":", 1)
            layers[name.strip()] = entries.split()
    return layers


def source_files(root, folder):
    for directory, _, names in os.walk(os.path.join(root, folder)):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(directory, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            local = LOCAL_INCLUDE.match(line)
            if local:
                yield number, "local", local.group(1)
                continue
            system = SYSTEM_INCLUDE.match(line)
            if system:
                yield number, "system", system.group(1)


def is_allowed(header, entries, own):
    top = header.split("/", 1)[0]
    if top == own:
        return True
    for entry in entries:
        if "/" in entry or "*" in entry:
            if fnmatch.fnmatch(header, entry):
                return True
        elif top == entry:
            return True
    return False


def find_circle(edges):
    """A list of folders forming a circle in `edges` (folder -> set of folders), or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                circle = visit(nxt, path + [nxt])
                if circle:
                    return circle
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            circle = visit(node, [node])
            if circle:
                return circle
    return None


def check(root, layers):
    problems = []
    shared = layers.get("all", [])
    forbidden = layers.get("forbidden-in-game", [])
    edges = {}
    for folder in sorted(set(layers) - {"all", "forbidden-in-game"}):
        allowed = layers[folder] + (shared if folder not in ("engine", "sdk") else [])
        for path in source_files(root, folder):
            shown = os.path.relpath(path, root)
            for number, kind, header in includes(path):
                if kind == "system":
                    if folder in GAME_FOLDERS and any(fnmatch.fnmatch(header, p) for p in forbidden):
                        problems.append("%s:%d: game code includes the library header <%s>"
                                        % (shown, number, header))
                    continue
                top = header.split("/", 1)[0]
                if os.path.exists(os.path.join(os.path.dirname(path), header)):
                    continue  # a header beside the file
                if top != folder:
                    edges.setdefault(folder, set()).add(top)
                if not is_allowed(header, allowed, folder):
                    problems.append("%s:%d: %s may not include %s (not in %s)"
                                    % (shown, number, folder, header, "layers.txt"))
    game_edges = {f: {t for t in to if t in GAME_FOLDERS} for f, to in edges.items()
                  if f in GAME_FOLDERS}
    circle = find_circle(game_edges)
    if circle:
        problems.append("the game folders include each other in a circle: " + " -> ".join(circle))
    return problems


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    root = argv[1]
    layers_file = argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(__file__), "layers.txt")
    problems = check(root, read_layers(layers_file))
    for problem in problems:
        print(problem)
    if problems:
        print("%d include(s) break the layering" % len(problems))
        return 1
    print("the include graph follows layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

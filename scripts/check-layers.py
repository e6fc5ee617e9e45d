#!/usr/bin/env python3
"""Keeps the direction of the layers: a source file includes only headers of its own layer and of the
layers below it.

    scripts/check-layers.py [PROJECT_DIR]

Each layer is a folder; a file belongs to the layer of the longest folder that holds it, and an
include "a/b/c.h" to the layer of the longest folder it names (the platform libraries are included
by their short names: "fnd/...", "dbl/..."). The table below gives the layers each one builds on
directly, as its CMake target links them; what they build on counts too. The tests, benchmarks and
fuzz targets may include anything and are not checked. Exits 1 and lists every include that goes
up or sideways; 0 when there is none.
"""
import os
import re
import sys

# Layer -> the layers it builds on directly (bottom first). Keep in step with the LINKS of each
# orvan_layer and the platform libraries' target_link_libraries.
LAYERS = {
    "platform/kernel": [],
    "platform/fnd": ["platform/kernel"],
    "platform/uil": ["platform/fnd"],
    "platform/dbl": ["platform/fnd"],
    "platform/panecore": ["platform/fnd"],
    "platform/rsm": ["platform/fnd", "platform/kernel"],
    "platform/xfr": ["platform/fnd", "platform/kernel"],
    "service/base": ["platform/fnd", "platform/dbl"],
    "bo": ["service/base", "platform/dbl", "platform/panecore"],
    "supply": ["bo", "service/base", "platform/rsm"],
    "service": ["supply"],
    "user": ["bo", "platform/uil", "platform/kernel"],
    "upgrade": ["supply"],
    "controller": ["supply"],
    "evaluation": ["supply", "platform/xfr"],
    "service/dispatch": ["service", "user", "upgrade", "controller", "evaluation", "platform/uil",
                         "platform/kernel"],
    "tools": ["service/dispatch"],
    "server": ["platform/xfr", "platform/fnd"],
}

# The host loads the library at run time: it sees the service entry and the runtime library only.
HOST = "host"
HOST_MAY_INCLUDE = {"platform/fnd", "platform/uil", "platform/kernel"}
HOST_HEADERS = {"service/Orvan.h", "service/OrvanExport.h"}

SHORT_NAMES = {"kernel": "platform/kernel", "fnd": "platform/fnd", "uil": "platform/uil",
               "dbl": "platform/dbl", "panecore": "platform/panecore", "rsm": "platform/rsm",
               "xfr": "platform/xfr"}

SKIP = ("build", "tests", "bench", "fuzz", "examples", ".git", ".ci")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    best = None
    for layer in list(LAYERS) + [HOST]:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def layer_of_include(name):
    head = name.split("/", 1)[0]
    if head in SHORT_NAMES:
        return SHORT_NAMES[head]
    return layer_of(name)


def below(layer, seen=None):
    seen = set() if seen is None else seen
    for lower in LAYERS.get(layer, []):
        if lower not in seen:
            seen.add(lower)
            below(lower, seen)
    return seen


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder != "." and rel_folder.split(os.sep)[0].startswith(SKIP):
            dirs[:] = []
            continue
        for file in files:
            if not file.endswith((".h", ".cpp")):
                continue
            rel = os.path.normpath(os.path.join(rel_folder, file)).replace(os.sep, "/")
            own = layer_of(rel)
            if own is None:
                continue
            allowed = HOST_MAY_INCLUDE if own == HOST else below(own)
            with open(os.path.join(folder, file), encoding="utf-8", errors="replace") as text:
                content = text.read()
            for match in INCLUDE.finditer(content):
                name = match.group(1)
                target = layer_of_include(name)
                if target is None or target == own or target in allowed:
                    continue
                if own == HOST and name in HOST_HEADERS:
                    continue
                line = content.count("\n", 0, match.start()) + 1
                faults.append(f"{rel}:{line}: {own} includes {name} of {target}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the direction of the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that the library graph runs one way: platform, contracts, base, feature, app, module.

Usage: scripts/check-layers.py BUILD_DIR

Reads the libraries CMake listed (BUILD_DIR/stumpwell-libraries.txt: name, layer, folder, files) and
the link graph (`cmake --graphviz`), then fails when
  - a library links a library of a higher layer (a base or contracts library needing a feature one),
  - the libraries link in a cycle,
  - a file of a library includes a project header whose library it does not link, directly or not
    (a header-only implementation that dodges a link shows up here),
  - a library outside the machine layers (the window, the sound) links SDL or includes its headers,
  - a library links a machine layer: they reach the executable only inside a module it opens at run
    time (the window module), so the system, the engine and the executable itself stay headless;
  - an executable that opens a module links, through its libraries, a machine layer or SDL.

A module (layer "module") is built from its own files and the libraries it carries, and resolves the
rest against the executable it runs in: it may include the headers of all of them.
"""

import os
import re
import subprocess
import sys
import tempfile

LAYERS = ["platform", "contracts", "base", "feature", "app", "module"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<(SDL[^>]*)>')
# The platform libraries that talk to the machine through SDL; only they may link or include it,
# and only the app layer may link them.
MACHINE_LAYERS = {"stumpwell_render", "stumpwell_sound"}
SDL_TARGET = re.compile(r"SDL2", re.IGNORECASE)


def read_libraries(build):
    libraries = {}
    with open(os.path.join(build, "stumpwell-libraries.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            fields = line.split("\t")
            name, layer, folder, files = fields[:4]
            libraries[name] = {"layer": layer, "folder": folder, "files": [p for p in files.split(",") if p],
                               # a module: the libraries compiled into it, and the executable it runs in
                               "carries": [p for p in fields[4].split(",") if p] if len(fields) > 4 else [],
                               "host": fields[5] if len(fields) > 5 else None}
    return libraries


def read_links(build, names, hosts):
    with tempfile.TemporaryDirectory() as tmp:
        dot = os.path.join(tmp, "graph.dot")
        subprocess.run(["cmake", f"--graphviz={dot}", "."], cwd=build, check=True, stdout=subprocess.DEVNULL)
        text = open(dot, encoding="utf-8").read()
    # A label reads "name" or "name\n(alias names)".
    labels = {node: label.split("\\n")[0]
              for node, label in re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text)}
    links = {name: set() for name in names}
    outside = {name: set() for name in list(names) + list(hosts)}  # targets that are not the project's libraries
    host_links = {host: set() for host in hosts}
    for a, b in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text):
        a, b = labels.get(a), labels.get(b)
        if a in links and b in links and a != b:
            links[a].add(b)
        elif a in host_links and b in links:
            host_links[a].add(b)
        elif a in outside and b is not None and b not in links:
            outside[a].add(b)
    return links, outside, host_links


def owners(libraries):
    """Each project file's library: the one that lists it, or that lists its source, or its folder's."""
    owner = {}
    folder_owner = {}
    for name, lib in libraries.items():
        folder_owner.setdefault(lib["folder"], name)
        for path in lib["files"]:
            owner[path] = name
    for path, name in list(owner.items()):
        root, ext = os.path.splitext(path)
        if ext == ".cpp":
            owner.setdefault(root + ".h", name)

    def of(path):
        if path in owner:
            return owner[path]
        folder = os.path.dirname(path)
        while folder and folder != os.path.dirname(folder):
            if folder in folder_owner:
                return folder_owner[folder]
            folder = os.path.dirname(folder)
        return None

    return of


def closure(links, start):
    seen, todo = set(), [start]
    while todo:
        for nxt in links[todo.pop()]:
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def find_cycle(links):
    state, stack = {}, []

    def visit(n):
        state[n] = 1
        stack.append(n)
        for m in sorted(links[n]):
            if state.get(m) == 1:
                return stack[stack.index(m):] + [m]
            if m not in state:
                found = visit(m)
                if found:
                    return found
        stack.pop()
        state[n] = 2
        return None

    for n in sorted(links):
        if n not in state:
            found = visit(n)
            if found:
                return found
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    roots = [os.path.join(source, "platform"), os.path.join(source, "src"), os.path.join(source, "app")]
    libraries = read_libraries(build)
    hosts = {lib["host"] for lib in libraries.values() if lib["host"]}
    links, outside, host_links = read_links(build, libraries, hosts)
    # An executable may depend on its module being built; it never links it.
    for host in hosts:
        host_links[host] = {dep for dep in host_links[host] if libraries[dep]["layer"] != "module"}
    of = owners(libraries)
    faults = []

    for name in sorted(libraries):
        rank = LAYERS.index(libraries[name]["layer"])
        for dep in sorted(links[name]):
            if LAYERS.index(libraries[dep]["layer"]) > rank:
                faults.append(f"{name} ({libraries[name]['layer']}) links {dep} ({libraries[dep]['layer']})")

    for name in sorted(libraries):
        if name in MACHINE_LAYERS or libraries[name]["layer"] == "module":
            continue
        for target in sorted(outside[name]):
            if SDL_TARGET.search(target):
                faults.append(f"{name} links {target}: only {', '.join(sorted(MACHINE_LAYERS))} may use SDL")
        for dep in sorted(links[name] & MACHINE_LAYERS):
            faults.append(f"{name} ({libraries[name]['layer']}) links {dep}: the machine layers come only in "
                          "the window module, opened when a window or a sound card is wanted")

    # A module's executable stays headless: neither it nor any library it links reaches SDL.
    for host in sorted(hosts):
        reached = set(host_links[host])
        for dep in list(reached):
            reached |= closure(links, dep)
        for dep in sorted(reached & MACHINE_LAYERS):
            faults.append(f"the executable {host} links {dep}: the window module carries it")
        for dep in sorted(reached | {host}):
            for target in sorted(outside.get(dep, ())):
                if SDL_TARGET.search(target):
                    faults.append(f"the executable {host} links {target} through {dep}: only its window module may")

    # A module reaches what it carries and what its executable links, as the compiler and the loader do.
    for name, lib in libraries.items():
        for dep in lib["carries"]:
            if dep in links:
                links[name].add(dep)
        if lib["host"]:
            links[name] |= host_links.get(lib["host"], set())

    cycle = find_cycle(links)
    if cycle:
        faults.append("libraries link in a cycle: " + " -> ".join(cycle))

    # Every file a library owns: its sources and the headers beside them.
    files = {name: set(lib["files"]) for name, lib in libraries.items()}
    for name, lib in libraries.items():
        for dirpath, _, names in os.walk(lib["folder"]):
            for f in names:
                path = os.path.join(dirpath, f)
                if f.endswith(".h") and of(path) == name:
                    files[name].add(path)

    for name in sorted(libraries):
        reachable = closure(links, name) | {name}
        for path in sorted(files[name]):
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    sdl = SYSTEM_INCLUDE.match(line)
                    if sdl and name not in MACHINE_LAYERS:
                        faults.append(f"{os.path.relpath(path, source)}:{number}: {name} includes <{sdl.group(1)}>: "
                                      f"only {', '.join(sorted(MACHINE_LAYERS))} may use SDL")
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = next((os.path.join(r, m.group(1)) for r in [os.path.dirname(path)] + roots
                                   if os.path.isfile(os.path.join(r, m.group(1)))), None)
                    if target is None:
                        continue
                    dep = of(target)
                    if dep is None:
                        faults.append(f"{os.path.relpath(path, source)}:{number}: includes {m.group(1)}, "
                                      "which no library owns")
                    elif dep not in reachable:
                        faults.append(f"{os.path.relpath(path, source)}:{number}: {name} includes "
                                      f"{m.group(1)} of {dep} without linking it")

    for fault in faults:
        print("layers: " + fault)
    if faults:
        print(f"layers: {len(faults)} fault(s); the order is {', '.join(LAYERS)}")
        return 1
    counts = {layer: sum(1 for lib in libraries.values() if lib["layer"] == layer) for layer in LAYERS}
    print("layers: one way (" + ", ".join(f"{counts[layer]} {layer}" for layer in LAYERS) + ")")
    return 0


if __name__ == "__main__":
    sys.exit(main())

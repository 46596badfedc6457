#!/usr/bin/env python3
"""Checks what each library of the project may include.

The layers run platform < common < appraisal, assessment < tools: a file may
include its own layer and the layers below, and the two programs' layers do
not include each other. A core includes only cores, and no header of Qt's
widget and paint modules. Every file of src/ belongs to exactly one library.

Usage: check_includes.py LAYERING_FILE SOURCE_ROOT [INCLUDE_ROOT...]
Quoted includes are looked up beside the file, then in SOURCE_ROOT and the
further include roots; included in angle brackets, a file of those roots is
the project's too. A widget header counts in every spelling that reaches it:
by name (<QWidget>, <qwidget.h>), by module (<QtWidgets/QWidget>), in
brackets or quotes. Every file under SOURCE_ROOT is checked.

A rules file (*Rules.h, *Rules.cpp) decides from what it is given: through
no chain of includes does it reach the session's state, the connection
scope or the database connection.

A program's files (TelvoMain's and OrvanMain's libraries) include each other
one way only: no circle of includes runs through them, a file and its
header counting as one. A window of a program (frm*) includes no other
window of its program: one navigator moves between them.

What only tests read (a sheet's settings read back, a script of many
statements) has headers of its own: no file of src/ includes them but the
one that defines them.
"""
import os
import re
import sys
from collections import defaultdict

RANK = {"platform": 0, "common": 1, "appraisal": 2, "assessment": 2, "tools": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
RULES_FILE = re.compile(r"Rules\.(h|cpp)$")
# What rules never reach, relative to SOURCE_ROOT.
RULES_NEVER_REACH = ("common/SessionState.h", "common/ConnectionScope.h", "platform/db/Connection.h")
PROGRAM_LAYERS = ("appraisal", "assessment")
# Headers only tests include, relative to SOURCE_ROOT, with the one file
# that defines them.
TESTS_ONLY = {"platform/grid/GridSheetReader.h": "platform/grid/GridSheet.cpp",
              "platform/db/ExecuteScript.h": "platform/db/Connection.cpp"}


def circles(edges):
    """The circles of a graph given as {node: set of nodes}: each set of two
    or more nodes that reach each other (Tarjan's strongly connected
    components)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.append(other)
                if other == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return sorted(found)


def is_window(path):
    return os.path.basename(path).startswith("frm")


def read_layering(path):
    libraries, owner, widget_dirs = {}, {}, []
    with open(path, encoding="utf-8") as facts:
        for line in facts:
            words = line.split()
            if not words:
                continue
            if words[0] == "library":
                libraries[words[1]] = {"layer": words[2], "core": words[3] == "core"}
            elif words[0] == "source":
                owner[os.path.normpath(words[2])] = words[1]
            elif words[0] == "widget-headers":
                widget_dirs.append(words[1])
    return libraries, owner, widget_dirs


def owner_of(path, owner, libraries_by_dir):
    """The library a file belongs to: the one that lists it, or lists its
    source twin, or for a header of a component folder the one library built
    there. None when no library or more than one could own it."""
    if path in owner:
        return owner[path]
    stem, _ = os.path.splitext(path)
    for twin in (stem + ".cpp", stem + ".h"):
        if twin in owner:
            return owner[twin]
    candidates = libraries_by_dir.get(os.path.dirname(path), set())
    return next(iter(candidates)) if len(candidates) == 1 else None


def main():
    layering, src_root = sys.argv[1], os.path.abspath(sys.argv[2])
    include_roots = [src_root] + [os.path.abspath(root) for root in sys.argv[3:]]
    libraries, owner, widget_dirs = read_layering(layering)
    libraries_by_dir = defaultdict(set)
    for path, library in owner.items():
        libraries_by_dir[os.path.dirname(path)].add(library)

    faults = []
    files = set(owner)
    for folder, _, names in os.walk(src_root):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                files.add(path)
                if owner_of(path, owner, libraries_by_dir) is None:
                    faults.append(f"{path}: in no library's source list")

    def widget_header(name):
        # A module's folder is also reached from the folder above it, by a
        # name that starts with the module's own (QtWidgets/QWidget).
        for folder in widget_dirs:
            if os.path.isfile(os.path.join(folder, name)):
                return True
            module, _, rest = name.partition("/")
            if rest and module == os.path.basename(folder) and os.path.isfile(os.path.join(folder, rest)):
                return True
        return False

    def project_file(name, quote, path):
        bases = ([os.path.dirname(path)] if quote == '"' else []) + include_roots
        for base in bases:
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                return candidate
        return None

    includes_of = {}

    def includes(path):
        """Each include of the file: its spelling, and the project's file it
        names (None for a file outside the project)."""
        if path not in includes_of:
            with open(path, encoding="utf-8") as source:
                text = source.read()
            includes_of[path] = [(quote, name, f"<{name}>" if quote == "<" else f'"{name}"',
                                  project_file(name, quote, path)) for quote, name in INCLUDE.findall(text)]
        return includes_of[path]

    def reached(path):
        """Every project file the file reaches through its includes."""
        found, todo = set(), [path]
        while todo:
            for _, _, _, target in includes(todo.pop()):
                if target is not None and target not in found:
                    found.add(target)
                    todo.append(target)
        return found

    never_reached_by_rules = {os.path.join(src_root, name): name for name in RULES_NEVER_REACH}
    tests_only = {os.path.join(src_root, name): os.path.join(src_root, definer) for name, definer in TESTS_ONLY.items()}

    # What the program's files include of each other, a file and its header
    # as one (their path without the extension).
    program_edges = defaultdict(set)

    for path in sorted(files):
        library = owner_of(path, owner, libraries_by_dir)
        if library is None or not os.path.isfile(path):
            continue
        mine = libraries[library]
        if mine["layer"] in PROGRAM_LAYERS:
            for _, _, spelled, target in includes(path):
                theirs_name = owner_of(target, owner, libraries_by_dir) if target else None
                if theirs_name is None or libraries[theirs_name]["layer"] not in PROGRAM_LAYERS:
                    continue
                unit, their_unit = os.path.splitext(path)[0], os.path.splitext(target)[0]
                if unit != their_unit:
                    program_edges[unit].add(their_unit)
                if is_window(path) and is_window(target) and unit != their_unit:
                    faults.append(f"{path}: the window includes {spelled}, another window; windows reach each "
                                  f"other through a navigator")
        if RULES_FILE.search(os.path.basename(path)):
            for target in sorted(reached(path) & set(never_reached_by_rules)):
                faults.append(f"{path}: the rules file reaches {never_reached_by_rules[target]}; rules decide from "
                              f"what they are given")
        for quote, name, spelled, target in includes(path):
            if target in tests_only and path != tests_only[target]:
                faults.append(f"{path}: includes {spelled}, which only tests read; the programs keep to the "
                              f"interface the header beside it gives")
                continue
            if target is None and mine["core"] and widget_header(name):
                faults.append(f"{path}: the core {library} includes the widget header {spelled}")
                continue
            if target is None:
                if quote == '"':
                    faults.append(f"{path}: {spelled} is no file of the project")
                continue
            theirs_name = owner_of(target, owner, libraries_by_dir)
            if theirs_name is None or theirs_name == library:
                continue
            theirs = libraries[theirs_name]
            if RANK[theirs["layer"]] > RANK[mine["layer"]]:
                faults.append(f'{path}: {library} ({mine["layer"]}) includes {spelled} of the higher layer '
                              f'{theirs["layer"]}')
            elif RANK[theirs["layer"]] == RANK[mine["layer"]] and theirs["layer"] != mine["layer"]:
                faults.append(f"{path}: {library} includes {spelled} of the other program, {theirs_name}")
            if mine["core"] and not theirs["core"]:
                faults.append(f"{path}: the core {library} includes the window header {spelled} of {theirs_name}")

    for circle in circles(program_edges):
        faults.append(f"{circle[0]}: in a circle of includes with {', '.join(circle[1:])}; a program's files include "
                      f"each other one way only")

    for fault in faults:
        print(fault)
    print(f"{len(files)} files of {len(libraries)} libraries checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

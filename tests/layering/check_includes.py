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
scope, the database connection or the settings (the project's or QSettings
in any spelling), nor does it or any file it reaches declare a global.

The project's files include each other one way only: no circle of includes
runs through them. A program's files (TelvoMain's and OrvanMain's
libraries) keep to it with a file and its header counting as one.

A window of a program includes no other window of its program, directly or
through any chain of includes: one navigator moves between them. A window
is a file named frm*, or one that declares a window class: a class built on
QWidget, QDialog or QMainWindow through the project's classes that no class
of the project builds on (one that others build on is a base they share; a
widget that windows share belongs in common or platform).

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
RULES_NEVER_REACH = ("common/SessionState.h", "common/ConnectionScope.h", "platform/db/Connection.h",
                     "platform/settings/Settings.h")
# QSettings in every spelling, its module header too.
SETTINGS_HEADERS = ("QSettings", "qsettings.h", "QtCore/QSettings", "QtCore/qsettings.h", "QtCore")
# A declaration of a variable that lives elsewhere: a global.
GLOBAL = re.compile(r'^\s*extern\s+(?!"C"|template\b)[^;(){}]*?(\w+)\s*(?:\[[^\]]*\]\s*)?;', re.M)
# A comment, or a string or character literal that may hold what looks like one.
COMMENT_OR_LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)
CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]*)\{")
WINDOW_ROOTS = {"QWidget", "QDialog", "QMainWindow"}
PROGRAM_LAYERS = ("appraisal", "assessment")
NAVIGATE = ("windows reach each other through a navigator: ask for the move with a signal, or open the window "
            "through the makers of EducatorWindows.h, and let the navigator show it")
ONE_WAY = ("files include each other one way only: declare a class ahead (class Name;) in place of one of the "
           "includes, or move what both need into a header of its own")
DECIDE = "rules decide from what they are given: take the value as an argument from the caller"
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


def is_frm(path):
    return os.path.basename(path).startswith("frm")


def unit_of(path):
    """A file and its header count as one: their path without the extension."""
    return os.path.splitext(path)[0]


def window_units(texts):
    """The windows among the files given as {path: text}, by their units."""
    bases_of, declared_in = defaultdict(set), defaultdict(set)
    for path, text in texts.items():
        for name, bases in CLASS.findall(text):
            declared_in[name].add(path)
            bases_of[name] |= set(re.findall(r"\w+", bases))
    built_on = set().union(*bases_of.values())
    widget = {}

    def is_widget(name):
        if name not in widget:
            widget[name] = False  # a circle of bases reaches no widget
            widget[name] = name in WINDOW_ROOTS or any(is_widget(base) for base in bases_of.get(name, ()))
        return widget[name]

    units = {unit_of(path) for path in texts if is_frm(path)}
    for name, paths in declared_in.items():
        if name not in built_on and is_widget(name):
            units |= {unit_of(path) for path in paths}
    return units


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


def rules_faults(path, reached, includes, code_of, never_reached, relative):
    """What the rules file reaches of the program's state: the session, the
    connection, the settings, a global; each with where it comes from."""
    faults = []
    for target in sorted(set(reached) & set(never_reached)):
        faults.append(f"{path}: the rules file reaches {never_reached[target]}; {DECIDE}")
    for source in [path] + sorted(set(reached) - set(never_reached)):
        own = source == path
        for _, name, spelled, target in includes(source):
            if target is None and name in SETTINGS_HEADERS:
                faults.append(f"{path}: the rules file includes the settings, {spelled}; {DECIDE}" if own else
                              f"{path}: the rules file reaches the settings, {spelled}, through {relative(source)}; "
                              f"{DECIDE}")
        for name in GLOBAL.findall(code_of(source)):
            faults.append(f"{path}: the rules file declares the global {name}; {DECIDE}" if own else
                          f"{path}: the rules file reaches the global {name} of {relative(source)}; {DECIDE}")
    return faults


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
                    faults.append(f"{path}: in no library's source list; add it to the sources of its library in "
                                  f"the CMakeLists.txt beside it")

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

    texts, code = {}, {}

    def text_of(path):
        if path not in texts:
            with open(path, encoding="utf-8") as source:
                texts[path] = source.read()
        return texts[path]

    def code_of(path):
        """The file's text without its comments."""
        if path not in code:
            code[path] = COMMENT_OR_LITERAL.sub(lambda found: "" if found[0][0] == "/" else found[0], text_of(path))
        return code[path]

    includes_of = {}

    def includes(path):
        """Each include of the file: its spelling, and the project's file it
        names (None for a file outside the project)."""
        if path not in includes_of:
            includes_of[path] = [(quote, name, f"<{name}>" if quote == "<" else f'"{name}"',
                                  project_file(name, quote, path)) for quote, name in INCLUDE.findall(text_of(path))]
        return includes_of[path]

    def reached(path, follow=lambda target: True):
        """Every project file the file reaches through its includes, each with
        the include of the file that leads to it; only the files that follow()
        lets through are looked into."""
        found, todo = {}, []
        for _, _, spelled, target in includes(path):
            if target is not None and target not in found:
                found[target] = spelled
                todo.append(target)
        while todo:
            current = todo.pop()
            if not follow(current):
                continue
            for _, _, _, target in includes(current):
                if target is not None and target not in found:
                    found[target] = found[current]
                    todo.append(target)
        return found

    def relative(path):
        for root in include_roots:
            if path.startswith(root + os.sep):
                return os.path.relpath(path, root)
        return path

    def layer_of(path):
        library = owner_of(path, owner, libraries_by_dir)
        return libraries[library]["layer"] if library is not None else None

    never_reached_by_rules = {os.path.join(src_root, name): name for name in RULES_NEVER_REACH}
    tests_only = {os.path.join(src_root, name): os.path.join(src_root, definer) for name, definer in TESTS_ONLY.items()}
    windows = window_units({path: code_of(path) for path in files if os.path.isfile(path)})

    # What the project's files include of each other; in the programs' layers
    # also with a file and its header as one.
    file_edges, program_edges = defaultdict(set), defaultdict(set)

    for path in sorted(files):
        library = owner_of(path, owner, libraries_by_dir)
        if library is None or not os.path.isfile(path):
            continue
        mine = libraries[library]
        unit = unit_of(path)
        for _, _, _, target in includes(path):
            if target is None or target == path:
                continue
            if mine["layer"] in PROGRAM_LAYERS and layer_of(target) in PROGRAM_LAYERS:
                if unit_of(target) != unit:
                    program_edges[unit].add(unit_of(target))
            else:
                file_edges[path].add(target)
        if mine["layer"] in PROGRAM_LAYERS and unit in windows:
            def follow(target):
                return layer_of(target) in PROGRAM_LAYERS and unit_of(target) not in windows
            direct = {target for _, _, _, target in includes(path)}
            for target, spelled in sorted(reached(path, follow).items()):
                if unit_of(target) == unit or unit_of(target) not in windows or layer_of(target) not in PROGRAM_LAYERS:
                    continue
                if target in direct:
                    faults.append(f"{path}: the window includes {spelled}, another window; {NAVIGATE}")
                else:
                    faults.append(f"{path}: the window reaches {relative(target)}, another window, through {spelled}; "
                                  f"{NAVIGATE}")
        if RULES_FILE.search(os.path.basename(path)):
            faults += rules_faults(path, reached(path), includes, code_of, never_reached_by_rules, relative)
        for quote, name, spelled, target in includes(path):
            if target in tests_only and path != tests_only[target]:
                faults.append(f"{path}: includes {spelled}, which only tests read; the programs keep to the "
                              f"interface the header beside it gives")
                continue
            if target is None and mine["core"] and widget_header(name):
                faults.append(f"{path}: the core {library} includes the widget header {spelled}; a core needs no "
                              f"widgets: move what needs it into a window library of the {mine['layer']} layer")
                continue
            if target is None:
                if quote == '"':
                    faults.append(f"{path}: {spelled} is no file of the project; spell it by its path under src/ "
                                  f"or beside the file")
                continue
            theirs_name = owner_of(target, owner, libraries_by_dir)
            if theirs_name is None or theirs_name == library:
                continue
            theirs = libraries[theirs_name]
            if RANK[theirs["layer"]] > RANK[mine["layer"]]:
                faults.append(f'{path}: {library} ({mine["layer"]}) includes {spelled} of the higher layer '
                              f'{theirs["layer"]}; a layer builds only on the layers below it: move what it needs '
                              f'down to the {mine["layer"]} layer')
            elif RANK[theirs["layer"]] == RANK[mine["layer"]] and theirs["layer"] != mine["layer"]:
                faults.append(f"{path}: {library} includes {spelled} of the other program, {theirs_name}; move "
                              f"what both programs need into common")
            if mine["core"] and not theirs["core"]:
                faults.append(f"{path}: the core {library} includes the window header {spelled} of {theirs_name}; "
                              f"a core builds on cores only: move what it needs into a core")

    for circle in circles(file_edges) + circles(program_edges):
        faults.append(f"{circle[0]}: in a circle of includes with {', '.join(circle[1:])}; {ONE_WAY}")

    for fault in faults:
        print(fault)
    print(f"{len(files)} files of {len(libraries)} libraries checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that the windows run no SQL.

A window library's objects may call none of the calls that run SQL text:
db::Connection's query, queryRows and execute, db::executeScript (kept for
tests), and QenLookup, whose condition is SQL; nor SQLite itself (any
sqlite3_ function), nor ask for a connection's raw SQLite handle. A window reads and writes through the
cores' functions, and may hand them the connection it holds. The raw handle
stays inside the database layer: no other library asks for it either.
A window's fault names where its query belongs: a *Queries file of the core
library of the window's layer.

Usage: check_window_queries.py LAYERING_FILE NM
"""
import subprocess
import sys

RUNS_SQL = ("db::Connection::query(", "db::Connection::queryRows(", "db::Connection::execute(",
            "db::executeScript(", "QenLookup(", "sqlite3_")
RAW_HANDLE = ("db::rawHandle(",)
DATABASE_LAYER = "platform_db"


def undefined_calls(nm, archive, calls):
    """Each object of the archive with the calls it leaves undefined that
    start with one of calls."""
    output = subprocess.run([nm, "-u", "--demangle", archive], check=True, capture_output=True, text=True).stdout
    found, member = [], None
    for line in output.splitlines():
        line = line.strip()
        if line.startswith("U "):
            symbol = line[2:]
            if symbol.startswith(calls):
                found.append((member, symbol))
        elif line.endswith(":"):
            member = line[:-1]
    return found


def query_home(libraries, layer):
    """Where a window's query belongs: a *Queries file of its layer's core,
    named when the layer has one core."""
    cores = [name for name, its_layer, kind, _ in libraries if its_layer == layer and kind == "core"]
    if len(cores) == 1:
        return f"a *Queries file of {cores[0]} (its sources in its CMakeLists.txt)"
    return f"a *Queries file of a core library of the {layer} layer"


def main():
    layering, nm = sys.argv[1:3]
    libraries = []
    with open(layering, encoding="utf-8") as facts:
        for line in facts:
            words = line.split()
            if words and words[0] == "library":
                libraries.append((words[1], words[2], words[3], words[4]))

    faults = []
    for name, layer, kind, archive in libraries:
        if name != DATABASE_LAYER:
            faults += [f"{name}: {member} takes the database layer's handle through {symbol}; the handle stays in "
                       f"{DATABASE_LAYER}: add what the caller needs to the database layer's own functions"
                       for member, symbol in undefined_calls(nm, archive, RAW_HANDLE)]
        if kind == "windows":
            home = query_home(libraries, layer)
            faults += [f"{name}: {member} runs SQL, which belongs in {home} that the window calls: {symbol}"
                       for member, symbol in undefined_calls(nm, archive, RUNS_SQL)]
    for fault in faults:
        print(fault)
    windows = sum(kind == "windows" for _, _, kind, _ in libraries)
    print(f"{windows} window libraries and {len(libraries) - windows} others checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

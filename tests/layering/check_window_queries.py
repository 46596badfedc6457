#!/usr/bin/env python3
"""Checks that the windows run no SQL.

A window library's objects may call none of the calls that run SQL text:
db::Connection's query, queryRows, execute and executeScript, and QenLookup,
whose condition is SQL. A window reads and writes through the cores'
functions, and may hand them the connection it holds.

Usage: check_window_queries.py LAYERING_FILE NM
"""
import subprocess
import sys

RUNS_SQL = ("db::Connection::query(", "db::Connection::queryRows(", "db::Connection::execute(",
            "db::Connection::executeScript(", "QenLookup(")


def sql_calls(nm, archive):
    """Each object of the archive with the calls of RUNS_SQL it leaves undefined."""
    output = subprocess.run([nm, "-u", "--demangle", archive], check=True, capture_output=True, text=True).stdout
    found, member = [], None
    for line in output.splitlines():
        line = line.strip()
        if line.startswith("U "):
            symbol = line[2:]
            if symbol.startswith(RUNS_SQL):
                found.append((member, symbol))
        elif line.endswith(":"):
            member = line[:-1]
    return found


def main():
    layering, nm = sys.argv[1:3]
    windows = []
    with open(layering, encoding="utf-8") as facts:
        for line in facts:
            words = line.split()
            if words and words[0] == "library" and words[3] == "windows":
                windows.append((words[1], words[4]))

    faults = [f"{name}: {member} runs SQL through {symbol}"
              for name, archive in windows for member, symbol in sql_calls(nm, archive)]
    for fault in faults:
        print(fault)
    print(f"{len(windows)} window libraries checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that the cores need no widgets once linked.

A core's objects may leave undefined no symbol that Qt's widget and paint
libraries (Widgets, Gui, PrintSupport) define and Qt Core does not, and none
that a window library of the project defines. A program built on cores alone
needs none of those Qt libraries at run time.

Usage: check_core_symbols.py LAYERING_FILE NM READELF
"""
import subprocess
import sys


def symbols(command):
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return output.splitlines()


def defined_dynamic(nm, library):
    # A shared library's symbols carry their version (_ZN12QApplication4beepEv@@Qt_6);
    # the objects that use them name them without one.
    return {line.split()[0].split("@")[0]
            for line in symbols([nm, "-D", "--defined-only", "--format=posix", library])}


def defined_strong(nm, archive):
    # Weak and unique definitions (inline functions, template instances) are
    # made wherever they are used and tell nothing of a library's own code.
    found = set()
    for line in symbols([nm, "--defined-only", "--format=posix", archive]):
        words = line.split()
        if len(words) >= 2 and words[1] in "TDBR":
            found.add(words[0])
    return found


def undefined(nm, archive):
    found = set()
    for line in symbols([nm, "-u", "--format=posix", archive]):
        words = line.split()
        if words and not words[0].endswith(":"):
            found.add(words[0])
    return found


def main():
    layering, nm, readelf = sys.argv[1:4]
    cores, windows, programs, widget_libraries, core_library = [], [], [], [], None
    with open(layering, encoding="utf-8") as facts:
        for line in facts:
            words = line.split()
            if not words:
                continue
            if words[0] == "library":
                (cores if words[3] == "core" else windows).append((words[1], words[4]))
            elif words[0] == "core-program":
                programs.append(words[1])
            elif words[0] == "widget-library":
                widget_libraries.append(words[1])
            elif words[0] == "core-library":
                core_library = words[1]

    qt_core = defined_dynamic(nm, core_library)
    forbidden = {}
    for library in widget_libraries:
        for symbol in defined_dynamic(nm, library) - qt_core:
            forbidden[symbol] = library
    for name, archive in windows:
        for symbol in defined_strong(nm, archive):
            forbidden.setdefault(symbol, name)

    faults = []
    for name, archive in cores:
        for symbol in sorted(undefined(nm, archive)):
            if symbol in forbidden:
                faults.append(f"{name} uses {symbol} of {forbidden[symbol]}")
    widget_sonames = ("libQt6Widgets", "libQt6Gui", "libQt6PrintSupport")
    for program in programs:
        for line in symbols([readelf, "-d", program]):
            if "(NEEDED)" in line and any(soname in line for soname in widget_sonames):
                faults.append(f"{program} needs {line.split()[-1]}")

    for fault in faults:
        print(fault)
    print(f"{len(cores)} cores and {len(programs)} programs checked against "
          f"{len(forbidden)} widget and window symbols, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

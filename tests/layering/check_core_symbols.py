#!/usr/bin/env python3
"""Checks that the cores need no widgets once linked.

A core's objects may leave undefined no symbol that Qt's widget and paint
libraries (Widgets, Gui, PrintSupport) define and Qt Core does not, and none
that a window library of the project defines. A program built on cores alone
needs none of those Qt libraries at run time. Each fault names the function
as the code spells it and where it belongs.

Usage: check_core_symbols.py LAYERING_FILE NM READELF CXXFILT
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


def demangled(cxxfilt, names):
    """Each symbol as the code spells it (QApplication::beep())."""
    output = subprocess.run([cxxfilt], input="\n".join(names) + "\n", check=True, capture_output=True,
                            text=True).stdout
    return dict(zip(names, output.splitlines()))


def home(libraries, layer, kind):
    """The library of the layer of that kind, named when there is one."""
    names = [name for name, its_layer, _ in libraries if its_layer == layer]
    if len(names) == 1:
        return f"{names[0]} (its sources in its CMakeLists.txt)"
    return f"a {kind} library of the {layer} layer"


def main():
    layering, nm, readelf, cxxfilt = sys.argv[1:5]
    cores, windows, programs, widget_libraries, core_library = [], [], [], [], None
    with open(layering, encoding="utf-8") as facts:
        for line in facts:
            words = line.split()
            if not words:
                continue
            if words[0] == "library":
                (cores if words[3] == "core" else windows).append((words[1], words[2], words[4]))
            elif words[0] == "core-program":
                programs.append(words[1])
            elif words[0] == "widget-library":
                widget_libraries.append(words[1])
            elif words[0] == "core-library":
                core_library = words[1]

    qt_core = defined_dynamic(nm, core_library)
    # Each symbol no core may use, with the library that defines it and that
    # library's layer (none for Qt's).
    forbidden = {}
    for library in widget_libraries:
        for symbol in defined_dynamic(nm, library) - qt_core:
            forbidden[symbol] = (library, None)
    for name, layer, archive in windows:
        for symbol in defined_strong(nm, archive):
            forbidden.setdefault(symbol, (name, layer))

    used = [(name, layer, symbol) for name, layer, archive in cores for symbol in sorted(undefined(nm, archive))
            if symbol in forbidden]
    spelled = demangled(cxxfilt, [symbol for _, _, symbol in used]) if used else {}
    faults = []
    for name, layer, symbol in used:
        owner, owner_layer = forbidden[symbol]
        function = spelled[symbol]
        if owner_layer is None:
            faults.append(f"{name} uses {function} of {owner}; a core links no widgets: the call belongs in "
                          f"{home(windows, layer, 'window')}, which calls the core")
        else:
            faults.append(f"{name} uses {function} of the window library {owner}; a core calls no window: move "
                          f"{function} into {home(cores, owner_layer, 'core')}, or the call into {owner}")
    widget_sonames = ("libQt6Widgets", "libQt6Gui", "libQt6PrintSupport")
    for program in programs:
        for line in symbols([readelf, "-d", program]):
            if "(NEEDED)" in line and any(soname in line for soname in widget_sonames):
                faults.append(f"{program} needs {line.split()[-1]}; a program built on cores alone links no widget "
                              f"library: link it to cores only")

    for fault in faults:
        print(fault)
    print(f"{len(cores)} cores and {len(programs)} programs checked against "
          f"{len(forbidden)} widget and window symbols, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

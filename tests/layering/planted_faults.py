#!/usr/bin/env python3
"""Plants the faults a layering check looks for and expects each one caught.

Every case runs the check on a layering of its own, written in a temporary
folder around planted sources (the include check) or archives built from
tests/layering/planted (the symbol checks). Each planted fault must be
reported, nothing else may be, and a case without a fault must pass. Qt's
facts (its widget header folders and libraries) come from the build's
layering file.

Usage:
  planted_faults.py includes CHECK LAYERING_FILE
  planted_faults.py core-symbols CHECK LAYERING_FILE NM READELF CXXFILT WIDGET_CALL CORE_CALL WINDOW_CALL
  planted_faults.py window-queries CHECK LAYERING_FILE NM WINDOW_QUERY WINDOW_HAND_OVER WINDOW_SQLITE
"""
import os
import subprocess
import sys
import tempfile

# One core file for each spelling that reaches a widget header.
WIDGET_INCLUDES = {
    "ModuleWidgets.cpp": "<QtWidgets/QWidget>",
    "ModuleGui.cpp": "<QtGui/QColor>",
    "ModulePrintSupport.cpp": "<QtPrintSupport/QPrinter>",
    "ModuleHeader.cpp": "<QtWidgets>",
    "ClassName.cpp": "<QWidget>",
    "FileName.cpp": "<qwidget.h>",
    "Quoted.cpp": '"QWidget"',
    "QuotedModule.cpp": '"QtGui/QPainter"',
}


def qt_facts(layering, kind):
    """The lines of the build's layering file of that kind (facts on Qt)."""
    with open(layering, encoding="utf-8") as lines:
        return [line.strip() for line in lines if line.split()[:1] == [kind]]


def run_case(title, check, folder, lines, expected):
    """Runs the check on a layering file of the lines given. Every line it
    reports must start with one expected fault (a whole line or its start),
    and every expected fault must be reported once."""
    layering = os.path.join(folder, "layering.txt")
    with open(layering, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    result = subprocess.run([sys.executable, check[0], layering] + check[1:], capture_output=True, text=True)
    reported = result.stdout.splitlines()[:-1]
    missed = [fault for fault in expected if sum(line.startswith(fault) for line in reported) != 1]
    extra = [line for line in reported if not any(line.startswith(fault) for fault in expected)]
    passed = result.returncode == (1 if expected else 0) and not missed and not extra
    print(f"{'ok' if passed else 'FAILED'}: {title}")
    if not passed:
        print(f"  exit status {result.returncode}")
        print("".join(f"  not caught: {fault}\n" for fault in missed), end="")
        print("".join(f"  reported but not planted: {line}\n" for line in extra), end="")
        print(result.stderr, end="")
    return passed


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def plant_sources(files, library_of):
    """Writes the files, {path: text}, and gives the layering's lines that
    make each a source of the library that library_of(path) names."""
    lines = []
    for path, text in files.items():
        write(path, text)
        lines.append(f"source {library_of(path)} {path}")
    return lines


def by_folder(path):
    """The planted library named after the file's folder."""
    return f"planted_{os.path.basename(os.path.dirname(path))}"


def includes_cases(args, folder):
    check, layering = args
    results = []
    for title, planted in (("a clean core and its windows", {}),
                           ("a core that includes widget headers and a window header", WIDGET_INCLUDES)):
        src = os.path.join(folder, "faulty" if planted else "clean")
        core, windows = os.path.join(src, "core"), os.path.join(src, "windows")
        files = {
            os.path.join(core, "Clean.h"): "#include <QString>\n#include <QtCore/QDate>\n#include <vector>\n"
                                           "#include \"core/Other.h\"\n#include <core/Other.h>\n",
            os.path.join(core, "Other.h"): "#include <QtCore>\n",
            os.path.join(windows, "Window.h"): "".join(f"#include {spelled}\n" for spelled in WIDGET_INCLUDES.values()
                                                       if spelled.startswith("<")) + "#include <core/Clean.h>\n",
        }
        expected = []
        for name, spelled in planted.items():
            files[os.path.join(core, name)] = f"#include {spelled}\n"
            expected.append(f"{os.path.join(core, name)}: the core planted_core includes the widget header {spelled}")
        if planted:
            window_header = os.path.join(core, "WindowHeader.cpp")
            files[window_header] = "#include <windows/Window.h>\n"
            expected.append(f"{window_header}: the core planted_core includes the window header <windows/Window.h> "
                            f"of planted_windows")
        lines = qt_facts(layering, "widget-headers")
        lines += ["library planted_core common core -", "library planted_windows common windows -"]
        lines += plant_sources(files, by_folder)
        results.append(run_case(title, [check, src], folder, lines, expected))
    results.append(rules_case(check, folder))
    results.append(lower_circles_case(check, folder))
    results.append(tests_only_case(check, folder))
    results += window_cases(check, folder)
    return results


def window_cases(check, folder):
    """A program's windows that meet through one navigator, on a base of
    their own that two of them build on, then the same with a window that
    includes another (named frm* or not), one that reaches another through a
    helper header, and a window that calls the navigator back."""
    results = []
    for title, faulty in (("windows that meet through one navigator", False),
                          ("a window that includes or reaches another, and a window in a circle with the navigator",
                           True)):
        src = os.path.join(folder, "navigated-faulty" if faulty else "navigated")
        navigator, windows = os.path.join(src, "nav", "Navigator"), os.path.join(src, "win")
        files = {
            navigator + ".h": "class frmA;\n",
            navigator + ".cpp": '#include "nav/Navigator.h"\n#include "win/frmA.h"\n#include "win/frmB.h"\n'
                                '#include "win/AppraisalWindow.h"\n',
            os.path.join(windows, "PagedWindow.h"): "// A base the windows share.\n"
                                                    "class PagedWindow : public QDialog {\n};\n",
            # A text that looks like the start of a comment hides nothing.
            os.path.join(windows, "AppraisalWindow.h"): '#include "win/PagedWindow.h"\n'
                                                        'inline const char* Exports = "scores/*.xls";\n'
                                                        "class AppraisalWindow final : public PagedWindow\n{\n"
                                                        "    /* the window's own */\n};\n",
            os.path.join(windows, "frmA.h"): "",
            os.path.join(windows, "frmA.cpp"): '#include "win/frmA.h"\n#include "core/Reader.h"\n',
            os.path.join(windows, "frmB.h"): '#include "win/PagedWindow.h"\n'
                                             "class frmB : public PagedWindow {\n};\n",
            os.path.join(windows, "frmB.cpp"): '#include "win/frmB.h"\n#include "win/Helper.h"\n',
            os.path.join(windows, "Helper.h"): '#include "core/Reader.h"\n',
            os.path.join(src, "core", "Reader.h"): "",
        }
        expected = []
        if faulty:
            other_window = os.path.join(windows, "frmC.cpp")
            checklist = os.path.join(windows, "frmChecklist.cpp")
            files[other_window] = '#include "win/frmA.h"\n'
            files[checklist] = '#include "win/AppraisalWindow.h"\n'
            files[os.path.join(windows, "Helper.h")] += '#include "win/AppraisalWindow.h"\n'
            files[os.path.join(windows, "frmB.cpp")] += '#include "nav/Navigator.h"\n'
            navigate = "windows reach each other through a navigator: ask for the move with a signal"
            expected = [f'{other_window}: the window includes "win/frmA.h", another window; {navigate}',
                        f'{checklist}: the window includes "win/AppraisalWindow.h", another window; {navigate}',
                        f'{os.path.join(windows, "frmB.cpp")}: the window reaches win/AppraisalWindow.h, another '
                        f'window, through "win/Helper.h"; {navigate}',
                        f"{navigator}: in a circle of includes with {os.path.join(windows, 'frmB')}; files include "
                        f"each other one way only: declare a class ahead"]
        lines = ["library planted_core appraisal core -", "library planted_windows appraisal windows -"]
        lines += plant_sources(files, lambda path: "planted_core" if "/core/" in path else "planted_windows")
        results.append(run_case(title, [check, src], folder, lines, expected))
    return results


def lower_circles_case(check, folder):
    """Headers of common and of platform that include each other in a
    circle; beside them sources that use each other's headers, as a module
    of those layers may."""
    src = os.path.join(folder, "lower-circles")
    common, platform = os.path.join(src, "common"), os.path.join(src, "platform")
    files = {
        os.path.join(common, "Left.h"): '#include "common/Right.h"\n',
        os.path.join(common, "Right.h"): "#include <common/Left.h>\n",
        os.path.join(platform, "First.h"): '#include "platform/Second.h"\n',
        os.path.join(platform, "Second.h"): '#include "Third.h"\n',
        os.path.join(platform, "Third.h"): '#include "platform/First.h"\n',
        os.path.join(platform, "Verifier.h"): '#include "platform/Store.h"\n',
        os.path.join(platform, "Verifier.cpp"): '#include "platform/Verifier.h"\n',
        os.path.join(platform, "Store.h"): "",
        os.path.join(platform, "Store.cpp"): '#include "platform/Store.h"\n#include "platform/Verifier.h"\n',
    }
    one_way = "files include each other one way only: declare a class ahead (class Name;) in place of one of the " \
              "includes, or move what both need into a header of its own"
    expected = [f"{os.path.join(common, 'Left.h')}: in a circle of includes with {os.path.join(common, 'Right.h')}; "
                f"{one_way}",
                f"{os.path.join(platform, 'First.h')}: in a circle of includes with "
                f"{os.path.join(platform, 'Second.h')}, {os.path.join(platform, 'Third.h')}; {one_way}"]
    lines = ["library planted_common common core -", "library planted_platform platform core -"]
    lines += plant_sources(files, by_folder)
    return run_case("a circle of headers in common and in platform", [check, src], folder, lines, expected)


def run_core_case(title, check, folder, src, files, expected):
    """Writes the files, all of one core library, and runs the check on them."""
    lines = ["library planted_core common core -"] + plant_sources(files, lambda path: "planted_core")
    return run_case(title, [check, src], folder, lines, expected)


def tests_only_case(check, folder):
    """The headers only tests read, included by the files that define them
    (no fault) and by a window and a core of the program."""
    src = os.path.join(folder, "tests-only")
    grid, dbdir, core = (os.path.join(src, "platform", "grid"), os.path.join(src, "platform", "db"),
                         os.path.join(src, "core"))
    files = {
        os.path.join(grid, "GridSheetReader.h"): "",
        os.path.join(grid, "GridSheet.cpp"): '#include "platform/grid/GridSheetReader.h"\n',
        os.path.join(dbdir, "ExecuteScript.h"): "",
        os.path.join(dbdir, "Connection.cpp"): '#include "platform/db/ExecuteScript.h"\n',
        os.path.join(core, "frmReads.cpp"): '#include "platform/grid/GridSheetReader.h"\n',
        os.path.join(core, "Loader.cpp"): "#include <platform/db/ExecuteScript.h>\n",
    }
    expected = [f'{os.path.join(core, "frmReads.cpp")}: includes "platform/grid/GridSheetReader.h", which only '
                f"tests read",
                f"{os.path.join(core, 'Loader.cpp')}: includes <platform/db/ExecuteScript.h>, which only tests read"]
    return run_core_case("a program file that includes what only tests read", check, folder, src, files, expected)


def rules_case(check, folder):
    """Rules files that reach the session's state, the connection scope or
    the database connection, directly, through a header of their own and
    through another header; beside them a clean rules file, and a reader
    that may include the connection."""
    src = os.path.join(folder, "rules")
    core = os.path.join(src, "core")
    files = {
        os.path.join(src, "common", "SessionState.h"): "",
        os.path.join(src, "common", "ConnectionScope.h"): "",
        os.path.join(src, "platform", "db", "Connection.h"): "",
        os.path.join(core, "Helper.h"): '#include "common/ConnectionScope.h"\n',
        os.path.join(core, "SessionRules.cpp"): '#include "common/SessionState.h"\n',
        os.path.join(core, "ScopeRules.h"): '#include "core/Helper.h"\n',
        os.path.join(core, "ScopeRules.cpp"): '#include "core/ScopeRules.h"\n',
        os.path.join(core, "DatabaseRules.cpp"): "#include <platform/db/Connection.h>\n",
        os.path.join(src, "platform", "settings", "Settings.h"): "",
        os.path.join(core, "StoredRules.cpp"): '#include "platform/settings/Settings.h"\n',
        os.path.join(core, "GlobalRules.cpp"): "#include <QString>\n\nextern QString gUserID;\n",
        os.path.join(core, "QSettingsRules.h"): "#include <QSettings>\n",
        os.path.join(core, "ModuleRules.cpp"): "#include <QtCore/QSettings>\n",
        os.path.join(core, "State.h"): "#include <qsettings.h>\n  extern const int gLimits[3];\n",
        os.path.join(core, "StateRules.cpp"): '#include "core/State.h"\n',
        os.path.join(core, "ClearRules.h"): "#include <QString>\n#include <vector>\n"
                                            '// extern QString gNotDeclared;\nextern "C" int cFunction(void);\n'
                                            "extern template class std::vector<int>;\nextern int count(int);\n",
        os.path.join(core, "Reader.cpp"): '#include "platform/db/Connection.h"\n#include "common/SessionState.h"\n'
                                          "#include <QSettings>\nextern QString gUserID;\n",
    }
    reaches = "rules decide from what they are given: take the value as an argument from the caller"
    state = os.path.join("core", "State.h")
    expected = [f"{os.path.join(core, 'SessionRules.cpp')}: the rules file reaches common/SessionState.h; {reaches}",
                f"{os.path.join(core, 'ScopeRules.h')}: the rules file reaches common/ConnectionScope.h; {reaches}",
                f"{os.path.join(core, 'ScopeRules.cpp')}: the rules file reaches common/ConnectionScope.h; {reaches}",
                f"{os.path.join(core, 'DatabaseRules.cpp')}: the rules file reaches platform/db/Connection.h; {reaches}",
                f"{os.path.join(core, 'StoredRules.cpp')}: the rules file reaches platform/settings/Settings.h; "
                f"{reaches}",
                f"{os.path.join(core, 'GlobalRules.cpp')}: the rules file declares the global gUserID; {reaches}",
                f"{os.path.join(core, 'QSettingsRules.h')}: the rules file includes the settings, <QSettings>; "
                f"{reaches}",
                f"{os.path.join(core, 'ModuleRules.cpp')}: the rules file includes the settings, <QtCore/QSettings>; "
                f"{reaches}",
                f"{os.path.join(core, 'StateRules.cpp')}: the rules file reaches the settings, <qsettings.h>, through "
                f"{state}; {reaches}",
                f"{os.path.join(core, 'StateRules.cpp')}: the rules file reaches the global gLimits of {state}; "
                f"{reaches}"]
    return run_core_case("rules that reach the session, the connection scope, the database, the settings or a "
                         "global", check, folder, src, files, expected)


def core_symbols_cases(args, folder):
    check, layering, nm, readelf, cxxfilt, widget_call, core_call, window_call = args
    qt = qt_facts(layering, "widget-library") + qt_facts(layering, "core-library")
    widgets = next(line.split()[1] for line in qt
                   if os.path.basename(line.split()[1]).startswith("libQt6Widgets."))
    windows = f"library planted_windows common windows {widget_call}"
    cases = [
        ("a core that calls a widget function", [f"library planted_core common core {widget_call}"],
         [f"planted_core uses QApplication::beep() of {widgets}; a core links no widgets: the call belongs in a window "
          "library of the common layer, which calls the core"]),
        ("a core that calls a widget function beside its windows",
         [windows, f"library planted_core common core {widget_call}"],
         [f"planted_core uses QApplication::beep() of {widgets}; a core links no widgets: the call belongs in "
          "planted_windows (its sources in its CMakeLists.txt), which calls the core"]),
        ("a core that calls a window library's function", [windows, f"library planted_core common core {window_call}"],
         ["planted_core uses plantedBeep() of the window library planted_windows; a core calls no window: move "
          "plantedBeep() into planted_core (its sources in its CMakeLists.txt), or the call into planted_windows"]),
        # Qt's widget library stands in for a program: it needs Qt's paint library.
        ("a program on cores that needs a widget library", [f"core-program {widgets}"],
         [f"{widgets} needs [libQt6Gui.so.6]; a program built on cores alone links no widget library"]),
        ("a clean core beside its windows", [windows, f"library planted_core common core {core_call}"], []),
    ]
    return [run_case(title, [check, nm, readelf, cxxfilt], folder, qt + lines, expected)
            for title, lines, expected in cases]


def window_queries_cases(args, folder):
    check, layering, nm, window_query, window_hand_over, window_sqlite = args
    calls = ["db::Connection::query(", "db::Connection::queryRows(", "db::Connection::execute(",
             "db::executeScript(", "QenLookup("]
    runs_sql = "runs SQL, which belongs in a *Queries file of"
    cases = [
        ("a window library that runs SQL, beside its core",
         [f"library planted_windows common windows {window_query}", f"library planted_core common core {window_hand_over}"],
         [f"planted_windows: WindowQuery.cpp.o {runs_sql} planted_core (its sources in its CMakeLists.txt) that the "
          f"window calls: {call}" for call in calls]),
        ("a window library that runs SQL, in a layer of several cores",
         [f"library planted_windows common windows {window_query}", f"library planted_core common core {window_hand_over}",
          f"library planted_other_core common core {window_hand_over}"],
         [f"planted_windows: WindowQuery.cpp.o {runs_sql} a core library of the common layer that the window calls: "
          f"{call}" for call in calls]),
        ("a window that hands its connection to a core", [f"library planted_windows common windows {window_hand_over}"],
         []),
        ("a core that runs SQL", [f"library planted_core common core {window_query}"], []),
        ("a window that calls SQLite on the raw handle", [f"library planted_windows common windows {window_sqlite}"],
         [f"planted_windows: WindowSqlite.cpp.o {runs_sql} a core library of the common layer that the window calls: "
          "sqlite3_exec",
          "planted_windows: WindowSqlite.cpp.o takes the database layer's handle through db::rawHandle("]),
        ("a core that takes the raw handle", [f"library planted_core common core {window_sqlite}"],
         ["planted_core: WindowSqlite.cpp.o takes the database layer's handle through db::rawHandle("]),
        ("the database layer with its own handle", [f"library platform_db platform core {window_sqlite}"], []),
    ]
    return [run_case(title, [check, nm], folder, lines, expected) for title, lines, expected in cases]


def main():
    kind, args = sys.argv[1], sys.argv[2:]
    cases = {"includes": includes_cases, "core-symbols": core_symbols_cases, "window-queries": window_queries_cases}
    with tempfile.TemporaryDirectory() as folder:
        results = cases[kind](args, folder)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())

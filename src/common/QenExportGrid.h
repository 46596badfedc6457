#pragma once

#include "common/PaperLayout.h"

#include <QString>

class QLineEdit;

namespace grid {
class GridSheet;
}

// Exports a grid to an .xls workbook under a file name made of the product
// family word, the version (withVersion), the title, a blank (addBlank) and
// the time stamp (addDate). With a folder the file goes there directly;
// otherwise the user confirms or changes the name in a save dialog. The grid
// shows its headers for the export and gets every setting back afterwards.
// A successful export is announced only when quiet1 and quiet2 are both
// false, and puts the file's path into resultBox when one is given. phase is
// not used by the export.
void QenExportGrid(grid::GridSheet& grid, const QString& title, const QString& sheetName,
                   bool withVersion, bool addBlank, bool addDate, int phase, bool quiet1,
                   bool unprotect, QLineEdit* resultBox, const QString& folder, bool quiet2);

// What every window's Export button does: version, blank and time stamp on,
// quiet, the file chosen in the dialog, the grid in its paper layout.
void ExportGridWithStandardOptions(grid::GridSheet& grid, const QString& title, const QString& sheetName,
                                   const PaperLayout& layout = {});

// The grid export's log: "LOGFILE.TXT" in the program's temporary folder.
QString ExportLogFile();

#pragma once

#include <QString>

namespace grid {

class SheetData;
struct SheetOptions;

// Writes the sheet into an .xls workbook of one worksheet named sheetName:
// the column headers as the first row when they are shown, then rows 1 to
// the last; number cells holding a number and formula results as numbers
// (a formula without a result leaves its cell empty), every other text as
// text; bold cells bold, upward text upward; column widths from the sheet, hidden columns
// hidden. Appends a line on the outcome to logFile (none when empty); a log
// that cannot be written does not fail the export, and the log is never
// written through a link. False when the workbook could not be written, with
// the plain reason in *reason; an existing file then stays as it was.
bool exportWorkbook(const SheetData& sheet, const SheetOptions& options, const QString& file,
                    const QString& sheetName, const QString& logFile, QString* reason = nullptr);

}  // namespace grid

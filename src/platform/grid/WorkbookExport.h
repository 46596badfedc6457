#pragma once

#include <QString>

namespace grid {

class SheetData;
struct SheetOptions;

// Writes the sheet into an .xls workbook of one worksheet named sheetName:
// the column headers as the first row when they are shown, then rows 1 to
// the last. Cells made for numbers (number and formula cells, tick boxes,
// lists of numbers) holding one are number cells, with the format that shows
// the cell's decimals and the whole value kept; a formula without a result
// leaves its cell empty; every other text is text, whatever it looks like.
// Each cell looks as the window shows it: its font, its text placed and
// wrapped or turned upward, its fill and its borders; joined cells are
// merged and show their first cell's text once; column widths and row
// heights are the sheet's, and hidden rows and columns stay hidden. Appends a line on the outcome to logFile (none
// when empty); a log that cannot be written does not fail the export, and
// the log is never written through a link. False when the workbook could
// not be written, with the plain reason in *reason; an existing file then
// stays as it was.
bool exportWorkbook(const SheetData& sheet, const SheetOptions& options, const QString& file,
                    const QString& sheetName, const QString& logFile, QString* reason = nullptr);

}  // namespace grid

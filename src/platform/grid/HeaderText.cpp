/*
 * Builds header cell text: a cell's own text wins, else its number becomes letters or digits
 * according to the header mode.
 */
#include "platform/grid/HeaderText.h"

#include "platform/grid/SheetData.h"

namespace grid {

QString columnLetters(int col)
{
    QString letters;
    // Counts in base 26 with no zero digit: 28 gives 27 % 26 = 1, "B", then n = 27 / 26 = 1, "A",
    // so "AB"; 0 or less gives an empty string.
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString headerText(const SheetData& sheet, int col, int row, int colHeaderMode, int rowHeaderMode)
{
    const QString& own = sheet.text(col, row);
    const bool columnHeader = row == 0;
    if (!own.isEmpty() || (columnHeader && sheet.hasOwnHeading(col)))
        return own;
    const int mode = columnHeader ? colHeaderMode : rowHeaderMode;
    const int number = columnHeader ? col : row;
    if (number < 1)
        return {};
    switch (mode) {
    case HeaderMode::Letters: return columnLetters(number);
    case HeaderMode::Numbers: return QString::number(number);
    default: return {};
    }
}

}  // namespace grid

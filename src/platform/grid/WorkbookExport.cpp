#include "platform/grid/WorkbookExport.h"

#include "platform/clock/Clock.h"
#include "platform/files/AppendLog.h"
#include "platform/grid/HeaderText.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"
#include "platform/grid/WorkbookLook.h"
#include "platform/xls/WorkbookWriter.h"

#include <algorithm>
#include <optional>

namespace grid {

namespace {

// Twips per character of the spreadsheet's column unit: a digit of 10 pt
// Arial, 7 pixels wide.
constexpr double TwipsPerCharacter = 105.0;

void writeLog(const QString& logFile, const QString& line)
{
    if (!logFile.isEmpty())
        files::appendLogLine(logFile, line);
}

// A number written the way the grid writes one, so that a list item such
// as "007" or "1.50" is not taken for a number it does not show.
std::optional<double> plainNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || QString::number(value, 'g', 15) != text)
        return std::nullopt;
    return value;
}

bool isNumberList(const QStringList& items)
{
    return !items.isEmpty() && std::all_of(items.begin(), items.end(), [](const QString& item) {
        return plainNumber(item).has_value();
    });
}

// The number a cell holds when the cell is made for numbers: a number or
// formula cell, a tick box (ticked 1, not 0), or a list of numbers to
// choose from. Text cells keep their text whatever it looks like: an ID
// number, a leading zero, a formula-like text.
std::optional<double> numberOf(const CellFormat& format, const QString& text)
{
    if (format.type == CellKind::Number || format.formula || format.type == CellKind::CheckBox) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }
    if (format.type == CellKind::ComboList && format.listItems.contains(text) && isNumberList(format.listItems))
        return plainNumber(text);
    return std::nullopt;
}

// Spans that start in the header row or column are not joined on screen.
bool joinedOnScreen(const Span& span) { return span.col >= 1 && span.row >= 1; }

// The joined cells the window shows at (col, row).
const Span* shownSpan(const SheetData& sheet, int col, int row)
{
    const Span* span = sheet.spanAt(col, row);
    return span && joinedOnScreen(*span) ? span : nullptr;
}

void writeRowLook(xls::WorkbookWriter& writer, int outRow, const SheetData& sheet, int row)
{
    // Every row keeps the height it has on screen, which a reader would
    // otherwise fit to the row's text.
    writer.setRowHeight(outRow, sheet.rowHeight(row));
    if (!sheet.rowShown(row))
        writer.setRowHidden(outRow, true);
}

}  // namespace

bool exportWorkbook(const SheetData& sheet, const SheetOptions& options, const QString& file,
                    const QString& sheetName, const QString& logFile, QString* reason)
{
    xls::WorkbookWriter writer(sheetName);
    const int cols = sheet.colCount();
    int outRow = 0;
    if (options.showColHeaders) {
        for (int c = 1; c <= cols; ++c) {
            writer.setText(0, c - 1, headerText(sheet, c, 0, options.colHeaderMode, options.rowHeaderMode));
            writer.setLook(0, c - 1, workbookHeaderLook(sheet.format(c, 0)));
        }
        writeRowLook(writer, 0, sheet, 0);
        outRow = 1;
    }
    const int firstRow = outRow;
    WorkbookLooks looks(writer);
    for (int r = 1; r <= sheet.rowCount(); ++r, ++outRow) {
        for (int c = 1; c <= cols; ++c) {
            // Joined cells show the first cell's text and look; the others
            // of them only draw their part of the borders.
            const Span* span = shownSpan(sheet, c, r);
            const Span area = span ? *span : Span{c, r, 1, 1};
            const bool first = area.col == c && area.row == r;
            const CellFormat& format = sheet.format(area.col, area.row);
            const QString text = first ? sheet.text(c, r) : QString();
            const int sides = workbookBorderSides(sheet, area, c, r);
            const std::optional<double> number = numberOf(format, text);
            if (number)
                writer.setNumber(outRow, c - 1, *number);
            else if (!text.isEmpty())
                writer.setText(outRow, c - 1, text);
            else if (!showsWhenEmpty(format, sides))
                continue;
            writer.setLook(outRow, c - 1, looks.lookOf(format, number.has_value(), sides));
        }
        writeRowLook(writer, outRow, sheet, r);
    }
    for (const Span& span : sheet.spans()) {
        if (joinedOnScreen(span))
            writer.mergeCells(firstRow + span.row - 1, span.col - 1, span.rows, span.cols);
    }
    for (int c = 1; c <= cols; ++c)
        writer.setColumnWidth(c - 1, sheet.colShown(c) ? sheet.colWidth(c) / TwipsPerCharacter : 0);

    QString error;
    const bool saved = writer.save(file, &error);
    const QString when = appclock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString outcome = saved ? QStringLiteral("succeeded") : QStringLiteral("failed: ") + error;
    writeLog(logFile, QStringLiteral("%1  Export of sheet \"%2\" to %3: %4 rows, %5 columns; %6")
                          .arg(when, sheetName, file)
                          .arg(outRow)
                          .arg(cols)
                          .arg(outcome));
    if (!saved && reason != nullptr)
        *reason = error;
    return saved;
}

}  // namespace grid

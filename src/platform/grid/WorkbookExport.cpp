#include "platform/grid/WorkbookExport.h"

#include "platform/clock/Clock.h"
#include "platform/files/AppendLog.h"
#include "platform/grid/HeaderText.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"
#include "platform/xls/WorkbookWriter.h"

#include <QColor>

#include <algorithm>
#include <optional>

namespace grid {

namespace {

// Twips per character of the spreadsheet's default column unit.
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

// The spreadsheet format code that shows a number as the cell does: with
// the cell's decimals for number and formula cells, as written otherwise.
QString numberFormatOf(const CellFormat& format)
{
    if (format.type != CellKind::Number && !format.formula)
        return {};
    const int decimals = std::max(0, format.decimals);
    return decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

// The look a cell keeps in the workbook. White is the sheet's own
// background, so white cells keep the spreadsheet's grid lines.
void writeLook(xls::WorkbookWriter& writer, int row, int col, const CellFormat& format)
{
    if (format.bold)
        writer.setBold(row, col, true);
    if (format.orientation == TextOrientation::Upward)
        writer.setUpward(row, col, true);
    if (format.backColour.isValid() && format.backColour != QColor(Qt::white))
        writer.setBackground(row, col, format.backColour.rgb() & 0xFFFFFF);
}

void writeRowLook(xls::WorkbookWriter& writer, int outRow, const SheetData& sheet, int row)
{
    if (sheet.rowHeight(row) != SheetData::DefaultRowHeight)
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
            const QString text = headerText(sheet, c, 0, options.colHeaderMode, options.rowHeaderMode);
            if (text.isEmpty())
                continue;
            writer.setText(0, c - 1, text);
            writeLook(writer, 0, c - 1, sheet.format(c, 0));
        }
        writeRowLook(writer, 0, sheet, 0);
        outRow = 1;
    }
    for (int r = 1; r <= sheet.rowCount(); ++r, ++outRow) {
        for (int c = 1; c <= cols; ++c) {
            const QString& text = sheet.text(c, r);
            const CellFormat& format = sheet.format(c, r);
            if (const std::optional<double> number = numberOf(format, text)) {
                writer.setNumber(outRow, c - 1, *number);
                writer.setNumberFormat(outRow, c - 1, numberFormatOf(format));
            } else if (!text.isEmpty()) {
                writer.setText(outRow, c - 1, text);
            } else if (!format.backColour.isValid()) {
                continue;
            }
            writeLook(writer, outRow, c - 1, format);
        }
        writeRowLook(writer, outRow, sheet, r);
    }
    for (int c = 1; c <= cols; ++c) {
        const int characters = sheet.colShown(c) ? std::max(1, qRound(sheet.colWidth(c) / TwipsPerCharacter)) : 0;
        writer.setColumnWidth(c - 1, characters);
    }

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

#include "platform/grid/WorkbookExport.h"

#include "platform/clock/Clock.h"
#include "platform/files/AppendLog.h"
#include "platform/grid/HeaderText.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"
#include "platform/xls/WorkbookWriter.h"


#include <algorithm>

namespace grid {

namespace {

// Twips per character of the spreadsheet's default column unit.
constexpr double TwipsPerCharacter = 105.0;

void writeLog(const QString& logFile, const QString& line)
{
    if (!logFile.isEmpty())
        files::appendLogLine(logFile, line);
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
            if (sheet.format(c, 0).bold)
                writer.setBold(0, c - 1, true);
            if (sheet.format(c, 0).orientation == TextOrientation::Upward)
                writer.setUpward(0, c - 1, true);
        }
        outRow = 1;
    }
    for (int r = 1; r <= sheet.rowCount(); ++r, ++outRow) {
        for (int c = 1; c <= cols; ++c) {
            const QString& text = sheet.text(c, r);
            if (text.isEmpty())
                continue;
            const CellFormat& format = sheet.format(c, r);
            bool isNumber = false;
            const bool numeric = format.type == CellKind::Number || format.formula;
            const double value = numeric ? text.trimmed().toDouble(&isNumber) : 0.0;
            if (isNumber)
                writer.setNumber(outRow, c - 1, value);
            else
                writer.setText(outRow, c - 1, text);
            if (format.bold)
                writer.setBold(outRow, c - 1, true);
            if (format.orientation == TextOrientation::Upward)
                writer.setUpward(outRow, c - 1, true);
        }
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

#include "platform/xls/WorkbookWriter.h"

#include "platform/files/WholeFile.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/WorkbookStream.h"

#include <QBuffer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace xls {

namespace {

constexpr int MaxSheetNameLength = 31;
constexpr int MaxColumnWidth = 255;

QString fitSheetName(const QString& name)
{
    QString fitted = name;
    for (QChar& c : fitted) {
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'_';
    }
    if (fitted.size() > MaxSheetNameLength) {
        // Never keep half of a character that takes two UTF-16 units.
        fitted.truncate(fitted.at(MaxSheetNameLength - 1).isHighSurrogate() ? MaxSheetNameLength - 1
                                                                            : MaxSheetNameLength);
    }
    return fitted.isEmpty() ? u"Sheet1"_s : fitted;
}

void report(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

}  // namespace

WorkbookWriter::WorkbookWriter(const QString& sheetName) { m_sheet.name = fitSheetName(sheetName); }

bool WorkbookWriter::accept(int row, int col)
{
    if (row >= 0 && row < MaxRows && col >= 0 && col < MaxColumns)
        return true;
    if (m_refusal.isEmpty()) {
        m_refusal = u"The sheet does not fit in an .xls file, which holds at most 65,536 rows and 256 columns "
                    u"(a cell was given for row %1, column %2)."_s
                        .arg(row + 1)
                        .arg(col + 1);
    }
    return false;
}

Cell* WorkbookWriter::cellAt(int row, int col)
{
    return accept(row, col) ? &m_sheet.cells[cellKey(row, col)] : nullptr;
}

void WorkbookWriter::setText(int row, int col, const QString& text)
{
    if (text.size() > MaxTextLength && m_refusal.isEmpty()) {
        m_refusal = u"The text for row %1, column %2 has %3 characters; an .xls cell holds at most 32,767."_s
                        .arg(row + 1)
                        .arg(col + 1)
                        .arg(text.size());
    }
    if (Cell* cell = cellAt(row, col)) {
        cell->kind = text.isEmpty() ? Cell::Kind::Empty : Cell::Kind::Text;
        cell->text = text;
    }
}

void WorkbookWriter::setNumber(int row, int col, double value)
{
    if (Cell* cell = cellAt(row, col)) {
        cell->kind = Cell::Kind::Number;
        cell->number = value;
        cell->text.clear();
    }
}

Cell* WorkbookWriter::lookAt(int row, int col, bool addsLook)
{
    // Taking a look off a cell that was never set leaves nothing to write.
    if (!accept(row, col))
        return nullptr;
    const quint32 key = cellKey(row, col);
    if (!addsLook && !m_sheet.cells.contains(key))
        return nullptr;
    return &m_sheet.cells[key];
}

void WorkbookWriter::setBold(int row, int col, bool bold)
{
    if (Cell* cell = lookAt(row, col, bold))
        cell->bold = bold;
}

void WorkbookWriter::setUpward(int row, int col, bool upward)
{
    if (Cell* cell = lookAt(row, col, upward))
        cell->upward = upward;
}

void WorkbookWriter::setNumberFormat(int row, int col, const QString& code)
{
    if (Cell* cell = lookAt(row, col, !code.isEmpty()))
        cell->numberFormat = code;
}

void WorkbookWriter::setBackground(int row, int col, quint32 rgb)
{
    if (Cell* cell = lookAt(row, col, true))
        cell->background = rgb & 0xFFFFFF;
}

void WorkbookWriter::setColumnWidth(int col, int widthInCharacters)
{
    if (accept(0, col))
        m_sheet.columnWidths[col] = std::clamp(widthInCharacters, 0, MaxColumnWidth);
}

void WorkbookWriter::setRowHeight(int row, int twips)
{
    if (accept(row, 0))
        m_sheet.rows[row].heightTwips = std::max(0, twips);
}

void WorkbookWriter::setRowHidden(int row, bool hidden)
{
    if (accept(row, 0) && (hidden || m_sheet.rows.contains(row)))
        m_sheet.rows[row].hidden = hidden;
}

bool WorkbookWriter::save(const QString& path, QString* error) const
{
    if (!m_refusal.isEmpty()) {
        report(error, m_refusal);
        return false;
    }
    // The whole workbook is made in memory first: the file is then written in
    // one checked pass, and no failed write can go unseen before it replaces
    // the old file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeCompoundFile(buffer, u"Workbook"_s, workbookStream(m_sheet));
    return files::replaceFileWhole(path, bytes, error);
}

}  // namespace xls

#include "platform/xls/WorkbookWriter.h"

#include "platform/files/WholeFile.h"
#include "platform/text/WritableText.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/WorkbookStream.h"

#include <QBuffer>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace xls {

namespace {

constexpr int MaxSheetNameLength = 31;
constexpr double MaxColumnWidth = 255;

QString fitSheetName(const QString& name)
{
    QString fitted = text::writableText(name);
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

// Why merged areas that share a cell, which spreadsheets repair or refuse,
// cannot be saved; empty when none do.
QString overlappingAreas(std::vector<MergedArea> areas)
{
    std::sort(areas.begin(), areas.end(), [](const MergedArea& a, const MergedArea& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    // The areas met so far that reach down to the row of the one looked at.
    std::vector<MergedArea> open;
    for (const MergedArea& area : areas) {
        std::erase_if(open, [&](const MergedArea& earlier) { return earlier.lastRow < area.row; });
        for (const MergedArea& earlier : open) {
            if (earlier.column <= area.lastColumn && area.column <= earlier.lastColumn) {
                return u"Merged cells overlap: the area from row %1, column %2 and the one from row %3, "
                       u"column %4 share cells."_s
                    .arg(earlier.row + 1)
                    .arg(earlier.column + 1)
                    .arg(area.row + 1)
                    .arg(area.column + 1);
            }
        }
        open.push_back(area);
    }
    return {};
}

void report(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

}  // namespace

WorkbookWriter::WorkbookWriter(const QString& sheetName)
{
    m_sheet.name = fitSheetName(sheetName);
    m_lookIds.insert(m_sheet.looks.front(), 0);
}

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
    if (!accept(row, col))
        return nullptr;
    const quint32 key = cellKey(row, col);
    if (m_lastCell && m_lastKey == key)
        return m_lastCell;
    CellMap& cells = m_sheet.cells;
    const bool atEnd = cells.empty() || cells.rbegin()->first < key;
    m_lastCell = atEnd ? &cells.emplace_hint(cells.end(), key, Cell())->second : &cells[key];
    m_lastKey = key;
    return m_lastCell;
}

void WorkbookWriter::setText(int row, int col, const QString& text)
{
    // A reader refuses the whole workbook for half a character, and shows
    // a control character as a code.
    const QString written = text::writableText(text);
    if (written.size() > MaxTextLength && m_refusal.isEmpty()) {
        m_refusal = u"The text for row %1, column %2 has %3 characters; an .xls cell holds at most 32,767."_s
                        .arg(row + 1)
                        .arg(col + 1)
                        .arg(written.size());
    }
    if (Cell* cell = cellAt(row, col)) {
        cell->kind = written.isEmpty() ? Cell::Kind::Empty : Cell::Kind::Text;
        cell->text = written;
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

WorkbookWriter::LookId WorkbookWriter::addLook(const Look& look)
{
    auto found = m_lookIds.constFind(look);
    if (found == m_lookIds.cend()) {
        found = m_lookIds.insert(look, static_cast<LookId>(m_sheet.looks.size()));
        m_sheet.looks.push_back(look);
    }
    return *found;
}

void WorkbookWriter::setLook(int row, int col, LookId look)
{
    Q_ASSERT(look < m_sheet.looks.size());
    // Taking the look off a cell that was never set leaves nothing to write.
    if (look == 0 && accept(row, col) && !m_sheet.cells.contains(cellKey(row, col)))
        return;
    if (Cell* cell = cellAt(row, col))
        cell->look = look;
}

void WorkbookWriter::mergeCells(int row, int col, int rows, int cols)
{
    if (rows < 1 || cols < 1 || (rows == 1 && cols == 1))
        return;
    if (accept(row, col) && accept(row + rows - 1, col + cols - 1))
        m_sheet.merges.push_back({row, col, row + rows - 1, col + cols - 1});
}

void WorkbookWriter::setColumnWidth(int col, double widthInCharacters)
{
    if (accept(0, col))
        m_sheet.columnWidths[col] = qRound(std::clamp(widthInCharacters, 0.0, MaxColumnWidth) * 256);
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
    QString refusal = m_refusal.isEmpty() ? overlappingAreas(m_sheet.merges) : m_refusal;
    // The whole workbook is made in memory first: the file is then written in
    // one checked pass, and no failed write can go unseen before it replaces
    // the old file.
    const QByteArray stream = refusal.isEmpty() ? workbookStream(m_sheet, &refusal) : QByteArray();
    if (!refusal.isEmpty()) {
        report(error, refusal);
        return false;
    }
    QByteArray bytes;
    // The stream, and the container's header and sector tables: four bytes
    // for each sector of 512.
    bytes.reserve(stream.size() + stream.size() / 128 + 4096);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeCompoundFile(buffer, u"Workbook"_s, stream);
    return files::replaceFileWhole(path, bytes, error);
}

size_t qHash(const Look& look, size_t seed) noexcept
{
    const Font& font = look.font;
    const Borders& b = look.borders;
    auto border = [](const Border& side) { return quint64(side.line) << 32 | side.colour; };
    seed = qHashMulti(seed, font.name, font.heightTwips, font.bold, font.italic, font.colour.value_or(~0u),
                      look.numberFormat, quint8(look.across), quint8(look.down), look.wrap, look.upward);
    return qHashMulti(seed, look.background.value_or(~0u), border(b.left), border(b.right), border(b.top),
                      border(b.bottom));
}

}  // namespace xls

/*
 * Serves a sheet's cells to Qt views as a flat table, where model row r and column c read sheet
 * cell (c + 1, r + 1) and sheet row 0 and column 0 feed headerData. data, flags and headerData
 * read each cell's format and text on demand. setData writes only cells that editable allows, then
 * reports with dataChanged and cellEdited. The program's own changes come through cellsChanged,
 * which widens one pending block and posts a single queued notifyChanges. The begin/end pairs must
 * bracket the sheet's change of size or order, and each begin that shrinks or reorders flushes the
 * pending block first.
 */
#include "platform/grid/SheetModel.h"

#include "platform/grid/CellText.h"
#include "platform/grid/HeaderText.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"

namespace grid {

namespace {

// The text a ticked check box holds: setData writes it on a tick (and "0" on an untick), and data
// compares against it.
const QString& checkedText()
{
    static const QString text = QStringLiteral("1");
    return text;
}

}  // namespace

SheetModel::SheetModel(SheetData& sheet, const SheetOptions& options, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_options(options)
{
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : m_sheet.rowCount();
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sheet.colCount();
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Model indexes count from 0 and sheet cells from 1, because sheet row 0 and column 0 hold the
    // headers.
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const CellFormat& format = m_sheet.format(col, row);
    const QString& text = m_sheet.text(col, row);
    switch (role) {
    case Qt::DisplayRole: return displayText(format, text);
    case Qt::EditRole: return text;
    // A tooltip only where the text may not fit: multi-line cells, or texts over 40 characters. A
    // 41-character text gets one; a 40-character text does not.
    case Qt::ToolTipRole: return format.multiLine || text.size() > 40 ? QVariant(text) : QVariant();
    case Qt::CheckStateRole:
        if (format.type != CellKind::CheckBox)
            return {};
        // Any other text, the empty one included, shows as unchecked.
        return text == checkedText() ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole: return screenFont(format);
    case Qt::BackgroundRole: return format.backColour.isValid() ? QVariant(format.backColour) : QVariant();
    case Qt::ForegroundRole: return format.foreColour.isValid() ? QVariant(format.foreColour) : QVariant();
    // Only the alignment bits reach the view; any other bits textFlags sets are dropped.
    case Qt::TextAlignmentRole: return textFlags(format) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    default: return {};
    }
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal section s is sheet cell (s + 1, 0) and vertical section s is (0, s + 1): column
    // header section 2 reads the format of column 3, row 0.
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    const CellFormat& format = m_sheet.format(col, row);
    switch (role) {
    case Qt::DisplayRole:
        return headerText(m_sheet, col, row, m_options.colHeaderMode, m_options.rowHeaderMode);
    case Qt::FontRole: return screenFont(format);
    case Qt::TextAlignmentRole: return textFlags(format) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    // The sheet sizes its fixed row and column itself; answering with that
    // size spares the header view from measuring the text of every section
    // each time rows or columns come and go.
    case Qt::SizeHintRole:
        // pixelsFromTwips rounds to the nearest pixel: 1440 twips gives 96 pixels.
        return QSize(pixelsFromTwips(m_sheet.colWidth(col)), pixelsFromTwips(m_sheet.rowHeight(row)));
    default: return {};
    }
}

bool SheetModel::editable(int col, int row) const
{
    const CellFormat& format = m_sheet.format(col, row);
    // Locked cells block edits only under protect; unlocked cells stay editable there unless the
    // sheet is a list, static text or a formula.
    return !m_options.readOnly() && format.type != CellKind::StaticText && !format.formula
           && !(m_options.protect && format.locked);
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (editable(col, row))
        flags |= m_sheet.format(col, row).type == CellKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (!editable(col, row))
        return false;
    const CellFormat& format = m_sheet.format(col, row);
    QString text;
    // Role and cell kind must match: CheckStateRole for boxes and EditRole for every other kind.
    // Any other pairing is refused.
    if (role == Qt::CheckStateRole && format.type == CellKind::CheckBox)
        text = value.toInt() == Qt::Checked ? checkedText() : QStringLiteral("0");
    else if (role == Qt::EditRole && format.type != CellKind::CheckBox)
        text = value.toString();
    else
        return false;
    // An unchanged text succeeds without emitting anything, so committing an editor unchanged
    // raises no cellEdited.
    if (text == m_sheet.text(col, row))
        return true;
    m_sheet.setText(col, row, text);
    Q_EMIT dataChanged(index, index);
    Q_EMIT cellEdited(col, row);
    return true;
}

void SheetModel::cellsChanged(const CellRange& range)
{
    // While a notice is pending, the block grows to the bounding box. For example, pending
    // (2,3)-(4,5) plus (1,6)-(2,8) becomes (1,3)-(4,8).
    if (m_changed) {
        m_changed->col = std::min(m_changed->col, range.col);
        m_changed->row = std::min(m_changed->row, range.row);
        m_changed->col2 = std::max(m_changed->col2, range.col2);
        m_changed->row2 = std::max(m_changed->row2, range.row2);
        return;
    }
    m_changed = range;
    // One posted call a turn of the event loop: a notice given early, before
    // a change of shape, leaves the call posted for the changes after it.
    if (m_noticePosted)
        return;
    m_noticePosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before notifying, so the next cellsChanged posts a fresh call.
            m_noticePosted = false;
            notifyChanges();
        },
        Qt::QueuedConnection);
}

void SheetModel::notifyChanges()
{
    if (!m_changed)
        return;
    // Taken and cleared first, so changes announced from here on start a new block.
    const CellRange range = *m_changed;
    m_changed.reset();
    // Clamped to the rows and columns the model has now, as 0-based indexes. Rows 0..50 on a
    // 20-row sheet give firstRow 0 and lastRow 19.
    const int firstRow = std::max(range.row, 1) - 1;
    const int lastRow = std::min(range.row2, m_sheet.rowCount()) - 1;
    const int firstCol = std::max(range.col, 1) - 1;
    const int lastCol = std::min(range.col2, m_sheet.colCount()) - 1;
    // A block reaching row 0 covers column headers; one reaching column 0 covers row headers.
    if (range.row <= 0 && firstCol <= lastCol)
        Q_EMIT headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    if (range.col <= 0 && firstRow <= lastRow)
        Q_EMIT headerDataChanged(Qt::Vertical, firstRow, lastRow);
    // Nothing is sent when the block lies wholly in a header or beyond the sheet.
    if (firstRow <= lastRow && firstCol <= lastCol)
        Q_EMIT dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
}

void SheetModel::headersChanged()
{
    // Skipped on an empty sheet, which would otherwise give a last section of -1.
    if (m_sheet.colCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_sheet.colCount() - 1);
    if (m_sheet.rowCount() > 0)
        Q_EMIT headerDataChanged(Qt::Vertical, 0, m_sheet.rowCount() - 1);
}

void SheetModel::beginRowCountChange(int newCount)
{
    // The cells a gathering notice names still exist when the sheet grows:
    // the notice goes on gathering. Before a cut it goes out while they do.
    const int count = m_sheet.rowCount();
    if (newCount < count)
        notifyChanges();
    if (newCount > count) {
        m_pending = Change::Insert;
        // Rows are added at the end: growing from 10 to 13 announces rows 10..12.
        beginInsertRows({}, count, newCount - 1);
    } else if (newCount < count) {
        m_pending = Change::Remove;
        // Rows are cut from the end: shrinking from 13 to 10 removes rows 10..12.
        beginRemoveRows({}, newCount, count - 1);
    }
}

void SheetModel::endRowCountChange()
{
    // m_pending matches the begin that was sent. When the count did not change, neither a begin
    // nor an end is sent.
    if (m_pending == Change::Insert)
        endInsertRows();
    else if (m_pending == Change::Remove)
        endRemoveRows();
    m_pending = Change::None;
}

void SheetModel::beginColCountChange(int newCount)
{
    const int count = m_sheet.colCount();
    if (newCount < count)
        notifyChanges();
    if (newCount > count) {
        m_pending = Change::Insert;
        beginInsertColumns({}, count, newCount - 1);
    } else if (newCount < count) {
        m_pending = Change::Remove;
        beginRemoveColumns({}, newCount, count - 1);
    }
}

void SheetModel::endColCountChange()
{
    if (m_pending == Change::Insert)
        endInsertColumns();
    else if (m_pending == Change::Remove)
        endRemoveColumns();
    m_pending = Change::None;
}

void SheetModel::beginRowOrderChange()
{
    // The pending block names cells by position, so it goes out while those positions still hold
    // the cells it meant.
    notifyChanges();
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}
void SheetModel::endRowOrderChange() { Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint); }

}  // namespace grid

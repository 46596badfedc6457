#pragma once

#include "platform/grid/SheetData.h"

#include <QAbstractTableModel>

#include <optional>

namespace grid {

struct SheetOptions;

// The item model the view shows: model row r and column c are sheet row
// r + 1 and column c + 1; the headers are row 0 and column 0 of the sheet.
// Writes through setData are the user's (the view's editors) and are
// reported by cellEdited; the program writes to the sheet directly and
// tells the model what changed.
class SheetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    SheetModel(SheetData& sheet, const SheetOptions& options, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Whether the user may change the cell.
    bool editable(int col, int row) const;

    // Announcements of the program's own changes to the sheet. Changes of
    // texts and settings gather into one notice, given when control returns
    // to the event loop or before the sheet is cut: a fill of many cells
    // costs one notice, not one a cell.
    void cellsChanged(const CellRange& range);
    void headersChanged();
    void beginRowCountChange(int newCount);
    void endRowCountChange();
    void beginColCountChange(int newCount);
    void endColCountChange();
    void beginRowOrderChange();
    void endRowOrderChange();

Q_SIGNALS:
    // The user changed a cell's text (typed, chose an item, ticked a box).
    void cellEdited(int col, int row);

private:
    enum class Change { None, Insert, Remove };

    void notifyChanges();

    SheetData& m_sheet;
    const SheetOptions& m_options;
    Change m_pending = Change::None;
    bool m_noticePosted = false;  // a call of notifyChanges waits in the event loop
    std::optional<CellRange> m_changed;  // the block the coming notice covers
};

}  // namespace grid

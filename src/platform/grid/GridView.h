#pragma once

#include <QTableView>

#include <functional>

namespace grid {

// The table view of a GridSheet: hands typed keys and changes of the
// current cell to the sheet before the view acts on them.
class GridView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;
    using QTableView::edit;

    // Sees every key typed into the view; true swallows it.
    std::function<bool(QKeyEvent*)> onKey;
    // Told after the current cell changed.
    std::function<void(const QModelIndex& current, const QModelIndex& previous)> onCurrentChanged;
    // Told after the editor of a cell closed, its text taken or dropped.
    std::function<void(const QModelIndex& cell)> onEditorClosed;
    // Told as an editor opens, with what opened it.
    std::function<void(QWidget* editor, EditTrigger trigger)> onEditorOpened;
    // The cell Tab (forward) or Shift+Tab goes to from the cell from; an
    // invalid index leaves it to the view, which walks every cell.
    std::function<QModelIndex(const QModelIndex& from, bool forward)> tabStop;

    // True while the view itself handles a key, which may pass it on to an
    // editor it opens.
    bool handlingKey() const { return m_handlingKey; }

    // Ends an edit in progress as Enter would: the cell takes the editor's
    // text. Does nothing when no editor is open.
    void finishEditing();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

public:
    // Without a horizontal scroll bar the user cannot scroll back, so a cell
    // whose left edge is in view never shifts the sheet sideways to bring
    // its right part in; a column that starts out of view still comes in.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    // Whole rows are chosen: a list rather than a sheet of cells.
    bool isList() const { return selectionBehavior() == SelectRows; }

    bool m_handlingKey = false;
    QPersistentModelIndex m_edited;  // the cell of the open editor
};

}  // namespace grid

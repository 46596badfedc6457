#include "platform/grid/GridView.h"

#include "platform/grid/GridKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace grid {

void GridView::keyPressEvent(QKeyEvent* event)
{
    // Where Tab walks the cells, Ctrl+Tab is the way out to the window's
    // buttons; it ends the edit in progress as leaving the cell would.
    bool forward = true;
    if (LeavesTheSheet(*event, &forward)) {
        finishEditing();
        QWidget::focusNextPrevChild(forward);
        event->accept();
        return;
    }
    // A key that reaches the view while its editor has the focus is one the
    // editor passed on, and has been seen already. An editor the program
    // opened may stand without the focus: keys then come to the view first.
    const bool passedOn = state() == EditingState && !hasFocus();
    if (!passedOn && onKey && onKey(event)) {
        event->accept();
        return;
    }
    m_handlingKey = true;
    QTableView::keyPressEvent(event);
    m_handlingKey = false;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (isList())
        viewport()->update();
    if (onCurrentChanged)
        onCurrentChanged(current, previous);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing) {
        m_edited = index;
        QWidget* editor = indexWidget(index);
        if (editor != nullptr && onEditorOpened)
            onEditorOpened(editor, trigger);
    }
    return editing;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex cell = m_edited;
    QTableView::closeEditor(editor, hint);
    if (onEditorClosed)
        onEditorClosed(cell);
}

// Home and End of a list go to its first and last row, as in any list of
// the desktop; in a sheet they stay in the row, as in a spreadsheet.
QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (isList() && (cursorAction == MoveHome || cursorAction == MoveEnd))
        modifiers |= Qt::ControlModifier;
    if ((cursorAction == MoveNext || cursorAction == MovePrevious) && tabStop) {
        if (const QModelIndex stop = tabStop(currentIndex(), cursorAction == MoveNext); stop.isValid())
            return stop;
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

// The row a list shows as chosen is the one its window works on: Ctrl with
// a click or Space chooses it too, rather than leaving the list with none.
QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    if (isList() && (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

// The mark of the active cell (a list's active row) follows the focus.
void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void GridView::finishEditing()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int offset = horizontalScrollBar()->value();
    const int left = index.isValid() ? columnViewportPosition(index.column()) : -1;
    const bool startsInView = left >= 0 && left < viewport()->width();
    QTableView::scrollTo(index, hint);
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && startsInView)
        horizontalScrollBar()->setValue(offset);
}

}  // namespace grid

#include "platform/grid/GridView.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace grid {

void GridView::keyPressEvent(QKeyEvent* event)
{
    // While an editor is open, a key that reaches the view is one the editor
    // passed on, and has been seen already.
    if (state() != EditingState && onKey && onKey(event)) {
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
    if (onCurrentChanged)
        onCurrentChanged(current, previous);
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

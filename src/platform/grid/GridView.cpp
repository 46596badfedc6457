#include "platform/grid/GridView.h"

#include <QKeyEvent>

namespace grid {

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (onKey && onKey(event)) {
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

}  // namespace grid

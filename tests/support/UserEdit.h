#pragma once

#include "platform/grid/GridSheet.h"

#include <QApplication>
#include <QString>
#include <QTableView>
#include <QTest>

// What a user's edit of a cell does to a window: the cell takes the new text,
// then the grid tells its window of the change, as it does for typed text.
inline void UserEditsCell(grid::GridSheet& grid, int col, int row, const QString& text)
{
    grid.SetCellText(col, row, text);
    Q_EMIT grid.Change(col, row);
}

// A user's mouse click on a cell, brought into view first as the user
// scrolls to it.
inline void UserClicksCell(grid::GridSheet& grid, int col, int row)
{
    QTableView* view = grid.view();
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QApplication::processEvents();
}

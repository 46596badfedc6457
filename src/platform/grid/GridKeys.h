#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QStringList>

class QKeyEvent;

namespace grid {

// The keys a sheet keeps for itself, whatever cell or editor has them.

// Up, Down, Left, Right, Page Up, Page Down, Home and End: they move the
// active cell, also out of a list cell; with Alt, Up and Down open the list.
bool MovesTheActiveCell(const QKeyEvent& event);

// Up and Down, alone. They end the typing in a cell and move to the cell
// above or below, as in a spreadsheet, unless its editor was opened to work
// on the text's own lines, where they move between those lines.
bool LeavesTheCellBeingTyped(const QKeyEvent& event);

// F2, alone: it opens a cell's editor to work on the text's lines, and turns
// an editor opened by typing into one.
bool WorksOnTheLines(const QKeyEvent& event);

// Whether an editor opened by trigger works on the text's lines: opened with
// F2 or a double click. One opened by typing, by reaching its cell or by the
// program is there for typing.
bool OpensForTheLines(QAbstractItemView::EditTrigger trigger);

// F4, Alt+Down, Alt+Up and Space open a list cell's list.
bool OpensTheList(const QKeyEvent& event);

// Ctrl+Tab (forward) and Ctrl+Shift+Tab (back) take the focus out of a sheet
// to the window's next or previous control, where Tab walks the cells.
bool LeavesTheSheet(const QKeyEvent& event, bool* forward = nullptr);

// The item a typed character stands for in a list: the first item that
// starts with it, letter case aside (a digit for a number, a letter for a
// word); -1 when none does.
int ListItemForKey(const QStringList& items, const QString& typed);

}  // namespace grid

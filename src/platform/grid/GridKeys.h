#pragma once

#include <QString>
#include <QStringList>

class QKeyEvent;

namespace grid {

// The keys a sheet keeps for itself, whatever cell or editor has them.

// Up, Down, Left, Right, Page Up, Page Down, Home and End: they move the
// active cell, also out of a list cell; with Alt, Up and Down open the list.
bool MovesTheActiveCell(const QKeyEvent& event);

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

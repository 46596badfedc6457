/*
 * Classifies key events for a sheet and its cell editors, and picks a list item from a typed
 * character. Each function is a stateless test of the key and its modifiers.
 */
#include "platform/grid/GridKeys.h"

#include <QKeyEvent>

namespace grid {

bool MovesTheActiveCell(const QKeyEvent& event)
{
    // Any Alt combination is excluded, which leaves Alt+Up and Alt+Down to OpensTheList. Shift and
    // Ctrl combinations still count as moves.
    if (event.modifiers() & Qt::AltModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

bool LeavesTheCellBeingTyped(const QKeyEvent& event)
{
    // The keypad flag is masked out, so the keypad arrows count the same as the main ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down);
}

bool WorksOnTheLines(const QKeyEvent& event)
{
    return event.key() == Qt::Key_F2 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool OpensForTheLines(QAbstractItemView::EditTrigger trigger)
{
    return trigger == QAbstractItemView::EditKeyPressed || trigger == QAbstractItemView::DoubleClicked;
}

bool OpensTheList(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_F4:
    case Qt::Key_Space: return modifiers == Qt::NoModifier;
    case Qt::Key_Up:
    case Qt::Key_Down: return modifiers == Qt::AltModifier;
    default: return false;
    }
}

bool LeavesTheSheet(const QKeyEvent& event, bool* forward)
{
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    // Either Backtab or Shift with Tab counts as going back.
    const bool back = event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
    if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab)
        return false;
    if (forward)
        *forward = !back;
    return true;
}

int ListItemForKey(const QStringList& items, const QString& typed)
{
    // Only a single printable character that is not a blank can pick an item. Because the scan
    // returns the first match, items with the same first letter are reached only at the first of
    // them.
    if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace())
        return -1;
    for (int index = 0; index < items.size(); ++index) {
        if (items.at(index).startsWith(typed, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

}  // namespace grid

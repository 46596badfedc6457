/*
 * Keeps the available and selected entries of a chooser and moves one entry at a time between
 * them, each move putting the entry at its name-ordered place. select() and deselect() take list
 * rows as the window highlights them, with -1 for none, and return the entry's new row so the
 * window can highlight it again.
 */
#include "common/chooser/ChooserLists.h"

#include "platform/text/NameOrder.h"

#include <algorithm>

namespace chooser {
namespace {
bool validRow(const std::vector<Entry>& list, int row) { return row >= 0 && row < static_cast<int>(list.size()); }

// A moved entry takes its alphabetical place, as in a sorted list box.
int insertInOrder(std::vector<Entry>& list, Entry entry)
{
    // The entry goes before the first one that compares greater, so equal names keep their order:
    // inserting B into [A, C] gives row 1, and a second A goes after the first.
    const auto place = std::find_if(list.begin(), list.end(), [&entry](const Entry& other) {
        return text::compareNames(other.text, entry.text) > 0;
    });
    const auto row = static_cast<int>(place - list.begin());
    list.insert(place, std::move(entry));
    return row;
}
}  // namespace

QStringList ChooserLists::selectedTexts() const
{
    QStringList texts;
    for (const Entry& entry : m_selected)
        texts << entry.text;
    return texts;
}

std::vector<qint64> ChooserLists::selectedKeys() const
{
    std::vector<qint64> keys;
    for (const Entry& entry : m_selected)
        keys.push_back(entry.key);
    return keys;
}

ChooserLists::SelectResult ChooserLists::select(int availableRow, int& newRow)
{
    // An archived chosen person counts too: it must be deselected first.
    if (static_cast<int>(m_selected.size()) >= MostChosen)
        return SelectResult::TooManyChosen;
    // The count test comes first, so a full selected list refuses even when nothing is
    // highlighted.
    if (!validRow(m_available, availableRow))
        return SelectResult::NothingHighlighted;
    Entry entry = m_available[availableRow];
    m_available.erase(m_available.begin() + availableRow);
    newRow = insertInOrder(m_selected, std::move(entry));
    return SelectResult::Moved;
}

ChooserLists::DeselectKind ChooserLists::deselectKind(int selectedRow) const
{
    if (!validRow(m_selected, selectedRow))
        return DeselectKind::NothingHighlighted;
    return IsArchivedText(m_selected[selectedRow].text) ? DeselectKind::DropArchived : DeselectKind::MoveBack;
}

int ChooserLists::deselect(int selectedRow)
{
    const DeselectKind kind = deselectKind(selectedRow);
    if (kind == DeselectKind::NothingHighlighted)
        return -1;
    Entry entry = m_selected[selectedRow];
    m_selected.erase(m_selected.begin() + selectedRow);
    return kind == DeselectKind::MoveBack ? insertInOrder(m_available, std::move(entry)) : -1;
}

}  // namespace chooser

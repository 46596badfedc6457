#pragma once

#include "common/chooser/ChooserEntry.h"

#include <QStringList>

#include <vector>

namespace chooser {

// The two lists of a person chooser and the rules of moving people between
// them: at most one chosen person, and an archived person never goes back
// to the available list. A row of -1 means that nothing is highlighted.
class ChooserLists {
public:
    static constexpr int MostChosen = 1;

    void setAvailable(std::vector<Entry> entries) { m_available = std::move(entries); }
    void setSelected(std::vector<Entry> entries) { m_selected = std::move(entries); }
    const std::vector<Entry>& available() const { return m_available; }
    const std::vector<Entry>& selected() const { return m_selected; }
    QStringList selectedTexts() const;
    std::vector<qint64> selectedKeys() const;

    enum class SelectResult { Moved, TooManyChosen, NothingHighlighted };
    // Moves the highlighted available entry to the selected list; on Moved,
    // newRow is its row there.
    SelectResult select(int availableRow, int& newRow);

    enum class DeselectKind { NothingHighlighted, MoveBack, DropArchived };
    DeselectKind deselectKind(int selectedRow) const;
    // Takes the highlighted selected entry out: a current person goes back
    // to the available list (the result is the new row there), an archived
    // one is dropped (the result is -1). Ask before dropping.
    int deselect(int selectedRow);

private:
    std::vector<Entry> m_available;
    std::vector<Entry> m_selected;
};

}  // namespace chooser

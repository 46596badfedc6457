#pragma once

#include <QString>
#include <QStringList>

namespace grid {
class GridSheet;
}

namespace chooser {

// The title row of the members section: one blank, the year, the section's
// word, the count and ")".
QString MembersSectionTitle(const QString& year, const QString& sectionWord, const QString& count);

// Appends the chosen people below a detail sheet for print and export: the
// title row across all columns in the colour of the first cell, then the
// members two to a row (first columns 1-3, then columns 4 to the last);
// every cell then gets the fine border meant for paper.
void AppendMembersSection(grid::GridSheet& sheet, const QString& title, const QStringList& members);

// Cuts the sheet back to its own rows and gives them the screen border again.
void RemoveMembersSection(grid::GridSheet& sheet, int sheetRows);

// The screen border of a detail sheet: thin, solid, black, on every side.
void DrawScreenBorders(grid::GridSheet& sheet, int rows);

}  // namespace chooser

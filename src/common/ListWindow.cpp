/*
 * Holds two helpers shared by the list windows: one gives a list grid its look, the other runs the
 * Search button over one column. FormatListGrid only sets the sheet's properties. SearchListGrid
 * builds a LikePattern from the search box and walks the rows in order until one matches.
 */
#include "common/ListWindow.h"

#include "common/LikePattern.h"
#include "common/TextPreparation.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/WindowsColour.h"
#include "platform/text/NameOrder.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

// The sheet's columns must already be set, because the bold heading block spans ColCount at the
// time of the call.
void FormatListGrid(grid::GridSheet& sheet, const QColor& gridLines)
{
    sheet.setPrintInColour(true);
    sheet.setPrintUsedAreaOnly(false);
    sheet.setProtect(true);
    sheet.setEditModeFlag(false);
    sheet.setRowCount(0);
    sheet.setListMode(2);
    sheet.setListHighlightColour(grid::fromWindowsColour(0xC0C0C0));
    // Block mode bolds heading row 0 across every column; it is switched off again so that the
    // left alignment that follows reaches only the first heading cell.
    sheet.setBlockMode(true);
    sheet.setCursorCol(1);
    sheet.setCursorRow(0);
    sheet.setBlockEndCol(sheet.ColCount());
    sheet.setBlockEndRow(0);
    sheet.setCellBold(true);
    sheet.setBlockMode(false);
    sheet.setCursorCol(1);
    sheet.setCursorRow(0);
    sheet.setCellHAlign(grid::HAlign::Left);
    sheet.setGridLineColour(gridLines);
}

int SearchListGrid(grid::GridSheet& list, QLineEdit& searchBox, int col, const QString& location)
{
    if (list.RowCount() == 0) {
        UserMessage(u"You have no items to search for."_s);
        return 0;
    }
    // The trimmed text is written back, so the box shows what was searched for.
    searchBox.setText(TrimBlanks(searchBox.text()));
    if (searchBox.text().isEmpty()) {
        UserMessage(u"You must enter a search value."_s);
        searchBox.setFocus();
        return 0;
    }
    try {
        // The search text's own wildcards work as the pattern operator lets
        // them; letter case and accents count no more than in the list's
        // order, so a name is found where the list places it.
        const LikePattern pattern(u"*"_s + searchBox.text() + u"*"_s, &text::nameAsCompared);
        const int rows = list.RowCount();
        // Data rows are numbered from 1; the first match wins and its row number is returned.
        for (int row = 1; row <= rows; ++row) {
            if (pattern.matches(list.GetCellText(col, row))) {
                list.SetActiveCell(col, row);
                list.setFocus();
                return row;
            }
        }
    } catch (const LikePattern::InvalidPattern&) {
        ReportError(location, LikePattern::InvalidPattern::description(), u"Search Routine"_s,
                    LikePattern::InvalidPattern::Number);
        return 0;
    }
    UserMessage(u"Your search word was not found."_s);
    return 0;
}

/*
 * Widens one column to fill the room the sheet's other shown columns leave, with a least width and
 * a horizontal scroll bar when room runs short.
 */
#include "platform/grid/StretchColumn.h"

#include "platform/grid/GridSheet.h"

#include <algorithm>

namespace grid {

void StretchColumn(GridSheet& sheet, int col, int roomTwips, int leastTwips)
{
    int others = 0;
    for (int other = 1; other <= sheet.ColCount(); ++other)
        if (other != col && !sheet.ColHidden(other))
            others += sheet.ColWidth(other);
    // Negative when the other columns already exceed the room.
    const int left = roomTwips - others;
    sheet.setColWidth(col, std::max(leastTwips, left));
    if (left < leastTwips)
        sheet.setScrollBars(sheet.ScrollBars() | HorizontalScrollBar);
}

}  // namespace grid

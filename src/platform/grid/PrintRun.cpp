/*
 * Lays the sheet out on pages once, when built, and passes each page's drawing to that layout.
 */
#include "platform/grid/PrintRun.h"

namespace grid {

PrintRun::PrintRun(const SheetData& sheet, const SheetOptions& options, const QRect& areaTwips)
    : m_layout(sheet, options, areaTwips)
{
}

void PrintRun::drawPage(QPainter& painter, int page) const
{
    m_layout.drawPage(painter, page);
}

}  // namespace grid

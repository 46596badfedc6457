#pragma once

#include "platform/grid/PrintLayout.h"

namespace grid {

// One print of a sheet from its first page to its last: the sheet is laid
// out on pages once for all of them. The sheet must not change while the run
// lasts.
class PrintRun {
public:
    PrintRun(const SheetData& sheet, const SheetOptions& options, const QRect& areaTwips);

    int pageCount() const { return m_layout.pageCount(); }
    // page counts from 1.
    void drawPage(QPainter& painter, int page) const;

private:
    PrintLayout m_layout;
};

}  // namespace grid

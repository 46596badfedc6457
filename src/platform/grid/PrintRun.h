#pragma once

#include "platform/grid/PrintLayout.h"
#include "platform/print/PrintRunMemory.h"

#include <optional>

namespace grid {

// One print of a sheet from its first page to its last: the sheet is laid
// out on pages once for all of them, and from the first page drawn until the
// run ends the memory the printer's device frees between pages is kept for
// the next. The sheet must not change while the run lasts; a run ends when
// the device has written its last page.
class PrintRun {
public:
    PrintRun(const SheetData& sheet, const SheetOptions& options, const QRect& areaTwips);

    int pageCount() const { return m_layout.pageCount(); }
    // page counts from 1.
    void drawPage(QPainter& painter, int page);

private:
    PrintLayout m_layout;
    std::optional<print::PrintRunMemory> m_memory;
};

}  // namespace grid

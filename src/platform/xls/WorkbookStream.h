#pragma once

#include <QByteArray>

namespace xls {

struct SheetContent;

// The BIFF8 "Workbook" stream of a one-sheet workbook: the workbook globals
// (fonts, cell formats, the sheet's entry, the shared strings) followed by the
// sheet itself.
QByteArray workbookStream(const SheetContent& sheet);

}  // namespace xls

#pragma once

#include <QByteArray>
#include <QString>

namespace xls {

struct SheetContent;

// The BIFF8 "Workbook" stream of a one-sheet workbook: the workbook globals
// (fonts, cell formats, the sheet's entry, the shared strings) followed by the
// sheet itself. Empty, with the reason in *refusal, when the sheet's looks do
// not fit in a workbook.
QByteArray workbookStream(const SheetContent& sheet, QString* refusal);

}  // namespace xls

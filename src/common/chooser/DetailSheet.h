#pragma once

#include <QString>
#include <QtGlobal>

namespace db {
class Connection;
}
namespace grid {
class GridSheet;
}

namespace chooser {

// The read-only sheet at the top of a chooser: the particulars of the record
// whose people are chosen (an educator, a learner). Its layout is fixed; the
// load writes only its value cells. Print and export append the members
// section below its rows and cut the sheet back to them afterwards.
class DetailSheet {
public:
    virtual ~DetailSheet() = default;

    // Columns, rows, sizes, labels, spans, colours and screen borders.
    virtual void setUp(grid::GridSheet& sheet) const = 0;
    // Blanks every value cell.
    virtual void clear(grid::GridSheet& sheet) const = 0;
    // Reads the record and writes the value cells. False when the record
    // cannot be shown, after telling the user why; a database failure throws.
    virtual bool load(const db::Connection& connection, grid::GridSheet& sheet, qint64 recordId) const = 0;

    // The sheet's own rows, which remain after output.
    virtual int rowCount() const = 0;
    // The error report's procedure for a failed load.
    virtual QString loadRoutineLabel() const = 0;
};

}  // namespace chooser

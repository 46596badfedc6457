/*
 * Reads a score sheet's standards from the table the shape names, each with its maximum score from
 * the shape's column.
 */
#include "appraisal/scoresheets/ScoreSheetQueries.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace scoresheets {

std::vector<SheetStandard> ReadSheetStandards(const db::Connection& connection, const ScoreSheetShape& shape)
{
    // Table and column names are spliced in from the shape, and only the standard count is bound;
    // sheet 4, for example, reads MaxScore2 of standards 1 to 7.
    db::Recordset rs = connection.query(u"SELECT StandardID, Standard, %1 FROM %2 WHERE StandardID > 0 AND "
                                        u"StandardID <= ? ORDER BY StandardID"_s.arg(shape.maxColumn,
                                                                                      shape.standardsTable),
                                        {shape.standardCount});
    std::vector<SheetStandard> standards;
    for (; !rs.eof(); rs.moveNext())
        standards.push_back({rs.field(0).toLongLong(), rs.text(u"Standard"_s), rs.field(2).toLongLong()});
    return standards;
}

}  // namespace scoresheets

#pragma once

#include "appraisal/register/EducatorDetailQueries.h"
#include "common/chooser/DetailSheet.h"

#include <QString>

#include <vector>

namespace appraisal {

// A value cell of the sheet and the text the load writes into it.
struct DetailCell {
    int col = 0;
    int row = 0;
    QString text;

    bool operator==(const DetailCell&) const = default;
};

// The sixteen value cells of an educator's details, in sheet order.
std::vector<DetailCell> EducatorDetailCells(const EducatorDetails& educator);

// The educator's read-only detail sheet of the panel choosers: 7 columns by
// 9 rows of labelled personal details and codes.
class EducatorDetailSheet : public chooser::DetailSheet {
public:
    explicit EducatorDetailSheet(WhichEducators which) : m_which(which) {}

    static constexpr int Rows = 9;
    static constexpr int Columns = 7;

    void setUp(grid::GridSheet& sheet) const override;
    void clear(grid::GridSheet& sheet) const override;
    // "Error Loading Selected Educator" when there is no such educator (with
    // CurrentOnly: no such current educator).
    bool load(const db::Connection& connection, grid::GridSheet& sheet, qint64 edId) const override;
    int rowCount() const override { return Rows; }
    QString loadRoutineLabel() const override;

private:
    WhichEducators m_which;
};

}  // namespace appraisal

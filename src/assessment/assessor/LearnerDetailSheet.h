#pragma once

#include "assessment/assessor/LearnerDetailQueries.h"
#include "common/chooser/DetailSheet.h"

#include <QString>

#include <vector>

namespace assessment {

// A value cell of the learner's sheet and the text the load writes into it.
struct LearnerDetailCell {
    int col = 0;
    int row = 0;
    QString text;

    bool operator==(const LearnerDetailCell&) const = default;
};

// The value cells of a learner's particulars, for the data year given.
std::vector<LearnerDetailCell> LearnerDetailCells(const LearnerDetails& learner, const QString& dataYear);

// The learner's read-only detail sheet of the assessor chooser: 7 columns by
// 8 rows of labelled particulars of a current learner whose language of
// instruction has a name.
class LearnerDetailSheet : public chooser::DetailSheet {
public:
    static constexpr int Rows = 8;
    static constexpr int Columns = 7;

    void setUp(grid::GridSheet& sheet) const override;
    void clear(grid::GridSheet& sheet) const override;
    // "Error Loading Selected Learner" when there is no such learner.
    bool load(const db::Connection& connection, grid::GridSheet& sheet, qint64 learnerId) const override;
    int rowCount() const override { return Rows; }
    QString loadRoutineLabel() const override;
};

}  // namespace assessment

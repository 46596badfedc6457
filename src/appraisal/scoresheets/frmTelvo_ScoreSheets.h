#pragma once

#include "appraisal/scoresheets/ScoreSheetRules.h"
#include "appraisal/scoresheets/SheetWindow.h"
#include "common/SliceSave.h"

namespace grid {
class GridSheet;
}

namespace scoresheets {

// One educator's composite score sheet of the data year: the standards of
// the post level with their maximum and final scores, the totals and the
// percentage, or on sheet 4 (post levels 4 and 5) the weighting by the
// principal's teaching time. Save stores the scores as the sheet shows them.
class frmTelvo_ScoreSheets : public SheetWindow {
    Q_OBJECT

public:
    explicit frmTelvo_ScoreSheets(QWidget* parent = nullptr);
    ~frmTelvo_ScoreSheets() override;

    // The sheet of the educator's post level, once loaded.
    const ScoreSheetShape& sheet() const { return m_shape; }

    // Named gridScoreSheetPL1 to gridScoreSheetPL4 after the sheet it shows.
    grid::GridSheet* gridScoreSheet = nullptr;

protected:
    bool loadSheet() override;

private:
    bool getEducator();
    bool getStandards();
    bool getScores();

    void gridScoreSheet_Change(int col, int row);
    void cmdSave_Click();

    ScoreSheetShape m_shape;
    SliceSave m_saved;
};

}  // namespace scoresheets

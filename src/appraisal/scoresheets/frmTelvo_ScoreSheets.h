#pragma once

#include "appraisal/scoresheets/ScoreSheetRules.h"
#include "common/RecordWindow.h"
#include "common/SliceSave.h"

class QGroupBox;
class QPushButton;

namespace grid {
class GridSheet;
}

namespace scoresheets {

// One educator's composite score sheet of the data year: the standards of
// the post level with their maximum and final scores, the totals and the
// percentage, or on sheet 4 (post levels 4 and 5) the weighting by the
// principal's teaching time. Save stores the scores as the sheet shows them.
class frmTelvo_ScoreSheets : public RecordWindow {
    Q_OBJECT

public:
    explicit frmTelvo_ScoreSheets(QWidget* parent = nullptr);
    ~frmTelvo_ScoreSheets() override;

    void setEducatorID(long educatorId) { setRecordID(educatorId); }
    long EducatorID() const { return static_cast<long>(recordID()); }

    // The sheet of the educator's post level, once loaded.
    const ScoreSheetShape& sheet() const { return m_shape; }

    QGroupBox* frameGrid = nullptr;
    // Named gridScoreSheetPL1 to gridScoreSheetPL4 after the sheet it shows.
    grid::GridSheet* gridScoreSheet = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    bool Form_Load() override;

private:
    bool getEducator();
    bool getStandards();
    bool getScores();

    void gridScoreSheet_Change(int col, int row);
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdExport_Click();

    ScoreSheetShape m_shape;
    SliceSave m_saved;
};

}  // namespace scoresheets

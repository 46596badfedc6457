#pragma once

#include "appraisal/scoresheets/SummativeSheetRows.h"
#include "common/RecordWindow.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace grid {
class GridSheet;
}

namespace scoresheets {

// The school's summative score sheet of the data year: the school's details
// and one row per educator of the signed-in user's register list with the
// final score of each standard, the educator's total and appointment, under
// column totals. Shown modeless; nothing on it is stored. It closes when a
// user signs in, so that the next user never sees the rows of the last.
class frmTelvo_SummativeScoreSheet : public RecordWindow {
    Q_OBJECT

public:
    explicit frmTelvo_SummativeScoreSheet(QWidget* parent = nullptr);
    ~frmTelvo_SummativeScoreSheet() override;

    static constexpr int ColCount = 22;
    static constexpr int TemplateRow = 7;
    static constexpr int FirstEducatorRow = 8;
    static constexpr int FirstScoreCol = 5;  // E: standard 1
    static constexpr int NeedsCol = 12;      // L: the free text, merged L:O
    static constexpr int IdCol = 16;         // P: hidden
    static constexpr int TotalCol = 17;      // Q
    static constexpr int PostCol = 18;       // R
    static constexpr int PermanentCol = 19;  // S; T temporary, U substitute, V secondment

    // The totals row follows the educator rows.
    int totalsRow() const;

    QGroupBox* frameGrid = nullptr;
    grid::GridSheet* gridSchoolSummary = nullptr;
    QFrame* imgJob = nullptr;
    QLabel* lblJob1 = nullptr;
    QLabel* lblJob2 = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    bool Form_Load() override;
    void Form_FirstShow() override;

private:
    void buildControls();
    void SetupGrids();
    void setupHeader();
    void setupTemplateRow();
    void setupTotalsRow();
    bool getSchoolData();
    void getScores();
    void placeEducators(const std::vector<SummativeEducator>& educators);
    void placeTotals(int educatorCount, const AppointmentCounts& counts);
    void fitEducatorRows();
    void fitNumberColumns();
    void widenToSheet();

    void cmdPrint_Click();
    void cmdExport_Click();
};

}  // namespace scoresheets

// Registers the sheet as the register's summative score sheet.
void registerSummativeScoreSheetWindow();

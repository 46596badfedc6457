#pragma once

#include "appraisal/devneeds/EducatorScoreSummary.h"
#include "appraisal/devneeds/NeedBlockLayout.h"
#include "appraisal/devneeds/NeedSheet.h"
#include "appraisal/devneeds/NeedsSave.h"
#include "appraisal/devneeds/ScoreSummaryLayout.h"
#include "appraisal/register/PerEducatorWindow.h"
#include "common/RecordWindow.h"

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace grid {
class GridSheet;
}

namespace devneeds {

// One educator's identified development needs of the data year: the score
// summary of the educator's post level at the top; below it the needs per
// rated item (tab 0) and per subject (tab 1), each with legend boxes that
// also filter the need blocks by state; Save writes both tabs, Print and
// Export give the summary.
//
// Everything loads in the load; any step that fails closes the window after
// its one message, so a Save never runs on needs that were not all shown.
class frmTelvo_IdentifiedDevNeeds : public PerEducatorWindow<RecordWindow> {
    Q_OBJECT

public:
    explicit frmTelvo_IdentifiedDevNeeds(QWidget* parent = nullptr);
    ~frmTelvo_IdentifiedDevNeeds() override;

    // Between the subject names of the summary, after ", ".
    QString SubjectSpacer;

    QGroupBox* frameGrid = nullptr;
    QCheckBox* chkSubjPerLine = nullptr;
    grid::GridSheet* gridEducatorAndScoresPL1 = nullptr;
    grid::GridSheet* gridEducatorAndScoresPL2 = nullptr;
    grid::GridSheet* gridEducatorAndScoresPL345 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::array<QCheckBox*, 3> chkRecPS{};
    grid::GridSheet* gridPS = nullptr;
    std::array<QCheckBox*, 3> chkRecSubj{};
    grid::GridSheet* gridSubjects = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

    // The summary grid of a family.
    grid::GridSheet* summaryGrid(SummaryFamily family) const;

protected:
    bool Form_Load() override;
    void Form_FirstShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class BusyState;

    void buildControls();
    QWidget* buildNeedsTab(std::array<QCheckBox*, 3>& legend, grid::GridSheet*& sheet, const QString& legendName,
                           const QString& sheetName);
    bool loadWindow();
    void SetupGrids();
    void FormReset();
    bool getEducatorData(SummaryFamily family);
    grid::GridSheet& builtSummary(SummaryFamily family);
    std::optional<SummaryEducator> readEducator(const QString& procedure);

    // The needs tabs: each load rebuilds both sheets from the database, the
    // save writes both in one go. False after a failure already reported.
    bool loadNeeds();
    bool saveNeeds();
    void setupNeedSheets();
    bool DevelopmentNeeds_Load();
    bool DevelopmentNeedsSubjects_Load();
    // Shows where a text too long to save stands and says so; true then.
    bool refuseOverlongText(int tab, grid::GridSheet& grid, const NeedSheetKind& kind,
                            const std::vector<NeedBlock>& blocks);

    void chkRecPS_Click();
    void chkRecSubj_Click();
    void chkSubjPerLine_Click();
    void needsGrid_Change(grid::GridSheet& grid, const NeedBlockLayout& layout, int col, int row);
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdExport_Click();
    // Print and Export of the summary: only of saved data, in the busy state.
    void outputSummary(const QString& procedure, const std::function<void(grid::GridSheet&)>& output);

    std::optional<SummaryEducator> m_educator;
    std::array<bool, 3> m_summaryBuilt{};
    std::optional<NeedsSave> m_needs;  // both sheets' stored needs as loaded
};

}  // namespace devneeds

/*
 * Shows one educator's composite score sheet. loadSheet reads the educator first, and that read
 * fixes m_shape, the layout of the sheet for the educator's post level. It then lays out and fills
 * the standards, and after them the final scores, stopping at the first step that fails. The shape
 * has to be set before the other two steps, because both build their rows and formulas from it.
 * The scores are read and later saved through the same SliceSave, m_saved, and the save writes
 * whatever the grid shows at that moment.
 */
#include "appraisal/scoresheets/frmTelvo_ScoreSheets.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoresheets/ScoreSheetGrid.h"
#include "common/DataRoutine.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

const QString WindowName = u"frmTelvo_ScoreSheets"_s;

}  // namespace

frmTelvo_ScoreSheets::frmTelvo_ScoreSheets(QWidget* parent)
    : SheetWindow({.windowName = WindowName,
                   .gridName = u"gridScoreSheet"_s,
                   .controlFrameWidth = 1620,
                   .gridTop = 240,
                   .printTitle = u"Telvo Instrument - Score Sheet for Individual Educator"_s,
                   .exportTitle = u"Telvo Score Sheet"_s,
                   .exportSheetName = u"Telvo Score Sheet"_s},
                  parent),
      gridScoreSheet(sheetGrid())
{
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(gridScoreSheet, &grid::GridSheet::Change, this,
            [this](int col, int row) { gridScoreSheet_Change(col, row); });
}

frmTelvo_ScoreSheets::~frmTelvo_ScoreSheets() = default;

bool frmTelvo_ScoreSheets::loadSheet()
{
    setWindowTitle(u"Telvo Instrument -Individual Educator Composite Score Sheet"_s);
    resize(grid::pixelsFromTwips(12000), grid::pixelsFromTwips(9135));
    // && stops at the first false, so a failed educator read skips both reads below, which would
    // otherwise run with an unset m_shape.
    return getEducator() && getStandards() && getScores();
}

bool frmTelvo_ScoreSheets::getEducator()
{
    // The sheet's design follows the post level, which the header needs first.
    const std::optional<SheetEducator> educator = readEducator();
    if (!educator)
        return false;
    // Every post level the educator's read lets through has its sheet.
    m_shape = ScoreSheetFor(educator->level).value();
    // The name carries the sheet number, so for example sheet 2 gives gridScoreSheetPL2.
    gridScoreSheet->setObjectName(u"gridScoreSheetPL%1"_s.arg(m_shape.sheet));
    BuildScoreSheetDesign(*gridScoreSheet, m_shape);
    FillEducatorHeader(*gridScoreSheet, ScoreSheetHeader(m_shape), *educator, gCurrentYear);
    return true;
}

bool frmTelvo_ScoreSheets::getStandards()
{
    // Rows are grown before formulas are placed, and the formulas are built from the answer cell's
    // current text; gridScoreSheet_Change repeats that same call.
    GrowStandardRows(*gridScoreSheet, m_shape);
    PlaceFormulas(*gridScoreSheet,
                  ScoreSheetFormulas(m_shape, gridScoreSheet->GetCellText(AnswerCol, m_shape.answerRow())));
    std::vector<SheetStandard> standards;
    if (!RunDataRoutine(WindowName, u"getStandards Routine"_s,
                        [&](db::Connection& db) { standards = ReadSheetStandards(db, m_shape); }))
        return false;
    // An empty result fails the load just as a failed read does, but with its own message.
    if (standards.empty()) {
        UserMessage(u"Error Loading Performance Standard"_s);
        return false;
    }
    PlaceStandards(*gridScoreSheet, m_shape, standards);
    return true;
}

bool frmTelvo_ScoreSheets::getScores()
{
    const qint64 year = CurrentDataYear();
    std::vector<scoring::StandardFinalScore> scores;
    if (!RunDataRoutine(WindowName, u"getScores Routine"_s, [&](db::Connection& db) {
            // Remembered before the read, so that another user's save
            // meanwhile refuses this window's save rather than being
            // overwritten by it.
            m_saved.remember(db, {CalcScoreSlice(year, EducatorID())});
            scores = scoring::ReadFinalScores(db, year, EducatorID());
        }))
        return false;
    // No final scores for the year means no sheet, so the load fails and nothing is placed.
    if (scores.empty()) {
        UserMessage(u"No Score Sheet available for Educator in Year "_s + gCurrentYear);
        return false;
    }
    PlaceScores(*gridScoreSheet, m_shape, scores);
    return true;
}

void frmTelvo_ScoreSheets::gridScoreSheet_Change(int col, int row)
{
    // Only sheet 4 rebuilds its formulas, and only when the answer cell changes; edits anywhere
    // else keep the formulas placed at load.
    if (m_shape.sheet != 4 || col != AnswerCol || row != m_shape.answerRow())
        return;
    PlaceFormulas(*gridScoreSheet, ScoreSheetFormulas(m_shape, gridScoreSheet->GetCellText(col, row)));
}

void frmTelvo_ScoreSheets::cmdSave_Click()
{
    // The write is taken from the rows the grid shows, not from what was read, so edits made on
    // the sheet are what get stored.
    const SliceRows write =
        CalcScoreWrite(CurrentDataYear(), EducatorID(), ShownScoreRows(*gridScoreSheet, m_shape));
    // The saved message appears only when the save routine reports success.
    if (RunSaveRoutine(WindowName, u"CheckListSave Routine"_s,
                       [&](db::Connection& db) { return m_saved.save(db, {write}); }))
        UserMessage(u"Your Information has been Saved."_s);
}

}  // namespace scoresheets

// Opens the score sheet window for the given educator through the shared educator-window factory.
std::unique_ptr<QDialog> makeScoreSheetWindow(qint64 educatorId)
{
    return newEducatorWindow<scoresheets::frmTelvo_ScoreSheets>(educatorId);
}

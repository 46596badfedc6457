#include "appraisal/scoresheets/frmTelvo_ScoreSheets.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoresheets/ScoreSheetGrid.h"
#include "common/DataRoutine.h"
#include "common/QenExportGrid.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

const QString WindowName = u"frmTelvo_ScoreSheets"_s;

}  // namespace

frmTelvo_ScoreSheets::frmTelvo_ScoreSheets(QWidget* parent)
    : SheetWindow({WindowName, u"gridScoreSheet"_s, 1620, 240}, parent), gridScoreSheet(sheetGrid())
{

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(gridScoreSheet, &grid::GridSheet::Change, this,
            [this](int col, int row) { gridScoreSheet_Change(col, row); });
}

frmTelvo_ScoreSheets::~frmTelvo_ScoreSheets() = default;

bool frmTelvo_ScoreSheets::Form_Load()
{
    setWindowTitle(u"Telvo Instrument -Individual Educator Composite Score Sheet"_s);
    resize(grid::pixelsFromTwips(12000), grid::pixelsFromTwips(9135));
    return getEducator() && getStandards() && getScores();
}

bool frmTelvo_ScoreSheets::getEducator()
{
    const std::optional<SheetEducator> educator = getSheetEducator();
    if (!educator)
        return false;
    const std::optional<ScoreSheetShape> shape = ScoreSheetFor(educator->level);
    if (!shape) {
        UserMessage(u"Invalid PostLevel for Educator."_s);
        return false;
    }
    m_shape = *shape;
    gridScoreSheet->setObjectName(u"gridScoreSheetPL%1"_s.arg(m_shape.sheet));
    BuildScoreSheetDesign(*gridScoreSheet, m_shape);
    gridScoreSheet->setPrintJobName(windowTitle());
    PlaceEducator(*gridScoreSheet, *educator, gCurrentYear);
    return true;
}

bool frmTelvo_ScoreSheets::getStandards()
{
    GrowStandardRows(*gridScoreSheet, m_shape);
    PlaceFormulas(*gridScoreSheet,
                  ScoreSheetFormulas(m_shape, gridScoreSheet->GetCellText(AnswerCol, m_shape.answerRow())));
    std::vector<SheetStandard> standards;
    if (!RunDataRoutine(WindowName, u"getStandards Routine"_s,
                        [&](db::Connection& db) { standards = ReadSheetStandards(db, m_shape); }))
        return false;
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
    if (scores.empty()) {
        UserMessage(u"No Score Sheet available for Educator in Year "_s + gCurrentYear);
        return false;
    }
    PlaceScores(*gridScoreSheet, m_shape, scores);
    return true;
}

void frmTelvo_ScoreSheets::gridScoreSheet_Change(int col, int row)
{
    if (m_shape.sheet != 4 || col != AnswerCol || row != m_shape.answerRow())
        return;
    PlaceFormulas(*gridScoreSheet, ScoreSheetFormulas(m_shape, gridScoreSheet->GetCellText(col, row)));
}

void frmTelvo_ScoreSheets::cmdSave_Click()
{
    const SliceRows write =
        CalcScoreWrite(CurrentDataYear(), EducatorID(), ShownScoreRows(*gridScoreSheet, m_shape));
    if (RunSaveRoutine(WindowName, u"CheckListSave Routine"_s,
                       [&](db::Connection& db) { return m_saved.save(db, {write}); }))
        UserMessage(u"Your Information has been Saved."_s);
}

void frmTelvo_ScoreSheets::cmdPrint_Click()
{
    RunRoutine(WindowName, u"Print Routine"_s, [this] {
        PrintGridWithStandardOptions(*gridScoreSheet, u"Telvo Instrument - Score Sheet for Individual Educator"_s,
                                     false, this);
    });
}

void frmTelvo_ScoreSheets::cmdExport_Click()
{
    ExportGridWithStandardOptions(*gridScoreSheet,
                                  u"Telvo Score Sheet (Ed "_s + QString::number(EducatorID()) + u")"_s,
                                  u"Telvo Score Sheet"_s);
}

}  // namespace scoresheets

std::unique_ptr<QDialog> makeScoreSheetWindow(long educatorId)
{
    return newEducatorWindow<scoresheets::frmTelvo_ScoreSheets>(educatorId);
}

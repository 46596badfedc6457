#include "assessment/LearnerListSteps.h"

#include "assessment/assessor/frmOrvan_Assesssor.h"
#include "assessment/exchange/frmDatabase.h"
#include "assessment/exchange/frmSelectOrvanDB.h"
#include "assessment/learnerlist/LearnerListQueries.h"
#include "assessment/learnerlist/frmOrvan_Learners.h"
#include "assessment/progress/frmProgress.h"
#include "platform/grid/GridSheet.h"

#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

frmOrvan_Learners* learnerList(QWidget* parent) { return qobject_cast<frmOrvan_Learners*>(parent); }

void assignAssessor(qint64 learnerId, QWidget* parent)
{
    frmOrvan_Assesssor window(parent);
    window.setLearnerID(learnerId);
    window.exec();
    // The panel shows the choice just made.
    if (frmOrvan_Learners* list = learnerList(parent)) {
        grid::GridSheet& grid = *list->gridLearner;
        const int row = grid.FindInColumn(assessment::ListCol::Id, 1, grid.RowCount(), QString::number(learnerId));
        if (row > 0)
            list->gridLearner_Click(assessment::ListCol::Name, row);
    }
}

void exportDatabase(QWidget* parent)
{
    frmDatabase window(parent);
    window.exec();
}

void importScores(QWidget* parent)
{
    // One window for the run: shown again, it still holds the last path.
    static QPointer<frmSelectOrvanDB> kept;
    frmSelectOrvanDB* window = kept.data();
    if (window == nullptr) {
        window = new frmSelectOrvanDB(parent);
        kept = window;
    }
    window->exec();
}

void showProgress(QWidget* parent)
{
    frmOrvan_Learners* list = learnerList(parent);
    if (list == nullptr)
        return;
    grid::GridSheet& grid = *list->gridLearner;
    std::vector<qint64> learners;
    for (int row = 1; row <= grid.RowCount(); ++row)
        learners.push_back(grid.GetCellText(assessment::ListCol::Id, row).trimmed().toLongLong());
    frmProgress window(parent);
    window.LoadProgress(learners);
    list->lblCount->setText(QString::number(grid.RowCount()));
    window.exec();
}

}  // namespace

void RegisterLearnerListSteps()
{
    SetLearnerListCommands({assignAssessor, exportDatabase, importScores, showProgress});
}

/*
 * Wires the learner list's request signals to modal windows. Each handler is connected with the
 * list as its context object, so Qt drops it when the list is destroyed, and each window is
 * parented to the list. The assessor chooser, export and progress windows live on the stack for a
 * single exec; the import window is kept in a function-local static and shown again on each
 * request.
 */
#include "assessment/LearnerListSteps.h"

#include "assessment/assessor/frmOrvan_Assesssor.h"
#include "assessment/exchange/frmDatabase.h"
#include "assessment/exchange/frmSelectOrvanDB.h"
#include "assessment/learnerlist/frmOrvan_Learners.h"
#include "assessment/progress/frmProgress.h"

#include <QPointer>

namespace {

void importScores(QWidget* parent)
{
    // One window for the run: shown again, it still holds the last path.
    static QPointer<frmSelectOrvanDB> kept;
    // QPointer goes null once the window is deleted, for example together with its parent, and a
    // new one is then made here.
    frmSelectOrvanDB* window = kept.data();
    if (window == nullptr) {
        window = new frmSelectOrvanDB(parent);
        kept = window;
    }
    window->exec();
}

}  // namespace

void ConnectLearnerListSteps(frmOrvan_Learners& list)
{
    QObject::connect(&list, &frmOrvan_Learners::assessorRequested, &list, [&list](qint64 learnerId) {
        frmOrvan_Assesssor window(&list);
        window.setLearnerID(learnerId);
        window.exec();
    });
    QObject::connect(&list, &frmOrvan_Learners::exportRequested, &list, [&list] {
        frmDatabase window(&list);
        window.exec();
    });
    QObject::connect(&list, &frmOrvan_Learners::importRequested, &list, [&list] { importScores(&list); });
    QObject::connect(&list, &frmOrvan_Learners::progressRequested, &list,
                     [&list](const std::vector<qint64>& learners) {
                         frmProgress window(&list);
                         // Another user holds the school database: the list stays as it was.
                         if (window.LoadProgress(learners).databaseInUse)
                             return;
                         window.exec();
                     });
}

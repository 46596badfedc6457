/*
 * Keeps the registration window and the learner list once each per run, in function-local
 * QPointers that go null when a window is deleted, so the next request makes it afresh. The
 * windows only emit requests; the connections made here answer them by hiding one window and
 * showing the other, opening the list's modal steps, or ending the run. Ending goes through
 * MayDropUnregisteredWork first, so unregistered work in the registration window can keep the
 * program running.
 */
#include "assessment/OrvanNavigator.h"

#include "assessment/assessor/frmOrvan_Assesssor.h"
#include "assessment/exchange/frmDatabase.h"
#include "assessment/exchange/frmSelectOrvanDB.h"
#include "assessment/learnerlist/frmOrvan_Learners.h"
#include "assessment/progress/frmProgress.h"
#include "assessment/registration/frmLangOption.h"
#include "common/EndProgram.h"

#include <QPointer>

namespace {

// Made on first call; because the window is deleted on close, the QPointer then reads null.
QPointer<frmLangOption>& registration()
{
    static QPointer<frmLangOption> window;
    return window;
}

QPointer<frmOrvan_Learners>& learnerList()
{
    static QPointer<frmOrvan_Learners> window;
    return window;
}

void importScores(QWidget* parent)
{
    // One window for the run: shown again, it still holds the last path.
    static QPointer<frmSelectOrvanDB> kept;
    // The window is parented to the list it was first made for; once deleted, a fresh one is made.
    frmSelectOrvanDB* window = kept.data();
    if (window == nullptr) {
        window = new frmSelectOrvanDB(parent);
        kept = window;
    }
    window->exec();
}

// The learner list's steps after registration, each modal over the list.
void connectListSteps(frmOrvan_Learners& list)
{
    QObject::connect(&list, &frmOrvan_Learners::assessorRequested, &list, [&list](qint64 learnerId) {
        frmOrvan_Assesssor window(&list);
        window.setLearnerID(learnerId);
        window.exec();
    });
    QObject::connect(&list, &frmOrvan_Learners::exportRequested, &list, [&list] {
        frmDatabase window(&list);
        // The export window's exit request ends the run through the same unregistered-work check
        // as Done.
        QObject::connect(&window, &frmDatabase::exitRequested, &window, EndOrvanMain);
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

}  // namespace

frmLangOption& RegistrationWindow()
{
    // The pointer is stored before Form_Load, so registration() already returns this window while
    // it loads.
    if (!registration()) {
        auto* window = new frmLangOption;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A list made later reads the registrations afresh anyway.
        QObject::connect(window, &frmLangOption::registered, [] {
            if (learnerList())
                learnerList()->RegistrationsChanged();
        });
        // The result of ShowLearnerList is ignored: when the database is in use the registration
        // window simply stays shown.
        QObject::connect(window, &frmLangOption::learnerListRequested, [] { ShowLearnerList(); });
        QObject::connect(window, &frmLangOption::doneRequested, EndOrvanMain);
        registration() = window;
        window->Form_Load();
    }
    return *registration();
}

frmOrvan_Learners& LearnerListWindow()
{
    if (!learnerList()) {
        auto* window = new frmOrvan_Learners;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &frmOrvan_Learners::registrationRequested, ShowRegistrationWindow);
        QObject::connect(window, &frmOrvan_Learners::doneRequested, EndOrvanMain);
        // The close is refused while the registration window holds work the user chooses not to
        // drop.
        QObject::connect(window, &frmOrvan_Learners::closing,
                         [](bool& keepOpen) { keepOpen = !MayDropUnregisteredWork(); });
        connectListSteps(*window);
        learnerList() = window;
        window->Form_Load();
    }
    return *learnerList();
}

void ShowRegistrationWindow()
{
    // learnerList() may be null if the list was never made or has been closed.
    if (learnerList())
        learnerList()->hide();
    RegistrationWindow().show();
    RegistrationWindow().activateWindow();
}

bool ShowLearnerList()
{
    frmOrvan_Learners& list = LearnerListWindow();
    // The list may be made here, but it is shown only if its load did not meet a database in use;
    // the registration window then stays visible.
    if (list.LoadIfDue().databaseInUse)
        return false;
    if (registration())
        registration()->hide();
    list.show();
    list.activateWindow();
    return true;
}

// With no registration window there is nothing unregistered, so dropping is allowed.
bool MayDropUnregisteredWork() { return !registration() || registration()->mayDropUnregistered(); }

void EndOrvanMain()
{
    if (MayDropUnregisteredWork())
        EndProgram();
}

void ForgetOrvanWindows()
{
    // Deleting a null pointer does nothing, so either window may already be gone.
    delete learnerList();
    delete registration();
}

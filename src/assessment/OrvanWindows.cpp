/*
 * Keeps the registration window and the learner list once each per run in function-local
 * QPointers, making each on first use and afresh after it is deleted on close. The list's modal
 * steps are wired through ConnectLearnerListSteps. Moves between the two hide one window and show
 * the other, and EndOrvanMain ends the program only when MayDropUnregisteredWork allows it.
 */
#include "assessment/OrvanWindows.h"

#include "assessment/LearnerListSteps.h"
#include "assessment/learnerlist/frmOrvan_Learners.h"
#include "assessment/registration/frmLangOption.h"
#include "common/EndProgram.h"

#include <QPointer>

namespace {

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

}  // namespace

frmLangOption& RegistrationWindow()
{
    if (!registration()) {
        auto* window = new frmLangOption;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A list made later reads the registrations afresh anyway.
        QObject::connect(window, &frmLangOption::registered, [] {
            if (learnerList())
                learnerList()->RegistrationsChanged();
        });
        // Stored before Form_Load, so registration() returns this window during the load.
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
        ConnectLearnerListSteps(*window);
        learnerList() = window;
        window->Form_Load();
    }
    return *learnerList();
}

void ShowRegistrationWindow()
{
    if (learnerList())
        learnerList()->hide();
    RegistrationWindow().show();
    RegistrationWindow().activateWindow();
}

bool ShowLearnerList()
{
    frmOrvan_Learners& list = LearnerListWindow();
    // The list is shown only if its load did not meet a database in use; otherwise the
    // registration window stays as it was.
    if (list.LoadIfDue().databaseInUse)
        return false;
    if (registration())
        registration()->hide();
    list.show();
    list.activateWindow();
    return true;
}

// Without a registration window there is no unregistered work to lose.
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

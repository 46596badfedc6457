/*
 * Brings a session to the educators' register: it signs in, shows the register, waits until it
 * paints loaded, then sets the data year to the bench year. The register is found among the
 * visible top-level windows.
 */
#include "support/SessionRegister.h"

#include "support/BenchSchool.h"
#include "support/LastPaint.h"

#include "appraisal/register/frmTelvo_Educators.h"
#include "common/SessionState.h"

#include <QApplication>

#include <stdexcept>

frmTelvo_Educators* shownRegister()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmTelvo_Educators*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

frmTelvo_Educators& sessionAtTheRegister(const schooldb::Account& account)
{
    BenchSchool::signIn(account);
    // Made before the register is shown, so that a paint delivered while it opens is seen.
    LastPaint paint;
    if (!ShowEducatorRegister() || shownRegister() == nullptr)
        throw std::runtime_error("the register did not load");
    frmTelvo_Educators& front = *shownRegister();
    paint.waitFor(&front);
    // The register's load takes the calendar year; the school's records are
    // of the bench year.
    gCurrentYear = gSystemYear = QString::number(BenchSchool::Year);
    // Delivers the register's leftover events so they do not fall inside a timed click.
    settleEvents();
    return front;
}

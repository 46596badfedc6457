/*
 * Registers a factory that builds the development-needs dialog for a given educator id.
 */
#include "appraisal/devneeds/DevNeedsWindows.h"

#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "appraisal/register/EducatorWindows.h"

void registerDevNeedsWindows()
{
    registerEducatorWindow(EducatorWindow::DevelopmentNeeds,
                           [](long educatorId) -> std::unique_ptr<QDialog> {
                               auto window = std::make_unique<devneeds::frmTelvo_IdentifiedDevNeeds>();
                               // Each call makes a new window with its educator already set, and
                               // ownership passes back to the caller.
                               window->setEducatorID(educatorId);
                               return window;
                           });
}

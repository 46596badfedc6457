/*
 * Registers, for the educator register, a factory for the work plan window and one for the
 * descriptor-choice window; each factory makes its window, sets the educator ID on it and returns
 * it as a dialog.
 */
#include "appraisal/workplan/WorkplanWindows.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/workplan/frmChooseDescriptors.h"
#include "appraisal/workplan/frmTelvo_Workplan.h"

namespace {
template <typename Window>
EducatorWindowFactory educatorFactory()
{
    // The lambda captures nothing, so one factory serves any educator, and the ID is set before
    // the window is handed back.
    return [](long educatorId) -> std::unique_ptr<QDialog> {
        auto window = std::make_unique<Window>();
        window->setEducatorID(educatorId);
        return window;
    };
}
}  // namespace

void registerWorkplanWindows()
{
    registerEducatorWindow(EducatorWindow::Workplan, educatorFactory<frmTelvo_Workplan>());
    registerEducatorWindow(EducatorWindow::Descriptors, educatorFactory<frmChooseDescriptors>());
}

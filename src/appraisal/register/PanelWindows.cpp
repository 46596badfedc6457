/*
 * Registers factories for the two panel choosers that make the window and set its educator. A
 * later registration of the same kind replaces the earlier one, so the maker registered last is
 * the one used.
 */
#include "appraisal/register/PanelWindows.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/frmTelvo_EducatorData.h"
#include "appraisal/register/frmTelvo_ResourcePerson.h"

namespace {
template <typename Window>
EducatorWindowFactory panelFactory()
{
    // The factory makes a new window on each call and hands it over, unshown, to the caller.
    return [](long educatorId) -> std::unique_ptr<QDialog> {
        auto window = std::make_unique<Window>();
        window->setEducatorID(educatorId);
        return window;
    };
}
}  // namespace

void registerPanelWindows()
{
    registerEducatorWindow(EducatorWindow::Appraiser, panelFactory<frmTelvo_EducatorData>());
    registerEducatorWindow(EducatorWindow::ResourcePerson, panelFactory<frmTelvo_ResourcePerson>());
}

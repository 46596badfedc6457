/*
 * Hooks the two appraisal variants into the educator register: each variant gets a factory that
 * builds an AppraisalWindow for it and hands the window the educator to open.
 */
#include "appraisal/scoring/AppraisalWindows.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoring/AppraisalWindow.h"

namespace {
EducatorWindowFactory appraisalFactory(const scoring::AppraisalVariant& variant)
{
    // The variant is captured by reference, so it must outlive every window the factory makes; the
    // factory returns the window without showing it.
    return [&variant](long educatorId) -> std::unique_ptr<QDialog> {
        auto window = std::make_unique<scoring::AppraisalWindow>(variant);
        window->setEducatorID(educatorId);
        return window;
    };
}
}  // namespace

void registerAppraisalWindows()
{
    registerEducatorWindow(EducatorWindow::DevelopmentAppraisal,
                           appraisalFactory(scoring::AppraisalVariant::development()));
    registerEducatorWindow(EducatorWindow::SelfAppraisal, appraisalFactory(scoring::AppraisalVariant::self()));
}

/*
 * Registers the factories that open the checklist, score sheet and summative score sheet windows.
 */
#include "appraisal/scoresheets/ScoreSheetWindows.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoresheets/frmTelvo_Checklist.h"
#include "appraisal/scoresheets/frmTelvo_ScoreSheets.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"

void registerScoreSheetWindows()
{
    // Each educator window is made new on every call, given the educator's ID, and handed over as
    // a unique_ptr.
    registerEducatorWindow(EducatorWindow::Checklist, [](long educatorId) -> std::unique_ptr<QDialog> {
        auto window = std::make_unique<scoresheets::frmTelvo_Checklist>();
        window->setEducatorID(educatorId);
        return window;
    });
    registerEducatorWindow(EducatorWindow::ScoreSheets, [](long educatorId) -> std::unique_ptr<QDialog> {
        auto window = std::make_unique<scoresheets::frmTelvo_ScoreSheets>();
        window->setEducatorID(educatorId);
        return window;
    });
    // The summative sheet takes no educator and is returned as a raw pointer.
    registerSummativeScoreSheet([]() -> QWidget* { return new scoresheets::frmTelvo_SummativeScoreSheet; });
}

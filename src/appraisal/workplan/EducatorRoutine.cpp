/*
 * Runs ReadPlanHeader inside RunDataRoutine and shows the refusal to the user when no header comes
 * back.
 */
#include "appraisal/workplan/EducatorRoutine.h"

#include "common/DataRoutine.h"
#include "common/modExtendedMsgBox.h"

std::optional<workplan::PlanHeader> LoadPlanHeader(const QString& windowName, const QString& procedure,
                                                           qint64 educatorId)
{
    workplan::PlanHeaderResult result;
    // A false return from RunDataRoutine gives nothing, and no refusal is shown here.
    if (!RunDataRoutine(windowName, procedure,
                        [&](db::Connection& db) { result = workplan::ReadPlanHeader(db, educatorId); }))
        return std::nullopt;
    if (!result.header)
        UserMessage(result.refusal);
    return result.header;
}

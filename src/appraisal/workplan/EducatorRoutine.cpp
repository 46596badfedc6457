#include "appraisal/workplan/EducatorRoutine.h"

#include "common/DataRoutine.h"
#include "common/modExtendedMsgBox.h"

std::optional<workplan::EducatorHeader> LoadEducatorHeader(const QString& windowName, const QString& procedure,
                                                           qint64 educatorId)
{
    workplan::EducatorHeaderResult result;
    if (!RunDataRoutine(windowName, procedure,
                        [&](db::Connection& db) { result = workplan::ReadEducatorHeader(db, educatorId); }))
        return std::nullopt;
    if (!result.header)
        UserMessage(result.refusal);
    return result.header;
}

#pragma once

#include "appraisal/shell/AppraisalSchema.h"
#include "platform/db/Connection.h"

// The two needs tables, which only the template brings into a school
// database, made as the template makes them.
inline void CreateNeedsTables(db::Connection& school)
{
    for (const QString& table : {QStringLiteral("Telvo_Educator_DevNeeds"),
                                QStringLiteral("Telvo_Educator_DevNeeds_Subjects")}) {
        for (const QString& statement : appraisal::CreateTableStatements(appraisal::TelvoTable(table)))
            school.execute(statement);
    }
}

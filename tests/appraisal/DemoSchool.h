#pragma once

#include "platform/settings/Settings.h"
#include "schooldb/SchoolFileRequest.h"

#include <QString>

// The demo school as the README's run command makes it, with its three
// demo accounts.
inline void BuildDemoSchool(const QString& path)
{
    schooldb::BuildRequest request;
    request.outputPath = path;
    request.demoAppraisal = true;
    request.strength = db::VerifierStrength::Fast;
    request.generatedOptions.educators = 300;
    request.generatedOptions.learners = 3000;
    request.generatedOptions.extraAccounts = {{QStringLiteral("admin"), QStringLiteral("Admin#2026"), 3},
                                              {QStringLiteral("appraiser"), QStringLiteral("Appraise#2026"), 5},
                                              {QStringLiteral("educator"), QStringLiteral("Educator#2026"), 6}};
    schooldb::buildRequestedSchool(request, settings::DatabasePassword());
}

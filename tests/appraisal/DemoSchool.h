#pragma once

#include "common/ModDatabaseConnection.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"
#include "schooldb/SchoolFileRequest.h"
#include "support/TestEnvironment.h"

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

// What a sign-in of a demo account leaves behind (its user ID, profile and
// educator) on the school at gSchoolDbPath, with the data year the calendar
// year. Gives the account's educator.
inline qint64 SignInDemoAccount(const QString& userName)
{
    OpenConnection();
    const db::Recordset account =
        Db().query(QStringLiteral("SELECT UserID, ProfID, LinkID FROM GlobalSec WHERE UserName = ?"), {userName});
    gUserID = account.text(QStringLiteral("UserID"));
    gProfID = account.text(QStringLiteral("ProfID"));
    gUserLinkID = account.text(QStringLiteral("LinkID"));
    const qint64 educator = account.field(QStringLiteral("LinkID")).toLongLong();
    CloseConnection();
    gCurrentYear = gSystemYear;
    return educator;
}

// A test on the demo school, built in the test's folder; the sign-in's
// identity is cleared afterwards.
class DemoSchoolTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(QStringLiteral("DemoSchool.mdb"));
        BuildDemoSchool(gSchoolDbPath);
    }
    void TearDown() override
    {
        HollinTest::TearDown();
        CloseConnection();
        for (QString* identity : {&gSchoolDbPath, &gUserID, &gProfID, &gUserLinkID, &gCurrentYear})
            identity->clear();
    }
};

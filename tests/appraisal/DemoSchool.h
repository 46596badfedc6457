#pragma once

#include "appraisal/register/ForgetRegisterWindows.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/SessionUser.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"
#include "schooldb/SchoolFileRequest.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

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

// What a sign-in of a demo account leaves behind (its user ID, profile,
// educator and the kind of its link) on the school at gSchoolDbPath, with the data year the calendar
// year. Gives the account's educator.
inline qint64 SignInDemoAccount(const QString& userName)
{
    const db::Recordset account = ConnectionScope().connection().query(
        QStringLiteral("SELECT UserID, ProfID, LinkID, LinkType FROM GlobalSec WHERE UserName = ?"), {userName});
    gUserID = account.text(QStringLiteral("UserID"));
    gProfID = account.text(QStringLiteral("ProfID"));
    gUserLinkID = account.text(QStringLiteral("LinkID"));
    gUserLinkType = account.text(QStringLiteral("LinkType"));
    const qint64 educator = account.field(QStringLiteral("LinkID")).toLongLong();
    gCurrentYear = gSystemYear;
    return educator;
}

// A test on the demo school, built in the test's folder, with the register's
// windows registered; the window it opened is closed, and the registrations
// and the sign-in's identity cleared afterwards.
class DemoSchoolTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(QStringLiteral("DemoSchool.mdb"));
        BuildDemoSchool(gSchoolDbPath);
        registerEducatorWindows();
    }
    void TearDown() override
    {
        m_window.reset();
        ForgetRegisterWindows();
        HollinTest::TearDown();
        ForgetSessionConnection();
        for (QString* identity : {&gSchoolDbPath, &gUserID, &gProfID, &gUserLinkID, &gUserLinkType, &gCurrentYear})
            identity->clear();
    }

    // The register's check of the command that opens the window for the
    // educator, as the signed-in user presses it this year, then the window,
    // shown; it replaces the one before. Null when the register refuses or
    // the window is not W.
    template <class W>
    W* openThroughRegister(EducatorWindow kind, qint64 edId, const QString& name)
    {
        const CommandDecision decision = [&] {
            const ConnectionScope scope;
            const RegisterQueries queries(scope.connection());
            const qint64 year = gSystemYear.toLongLong();
            return RegisterCommands(queries, SessionUser(gUserLinkID.toLongLong()), year, year)
                .check(RuleOf(kind), edId, name);
        }();
        EXPECT_TRUE(decision.opens()) << decision.refusal.toStdString();
        if (!decision.opens())
            return nullptr;
        m_window = makeEducatorWindow(kind, edId);
        auto* window = dynamic_cast<W*>(m_window.get());
        EXPECT_NE(window, nullptr);
        if (window == nullptr)
            return nullptr;
        window->show();
        return window->isVisible() ? window : nullptr;
    }

private:
    std::unique_ptr<QDialog> m_window;
};

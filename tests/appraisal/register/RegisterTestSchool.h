#pragma once

#include "appraisal/register/ForgetRegisterWindows.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/RegisterRules.h"
#include "appraisal/shell/AddTelvoTables.h"
#include "appraisal/shell/TelvoTemplate.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"
#include "schooldb/TestSchool.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The test school with every appraisal table a started program has (the two
// that only the template brings too), a connection of the test's own
// to seed them, and the sign-in's process-wide identity set for a user of
// the school.
class RegisterTestSchool : public HollinTest {
protected:
    static constexpr int Year = 2026;  // the year of the test clock

    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(QStringLiteral("school.mdb"));
        m_accounts = schooldb::makeTestSchool(gSchoolDbPath, fixtureOptions());
        m_school = std::make_unique<db::Connection>();
        m_school->open(gSchoolDbPath, settings::DatabasePassword());
        appraisal::CreateTelvoTables(*m_school);
        ASSERT_TRUE(appraisal::SetUpTelvoTables(*m_school).empty());
        // The sign-in's routine set the year.
        { const ConnectionScope signIn; }
    }

    void TearDown() override
    {
        ForgetRegisterWindows();
        HollinTest::TearDown();
        ForgetSessionConnection();
        m_school.reset();
        for (QString* identity : {&gSchoolDbPath, &gUserName, &gUserID, &gProfID, &gUserLinkID, &gUserLinkType, &gCurrentYear})
            identity->clear();
    }

    // What a successful sign-in of the school's account leaves behind.
    void signIn(int userId) const
    {
        const SignedInAccount signedIn = signedInAccount(userId);
        gUserName = account(userId).userName;
        gUserID = signedIn.userId;
        gProfID = signedIn.profId;
        gUserLinkID = signedIn.linkId;
        gUserLinkType = signedIn.linkType;
    }

    // The school's account as a sign-in admits it.
    SignedInAccount signedInAccount(int userId) const
    {
        const schooldb::Account& account = this->account(userId);
        return {QString::number(account.userId), QString::number(account.profile),
                account.linkId ? QString::number(*account.linkId) : QString(), QString::number(account.linkType)};
    }

    // The user the register makes of the school's account, with the own
    // educator it looks up.
    SignedInUser userOf(int userId) const
    {
        return SignedInUser::of(signedInAccount(userId), UserOwnEducator(userId));
    }

    // Waits, letting events run, until the condition holds; false after 5 s.
    static bool waitFor(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 5000)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // The school the test works on; the usual test school unless a test asks
    // for a variant.
    virtual schooldb::FixtureOptions fixtureOptions() const { return {}; }

    db::Connection& school() { return *m_school; }

    // An account of the school as built, with its clear password.
    const schooldb::Account& account(int userId) const
    {
        const auto found = std::find_if(m_accounts.begin(), m_accounts.end(),
                                        [userId](const schooldb::Account& each) { return each.userId == userId; });
        if (found == m_accounts.end())
            throw std::invalid_argument("no account with that user ID");
        return *found;
    }
    const std::vector<schooldb::Account>& accounts() const { return m_accounts; }

    void addAppraiser(int edId, int appraiser, int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_Appraiser (DataYear, EdID, Appraiser_Member) "
                                        "VALUES (?, ?, ?)"),
                         {year, edId, appraiser});
    }
    void addResourcePerson(int edId, int staffId, int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_ResourcePerson (DataYear, EdID, "
                                        "ResourcePerson_Member) VALUES (?, ?, ?)"),
                         {year, edId, staffId});
    }
    // A descriptor row (answered "No": any row counts) and a work-plan row.
    void addDescriptor(int edId, int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, "
                                        "Status) VALUES (?, ?, 1, 1, 'No')"),
                         {year, edId});
    }
    void addWorkplan(int edId, int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID) "
                                        "VALUES (?, ?, 7, 1)"),
                         {year, edId});
    }
    // The final score of a standard, as the score sheets read it.
    void storeFinalScore(int edId, int standard, int score, int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_FinalScore (DataYear, EdID, StandardID, "
                                        "FinalScore) VALUES (?, ?, ?, ?)"),
                         {year, edId, standard, score});
    }

private:
    std::unique_ptr<db::Connection> m_school;
    std::vector<schooldb::Account> m_accounts;
};

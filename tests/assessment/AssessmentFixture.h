/*
 * Sets up each assessment window test: a program folder holding a copy of the built template, a
 * school path, and helpers that open the school with the installation's database password. SetUp
 * only sets the program folder and gSchoolDbPath, and makes no school file; a test calls
 * makeSchool for that. TearDown clears each global the tests set, so the next test starts without
 * a session connection, start-up state or paths.
 */
#pragma once

#include "assessment/tables/OrvanTemplate.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"
#include "schooldb/SchoolBuilder.h"
#include "support/StartupStateReset.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <memory>

// A test school (gSchoolDbPath) and a program folder holding a copy of the
// template Orvan.mdb that the build made.
class AssessmentTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        // The folder name holds spaces and apostrophes, so paths that need quoting are exercised.
        const QString folder = tempPath(QStringLiteral("Program Files/O'Neill's Orvan"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(QStringLiteral(HOLLIN_ORVAN_TEMPLATE), QDir(folder).filePath(QStringLiteral("Orvan.mdb"))));
        files::setProgramFolderForTesting(folder);
        gSchoolDbPath = tempPath(QStringLiteral("school.mdb"));
    }
    void TearDown() override
    {
        ForgetSessionConnection();
        ForgetProgramStartup();
        gSchoolDbPath.clear();
        gOrvanDbPath.clear();
        files::setProgramFolderForTesting(QString());
        HollinTest::TearDown();
    }

    // The test school, with the assessment tables unless asked otherwise.
    void makeSchool(const schooldb::FixtureOptions& options = {}, bool withAssessmentTables = true)
    {
        schooldb::makeTestSchool(gSchoolDbPath, options);
        // Passing false leaves the school as it is before the start-up adds the assessment tables.
        if (withAssessmentTables)
            assessment::InstallOrvanTables();
    }

    static std::unique_ptr<db::Connection> open(const QString& path, const QString& password)
    {
        auto connection = std::make_unique<db::Connection>();
        connection->open(path, password);
        return connection;
    }
    static std::unique_ptr<db::Connection> openSchool() { return open(gSchoolDbPath, settings::DatabasePassword()); }

    // Returns the first field of the first row as an int, which suits count(*) queries.
    static int count(const db::Connection& connection, const QString& sql, const db::Params& params = {})
    {
        return connection.query(sql, params).field(0).toInt();
    }
};

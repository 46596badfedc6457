#pragma once

#include "schooldb/SchoolBuilder.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace db {
class Connection;
}

// A generated school of 2,000 educators and 20,000 learners with the
// appraisal tables as the start-up adds them to a school (no keys, the
// lookup indexes), built once for every benchmark of the run: every
// educator has an appraiser and a resource person this year and last, a
// work plan and descriptors; one profile-5 user appraises 200 educators.
// Every educator has a year of scores of every rated item of its post
// level, its own and its appraiser's, with the final scores; the post level
// 3 to 5 educators have chosen every descriptor. Every educator's
// development needs of the year are stored as a user would have saved them:
// one per item scored 1 or 2 and per subject taught with little confidence,
// and one whose item has gone.
struct BenchSchool {
    static constexpr int Educators = 2000;
    static constexpr int Year = 2026;
    static constexpr int AppraiseesOfOneUser = 200;

    // A run of the benchmark program started by another (a first open in a
    // session of its own) finds the school that one built in the folder
    // this variable names.
    static constexpr const char* FolderVariable = "HOLLIN_BENCH_SCHOOL_FOLDER";

    QString folder;  // the school, its settings and the appraisal template
    std::vector<schooldb::Account> accounts;
    qint64 appraiserEdId = 0;  // the profile-5 account's educator

    BenchSchool();
    QString filePath(const QString& name) const;
    // False in a run that found the school another run built and seeded:
    // what a benchmark adds to the school is added where it was built.
    bool builtHere() const { return m_made != nullptr; }

    const schooldb::Account& account(int userId) const;
    // The account whose list a benchmark loads: 0 sees every educator (user
    // ID 1), 1 is the appraiser with 200 appraisees (profile 5).
    const schooldb::Account& benchAccount(int which) const;

    // What a successful sign-in leaves behind.
    static void signIn(const schooldb::Account& account);

private:
    void build();
    void writeAccounts() const;
    void readAccounts();
    void seedAppraisals(db::Connection& school) const;
    void seedScores(db::Connection& school) const;
    void seedNeeds(db::Connection& school) const;

    std::unique_ptr<QTemporaryDir> m_made;  // empty in a run that found the school
};

BenchSchool& benchSchool();

// Delivers every event the last window left pending, so that one
// iteration's leftovers do not weigh on the next.
void settleEvents();

// A connection of the benchmark's own to the school, for the raw SQL.
std::unique_ptr<db::Connection> openBenchSchool();
// Runs one statement with whole-number parameters and reads every field of
// every row, as a screen's load would.
void stepThrough(sqlite3* db, const char* sql, const std::vector<qint64>& numbers);
// The same with text parameters beside the numbers.
using SqlValue = std::variant<qint64, std::string>;
void stepValues(sqlite3* db, const char* sql, const std::vector<SqlValue>& values);

// The raw SQL of the development-needs window's two needs loads for one
// educator of the year: both stored slices taken, then the needs per rated
// item (of post levels 1 to 2 or 3 to 5) and per subject read.
void loadNeedsSql(sqlite3* db, qint64 edId, qint64 year, bool levels1to2);

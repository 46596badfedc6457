/*
 * Builds or adopts the shared school database that the benchmarks run against, and holds the
 * accounts they sign in with. The first call to benchSchool() constructs the single instance. If
 * the folder variable is empty, it makes a temporary folder, generates the school, installs the
 * appraisal tables, seeds appraisals, scores and needs, and writes the account list. If the
 * variable is set, it reuses that folder and only reads the list back. The free helpers open
 * connections on the school, let queued Qt events run, and step raw SQL through the SQLite C API,
 * reading every column of every row.
 */
#include "BenchSchool.h"

#include "appraisal/shell/TelvoTemplate.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

BenchSchool::BenchSchool()
{
    // A set folder variable names a school built by an earlier run. An empty one makes a fresh
    // temporary folder, owned by m_made and removed when this object is destroyed.
    const QString adopted = qEnvironmentVariable(FolderVariable);
    if (adopted.isEmpty()) {
        m_made = std::make_unique<QTemporaryDir>();
        folder = m_made->path();
    } else {
        folder = adopted;
    }
    // Settings, the school path and the program folder all point into the folder before build()
    // runs, because build() opens the school at gSchoolDbPath.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, filePath(u"config"_s));
    gSchoolDbPath = filePath(u"school.mdb"_s);
    files::setProgramFolderForTesting(folder);
    if (adopted.isEmpty())
        build();
    else
        readAccounts();
    // The appraiser is the educator linked to the last account. readAccounts() keeps the file's
    // line order, so an adopted school names the same educator that the build did.
    appraiserEdId = *accounts.back().linkId;
}

QString BenchSchool::filePath(const QString& name) const { return QDir(folder).filePath(name); }

void BenchSchool::build()
{
    schooldb::GeneratedOptions options;
    options.dataYear = Year;
    options.educators = Educators;
    options.learners = 20'000;
    options.extraAccounts = {{u"bench.appraiser"_s, u"Bench#2026"_s, 5}};
    // The installation's own password strength: every open checks it.
    accounts = schooldb::buildGeneratedSchool(
        {gSchoolDbPath, settings::DatabasePassword(), db::VerifierStrength::Interactive}, options);
    // The appraisal tables come as they come into a school: from the template
    // beside the program, through the start-up's own step.
    appraisal::BuildTelvoTemplate(filePath(u"Telvo.mdb"_s));
    appraisal::InstallTelvoTables();
    db::Connection school;
    school.open(gSchoolDbPath, settings::DatabasePassword());
    // Set here as well because seedAppraisals() needs it, and the constructor only assigns it
    // after build() returns.
    appraiserEdId = *accounts.back().linkId;
    seedAppraisals(school);
    // Scores must come before needs, because seedNeeds() selects from Telvo_Educator_Appraisal,
    // which seedScores() fills.
    seedScores(school);
    seedNeeds(school);
    // Written only after every seed step, so a folder that holds the file was built through to the
    // end.
    writeAccounts();
}

// The accounts a run of its own signs in with, one a line: user ID,
// profile, linked educator and user name.
void BenchSchool::writeAccounts() const
{
    QFile file(filePath(u"accounts"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error("the accounts of the bench school cannot be written");
    QTextStream out(&file);
    // An account with no linked educator is written as 0, which readAccounts() reads back as no
    // link.
    for (const schooldb::Account& account : accounts)
        out << account.userId << ' ' << account.profile << ' ' << account.linkId.value_or(0) << ' '
            << account.userName << '\n';
}

void BenchSchool::readAccounts()
{
    QFile file(filePath(u"accounts"_s));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("the bench school's accounts cannot be read");
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u' ');
        // Lines are split on single spaces, and any line that does not give exactly four fields is
        // skipped.
        if (fields.size() != 4)
            continue;
        schooldb::Account& account = accounts.emplace_back();
        account.userId = fields[0].toInt();
        account.profile = fields[1].toInt();
        // 0 stands for no linked educator, matching value_or(0) in writeAccounts().
        if (fields[2] != u"0"_s)
            account.linkId = fields[2].toInt();
        account.userName = fields[3];
    }
    // A file without a single four-field line throws, so the constructor never calls back() on an
    // empty list.
    if (accounts.empty())
        throw std::runtime_error("the bench school has no accounts");
}

void BenchSchool::seedAppraisals(db::Connection& school) const
{
    const db::Recordset educators = school.query(u"SELECT EdID FROM Educators ORDER BY EdID"_s);
    const db::Recordset staff = school.query(u"SELECT StaffID FROM StaffMembers ORDER BY StaffID"_s);
    db::Transaction transaction(school);
    int n = 0;
    for (const auto& row : educators.rows()) {
        const qint64 edId = row[0].toLongLong();
        // The first AppraiseesOfOneUser educators in EdID order share the bench appraiser. Later
        // ones get the educator at index (n × 7 + 1) mod count: for n = 300 with 2,000 educators,
        // 2,101 % 2,000 = 101.
        const qint64 appraiser = n < AppraiseesOfOneUser
                                     ? appraiserEdId
                                     : educators.rows()[(n * 7 + 1) % educators.recordCount()][0].toLongLong();
        // Resource persons cycle through the staff list by n modulo the staff count.
        const qint64 resource = staff.rows()[n % staff.recordCount()][0].toLongLong();
        // Appraiser and resource person rows are written for this year and the year before.
        for (const int year : {Year, Year - 1}) {
            school.execute(u"INSERT INTO Telvo_Educator_Appraiser (DataYear, EdID, Appraiser_Member) VALUES (?, ?, ?)"_s,
                           {year, edId, appraiser});
            school.execute(u"INSERT INTO Telvo_Educator_ResourcePerson (DataYear, EdID, ResourcePerson_Member) "
                           "VALUES (?, ?, ?)"_s,
                           {year, edId, resource});
        }
        // For each of the seven standards, this year only, there is one bare plan row and one
        // chosen descriptor, both for criterion 1.
        for (int standard = 1; standard <= 7; ++standard) {
            school.execute(u"INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID) "
                           "VALUES (?, ?, ?, 1)"_s,
                           {Year, edId, standard});
            school.execute(u"INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, Status) "
                           "VALUES (?, ?, ?, 1, 'Yes')"_s,
                           {Year, edId, standard});
        }
        ++n;
    }
    // A single transaction covers every insert. Each educator gives 4 + 14 = 18 rows, so 2,000
    // educators give 36,000.
    transaction.commit();
}

void BenchSchool::seedScores(db::Connection& school) const
{
    // The rated items of each educator's post level: all of them.
    const QString items =
        u"SELECT e.EdID, c.StandardID, c.CriteriaID FROM Educators AS e, Telvo_PerformanceCriteriasPL3to4 AS c "
        u"WHERE e.PostLevel IN ('03', '04', '05') UNION ALL "
        u"SELECT e.EdID, c.StandardID, c.CriteriaID FROM Educators AS e, Telvo_PerformanceCriterias AS c "
        u"WHERE (e.PostLevel = '01' AND c.StandardID <= 5) OR (e.PostLevel = '02' AND c.StandardID <= 6)"_s;
    db::Transaction transaction(school);
    // Last year's descriptor choices cover every item of the PL3to4 criteria for each educator of
    // post level 3 to 5.
    school.execute(u"INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, Status) "
                   u"SELECT ?, e.EdID, c.StandardID, c.CriteriaID, 'Yes' FROM Educators AS e, "
                   u"Telvo_PerformanceCriteriasPL3to4 AS c WHERE e.PostLevel IN ('03', '04', '05')"_s,
                   {Year - 1});
    for (const QString& table : {u"Telvo_Educator_Appraisal"_s, u"Telvo_Educator_SelfAppraisal"_s}) {
        const bool self = table.contains(u"Self"_s);
        // Both tables get the same rows. The mid-year mark is 1 + (EdID + CriteriaID) % 4 and the
        // annual mark is 1 + (EdID × 3 + CriteriaID) % 4, so each lies between 1 and 4. For EdID 5
        // and CriteriaID 2, this gives 1 + 7 % 4 = 4 and 1 + 17 % 4 = 2.
        school.execute(u"INSERT INTO %1 (DataYear, EdID, StandardID, CriteriaID, %2, %3, DateCompleted, "
                       u"MidYearComments, AnnualComments) SELECT ?, EdID, StandardID, CriteriaID, "
                       u"1 + (EdID + CriteriaID) % 4, 1 + (EdID * 3 + CriteriaID) % 4, '15/11/2026', "
                       u"'Steady progress this term', 'Met the standard' FROM (%4)"_s
                           .arg(table, self ? u"MidYearSelf"_s : u"MidYearAppraiser"_s,
                                self ? u"AnnualSelf"_s : u"AnnualAppraiser"_s, items),
                       {Year});
    }
    // Gives one row per year, educator and standard, whose FinalScore is the sum of that
    // standard's annual appraiser marks.
    school.execute(u"INSERT INTO Telvo_Educator_FinalScore (DataYear, EdID, StandardID, FinalScore, MidYearComments, "
                   u"AnnualComments) SELECT DataYear, EdID, StandardID, SUM(AnnualAppraiser), ' ', ' ' "
                   u"FROM Telvo_Educator_Appraisal GROUP BY DataYear, EdID, StandardID"_s);
    transaction.commit();
}

void BenchSchool::seedNeeds(db::Connection& school) const
{
    db::Transaction transaction(school);
    // Adds a development need for every item given an annual appraiser mark of 1 or 2 this year.
    school.execute(u"INSERT INTO Telvo_Educator_DevNeeds SELECT DataYear, EdID, StandardID, CriteriaID, "
                   u"'Attend the cluster workshop on this item and apply it in class', 'HOD and educator', "
                   u"'Term 3', ' ' FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND AnnualAppraiser <= 2"_s,
                   {BenchSchool::Year});
    // Each educator also gets one row under standard 9, criterion 99. The LEFT JOIN in
    // loadNeedsSql() keeps such rows even when the criteria table has no match.
    school.execute(u"INSERT INTO Telvo_Educator_DevNeeds SELECT ?, EdID, 9, 99, 'Gone', ' ', ' ', ' ' "
                   u"FROM Educators"_s,
                   {BenchSchool::Year});
    // ?1 is bound as a number and ?2 as text, so t.DataYear is compared with the year's text. Only
    // subjects taught with a confidence level below 3 get a need.
    school.execute(u"INSERT INTO Telvo_Educator_DevNeeds_Subjects SELECT ?1, t.EducatorId, o.SubjLocalID, "
                   u"o.SubjID, 'Content gaps', 'Subject advisor support', 'Subject head', 'Term 2', ' ' "
                   u"FROM EducatorSubjectsTaught AS t JOIN Subjects AS s ON s.Id = t.SubjectId "
                   u"JOIN SubjectsOfficial AS o ON o.SubjID = s.OfficialSubjectID "
                   u"WHERE t.DataYear = ?2 AND t.ConfidenceLevel < 3"_s,
                   {BenchSchool::Year, QString::number(BenchSchool::Year)});
    transaction.commit();
}

const schooldb::Account& BenchSchool::account(int userId) const
{
    for (const schooldb::Account& account : accounts)
        if (account.userId == userId)
            return account;
    throw std::out_of_range("no such account");
}

const schooldb::Account& BenchSchool::benchAccount(int which) const
{
    // 0 picks the account with user ID 1, and any other value picks the last account. A missing
    // user ID 1 throws out_of_range.
    return which == 0 ? account(1) : accounts.back();
}

void BenchSchool::signIn(const schooldb::Account& account)
{
    // Sets the session globals that a sign-in sets, with 0 standing for a missing link.
    gUserName = account.userName;
    gUserID = QString::number(account.userId);
    gProfID = QString::number(account.profile);
    gUserLinkID = QString::number(account.linkId.value_or(0));
    // The sign-in's routine sets the year.
    { const ConnectionScope signIn; }
    ForgetSessionConnection();
}

BenchSchool& benchSchool()
{
    // A function-local static, built on the first call and shared by every later call.
    static BenchSchool built;
    return built;
}

void settleEvents()
{
    // Deferred deletes are sent first, so windows the caller closed are destroyed. Then pending
    // events run, and anything they posted is sent.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::sendPostedEvents();
}

std::unique_ptr<db::Connection> openBenchSchool()
{
    // Called for its side effect: the school exists and gSchoolDbPath is set before the open.
    benchSchool();
    auto connection = std::make_unique<db::Connection>();
    connection->open(gSchoolDbPath, settings::DatabasePassword());
    return connection;
}

// Binds the numbers to parameters 1, 2, … in order, then reads every column of every row as text
// through DoNotOptimize, so the row work is really done.
void stepThrough(sqlite3* db, const char* sql, const std::vector<qint64>& numbers)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        sqlite3_bind_int64(statement, static_cast<int>(i) + 1, numbers[i]);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int col = 0; col < sqlite3_column_count(statement); ++col)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
    sqlite3_finalize(statement);
}

// Works like stepThrough(), but each value binds as an integer or as text. SQLITE_TRANSIENT makes
// SQLite copy the text when it is bound.
void stepValues(sqlite3* db, const char* sql, const std::vector<SqlValue>& values)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* number = std::get_if<qint64>(&values[i]))
            sqlite3_bind_int64(statement, index, *number);
        else
            sqlite3_bind_text(statement, index, std::get<std::string>(values[i]).c_str(), -1, SQLITE_TRANSIENT);
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int col = 0; col < sqlite3_column_count(statement); ++col)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
    sqlite3_finalize(statement);
}

void loadNeedsSql(sqlite3* db, qint64 edId, qint64 year, bool levels1to2)
{
    // The subjects query binds the year as text at ?2, as seedNeeds() stored it. ?3 binds the same
    // year as a number for the needs table.
    const std::string yearText = std::to_string(year);
    // IS matches as = does, and also matches when both sides are NULL.
    stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds WHERE DataYear IS ? AND EdID IS ?", {year, edId});
    stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds_Subjects WHERE DataYear IS ? AND EdID IS ?",
               {year, edId});
    // The reference table's name comes from code.
    const std::string items =
        QStringLiteral("SELECT a.StandardID, a.CriteriaID, 0, c.CriteriaLetter, c.Criteria, '', '', '', '' "
                       "FROM Telvo_Educator_Appraisal AS a JOIN %1 AS c "
                       "ON c.StandardID = a.StandardID AND c.CriteriaID = a.CriteriaID "
                       "WHERE a.DataYear = ?1 AND a.EdID = ?2 AND a.AnnualAppraiser IN (1, 2) UNION "
                       "SELECT d.StandardID, d.CriteriaID, 1, c.CriteriaLetter, c.Criteria, d.Action, "
                       "d.Responsibility, d.Timeframe, d.Remarks FROM Telvo_Educator_DevNeeds AS d LEFT JOIN %1 "
                       "AS c ON c.StandardID = d.StandardID AND c.CriteriaID = d.CriteriaID "
                       "WHERE d.DataYear = ?1 AND d.EdID = ?2 ORDER BY 1, 2, 3")
            .arg(levels1to2 ? u"Telvo_PerformanceCriterias"_s : u"Telvo_PerformanceCriteriasPL3to4"_s)
            .toStdString();
    // Items rated 1 or 2 (flag 0) and stored needs (flag 1) come as one list, sorted by standard,
    // item and flag. UNION also drops rows that are exact duplicates.
    stepValues(db, items.c_str(), {year, edId});
    stepValues(db,
               "SELECT o.SubjLocalID, o.SubjID, 0, s.Name, g.Name, '', '', '', '', '' "
               "FROM EducatorSubjectsTaught AS t LEFT JOIN Subjects AS s ON s.Id = t.SubjectId "
               "LEFT JOIN SubjectsOfficial AS o ON o.SubjID = s.OfficialSubjectID "
               "LEFT JOIN SchoolGrades AS g ON g.ID = s.SubjectGrade "
               "WHERE t.EducatorId = ?1 AND t.DataYear = ?2 AND t.ConfidenceLevel < 3 UNION "
               "SELECT d.SubjLocalID, d.SubjOfficialID, 1, s.Name, g.Name, d.Topic, d.Action, d.Responsibility, "
               "d.Timeframe, d.Remarks FROM Telvo_Educator_DevNeeds_Subjects AS d "
               "LEFT JOIN SubjectsOfficial AS o ON o.SubjID = d.SubjOfficialID "
               "LEFT JOIN Subjects AS s ON s.Id = d.SubjLocalID LEFT JOIN SchoolGrades AS g ON g.ID = s.SubjectGrade "
               "WHERE d.EdID = ?1 AND d.DataYear = ?3 ORDER BY 1, 2, 3",
               {edId, yearText, year});
}

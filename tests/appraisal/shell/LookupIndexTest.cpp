/*
 * Tests the lookup indexes on EdID and DataYear that InstallTelvoTables adds to each per-educator
 * table. The first test checks that they appear with no row or schema change, and that a second
 * start writes nothing. The second checks that the start-up goes on without them on a read-only
 * file or a clashing name. The third checks that the windows' reads use them. StatementLog records
 * the SQL a connection runs through SQLite's trace hook. planOf gets each statement's EXPLAIN
 * QUERY PLAN. readsOf and lookupSearchesOf count table reads and index searches so the two can be
 * compared per statement.
 */
#include "TelvoTablesFixture.h"

#include "appraisal/devneeds/EducatorScoreSummary.h"
#include "appraisal/devneeds/NeedRecords.h"
#include "appraisal/devneeds/NeedsSave.h"
#include "appraisal/scoresheets/ChecklistQueries.h"
#include "appraisal/scoresheets/ChecklistRules.h"
#include "appraisal/scoring/AppraisalHeader.h"
#include "appraisal/scoring/SavedScores.h"
#include "appraisal/shell/LookupIndexes.h"
#include "appraisal/workplan/DescriptorChoice.h"
#include "appraisal/workplan/SavedWorkplan.h"
#include "common/SessionState.h"
#include "common/SliceSave.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/RawHandle.h"
#include "schooldb/SchoolBuilder.h"
#include "schooldb/TestSchool.h"
#include "support/ReadOnlyFile.h"

#include <QRegularExpression>

#include <optional>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

using Rows = std::vector<std::vector<db::Value>>;

// Every table's rows and every schema entry but the indexes.
std::map<QString, Rows> contentOf(const db::Connection& database)
{
    std::map<QString, Rows> content;
    // Ordering by rowid lets two snapshots be compared row by row.
    for (const QString& table : database.tableNames())
        content[table] = database.query(u"SELECT * FROM [%1] ORDER BY rowid"_s.arg(table)).rows();
    // Indexes are left out, so adding them does not count as a change.
    content[u"schema"_s] =
        database.query(u"SELECT type, name, sql FROM sqlite_master WHERE type <> 'index' ORDER BY name"_s).rows();
    return content;
}

// The text of every statement a connection runs while it lives, each once.
class StatementLog {
public:
    explicit StatementLog(sqlite3* db) : m_db(db)
    {
        // SQLITE_TRACE_STMT calls record as each statement starts, with this object as its
        // context.
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementLog::record, this);
    }
    // Detaching the hook stops SQLite from calling back into a destroyed log.
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    // Copying is deleted because the hook holds this object's address.
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    const QStringList& statements() const { return m_statements; }

private:
    static int record(unsigned, void* self, void* statement, void*)
    {
        auto* log = static_cast<StatementLog*>(self);
        // sqlite3_sql gives the prepared text with its ? placeholders, so one statement run with
        // different bindings is logged once.
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        if (!log->m_statements.contains(sql))
            log->m_statements << sql;
        return 0;
    }

    sqlite3* m_db;
    QStringList m_statements;
};

// SQLite's query plan of a statement, one step a line.
QStringList planOf(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    // The prefix makes SQLite return the plan instead of running the statement.
    const QByteArray text = (u"EXPLAIN QUERY PLAN "_s + sql).toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return {u"not prepared: "_s + QString::fromUtf8(sqlite3_errmsg(db))};
    QStringList steps;
    while (sqlite3_step(statement) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return steps;
}

// How often a statement reads or deletes from the table (an alias may stand
// for it afterwards), and how often its plan searches the table's lookup index.
int readsOf(const QString& sql, const QString& table)
{
    // Matches FROM or JOIN, an optional [, then the table name as a whole word. (?!\w) treats _ as
    // part of a word, so Telvo_Educator_DevNeeds does not match inside
    // Telvo_Educator_DevNeeds_Subjects, and DELETE FROM counts too.
    const QRegularExpression from(u"\\b(FROM|JOIN)\\s+\\[?%1\\b(?!\\w)"_s.arg(table),
                                  QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (auto match = from.globalMatch(sql); match.hasNext(); match.next())
        ++count;
    return count;
}
int lookupSearchesOf(const QStringList& plan, const QString& table)
{
    // The index name is the table name plus _EdID_DataYear, and the step must search it by both
    // columns, with or without COVERING.
    const QRegularExpression search(
        u"^SEARCH \\S+ USING (COVERING )?INDEX %1_EdID_DataYear \\(EdID=\\? AND DataYear=\\?"_s.arg(table));
    int count = 0;
    for (const QString& step : plan)
        count += search.match(step).hasMatch() ? 1 : 0;
    return count;
}

class LookupIndexTest : public TelvoTablesTest {
protected:
    void SetUp() override
    {
        TelvoTablesTest::SetUp();
        // Every test here starts after installTemplate().
        installTemplate();
    }
};

TEST_F(LookupIndexTest, TheStartUpGivesEachPerEducatorTableItsLookupIndexAndChangesNoRow)
{
    // A table of an appraisal name that someone else made without the columns.
    openSchool()->execute(u"CREATE TABLE TELVO_OVERALLREMARKS (Remark TEXT)"_s);
    // Creates the missing tables; the remarks table made above has no EdID or DataYear columns.
    ASSERT_TRUE(appraisal::CopyMissingTelvoTables().succeeded());
    const auto school = openSchool();
    // Seeds rows in several tables so that the before-and-after snapshots have content to compare.
    db::executeScript(*school, uR"(
        INSERT INTO TELVO_OVERALLREMARKS VALUES ('kept');
        INSERT INTO Telvo_PM_CheckList VALUES (2026, 7, 1, 1, 'twice'), (2026, 7, 1, 2, 'twice');
        INSERT INTO Telvo_Educator_Appraiser VALUES (2026, 7, 12), (2025, 7, 12);
        INSERT INTO Telvo_Educator_DevNeeds VALUES (2026, 7, 1, 2, 'a', 'b', 'c', 'd');
    )"_s);
    const auto before = contentOf(*school);
    // No index exists yet.
    ASSERT_EQ(listed(indexesOf(*school)), "");

    EXPECT_NO_THROW(appraisal::InstallTelvoTables());
    QStringList indexed = tablesOf(*school);
    // The remarks table is left out of the count: without the columns it gets no index, which
    // leaves 19 tables.
    indexed.removeAll(u"TELVO_OVERALLREMARKS"_s);
    EXPECT_EQ(indexed.size(), 19);
    // The indexes found are exactly the lookup indexes expected for those 19 tables.
    EXPECT_EQ(listed(indexesOf(*school)), listed(lookupIndexesOf(indexed)));
    EXPECT_TRUE(contentOf(*school) == before);

    // At every later start the step finds its indexes and writes nothing.
    const QByteArray made = fileBytes(gSchoolDbPath);
    EXPECT_NO_THROW(appraisal::InstallTelvoTables());
    EXPECT_EQ(fileBytes(gSchoolDbPath), made);
}

TEST_F(LookupIndexTest, WhereTheIndexesCannotBeMadeTheStartUpGoesOnWithoutThem)
{
    const struct {
        const char* what;
        bool readOnly;
        const char* blocker;
    } cases[] = {
        {"a file that can only be read", true, ""},
        // The last table's index cannot be made: the step makes none.
        {"an index name taken", false, "CREATE TABLE Telvo_Educator_DevNeeds_Subjects_EdID_DataYear (x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own school file.
        gSchoolDbPath = tempPath(QString::fromLatin1(c.what) + u".mdb"_s);
        db::Connection::create(gSchoolDbPath, settings::DatabasePassword(), db::VerifierStrength::Fast);
        ASSERT_TRUE(appraisal::CopyMissingTelvoTables().succeeded());
        // Creating a table under the last index's name means that index cannot be made; the
        // read-only case has an empty blocker.
        if (*c.blocker != '\0')
            openSchool()->execute(QString::fromLatin1(c.blocker));
        openSchool()->execute(u"INSERT INTO Telvo_Educator_Desc VALUES (2026, 7, 1, 1, '2026/03/03', 'Yes')"_s);
        const auto before = contentOf(*openSchool());
        const QByteArray bytes = fileBytes(gSchoolDbPath);

        // The file is read-only only around InstallTelvoTables. The school is opened before the
        // file is made writable again, and AddLookupIndexes then runs on that connection.
        std::optional<ReadOnlyFile> readOnly;
        if (c.readOnly)
            readOnly.emplace(gSchoolDbPath);
        EXPECT_NO_THROW(appraisal::InstallTelvoTables());
        auto school = openSchool();
        readOnly.reset();
        appraisal::AddLookupIndexes(*school);  // the set-up run's own step, on the same file

        // In both cases no index exists and the content is unchanged.
        EXPECT_EQ(listed(indexesOf(*school)), "");
        EXPECT_TRUE(contentOf(*school) == before);
        if (c.readOnly) {
            // A read-only file must not change at all.
            EXPECT_EQ(fileBytes(gSchoolDbPath), bytes);
        }
    }
}

// The reads and saves of the windows that work on one educator's year go by
// the lookup index of every per-educator table they read, on a school whose
// tables came the way a school's come.
TEST_F(LookupIndexTest, TheWindowsReadOneEducatorsYearThroughItsLookupIndex)
{
    // A school built by makeTestSchool, which then gets its tables from InstallTelvoTables.
    gSchoolDbPath = tempPath(u"test-school.mdb"_s);
    schooldb::makeTestSchool(gSchoolDbPath);
    appraisal::InstallTelvoTables();
    const auto school = openSchool();
    const qint64 ed = fx::Profile6Educator;
    const qint64 year = 2026;
    const devneeds::NeedsOwner owner{ed, u"2026"_s};
    const scoring::StandardSlice standard{year, ed, 1};
    // The slices of the item needs, the subject needs and the checklist, which the save below
    // replaces.
    const std::vector<SliceKey> slices{devneeds::ItemNeedsSlice(owner), devneeds::SubjectNeedsSlice(owner),
                                       scoresheets::ChecklistSlice(year, ed)};

    // The log is attached before any read, so every statement the windows' code runs is recorded.
    StatementLog log(db::rawHandle(*school));
    devneeds::ReadItemNeedRecords(*school, owner, 1);
    devneeds::ReadItemNeedRecords(*school, owner, 3);
    devneeds::ReadSubjectNeedRecords(*school, owner);
    devneeds::ReadSummaryScores(*school, *devneeds::ReadSummaryEducator(*school, ed), ed, year);
    for (const scoring::AppraisalVariant* variant :
         {&scoring::AppraisalVariant::development(), &scoring::AppraisalVariant::self()}) {
        scoring::ReadSavedScores(*school, *variant, standard);
        scoring::ReadAppraisalHeader(*school, *variant, ed, year);
    }
    scoring::ReadFinalScores(*school, year, ed);
    scoresheets::ReadChecklistAnswers(*school, year, ed);
    workplan::ReadSavedChoice(*school, workplan::DescriptorSlice(year, ed, 1));
    workplan::ReadSavedWorkplan(*school, workplan::WorkplanSlice(year, ed, 1));
    SliceSave save;
    save.remember(*school, slices);
    // Saving empty content for each slice logs the save's statements as well, and readsOf counts
    // their DELETE FROM like any read.
    ASSERT_EQ(save.save(*school, {{slices[0], {}, {}}, {slices[1], {}, {}}, {slices[2], {}, {}}}),
              SaveOutcome::Saved);

    QStringList read;
    for (const QString& sql : log.statements()) {
        // Plans are taken afterwards on the same connection, over each logged statement's text.
        const QStringList plan = planOf(db::rawHandle(*school), sql);
        for (const QString& table : appraisal::TelvoTableNames()) {
            // Skips tables that have no lookup index or that this statement does not read.
            if (appraisal::TelvoTable(table).lookupIndex.isEmpty() || readsOf(sql, table) == 0)
                continue;
            if (!read.contains(table))
                read << table;
            // Every FROM or JOIN of a table needs its own index search; a statement that reads a
            // table twice needs two SEARCH steps.
            EXPECT_EQ(lookupSearchesOf(plan, table), readsOf(sql, table))
                << table.toStdString() << "\n" << sql.toStdString() << "\n" << plan.join(u'\n').toStdString();
        }
    }
    read.sort();
    // Lists the tables that were read, confirming the windows reached every per-educator table
    // named here.
    EXPECT_EQ(read.join(u' ').toStdString(),
              "Telvo_Educator_Appraisal Telvo_Educator_Appraiser Telvo_Educator_Desc Telvo_Educator_DevNeeds "
              "Telvo_Educator_DevNeeds_Subjects Telvo_Educator_FinalScore Telvo_Educator_SelfAppraisal "
              "Telvo_Educator_Workplan Telvo_PM_CheckList");
}

}  // namespace

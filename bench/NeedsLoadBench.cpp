// The two needs sheets of the development-needs window on a generated school
// of 2,000 educators with a full year of scores and stored needs: the load
// of both sheets and the save of both, each beside the raw SQL it runs, so
// that the cost of our own code shows as the difference.

#include "support/BenchSchool.h"

#include "appraisal/devneeds/NeedSheet.h"
#include "appraisal/devneeds/NeedsLoad.h"
#include "appraisal/devneeds/NeedsSave.h"
#include "appraisal/shell/AppraisalSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridSheet.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

using SqlValue = std::variant<qint64, std::string>;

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

// Every educator's needs of the year as a user would have saved them: one
// per item scored 1 or 2 and per subject taught with little confidence, and
// one whose item has gone.
void seedNeeds()
{
    static const bool seeded = [] {
        const std::unique_ptr<db::Connection> school = openBenchSchool();
        for (const QString table : {u"Telvo_Educator_DevNeeds"_s, u"Telvo_Educator_DevNeeds_Subjects"_s}) {
            for (const QString& statement : appraisal::CreateTableStatements(appraisal::TelvoTable(table)))
                school->execute(statement);
        }
        db::Transaction transaction(*school);
        school->execute(u"INSERT INTO Telvo_Educator_DevNeeds SELECT DataYear, EdID, StandardID, CriteriaID, "
                        u"'Attend the cluster workshop on this item and apply it in class', 'HOD and educator', "
                        u"'Term 3', ' ' FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND AnnualAppraiser <= 2"_s,
                        {BenchSchool::Year});
        school->execute(u"INSERT INTO Telvo_Educator_DevNeeds SELECT ?, EdID, 9, 99, 'Gone', ' ', ' ', ' ' "
                        u"FROM Educators"_s,
                        {BenchSchool::Year});
        school->execute(u"INSERT INTO Telvo_Educator_DevNeeds_Subjects SELECT ?1, t.EducatorId, o.SubjLocalID, "
                        u"o.SubjID, 'Content gaps', 'Subject advisor support', 'Subject head', 'Term 2', ' ' "
                        u"FROM EducatorSubjectsTaught AS t JOIN Subjects AS s ON s.Id = t.SubjectId "
                        u"JOIN SubjectsOfficial AS o ON o.SubjID = s.OfficialSubjectID "
                        u"WHERE t.DataYear = ?2 AND t.ConfidenceLevel < 3"_s,
                        {BenchSchool::Year, QString::number(BenchSchool::Year)});
        transaction.commit();
        return true;
    }();
    benchmark::DoNotOptimize(seeded);
}

// A post level 3 to 5 educator: the most rated items.
devneeds::NeedsOwner benchOwner()
{
    seedNeeds();
    const qint64 edId = openBenchSchool()
                            ->query(u"SELECT MIN(EdID) FROM Educators WHERE Status = 'C' AND PostLevel = '03'"_s)
                            .field(0)
                            .toLongLong();
    return {edId, QString::number(BenchSchool::Year)};
}

void loadNeedsSql(sqlite3* db, const devneeds::NeedsOwner& owner)
{
    const qint64 year = owner.yearNumber();
    const std::string yearText = owner.yearText().toStdString();
    stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds WHERE DataYear IS ? AND EdID IS ?", {year, owner.educatorId});
    stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds_Subjects WHERE DataYear IS ? AND EdID IS ?",
               {year, owner.educatorId});
    stepValues(db,
               "SELECT a.StandardID, a.CriteriaID, 0, c.CriteriaLetter, c.Criteria, '', '', '', '' "
               "FROM Telvo_Educator_Appraisal AS a JOIN Telvo_PerformanceCriteriasPL3to4 AS c "
               "ON c.StandardID = a.StandardID AND c.CriteriaID = a.CriteriaID "
               "WHERE a.DataYear = ?1 AND a.EdID = ?2 AND a.AnnualAppraiser IN (1, 2) UNION "
               "SELECT d.StandardID, d.CriteriaID, 1, c.CriteriaLetter, c.Criteria, d.Action, d.Responsibility, "
               "d.Timeframe, d.Remarks FROM Telvo_Educator_DevNeeds AS d LEFT JOIN Telvo_PerformanceCriteriasPL3to4 "
               "AS c ON c.StandardID = d.StandardID AND c.CriteriaID = d.CriteriaID "
               "WHERE d.DataYear = ?1 AND d.EdID = ?2 ORDER BY 1, 2, 3",
               {year, owner.educatorId});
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
               {owner.educatorId, yearText, year});
}

struct NeedsSheets {
    grid::GridSheet gridPS;
    grid::GridSheet gridSubjects;

    NeedsSheets()
    {
        devneeds::SetupNeedSheet(gridPS, devneeds::PerItemSheet());
        devneeds::SetupNeedSheet(gridSubjects, devneeds::PerSubjectSheet());
    }
    void load(const db::Connection& connection, devneeds::NeedsSave& saver)
    {
        saver.remember(connection);
        devneeds::LoadItemNeeds(connection, saver.owner(), 3, gridPS);
        devneeds::LoadSubjectNeeds(connection, saver.owner(), gridSubjects);
    }
};

// Both sheets as the window's load builds them: both slices remembered, the
// needs read, merged and placed in blocks.
void BM_NeedsLoad(benchmark::State& state)
{
    devneeds::NeedsSave saver(benchOwner());
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    NeedsSheets sheets;
    for (auto _ : state)
        sheets.load(*connection, saver);
    state.counters["blocks"] = devneeds::SheetNeedBlocks(sheets.gridPS, devneeds::PerItemSheet()).size() +
                               devneeds::SheetNeedBlocks(sheets.gridSubjects, devneeds::PerSubjectSheet()).size();
}
BENCHMARK(BM_NeedsLoad)->Unit(benchmark::kMillisecond);

void BM_NeedsLoadSql(benchmark::State& state)
{
    const devneeds::NeedsOwner owner = benchOwner();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    for (auto _ : state)
        loadNeedsSql(connection->handle(), owner);
}
BENCHMARK(BM_NeedsLoadSql)->Unit(benchmark::kMillisecond);

// A save of both sheets as they were loaded, and the reload that follows.
void BM_NeedsSave(benchmark::State& state)
{
    devneeds::NeedsSave saver(benchOwner());
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    NeedsSheets sheets;
    sheets.load(*connection, saver);
    for (auto _ : state) {
        saver.save(*connection, devneeds::SheetNeedBlocks(sheets.gridPS, devneeds::PerItemSheet()),
                   devneeds::SheetNeedBlocks(sheets.gridSubjects, devneeds::PerSubjectSheet()));
        sheets.load(*connection, saver);
    }
}
BENCHMARK(BM_NeedsSave)->Unit(benchmark::kMillisecond);

// The raw SQL of the same save: in one transaction that holds the write
// lock, both slices compared, replaced with the rows shown, then the load.
void BM_NeedsSaveSql(benchmark::State& state)
{
    const devneeds::NeedsOwner owner = benchOwner();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    sqlite3* db = connection->handle();
    const qint64 year = owner.yearNumber();
    const db::Recordset items = connection->query(
        u"SELECT StandardID, CriteriaID, Action, Responsibility, Timeframe, Remarks FROM Telvo_Educator_DevNeeds "
        u"WHERE DataYear = ? AND EdID = ? AND StandardID <> 9"_s,
        {year, owner.educatorId});
    const db::Recordset subjects = connection->query(
        u"SELECT SubjLocalID, SubjOfficialID, Topic, Action, Responsibility, Timeframe, Remarks "
        u"FROM Telvo_Educator_DevNeeds_Subjects WHERE DataYear = ? AND EdID = ?"_s,
        {year, owner.educatorId});
    auto texts = [](const std::vector<db::Value>& row, std::size_t from, std::vector<SqlValue> values) {
        for (std::size_t i = from; i < row.size(); ++i)
            values.emplace_back(row[i].toString().toStdString());
        return values;
    };
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds WHERE DataYear IS ? AND EdID IS ?",
                   {year, owner.educatorId});
        stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds_Subjects WHERE DataYear IS ? AND EdID IS ?",
                   {year, owner.educatorId});
        stepValues(db, "DELETE FROM Telvo_Educator_DevNeeds WHERE DataYear IS ? AND EdID IS ?", {year, owner.educatorId});
        for (const auto& row : items.rows())
            stepValues(db,
                       "INSERT INTO Telvo_Educator_DevNeeds (DataYear, EdID, StandardID, CriteriaID, Action, "
                       "Responsibility, Timeframe, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       texts(row, 2, {year, owner.educatorId, row[0].toLongLong(), row[1].toLongLong()}));
        stepValues(db, "DELETE FROM Telvo_Educator_DevNeeds_Subjects WHERE DataYear IS ? AND EdID IS ?",
                   {year, owner.educatorId});
        for (const auto& row : subjects.rows())
            stepValues(db,
                       "INSERT INTO Telvo_Educator_DevNeeds_Subjects (DataYear, EdID, SubjLocalID, SubjOfficialID, "
                       "Topic, Action, Responsibility, Timeframe, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       texts(row, 2, {year, owner.educatorId, row[0].toLongLong(), row[1].toLongLong()}));
        stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds WHERE DataYear IS ? AND EdID IS ?",
                   {year, owner.educatorId});
        stepValues(db, "SELECT * FROM Telvo_Educator_DevNeeds_Subjects WHERE DataYear IS ? AND EdID IS ?",
                   {year, owner.educatorId});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        loadNeedsSql(db, owner);
    }
}
BENCHMARK(BM_NeedsSaveSql)->Unit(benchmark::kMillisecond);

}  // namespace

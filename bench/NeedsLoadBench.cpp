// The two needs sheets of the development-needs window on a generated school
// of 2,000 educators with a full year of scores and stored needs: the load
// of both sheets and the save of both, each beside the raw SQL it runs, so
// that the cost of our own code shows as the difference.

#include "support/BenchSchool.h"

#include "appraisal/devneeds/NeedSheet.h"
#include "appraisal/devneeds/NeedsLoad.h"
#include "appraisal/devneeds/NeedsSave.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/grid/GridSheet.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A post level 3 to 5 educator: the most rated items.
devneeds::NeedsOwner benchOwner()
{
    const qint64 edId = openBenchSchool()
                            ->query(u"SELECT MIN(EdID) FROM Educators WHERE Status = 'C' AND PostLevel = '03'"_s)
                            .field(0)
                            .toLongLong();
    return {edId, QString::number(BenchSchool::Year)};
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
        loadNeedsSql(db::rawHandle(*connection), owner.educatorId, owner.yearNumber(), false);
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
    sqlite3* db = ::db::rawHandle(*connection);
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
        loadNeedsSql(db, owner.educatorId, owner.yearNumber(), false);
    }
}
BENCHMARK(BM_NeedsSaveSql)->Unit(benchmark::kMillisecond);

}  // namespace

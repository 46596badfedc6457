/*
 * Compares the two roads that bring the appraisal tables into a school: the copy from the built
 * template and the set-up run. It checks the tables, keys and indexes each road leaves, and that
 * the copy adds only what is missing and stops at the first table the template lacks. Both roads
 * must give the same columns and hold the same rows after an educator's slice of a year is
 * replaced the way the windows do. A second set-up run must leave the schema as it was. Expected
 * indexes are built from kKeys and lookupIndexesOf in the form indexesOf gives, and compared as
 * text through listed.
 */
#include "TelvoTablesFixture.h"

#include "common/SessionState.h"
#include "common/TextPreparation.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/db/Transaction.h"
#include "platform/settings/Settings.h"

using namespace Qt::StringLiterals;

namespace {

// The tables in the order in which the template copy takes them.
const QStringList kCopyOrder{
    u"Telvo_Educator_Desc"_s,           u"Telvo_Educator_DevelopmentalNeeds"_s,
    u"Telvo_Educator_FinalScore"_s,     u"Telvo_Educator_ResourcePerson"_s,
    u"Telvo_Educator_SelfAppraisal"_s,  u"Telvo_Educator_Workplan"_s,
    u"Telvo_OverallRemarks"_s,          u"Telvo_PerformanceCriterias"_s,
    u"Telvo_PerformanceCriteriasPL3to4"_s, u"Telvo_PerformanceStandards"_s,
    u"Telvo_PerformanceStandardsPL3to4"_s, u"Telvo_PM_CheckList"_s,
    u"Telvo_PM_CheckListItems"_s,       u"Telvo_Educator_Appraisal"_s,
    u"Telvo_CriteriaPL1to2"_s,          u"Telvo_Criterias"_s,
    u"Telvo_Educator_CalcFinalScore"_s, u"Telvo_Educator_Appraiser"_s,
    u"Telvo_Educator_DevNeeds"_s,       u"Telvo_Educator_DevNeeds_Subjects"_s,
};

// The keys and indexes the set-up run makes: table, primary key, indexes.
const struct {
    const char* table;
    // Comma-separated key columns; an empty text means the table has no primary key.
    const char* primaryKey;
    // Blank-separated columns, each of which gets a one-column index; an empty text means none.
    const char* indexes;
} kKeys[] = {
    {"Telvo_CriteriaPL1to2", "", "CriteriaID StandardID"},
    {"Telvo_Criterias", "", "CriteriaID StandardID"},
    {"Telvo_Educator_SelfAppraisal", "DataYear,EdID,StandardID,CriteriaID", "CriteriaID DataYear EdID StandardID"},
    {"Telvo_Educator_Appraisal", "DataYear,EdID,StandardID,CriteriaID", "CriteriaID DataYear EdID StandardID"},
    {"Telvo_Educator_Appraiser", "DataYear,EdID,Appraiser_Member", "DataYear EdID"},
    {"Telvo_Educator_ResourcePerson", "DataYear,EdID,ResourcePerson_Member", "DataYear EdID"},
    {"Telvo_OverallRemarks", "", "DataYear EdID"},
    {"Telvo_Educator_Desc", "", "DataYear EdID StandardID"},
    {"Telvo_Educator_Workplan", "", "DataYear EdID StandardID"},
    {"Telvo_PM_CheckList", "DataYear,EdID,ItemID", "DataYear EdID ItemID"},
    {"Telvo_PM_CheckListItems", "ItemID", ""},
    {"Telvo_PerformanceCriteriasPL3to4", "StandardID,CriteriaID", "CriteriaID StandardID"},
    {"Telvo_PerformanceCriterias", "StandardID,CriteriaID", "CriteriaID StandardID"},
    {"Telvo_PerformanceStandards", "StandardID", ""},
    {"Telvo_PerformanceStandardsPL3to4", "StandardID", ""},
    {"Telvo_Educator_FinalScore", "", "DataYear EdID StandardID"},
    {"Telvo_Educator_CalcFinalScore", "", "DataYear EdID StandardID"},
    {"Telvo_Educator_DevelopmentalNeeds", "", "DataYear EdID"},
};

// The keys and indexes of the set-up run, and the lookup index of each
// per-educator table of the list.
std::map<QString, QString> expectedIndexes(const QStringList& tables)
{
    // Only the lookup indexes follow the list; the loop below adds every kKeys entry whatever the
    // list holds.
    std::map<QString, QString> indexes = lookupIndexesOf(tables);
    for (const auto& entry : kKeys) {
        const QString table = QString::fromLatin1(entry.table);
        // For example, Telvo_PM_CheckListItems gives Telvo_PM_CheckListItems_PrimaryKey =
        // Telvo_PM_CheckListItems(ItemID) unique.
        if (*entry.primaryKey != '\0')
            indexes[table + u"_PrimaryKey"_s] = table + u'(' + QString::fromLatin1(entry.primaryKey) + u") unique"_s;
        // For example, "CriteriaID StandardID" on Telvo_Criterias gives Telvo_Criterias_CriteriaID
        // = Telvo_Criterias(CriteriaID) and Telvo_Criterias_StandardID =
        // Telvo_Criterias(StandardID).
        for (const QString& column : QString::fromLatin1(entry.indexes).split(u' ', Qt::SkipEmptyParts))
            indexes[table + u'_' + column] = table + u'(' + column + u')';
    }
    return indexes;
}

bool isEducatorTable(const db::Connection& database, const QString& table)
{
    for (const db::ColumnInfo& column : database.columns(table)) {
        // The name must match exactly; case matters in this comparison.
        if (column.name == u"EdID"_s)
            return true;
    }
    return false;
}

// A value for each column by its stored type: the year and educator of the
// slice, whole numbers that differ from row to row, and texts that go through
// SqlQuote (an empty one among them).
db::Params rowFor(const std::vector<db::ColumnInfo>& columns, int edId, int row)
{
    db::Params values;
    for (const db::ColumnInfo& column : columns) {
        // Names are tested before types, so the year and educator columns get the slice's values
        // whatever type they are stored as.
        if (column.name == u"DataYear"_s)
            values.push_back(2026);
        else if (column.name == u"EdID"_s)
            values.push_back(edId);
        else if (column.declaredType == u"INTEGER"_s)
            values.push_back(row + 1);
        else if (column.collation != u"NOCASE"_s)
            values.push_back(u"2026/03/03"_s);
        else
            values.push_back(SqlQuote(row == 0 ? QString() : u"O'Brien\u2019s plan \u2013 row %1"_s.arg(row)));
    }
    return values;
}

// Replaces an educator's slice of the year the way the windows do.
void replaceSlice(db::Connection& database, const QString& table, int edId, int rows)
{
    // Columns in table order, so that the names, the markers and rowFor's values line up.
    const auto columns = database.columns(table);
    QStringList names;
    QStringList markers;
    for (const db::ColumnInfo& column : columns) {
        names << u'[' + column.name + u']';
        markers << u"?"_s;
    }
    // The delete and the inserts share one transaction, committed only after the last insert.
    db::Transaction transaction(database);
    // Only this educator's 2026 rows go; other educators' rows stay.
    database.execute(u"DELETE FROM [%1] WHERE DataYear = ? AND EdID = ?"_s.arg(table), {2026, edId});
    for (int row = 0; row < rows; ++row) {
        database.execute(u"INSERT INTO [%1] (%2) VALUES (%3)"_s.arg(table, names.join(u", "_s), markers.join(u", "_s)),
                         rowFor(columns, edId, row));
    }
    transaction.commit();
}

// Writes and rewrites slices of every per-educator table; returns every
// table's rows as read back.
std::map<QString, std::vector<std::vector<db::Value>>> writeSlices(db::Connection& database)
{
    std::map<QString, std::vector<std::vector<db::Value>>> contents;
    for (const QString& table : database.tableNames()) {
        if (!table.startsWith(u"Telvo_"_s) || !isEducatorTable(database, table))
            continue;
        // Educator 8 gets one row, and educator 7 gets three and then two. The read-back therefore
        // shows that the second replacement removed the third row and left educator 8 alone: three
        // rows per table.
        replaceSlice(database, table, 8, 1);
        replaceSlice(database, table, 7, 3);
        replaceSlice(database, table, 7, 2);
        // Ordering by EdID and then rowid gives the same row order in both databases, so their
        // contents compare row by row.
        contents[table] = database.query(u"SELECT * FROM [%1] ORDER BY EdID, rowid"_s.arg(table)).rows();
    }
    return contents;
}

using TelvoTableRoadsTest = TelvoTablesTest;

TEST_F(TelvoTableRoadsTest, SetUpRunMakesTheKeysAndIndexesOfTheSchema)
{
    runSetUp();
    const auto school = openSchool();
    // The set-up run makes the first 18 tables of kCopyOrder; the two DevNeeds tables come by the
    // template alone. The list is sorted so both sides can be compared as text.
    QStringList expectedTables = kCopyOrder.mid(0, 18);
    expectedTables.sort();
    EXPECT_EQ(tablesOf(*school).join(u' ').toStdString(), expectedTables.join(u' ').toStdString());
    EXPECT_EQ(listed(indexesOf(*school)), listed(expectedIndexes(expectedTables)));
}

TEST_F(TelvoTableRoadsTest, TemplateCopyAddsTheTwentyTablesWithoutKeysOrIndexes)
{
    // installTemplate sets the program folder; the copy finds Telvo.mdb there and records its path
    // in gTelvoDbPath.
    const QString templatePath = installTemplate();
    const TableCopyOutcome outcome = appraisal::CopyMissingTelvoTables();
    EXPECT_TRUE(outcome.succeeded()) << outcome.errorDescription.toStdString();
    EXPECT_EQ(gTelvoDbPath, templatePath);
    EXPECT_EQ(appraisal::TelvoTableNames(), kCopyOrder);
    EXPECT_EQ(outcome.added, kCopyOrder);
    const auto school = openSchool();
    EXPECT_EQ(tablesOf(*school).size(), 20);
    // An empty listing: the copy brings no key or index at all.
    EXPECT_EQ(listed(indexesOf(*school)), "");
}

// The template is part of the installed program and holds no school data:
// whatever password an installation sets, it opens.
TEST_F(TelvoTableRoadsTest, TheTemplateCarriesNoPasswordCheck)
{
    const QString templatePath = installTemplate();
    // No password, the default one and an installation's own one.
    for (const QString& password : {QString(), settings::DatabasePassword(), u"Thuto#Keys9"_s}) {
        db::Connection connection;
        EXPECT_NO_THROW(connection.open(templatePath, password)) << password.toStdString();
        EXPECT_FALSE(connection.tableExists(QString::fromLatin1(db::kVerifierTable)));
    }
}

TEST_F(TelvoTableRoadsTest, TemplateCopyAddsOnlyWhatIsMissingAndStopsWhereTheTemplateFails)
{
    const QString templatePath = installTemplate();
    // The template loses Telvo_PM_CheckList, index 11 of kCopyOrder. The school gets
    // TELVO_EDUCATOR_DESC, which differs from index 0 only in case and is counted as present.
    open(templatePath, settings::DatabasePassword())->execute(u"DROP TABLE Telvo_PM_CheckList"_s);
    openSchool()->execute(u"CREATE TABLE TELVO_EDUCATOR_DESC (Other TEXT)"_s);

    const TableCopyOutcome outcome = appraisal::CopyMissingTelvoTables();
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.stoppedAt, u"Telvo_PM_CheckList"_s);
    // Indexes 1 to 10: index 0 was already there, index 11 failed, and the count of 11 shows that
    // nothing after it was added.
    EXPECT_EQ(outcome.added, kCopyOrder.mid(1, 10));
    const auto school = openSchool();
    EXPECT_EQ(tablesOf(*school).size(), 11);
    EXPECT_EQ(school->columns(u"Telvo_Educator_Desc"_s).size(), 1u) << "an existing table is left as it is";

    // What the start-up window is told: the copy's own error.
    try {
        // The copy's failure comes out as a DbError numbered ItemNotFound that names the missing
        // table.
        appraisal::InstallTelvoTables();
        ADD_FAILURE() << "a failed copy must be thrown";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::ErrorNumber::ItemNotFound);
        EXPECT_TRUE(error.description().contains(u"Telvo_PM_CheckList"_s)) << error.description().toStdString();
    }

    // With a sound template again only the missing tables come, and the last one alone when it alone is missing.
    QFile::remove(templatePath);
    copyFromTemplate();
    school->execute(u"DROP TABLE Telvo_Educator_DevNeeds_Subjects"_s);
    EXPECT_NO_THROW(appraisal::InstallTelvoTables());
    EXPECT_TRUE(school->tableExists(u"Telvo_Educator_DevNeeds_Subjects"_s));
    // A further copy succeeds and adds nothing.
    const TableCopyOutcome none = appraisal::CopyMissingTelvoTables();
    EXPECT_TRUE(none.succeeded());
    EXPECT_TRUE(none.added.isEmpty());
}

TEST_F(TelvoTableRoadsTest, BothRoadsGiveTheSameColumnsAndTakeTheSameSliceWrites)
{
    copyFromTemplate();
    // setUpSchool keeps the path of the school filled by the copy; gSchoolDbPath is then pointed
    // at a fresh database for the set-up run.
    const QString setUpSchool = gSchoolDbPath;
    gSchoolDbPath = tempPath(u"school-by-set-up.mdb"_s);
    db::Connection::create(gSchoolDbPath, settings::DatabasePassword(), db::VerifierStrength::Fast);
    runSetUp();
    const auto bySetUp = openSchool();
    const auto byCopy = open(setUpSchool, settings::DatabasePassword());

    // Only the set-up run's 18 tables are compared; the copy's two extra tables have no
    // counterpart.
    for (const QString& table : tablesOf(*bySetUp)) {
        const auto copied = byCopy->columns(table);
        const auto made = bySetUp->columns(table);
        ASSERT_EQ(copied.size(), made.size()) << table.toStdString();
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(copied[i].name, made[i].name);
            EXPECT_EQ(copied[i].declaredType, made[i].declaredType) << made[i].name.toStdString();
            EXPECT_EQ(copied[i].collation, made[i].collation) << made[i].name.toStdString();
        }
    }
    // Text compares without regard to case; dates are kept as text; numbers as numbers.
    const auto desc = bySetUp->columns(u"Telvo_Educator_Desc"_s);
    EXPECT_EQ(desc[0].declaredType, u"INTEGER"_s);
    EXPECT_EQ(desc[4].declaredType, u"TEXT"_s);
    EXPECT_EQ(desc[5].collation, u"NOCASE"_s);

    auto writtenBySetUp = writeSlices(*bySetUp);
    auto writtenByCopy = writeSlices(*byCopy);
    // Of the per-educator tables, the set-up run makes 11 and the copy 13.
    EXPECT_EQ(writtenBySetUp.size(), 11u);
    EXPECT_EQ(writtenByCopy.size(), 13u) << "the two development-needs tables come by the template alone";
    writtenByCopy.erase(u"Telvo_Educator_DevNeeds"_s);
    writtenByCopy.erase(u"Telvo_Educator_DevNeeds_Subjects"_s);
    // Once the two DevNeeds tables are removed, both roads must hold identical rows.
    EXPECT_TRUE(writtenBySetUp == writtenByCopy);
    const auto& checklist = writtenBySetUp[u"Telvo_PM_CheckList"_s];
    ASSERT_EQ(checklist.size(), 3u) << "two rows of educator 7, one of educator 8";
    // checklist[0] is educator 7's first row, whose empty text reads back as one blank;
    // checklist[2] is educator 8's only row.
    EXPECT_EQ(checklist[0][4].toString(), u" "_s);
    EXPECT_EQ(checklist[1][4].toString(), u"O'Brien\u2019s plan \u2013 row 1"_s);
    EXPECT_EQ(checklist[2][1].toInt(), 8);
}

TEST_F(TelvoTableRoadsTest, SetUpRunOnCopiedTablesAddsTheKeysTheRowsAllowAndKeepsEducatorRows)
{
    copyFromTemplate();
    // The two checklist rows agree in their first three values, so the DataYear,EdID,ItemID key
    // cannot be made. The set-up run leaves that key off and keeps both rows.
    db::executeScript(*openSchool(), uR"(
        INSERT INTO Telvo_PM_CheckList VALUES (2026, 7, 1, 1, 'twice'), (2026, 7, 1, 2, 'twice');
        INSERT INTO Telvo_Educator_Appraiser VALUES (2026, 7, 12);
        INSERT INTO Telvo_Educator_DevNeeds VALUES (2026, 7, 1, 2, 'a', 'b', 'c', 'd');
    )"_s);

    runSetUp();
    const auto school = openSchool();
    auto expected = expectedIndexes(kCopyOrder);
    expected.erase(u"Telvo_PM_CheckList_PrimaryKey"_s);
    EXPECT_EQ(listed(indexesOf(*school)), listed(expected));
    EXPECT_EQ(tablesOf(*school).size(), 20);
    EXPECT_EQ(school->query(u"SELECT count(*) FROM Telvo_PM_CheckList"_s).field(0).toInt(), 2);
    EXPECT_EQ(school->query(u"SELECT Appraiser_Member FROM Telvo_Educator_Appraiser"_s).field(0).toInt(), 12);
    EXPECT_EQ(school->query(u"SELECT count(*) FROM Telvo_Educator_DevNeeds"_s).field(0).toInt(), 1);
}

TEST_F(TelvoTableRoadsTest, SetUpRunTwiceChangesNothingButTheReferenceRows)
{
    runSetUp();
    // A row written between the runs must survive the second run.
    openSchool()->execute(u"INSERT INTO Telvo_Educator_FinalScore VALUES (2026, 7, 1, 22, ' ', ' ')"_s);
    // sqlite_master lists every table and index with its SQL, so equal rows mean that nothing was
    // made, dropped or changed.
    const auto schema = [this] {
        return openSchool()->query(u"SELECT type, name, sql FROM sqlite_master ORDER BY name"_s).rows();
    };
    const auto before = schema();

    runSetUp();
    EXPECT_TRUE(schema() == before);
    EXPECT_EQ(openSchool()->query(u"SELECT FinalScore FROM Telvo_Educator_FinalScore"_s).field(0).toInt(), 22);
}

}  // namespace

/*
 * Tests that the instrument's reference rows reach a school database by each road: the built
 * template itself, the copy from it, and the table set-up run. The set-up run must restore them
 * after they were edited, deleted or added to. Each test ends by handing the opened database to
 * ExpectTelvoReferenceRows.
 */
#include "TelvoReferenceCheck.h"
#include "TelvoTablesFixture.h"

#include "platform/db/ExecuteScript.h"

using namespace Qt::StringLiterals;

namespace {

using TelvoReferenceDataTest = TelvoTablesTest;

TEST_F(TelvoReferenceDataTest, BuiltTemplateHoldsTheInstrumentAndEmptyEducatorTables)
{
    const QString path = tempPath(u"Telvo.mdb"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOLLIN_TELVO_TEMPLATE), path));
    const auto templ = open(path, settings::DatabasePassword());
    // tablesOf leaves out any password verifier table, so the twenty counted are the appraisal
    // tables alone.
    EXPECT_EQ(tablesOf(*templ).size(), 20);
    for (const appraisal::TableDef& table : appraisal::TelvoTables()) {
        ASSERT_TRUE(templ->tableExists(table.name)) << table.name.toStdString();
        // Only the educator tables must be empty; the reference tables are checked row by row at
        // the end.
        if (!table.reference) {
            EXPECT_EQ(templ->query(u"SELECT count(*) FROM [%1]"_s.arg(table.name)).field(0).toInt(), 0)
                << table.name.toStdString();
        }
    }
    ExpectTelvoReferenceRows(*templ);
}

TEST_F(TelvoReferenceDataTest, TemplateCopyBringsTheInstrument)
{
    copyFromTemplate();
    ExpectTelvoReferenceRows(*openSchool());
}

TEST_F(TelvoReferenceDataTest, SetUpRunWritesTheInstrumentWhateverTheTablesHeld)
{
    runSetUp();
    ExpectTelvoReferenceRows(*openSchool());

    // Each statement breaks the instrument in a different way: a changed text and score, a
    // trailing blank, a removed checklist item, an added row and a changed activity. The second
    // run must undo every one of them.
    db::executeScript(*openSchool(), uR"(
        UPDATE Telvo_PerformanceStandards SET Standard = 'Edited', MaxScore = 99 WHERE StandardID = 3;
        UPDATE Telvo_Criterias SET Criteria = 'Classroom Teaching ' WHERE StandardID = 1 AND CriteriaID = 1;
        DELETE FROM Telvo_PM_CheckListItems WHERE ItemID = 11;
        INSERT INTO Telvo_PerformanceCriteriasPL3to4 VALUES (5, 14, 'e', 'Filled gap', 'x', 3);
        UPDATE Telvo_PerformanceCriterias SET Activity = 'Controls educators work' WHERE StandardID = 6 AND CriteriaID = 3;
    )"_s);
    runSetUp();
    ExpectTelvoReferenceRows(*openSchool());
}

}  // namespace

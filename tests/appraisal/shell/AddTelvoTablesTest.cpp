/*
 * Tests how AddTelvoTables reports and survives failures: an insert refused partway through a
 * table, a connection that never opens, and existing tables whose columns differ. Each run goes
 * through the dialogs test double, with answers queued for every message box it may show, and its
 * report is checked for the "Error : " title and the location and procedure lines. Later steps
 * must still run after a failed one.
 */
#include "TelvoReferenceCheck.h"
#include "TelvoTablesFixture.h"

#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"

using namespace Qt::StringLiterals;

namespace {

class AddTelvoTablesTest : public TelvoTablesTest {
protected:
    // Runs the set-up expecting its error report, and returns that report.
    dialogs::MessageBoxRequest runSetUpExpectingReport()
    {
        // Clears the boxes from any earlier run and queues the single Ok that the report box
        // needs.
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        EXPECT_FALSE(appraisal::AddTelvoTables());
        EXPECT_EQ(dialogs().boxes().size(), 1u);
        // If no box was shown, a default box is returned so that later checks fail on its content
        // instead of indexing an empty list.
        return dialogs().boxes().empty() ? ShownBox() : dialogs().boxes().back();
    }

    static void expectSetUpReport(const dialogs::MessageBoxRequest& box, const QString& description)
    {
        EXPECT_TRUE(box.title.startsWith(u"Error : "_s)) << box.title.toStdString();
        EXPECT_TRUE(box.prompt.contains(description)) << box.prompt.toStdString();
        // The location and procedure lines are joined with \r\n.
        EXPECT_TRUE(box.prompt.contains(u"\r\nLocation: frmdatabase\r\nProcedure: AddTelvoTables Routine"_s))
            << box.prompt.toStdString();
    }
};

TEST_F(AddTelvoTablesTest, AnInsertThatFailsLeavesThatTablesOldRowsWholeAndIsReported)
{
    runSetUp();
    // After a full set-up, edits a row in two reference tables, then adds a trigger that aborts
    // the insert of standard 6, criteria 3 on the next run.
    db::executeScript(*openSchool(), uR"(
        UPDATE Telvo_PerformanceCriterias SET Activity = 'edited by a user' WHERE StandardID = 1 AND CriteriaID = 2;
        UPDATE Telvo_PM_CheckListItems SET ItemDesc = 'edited too' WHERE ItemID = 3;
        CREATE TRIGGER refuse_one_row BEFORE INSERT ON Telvo_PerformanceCriterias
        WHEN NEW.StandardID = 6 AND NEW.CriteriaID = 3
        BEGIN SELECT RAISE(ABORT, 'row refused for the test'); END;
    )"_s);

    const auto report = runSetUpExpectingReport();
    expectSetUpReport(report, u"Telvo_PerformanceCriterias: row refused for the test"_s);

    const auto school = openSchool();
    // The table still holds its 57 old rows and the user's edit, so the refused insert left the
    // table's prior content in place.
    EXPECT_EQ(school->query(u"SELECT count(*) FROM Telvo_PerformanceCriterias"_s).field(0).toInt(), 57);
    EXPECT_EQ(school->query(u"SELECT Activity FROM Telvo_PerformanceCriterias WHERE StandardID = 1 AND CriteriaID = 2"_s)
                  .field(0)
                  .toString(),
              u"edited by a user"_s);
    // The other reference tables were still rewritten.
    EXPECT_EQ(school->query(u"SELECT ItemDesc FROM Telvo_PM_CheckListItems WHERE ItemID = 3"_s).field(0).toString(),
              u"Did you Finalize a Workplan with  your supervisor by 28th February?"_s);

    // Once the trigger is gone, a new run restores every reference row.
    school->execute(u"DROP TRIGGER refuse_one_row"_s);
    runSetUp();
    ExpectTelvoReferenceRows(*openSchool());
}

TEST_F(AddTelvoTablesTest, AConnectionThatDoesNotOpenGivesTheErrorReportInsteadOfSuccess)
{
    // A database made with a different password, so that opening it fails.
    const QString otherPassword = tempPath(u"other.mdb"_s);
    db::Connection::create(otherPassword, u"not the installation's"_s, db::VerifierStrength::Fast);
    const struct {
        const char* what;
        QString path;
        const char* openingBox;
    } cases[] = {
        {"missing file", tempPath(u"missing.mdb"_s), "Error : 3024"},
        {"wrong password", otherPassword, "Error : 3031"},
        {"no file chosen", QString(), ""},
    };
    // Each case queues two Ok answers: one for the box shown on opening, whose title is empty when
    // no file was chosen, and one for the set-up report.
    for (const auto& c : cases) {
        gSchoolDbPath = c.path;
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        dialogs().queueAnswer(dialogs::Answer::Ok);
        EXPECT_FALSE(appraisal::AddTelvoTables()) << c.what;
        ASSERT_EQ(dialogs().boxes().size(), 2u) << c.what;
        EXPECT_EQ(dialogs().boxes()[0].title.toStdString(), c.openingBox) << c.what;
        EXPECT_EQ(dialogs().boxes()[1].title.toStdString(), "Error : 3704") << c.what;
        expectSetUpReport(dialogs().boxes()[1], u"Operation is not allowed when the object is closed."_s);
        // The connection is released after every failed run.
        EXPECT_FALSE(gDbConnection) << "the run releases the connection";
    }
}

TEST_F(AddTelvoTablesTest, TablesWithOtherColumnsAreLeftAsTheyAreAndReported)
{
    // These tables exist before the run with columns of their own, and one of them already holds a
    // row.
    db::executeScript(*openSchool(), uR"(
        CREATE TABLE Telvo_PM_CheckListItems (ItemID INTEGER, Question TEXT);
        INSERT INTO Telvo_PM_CheckListItems VALUES (1, 'our own question');
        CREATE TABLE Telvo_Educator_Desc (DataYear INTEGER, Chosen TEXT);
    )"_s);

    const auto report = runSetUpExpectingReport();
    expectSetUpReport(report, u"Telvo_Educator_Desc: "_s);
    // The report describes one failure and counts the others.
    EXPECT_TRUE(report.prompt.contains(u"(2 further steps failed.)"_s)) << report.prompt.toStdString();

    const auto school = openSchool();
    EXPECT_EQ(school->columns(u"Telvo_PM_CheckListItems"_s).size(), 2u);
    EXPECT_EQ(school->query(u"SELECT Question FROM Telvo_PM_CheckListItems"_s).text(u"Question"_s),
              u"our own question"_s);
    EXPECT_EQ(school->columns(u"Telvo_Educator_Desc"_s).size(), 2u);
    // The steps after the failures still ran.
    EXPECT_EQ(tablesOf(*school).size(), 18);
    EXPECT_EQ(school->query(u"SELECT count(*) FROM Telvo_PerformanceCriteriasPL3to4"_s).field(0).toInt(), 72);
}

}  // namespace

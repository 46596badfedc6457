/*
 * Exercises SliceSave against one database file opened by two connections that act as two users.
 * remember records the rows of each slice, meaning the rows of a table matching given column
 * values. save then replaces those slices in one transaction, but only if no other user has
 * changed them in the meantime. Otherwise it returns ChangedByAnotherUser or throws, leaving the
 * rows as they were. rowsOf reads back with a connection of its own, so it sees only committed
 * data.
 */
#include "common/SaveRoutine.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "common/SliceSave.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/RawHandle.h"
#include "support/TestEnvironment.h"

#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The same password is used to create the file and to open every connection to it.
const QString Password = u"Pim@zug"_s;

// Two users of one school database: each with a connection of its own.
class SliceSaveTest : public HollinTest {
protected:
    // Both connections are opened before any table exists, so the second connection sees the
    // tables only through the shared file.
    void SetUp() override
    {
        HollinTest::SetUp();
        m_path = tempPath(u"school.mdb"_s);
        db::Connection::create(m_path, Password, db::VerifierStrength::Fast);
        m_first.open(m_path, Password);
        m_second.open(m_path, Password);
        // Rows from 2025 and from educator 2 lie outside the default slice, so they show whether a
        // save touches anything beyond its slice.
        db::executeScript(m_first, 
            u"CREATE TABLE Plan (EdID INTEGER, DataYear INTEGER, Item INTEGER NOT NULL, Note TEXT COLLATE NOCASE);"
            u"INSERT INTO Plan VALUES (1, 2026, 1, 'one'), (1, 2026, 2, NULL), (1, 2025, 1, 'last year'),"
            u" (2, 2026, 1, 'other educator');"
            u"CREATE TABLE Needs (EdID INTEGER, DataYear INTEGER, Need TEXT COLLATE NOCASE);"
            u"INSERT INTO Needs VALUES (1, 2026, 'reading');"_s);
    }

    // A slice is named by its table and the column values that select its rows; by default this is
    // educator 1 in 2026.
    static SliceKey plan(qint64 educator = 1, qint64 year = 2026)
    {
        return {u"Plan"_s, {{u"EdID"_s, educator}, {u"DataYear"_s, year}}};
    }
    static SliceKey needs() { return {u"Needs"_s, {{u"EdID"_s, 1}, {u"DataYear"_s, 2026}}}; }
    // The rows give only Item and Note. The readback shows EdID and DataYear filled in from the
    // slice key.
    static SliceRows planRows(std::vector<db::Params> rows)
    {
        return {plan(), {u"Item"_s, u"Note"_s}, std::move(rows)};
    }

    // Every row of the table in a fixed order, as text.
    QStringList rowsOf(const QString& table) const
    {
        // A fresh connection for every read means the result shows only what has been committed.
        db::Connection reader;
        reader.open(m_path, Password);
        // Sorting on the first three columns keeps the order fixed, so whole lists can be
        // compared.
        const db::Recordset rs = reader.query(u"SELECT * FROM "_s + table + u" ORDER BY 1, 2, 3"_s);
        QStringList rows;
        for (const auto& row : rs.rows()) {
            QStringList fields;
            // Null is written out as a word so it stays distinct from empty text.
            for (const db::Value& value : row)
                fields << (value.isNull() ? u"Null"_s : value.toString());
            rows << fields.join(u"|"_s);
        }
        return rows;
    }

    QString m_path;
    db::Connection m_first;
    db::Connection m_second;
};

TEST_F(SliceSaveTest, ReplacesOnlyTheSliceWithBoundValues)
{
    SliceSave saved;
    saved.remember(m_first, {plan()});
    // This text is stored exactly as given, which shows the values are bound rather than spliced
    // into SQL text.
    const QString odd = u"O'Neil; DROP TABLE Plan; --"_s;
    EXPECT_EQ(saved.save(m_first, {planRows({{3, odd}, {4, u""_s}, {5, db::Null()}})}), SaveOutcome::Saved);
    EXPECT_EQ(rowsOf(u"Plan"_s), (QStringList{u"1|2025|1|last year"_s, u"1|2026|3|"_s + odd, u"1|2026|4|"_s,
                                              u"1|2026|5|Null"_s, u"2|2026|1|other educator"_s}));

    // The window's own save is what it now holds: it saves again, also to
    // an empty slice.
    EXPECT_EQ(saved.save(m_first, {planRows({})}), SaveOutcome::Saved);
    // Saving no rows deletes the slice, while the rows outside it remain.
    EXPECT_EQ(rowsOf(u"Plan"_s), (QStringList{u"1|2025|1|last year"_s, u"2|2026|1|other educator"_s}));
}

TEST_F(SliceSaveTest, SecondSaveOfTheSameDataIsRefused)
{
    SliceSave firstUser;
    SliceSave secondUser;
    firstUser.remember(m_first, {plan()});
    secondUser.remember(m_second, {plan()});

    // The second user saves first, so the first user's remembered slice no longer matches the
    // database.
    EXPECT_EQ(secondUser.save(m_second, {planRows({{7, u"second"_s}})}), SaveOutcome::Saved);
    const QStringList afterSecond = rowsOf(u"Plan"_s);
    // The refused save leaves the table exactly as the second user left it.
    EXPECT_EQ(firstUser.save(m_first, {planRows({{8, u"first"_s}})}), SaveOutcome::ChangedByAnotherUser);
    EXPECT_EQ(rowsOf(u"Plan"_s), afterSecond);

    // Having loaded again, the first user saves.
    firstUser.remember(m_first, {plan()});
    // After remembering again, the save goes through and replaces the second user's rows.
    EXPECT_EQ(firstUser.save(m_first, {planRows({{8, u"first"_s}})}), SaveOutcome::Saved);
    EXPECT_TRUE(rowsOf(u"Plan"_s).contains(u"1|2026|8|first"_s));
    EXPECT_FALSE(rowsOf(u"Plan"_s).contains(u"1|2026|7|second"_s));
}

TEST_F(SliceSaveTest, EveryKindOfChangeCountsAndNothingElseDoes)
{
    const struct {
        const char* what;
        const char* otherUser;
        bool refused;
    } cases[] = {
        {"a changed text", "UPDATE Plan SET Note = 'two' WHERE Item = 2 AND DataYear = 2026 AND EdID = 1", true},
        {"only the letter case", "UPDATE Plan SET Note = 'ONE' WHERE Note = 'one'", true},
        {"Null made empty", "UPDATE Plan SET Note = '' WHERE Note IS NULL", true},
        {"the same bytes as a blob", "UPDATE Plan SET Note = X'6F6E65' WHERE Note = 'one'", true},
        {"a row added", "INSERT INTO Plan VALUES (1, 2026, 3, 'three')", true},
        {"a row removed", "DELETE FROM Plan WHERE Item = 2 AND DataYear = 2026", true},
        {"the same rows written again", "DELETE FROM Plan WHERE EdID = 1 AND DataYear = 2026;"
                                        "INSERT INTO Plan VALUES (1, 2026, 2, NULL), (1, 2026, 1, 'one')", false},
        {"another year", "UPDATE Plan SET Note = 'changed' WHERE DataYear = 2025", false},
        {"another educator", "DELETE FROM Plan WHERE EdID = 2", false},
    };
    // Each case starts over from the same four rows and a new remember.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::executeScript(m_first, u"DELETE FROM Plan; INSERT INTO Plan VALUES (1, 2026, 1, 'one'), (1, 2026, 2, NULL),"
                              u" (1, 2025, 1, 'last year'), (2, 2026, 1, 'other educator')"_s);
        SliceSave saved;
        saved.remember(m_first, {plan()});
        // The other user's change is committed before the save is attempted.
        db::executeScript(m_second, QString::fromLatin1(c.otherUser));
        const QStringList before = rowsOf(u"Plan"_s);
        // Changes are detected even for letter case under NOCASE, for Null made empty, and for
        // text turned into a blob. Rewriting identical rows in another order is not a change, and
        // neither are changes outside the slice.
        const SaveOutcome outcome = saved.save(m_first, {planRows({{9, u"mine"_s}})});
        EXPECT_EQ(outcome, c.refused ? SaveOutcome::ChangedByAnotherUser : SaveOutcome::Saved);
        EXPECT_EQ(rowsOf(u"Plan"_s).contains(u"1|2026|9|mine"_s), !c.refused);
        if (c.refused) {
            EXPECT_EQ(rowsOf(u"Plan"_s), before);
        }
    }
}

TEST_F(SliceSaveTest, TwoSlicesSaveTogetherOrNotAtAll)
{
    SliceSave saved;
    saved.remember(m_first, {plan(), needs()});
    // The Needs rows give only the Need column, and the key supplies the rest.
    const SliceRows newNeeds{needs(), {u"Need"_s}, {{u"writing"_s}}};
    const QStringList planBefore = rowsOf(u"Plan"_s);

    // A change to either slice refuses the whole save, so Plan stays untouched as well.
    m_second.execute(u"UPDATE Needs SET Need = 'spelling'"_s);
    EXPECT_EQ(saved.save(m_first, {planRows({{5, u"five"_s}}), newNeeds}), SaveOutcome::ChangedByAnotherUser);
    EXPECT_EQ(rowsOf(u"Plan"_s), planBefore);
    EXPECT_EQ(rowsOf(u"Needs"_s), QStringList{u"1|2026|spelling"_s});

    saved.remember(m_first, {plan(), needs()});
    bool alsoWritten = false;
    // The callback receives the connection that save writes with. Its insert is kept together with
    // the replaced slices.
    EXPECT_EQ(saved.save(m_first, {planRows({{5, u"five"_s}}), newNeeds},
                         [&alsoWritten](db::Connection& db) {
                             db.execute(u"INSERT INTO Needs VALUES (2, 2026, 'maths')"_s);
                             alsoWritten = true;
                         }),
              SaveOutcome::Saved);
    EXPECT_TRUE(alsoWritten);
    EXPECT_TRUE(rowsOf(u"Plan"_s).contains(u"1|2026|5|five"_s));
    EXPECT_EQ(rowsOf(u"Needs"_s), (QStringList{u"1|2026|writing"_s, u"2|2026|maths"_s}));
}

TEST_F(SliceSaveTest, FailureLeavesTheSliceWholeAndTheSaveRepeatable)
{
    SliceSave saved;
    saved.remember(m_first, {plan()});
    const QStringList before = rowsOf(u"Plan"_s);

    // A refused row halfway: the rows already replaced come back.
    EXPECT_THROW(saved.save(m_first, {planRows({{5, u"five"_s}, {db::Null(), u"no item"_s}})}), db::DbError);
    // The NOT NULL failure on the second row undoes the first row, which had already been written.
    EXPECT_EQ(rowsOf(u"Plan"_s), before);

    // Something written with the slices fails: the slices come back too.
    EXPECT_THROW(saved.save(m_first, {planRows({{5, u"five"_s}})},
                            [](db::Connection& db) { db.execute(u"INSERT INTO Missing VALUES (1)"_s); }),
                 db::DbError);
    EXPECT_EQ(rowsOf(u"Plan"_s), before);

    // Code mistakes: rows that do not fit their columns, a slice not loaded.
    EXPECT_THROW(saved.save(m_first, {planRows({{5}})}), std::logic_error);
    // Here the 2025 slice was never remembered.
    EXPECT_THROW(saved.save(m_first, {{plan(1, 2025), {u"Item"_s}, {}}}), std::logic_error);
    EXPECT_EQ(rowsOf(u"Plan"_s), before);

    // None of the failures disturbed what was remembered, so the same save now succeeds.
    EXPECT_EQ(saved.save(m_first, {planRows({{5, u"five"_s}})}), SaveOutcome::Saved);
}

TEST_F(SliceSaveTest, RefusedAtOnceWhileAnotherUserHoldsTheWriteLock)
{
    SliceSave saved;
    saved.remember(m_first, {plan()});
    // With no busy wait, the locked database is reported at once instead of after a timeout.
    sqlite3_busy_timeout(db::rawHandle(m_first), 0);
    // The second user's delete is still uncommitted, so the refusal comes from the lock and not
    // from a detected change.
    m_second.execute(u"BEGIN IMMEDIATE"_s);
    m_second.execute(u"DELETE FROM Plan"_s);
    try {
        saved.save(m_first, {planRows({{5, u"five"_s}})});
        FAIL() << "saved while another user held the write lock";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::ErrorNumber::FileInUse);
    }
    m_second.execute(u"ROLLBACK"_s);
    // After the rollback the slice matches what was remembered again.
    EXPECT_EQ(saved.save(m_first, {planRows({{5, u"five"_s}})}), SaveOutcome::Saved);
}

TEST_F(SliceSaveTest, SaveRoutineTellsTheUserWhyNothingWasSaved)
{
    // The routine works on the school database named by this global, which here is the test file.
    gSchoolDbPath = m_path;
    SliceSave saved;
    saved.remember(m_first, {plan()});
    m_second.execute(u"DELETE FROM Plan"_s);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    // When the save returns ChangedByAnotherUser, the routine returns false after showing one
    // message, which the queued Ok answers.
    EXPECT_FALSE(RunSaveRoutine(u"frmPlan"_s, u"Save Routine"_s, [&saved](db::Connection& db) {
        return saved.save(db, {planRows({{5, u"five"_s}})});
    }));
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"User Message"_s);
    EXPECT_EQ(dialogs().boxes()[0].prompt,
              u"Another user has changed this data since it was opened; your changes were not saved."_s);
    // The other user's delete stands.
    EXPECT_TRUE(rowsOf(u"Plan"_s).isEmpty());
    dialogs().clear();

    saved.remember(m_first, {plan()});
    EXPECT_TRUE(RunSaveRoutine(u"frmPlan"_s, u"Save Routine"_s, [&saved](db::Connection& db) {
        return saved.save(db, {planRows({{5, u"five"_s}})});
    }));
    EXPECT_EQ(rowsOf(u"Plan"_s), QStringList{u"1|2026|5|five"_s});
    EXPECT_TRUE(dialogs().boxes().empty());
    // The session connection and the global path are reset, so later tests start without them.
    ForgetSessionConnection();
    gSchoolDbPath.clear();
}

}  // namespace

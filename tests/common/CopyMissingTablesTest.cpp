/*
 * These tests check CopyMissingTables and TableExists. Each test starts with a freshly created,
 * empty school database at gSchoolDbPath and a template database holding the three listed tables.
 * Each test calls CopyMissingTables with the template path, its password and the table list. The
 * helper methods then reopen either file to compare its columns, rows, index count and table names
 * with the template. CopyMissingTables takes the school file only from the shared gSchoolDbPath,
 * so SetUp sets that global and TearDown clears it.
 */
#include "common/CopyMissingTables.h"

#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/settings/Settings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The tables are tried in this order, and outcome.added follows it. The stopping tests rely on
// Alpha being copied before Beta fails and Gamma is never reached.
const QStringList kTables{u"Alpha"_s, u"Beta"_s, u"Gamma"_s};
// This differs from settings::DatabasePassword(), so a copy only succeeds if the template is
// opened with its own password.
const QString kTemplatePassword = u"template-pw"_s;

class CopyMissingTablesTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(u"school.mdb"_s);
        // The new school file holds only the password verifier table, so every name in kTables
        // starts out missing.
        db::Connection::create(gSchoolDbPath, settings::DatabasePassword(), db::VerifierStrength::Fast);
        m_template = tempPath(u"template.mdb"_s);
        makeTemplate(m_template);
    }
    void TearDown() override
    {
        // Clearing the global keeps a later test from reaching this test's temporary file through
        // it.
        gSchoolDbPath.clear();
        HollinTest::TearDown();
    }

    // A small template with a key and an index that the copy must not carry.
    static void makeTemplate(const QString& path)
    {
        db::Connection::create(path, kTemplatePassword, db::VerifierStrength::Fast);
        db::Connection connection;
        connection.open(path, kTemplatePassword);
        // The values are ones a copy through SQL text could alter: a doubled quote, a blank-only
        // string, a NULL, the leading-zero text '007', REAL scores and non-ASCII punctuation. The
        // primary key and the Alpha_Name index must be dropped, and the NOCASE collations must be
        // kept.
        db::executeScript(connection, uR"(
            CREATE TABLE Alpha (Id INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, Code TEXT);
            CREATE INDEX Alpha_Name ON Alpha (Name);
            INSERT INTO Alpha VALUES (1, 'D''Oliveira', '007'), (2, ' ', NULL);
            CREATE TABLE Beta (Score REAL, Id INTEGER);
            INSERT INTO Beta VALUES (2.5, 1), (3.75, 2), (1.0, 3);
            CREATE TABLE Gamma (Note TEXT COLLATE NOCASE);
            INSERT INTO Gamma VALUES ('Ĉu ’quoted’ – text');
        )"_s);
    }

    static db::Recordset rowsOf(const QString& path, const QString& password, const QString& table)
    {
        db::Connection connection;
        connection.open(path, password);
        // Ordering by rowid lists both files' rows in insertion order, so their rows() compare
        // equal only when the values and their order match.
        return connection.query(u"SELECT * FROM [%1] ORDER BY rowid"_s.arg(table));
    }

    static std::vector<db::ColumnInfo> columnsOf(const QString& path, const QString& password,
                                                 const QString& table)
    {
        db::Connection connection;
        connection.open(path, password);
        return connection.columns(table);
    }

    // The school database's tables, apart from its password verifier, as "A,B".
    std::string schoolTables() const
    {
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        QStringList names = connection.tableNames();
        // Connection::create puts the verifier table in every database, so it is removed here to
        // leave only the tables the tests made.
        names.removeAll(QString::fromLatin1(db::kVerifierTable));
        // A database with no other tables gives an empty string.
        return names.join(u',').toStdString();
    }

    int schoolIndexCount() const
    {
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        // Alpha's INTEGER PRIMARY KEY aliases the rowid and makes no automatic index, so
        // Alpha_Name is the template's only index, and a count of 0 shows it was not copied.
        return connection.query(u"SELECT count(*) FROM sqlite_master WHERE type = 'index'"_s)
            .field(0)
            .toInt();
    }

    void executeOnSchool(const QString& script) const
    {
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        db::executeScript(connection, script);
    }

    void expectCopiedWhole(const QString& table) const
    {
        const auto expected = columnsOf(m_template, kTemplatePassword, table);
        const auto copied = columnsOf(gSchoolDbPath, settings::DatabasePassword(), table);
        // The ASSERT stops the loop before copied[i] is indexed past its end when the column
        // counts differ.
        ASSERT_EQ(copied.size(), expected.size()) << table.toStdString();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(copied[i].name, expected[i].name);
            EXPECT_EQ(copied[i].declaredType, expected[i].declaredType);
            EXPECT_EQ(copied[i].collation, expected[i].collation) << copied[i].name.toStdString();
            // Alpha.Id is a key in the template, so this checks that the copy kept the column but
            // not the key.
            EXPECT_FALSE(copied[i].primaryKey);
        }
        EXPECT_EQ(rowsOf(gSchoolDbPath, settings::DatabasePassword(), table).rows(),
                  rowsOf(m_template, kTemplatePassword, table).rows())
            << table.toStdString();
    }

    QString m_template;
};

// Overwrites the page that holds a table's rows, leaving its definition
// readable: the table can be created from it, but its rows cannot be read.
void damageRowsOf(const QString& path, const QString& password, const QString& table)
{
    qint64 rootPage = 0;
    qint64 pageSize = 0;
    {
        db::Connection connection;
        connection.open(path, password);
        rootPage = connection.query(u"SELECT rootpage FROM sqlite_master WHERE name = ?"_s, {table})
                       .field(0)
                       .toLongLong();
        pageSize = connection.query(u"PRAGMA page_size"_s).field(0).toLongLong();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize. For example, root page
    // 3 with 4096-byte pages starts at byte 8192. The schema stays readable because it lives on
    // page 1.
    ASSERT_TRUE(file.seek((rootPage - 1) * pageSize));
    // Exactly one page is overwritten, so only this table's rows become unreadable.
    file.write(QByteArray(static_cast<int>(pageSize), '\xEE'));
}

TEST_F(CopyMissingTablesTest, AddsEveryMissingTableWithItsColumnsAndRowsButNoKeyOrIndex)
{
    const TableCopyOutcome outcome = CopyMissingTables(m_template, kTemplatePassword, kTables);
    EXPECT_TRUE(outcome.succeeded()) << outcome.errorDescription.toStdString();
    EXPECT_EQ(outcome.added, kTables);
    EXPECT_EQ(schoolTables(), "Alpha,Beta,Gamma");
    for (const QString& table : kTables)
        expectCopiedWhole(table);
    // Alpha_Name existed in the template, so any index here would mean it was carried over.
    EXPECT_EQ(schoolIndexCount(), 0);

    // Copied text columns keep ignoring letter case.
    db::Connection school;
    school.open(gSchoolDbPath, settings::DatabasePassword());
    // 'd'OLIVEIRA' differs from the stored 'D'Oliveira' only in letter case, so one row matches
    // only if Name kept COLLATE NOCASE.
    EXPECT_EQ(school.query(u"SELECT Id FROM Alpha WHERE Name = ?"_s, {u"d'OLIVEIRA"_s}).recordCount(), 1);
}

TEST_F(CopyMissingTablesTest, LeavesExistingTablesAsTheyAreWhateverTheirColumnsOrLetterCase)
{
    // ALPHA and gamma differ from the template's names in case and in columns. The copy matches
    // names without regard to case, so it adds only Beta.
    executeOnSchool(uR"(
        CREATE TABLE ALPHA (Other TEXT);
        INSERT INTO ALPHA VALUES ('kept');
        CREATE TABLE gamma (Note TEXT, Extra INTEGER);
    )"_s);

    const TableCopyOutcome outcome = CopyMissingTables(m_template, kTemplatePassword, kTables);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.added, QStringList{u"Beta"_s});
    expectCopiedWhole(u"Beta"_s);

    const auto alpha = columnsOf(gSchoolDbPath, settings::DatabasePassword(), u"Alpha"_s);
    ASSERT_EQ(alpha.size(), 1u);
    EXPECT_EQ(alpha[0].name, u"Other"_s);
    EXPECT_EQ(rowsOf(gSchoolDbPath, settings::DatabasePassword(), u"Alpha"_s).text(u"Other"_s), u"kept"_s);
    EXPECT_EQ(columnsOf(gSchoolDbPath, settings::DatabasePassword(), u"Gamma"_s).size(), 2u);
    // The existing Gamma gets none of the template's rows: nothing is merged into a table that is
    // already there.
    EXPECT_EQ(rowsOf(gSchoolDbPath, settings::DatabasePassword(), u"Gamma"_s).recordCount(), 0);
}

TEST_F(CopyMissingTablesTest, ChangesNeitherFileWhenEveryTableExists)
{
    ASSERT_TRUE(CopyMissingTables(m_template, kTemplatePassword, kTables).succeeded());
    // These snapshots are taken after the first run has added everything; the second run must then
    // write to neither file.
    const QByteArray school = fileBytes(gSchoolDbPath);
    const QByteArray templ = fileBytes(m_template);

    const TableCopyOutcome again = CopyMissingTables(m_template, kTemplatePassword, kTables);
    EXPECT_TRUE(again.succeeded());
    EXPECT_TRUE(again.added.isEmpty());
    EXPECT_EQ(fileBytes(gSchoolDbPath), school);
    EXPECT_EQ(fileBytes(m_template), templ);
}

TEST_F(CopyMissingTablesTest, TemplateWithoutATableStopsThereKeepingTheTablesBefore)
{
    {
        db::Connection connection;
        connection.open(m_template, kTemplatePassword);
        // With Beta gone, the copy adds Alpha, fails on Beta with ItemNotFound, and never tries
        // Gamma.
        connection.execute(u"DROP TABLE Beta"_s);
    }
    const TableCopyOutcome outcome = CopyMissingTables(m_template, kTemplatePassword, kTables);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.errorNumber, db::ErrorNumber::ItemNotFound);
    EXPECT_EQ(outcome.stoppedAt, u"Beta"_s);
    EXPECT_EQ(outcome.added, QStringList{u"Alpha"_s});
    EXPECT_EQ(schoolTables(), "Alpha");
    expectCopiedWhole(u"Alpha"_s);
}

TEST_F(CopyMissingTablesTest, RowsThatCannotBeCopiedLeaveNoEmptyTableBehind)
{
    damageRowsOf(m_template, kTemplatePassword, u"Beta"_s);
    // This shows the damage hit only the rows, so the failure below comes from copying rows, not
    // from reading the definition.
    ASSERT_EQ(columnsOf(m_template, kTemplatePassword, u"Beta"_s).size(), 2u) << "the definition stays readable";

    const TableCopyOutcome outcome = CopyMissingTables(m_template, kTemplatePassword, kTables);
    EXPECT_EQ(outcome.errorNumber, db::ErrorNumber::UnrecognizedFormat);
    EXPECT_EQ(outcome.stoppedAt, u"Beta"_s);
    EXPECT_EQ(outcome.added, QStringList{u"Alpha"_s});
    // Beta can be created from its readable definition before its rows fail, so the copy has to
    // remove it again.
    EXPECT_EQ(schoolTables(), "Alpha") << "Beta must not be left behind empty";

    // Since nothing half-made stayed, a later run with a sound template completes the set.
    QFile::remove(m_template);
    // Alpha already exists in the school file, so the rebuilt template adds only Beta and Gamma,
    // in list order.
    makeTemplate(m_template);
    const TableCopyOutcome repaired = CopyMissingTables(m_template, kTemplatePassword, kTables);
    EXPECT_TRUE(repaired.succeeded());
    EXPECT_EQ(repaired.added, (QStringList{u"Beta"_s, u"Gamma"_s}));
    expectCopiedWhole(u"Beta"_s);
}

TEST_F(CopyMissingTablesTest, AFileThatCannotBeOpenedChangesNothing)
{
    const QString notADatabase = tempPath(u"notes.mdb"_s);
    {
        QFile file(notADatabase);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    const QString otherSchool = tempPath(u"other-password.mdb"_s);
    db::Connection::create(otherSchool, u"not the installation's"_s, db::VerifierStrength::Fast);

    // Each case makes one input bad and leaves the others sound; number is the errorNumber
    // expected in the outcome.
    const struct {
        const char* what;
        QString templatePath;
        QString templatePassword;
        QString schoolPath;
        long number;
    } cases[] = {
        {"missing template", tempPath(u"missing.mdb"_s), kTemplatePassword, gSchoolDbPath,
         db::ErrorNumber::FileNotFound},
        {"template not a database", notADatabase, kTemplatePassword, gSchoolDbPath,
         db::ErrorNumber::UnrecognizedFormat},
        {"wrong template password", m_template, u"wrong"_s, gSchoolDbPath, db::ErrorNumber::NotValidPassword},
        {"missing school database", m_template, kTemplatePassword, tempPath(u"gone.mdb"_s),
         db::ErrorNumber::FileNotFound},
        {"school database with another password", m_template, kTemplatePassword, otherSchool,
         db::ErrorNumber::NotValidPassword},
    };
    const QString school = gSchoolDbPath;
    for (const auto& c : cases) {
        // The school file comes only from the global, so each case swaps it, and it is restored
        // afterwards.
        gSchoolDbPath = c.schoolPath;
        const TableCopyOutcome outcome = CopyMissingTables(c.templatePath, c.templatePassword, kTables);
        EXPECT_EQ(outcome.errorNumber, c.number) << c.what;
        EXPECT_TRUE(outcome.added.isEmpty()) << c.what;
        EXPECT_TRUE(outcome.stoppedAt.isEmpty()) << c.what;
    }
    gSchoolDbPath = school;
    // This reopens the real school file. Its empty table list shows that no failing case wrote a
    // table into it.
    EXPECT_EQ(schoolTables(), "");
}

TEST_F(CopyMissingTablesTest, TemplateInAFolderWhosePathHoldsQuotesAndBlanks)
{
    // The folder name holds apostrophes, blanks, a semicolon and a comment marker, so a template
    // path spliced into SQL text would break the statement.
    const QString folder = tempPath(u"Program Files/O'Brien's Hollin ' ; --"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString templatePath = QDir(folder).filePath(u"Template.mdb"_s);
    ASSERT_TRUE(QFile::rename(m_template, templatePath));

    const TableCopyOutcome outcome = CopyMissingTables(templatePath, kTemplatePassword, kTables);
    EXPECT_TRUE(outcome.succeeded()) << outcome.errorDescription.toStdString();
    EXPECT_EQ(outcome.added, kTables);
    // m_template is pointed at the moved file so that expectCopiedWhole reads the template from
    // its new place.
    m_template = templatePath;
    expectCopiedWhole(u"Gamma"_s);
}

TEST_F(CopyMissingTablesTest, TableExistsIgnoresLetterCaseAndNeverThrows)
{
    executeOnSchool(u"CREATE TABLE Telvo_Mixed (Id INTEGER)"_s);
    db::Connection school;
    school.open(gSchoolDbPath, settings::DatabasePassword());
    EXPECT_TRUE(TableExists(u"Telvo_Mixed"_s, school));
    // An upper-case spelling still matches, so the lookup ignores letter case.
    EXPECT_TRUE(TableExists(u"TELVO_MIXED"_s, school));
    EXPECT_FALSE(TableExists(u"Telvo_Missing"_s, school));
    school.close();
    // On a closed connection TableExists gives false rather than throwing.
    EXPECT_FALSE(TableExists(u"Telvo_Mixed"_s, school));
}

}  // namespace

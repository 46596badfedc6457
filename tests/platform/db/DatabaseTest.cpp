/*
 * Exercises the db layer against real SQLite files made under the fixture's temporary path. It
 * covers opening with a stored password check; the plain-words errors for missing, damaged,
 * locked, read-only, half-saved and full files; reading rows; case-blind text; reuse of
 * statements; transactions; copying tables from attached files; and quoting names. The fixture's
 * helpers create a file with Connection::create, can fill it with a script, and turn an open
 * attempt into an error number. Tests that need another user or a full disk do their work in gtest
 * death-test children, which report only through their exit code.
 */
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/db/RawHandle.h"
#include "platform/db/RowReader.h"
#include "platform/db/SqlNames.h"
#include "platform/db/TableCopy.h"
#include "platform/db/Transaction.h"
#include "support/ReadOnlyFile.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/UnfinishedSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdlib>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace db;

namespace {

class DatabaseTest : public HollinTest {
protected:
    // Creates an empty database whose stored check matches the given password, which defaults to
    // s3cret!, and returns its path.
    QString makeDatabase(const QString& name, const QString& password = QStringLiteral("s3cret!"))
    {
        const QString path = tempPath(name);
        Connection::create(path, password, VerifierStrength::Fast);
        return path;
    }

    // A database file holding what the script makes.
    QString makeDatabaseWith(const QString& name, const QString& password, const QString& script)
    {
        const QString path = makeDatabase(name, password);
        Connection connection;
        connection.open(path, password);
        // executeScript runs every statement of the script; execute refuses text holding more than
        // one, as OnlyOneStatementRunsAndValuesAreNeverSpliced shows.
        db::executeScript(connection, script);
        return path;
    }

    // Returns 0 when the open succeeds, otherwise the DbError's number. On failure it also checks
    // that the connection was left closed, and it hands back the error's description so callers
    // can check what the text reveals.
    long openError(const QString& path, const QString& password, QString* description = nullptr)
    {
        Connection connection;
        try {
            connection.open(path, password);
        } catch (const DbError& error) {
            if (description != nullptr)
                *description = error.description();
            EXPECT_FALSE(connection.isOpen());
            return error.number();
        }
        return 0;
    }
};

TEST_F(DatabaseTest, OpenRefusesBadFilesWithClearErrorsAndNeverCreatesOne)
{
    const QString good = makeDatabase(QStringLiteral("school.mdb"));

    // Readable plain text, 49 bytes repeated 200 times (9800 bytes): a file that exists but holds
    // no database.
    const QString notDb = tempPath(QStringLiteral("notes.mdb"));
    QFile text(notDb);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("This is a letter to the parents, not a database.\n").repeated(200));
    text.close();

    // A copy of the good file whose first 100 bytes, where SQLite keeps its file header, are
    // overwritten; the pages after them stay as they were.
    const QString damaged = tempPath(QStringLiteral("damaged.mdb"));
    {
        QFile::copy(good, damaged);
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(0);
        file.write(QByteArray(100, '\x5a'));  // the header, overwritten
    }

    // A verifier that no password could match is a damaged file.
    const auto withVerifierRows = [this, &good](const QString& name, const QStringList& verifiers) {
        // Copies the good file, opens it with its real password, then replaces every row of the
        // verifier table with the given strings. Open then meets a raw password, no row, or two
        // rows where one verifier belongs.
        const QString path = tempPath(name);
        QFile::copy(good, path);
        Connection connection;
        connection.open(path, QStringLiteral("s3cret!"));
        const QString table = quoteName(QString::fromLatin1(kVerifierTable));
        connection.execute(QStringLiteral("DELETE FROM ") + table);
        for (const QString& verifier : verifiers)
            connection.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (?)"), {verifier});
        return path;
    };
    // The verifier row holds the password itself, not a made verifier.
    const QString malformed = withVerifierRows(QStringLiteral("malformed.mdb"), {QStringLiteral("s3cret!")});
    const QString noVerifier = withVerifierRows(QStringLiteral("none.mdb"), {});
    // Two valid verifiers for the same password still count as damaged, so open expects exactly
    // one row.
    const QString twoVerifiers = withVerifierRows(
        QStringLiteral("two.mdb"), {makePasswordVerifier(QStringLiteral("s3cret!"), VerifierStrength::Fast),
                                    makePasswordVerifier(QStringLiteral("s3cret!"), VerifierStrength::Fast)});

    // Never created; the last check confirms that the failed open did not create it either.
    const QString missing = tempPath(QStringLiteral("typo.mdb"));
    struct Case {
        QString path;
        QString password;
        long number;
    } cases[] = {
        {missing, QStringLiteral("s3cret!"), ErrorNumber::FileNotFound},
        {notDb, QStringLiteral("s3cret!"), ErrorNumber::UnrecognizedFormat},
        {damaged, QStringLiteral("s3cret!"), ErrorNumber::UnrecognizedFormat},
        {good, QStringLiteral("wrong"), ErrorNumber::NotValidPassword},
        {good, QStringLiteral("S3CRET!"), ErrorNumber::NotValidPassword},
        {good, QString(), ErrorNumber::NotValidPassword},
        {good, QStringLiteral("s3cret!"), 0},
        {malformed, QStringLiteral("s3cret!"), ErrorNumber::UnrecognizedFormat},
        {noVerifier, QStringLiteral("s3cret!"), ErrorNumber::UnrecognizedFormat},
        {twoVerifiers, QStringLiteral("s3cret!"), ErrorNumber::UnrecognizedFormat},
    };
    // A change of case and an empty password are refused like any wrong one on a file that holds a
    // verifier.
    for (const Case& c : cases) {
        QString description;
        EXPECT_EQ(openError(c.path, c.password, &description), c.number) << c.path.toStdString();
        // An empty password is skipped because QString::contains finds an empty string in any
        // text.
        if (!c.password.isEmpty()) {
            EXPECT_FALSE(description.contains(c.password)) << description.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A file made from a template gets its check once it holds data of its own;
// a file attached to the same connection keeps the check it has.
TEST_F(DatabaseTest, AStoredPasswordCheckIsTheOpenFilesAlone)
{
    // made starts with no password; other has its own, theirs.
    const QString made = makeDatabase(QStringLiteral("made.mdb"), QString());
    const QString other = makeDatabase(QStringLiteral("other.mdb"), QStringLiteral("theirs"));
    {
        Connection connection;
        connection.open(made, QString());
        // Storing a verifier while other is attached must write only the main file's table; the
        // four opens below check both files both ways.
        connection.attach(other, QStringLiteral("other"), QStringLiteral("theirs"));
        StorePasswordVerifier(connection, QStringLiteral("ours"), VerifierStrength::Fast);
    }
    EXPECT_EQ(openError(made, QStringLiteral("ours")), 0);
    EXPECT_EQ(openError(made, QStringLiteral("theirs")), ErrorNumber::NotValidPassword);
    EXPECT_EQ(openError(other, QStringLiteral("theirs")), 0);
    EXPECT_EQ(openError(other, QStringLiteral("ours")), ErrorNumber::NotValidPassword);

    // An empty password takes the check away.
    {
        Connection connection;
        connection.open(made, QStringLiteral("ours"));
        // An empty password removes the verifier, and a file without one opens with any password.
        StorePasswordVerifier(connection, QString(), VerifierStrength::Fast);
    }
    EXPECT_EQ(openError(made, QStringLiteral("anything")), 0);
}

TEST_F(DatabaseTest, FileWithoutVerifierOpensWithAnyPassword)
{
    const QString path = makeDatabase(QStringLiteral("open.mdb"), QString());
    EXPECT_EQ(openError(path, QStringLiteral("anything")), 0);
}

TEST_F(DatabaseTest, LockedFileIsReportedAsInUse)
{
    const QString path = makeDatabase(QStringLiteral("school.mdb"));
    Connection holder;
    holder.open(path, QStringLiteral("s3cret!"));
    // The exclusive locking mode and the open exclusive transaction keep the second connection
    // from opening; COMMIT releases the lock before holder goes out of scope.
    db::executeScript(holder, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"));
    EXPECT_EQ(openError(path, QStringLiteral("s3cret!")), ErrorNumber::FileInUse);
    db::executeScript(holder, QStringLiteral("COMMIT;"));
}

TEST_F(DatabaseTest, WritesRefusedByTheFileAreToldInPlainWords)
{
    const QString path = makeDatabaseWith(QStringLiteral("school.mdb"), QStringLiteral("s3cret!"),
                                          QStringLiteral("CREATE TABLE Plan (Item TEXT);"));
    const QString inUse =
        QStringLiteral("The school database is in use by another user. Please try again in a moment.");
    const QString readOnly =
        QStringLiteral("The school database can only be read here: nothing you change can be saved.");
    // A single bound statement and a script: both ways of writing must report SQLite's refusals in
    // the same words.
    const std::function<void(Connection&)> writes[] = {
        [](Connection& c) { c.execute(QStringLiteral("INSERT INTO Plan VALUES (?)"), {QStringLiteral("x")}); },
        [](Connection& c) { db::executeScript(c, QStringLiteral("INSERT INTO Plan VALUES ('x');")); },
    };
    // Returns the refused write's error number and description, or 0 and a null string when the
    // write went through.
    auto refusal = [](Connection& connection, const std::function<void(Connection&)>& write) {
        try {
            write(connection);
        } catch (const DbError& error) {
            return std::make_pair(error.number(), error.description());
        }
        return std::make_pair(0L, QString());
    };
    for (const auto& write : writes) {
        Connection holder;
        holder.open(path, QStringLiteral("s3cret!"));
        // BEGIN IMMEDIATE takes the write lock, so the second connection's write cannot proceed.
        holder.execute(QStringLiteral("BEGIN IMMEDIATE"));
        Connection second;
        second.open(path, QStringLiteral("s3cret!"));
        // A zero busy timeout makes SQLite give up at once instead of waiting for holder's lock,
        // so the refusal comes straight back.
        sqlite3_busy_timeout(db::rawHandle(second), 0);
        EXPECT_EQ(refusal(second, write), std::make_pair(ErrorNumber::FileInUse, inUse));
        // The rollback frees the lock before the read-only half of the loop.
        holder.execute(QStringLiteral("ROLLBACK"));
        second.close();

        Connection reader;
        {
            // The write is tried after onlyRead has gone out of scope; the connection opened while
            // the file was read-only must still refuse it as a read-only database.
            const ReadOnlyFile onlyRead(path);
            reader.open(path, QStringLiteral("s3cret!"));
        }
        EXPECT_EQ(refusal(reader, write), std::make_pair(ErrorNumber::ReadOnlyDatabase, readOnly));
    }
}

// What keeps a user who may change the file from undoing its unfinished
// save: the folder, where the journal cannot be removed once played back, or
// the journal itself, which cannot be opened.
enum class Barred { Folder, Journal };

// Run in a death-test child: opens the file as a user who may change it but
// not what `barred` names. Permissions do not stop root: the file then goes
// to another user, who opens it. Exits 0 when the open was refused with the
// notice.
[[noreturn]] void openBarredFromTheSave(const QString& path, Barred barred, const QString& notice)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray journal = QFile::encodeName(path + QStringLiteral("-journal"));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // ready is true only if every permission step worked; && stops at the first failure. A failed
    // setup exits 10, so it can never pass as a refused open.
    bool ready = false;
    if (::geteuid() == 0) {
        // As root, the file and the journal are handed to this uid and gid, and the process then
        // takes them on.
        const uid_t other = 65534;
        // The folder stays 0755, writable only by its owner. For Journal, the journal keeps its
        // owner and becomes 0600, so the new uid cannot open it. For Folder, the journal goes to
        // the new uid but the folder cannot be changed. setgid must come before setuid: once root
        // is given up, the group can no longer be changed.
        ready = ::chown(file.constData(), other, other) == 0 && ::chmod(folder.constData(), 0755) == 0 &&
                (barred == Barred::Journal ? ::chmod(journal.constData(), 0600) == 0
                                           : ::chown(journal.constData(), other, other) == 0) &&
                ::setgid(other) == 0 && ::setuid(other) == 0;
    } else {
        // For Journal, mode 0 bars opening the journal; for Folder, mode 0555 lets nothing be
        // removed from the folder.
        ready = barred == Barred::Journal ? ::chmod(journal.constData(), 0) == 0
                                          : ::chmod(folder.constData(), 0555) == 0;
    }
    if (!ready)
        std::_Exit(10);
    try {
        Connection connection;
        connection.open(path, QStringLiteral("s3cret!"));
    } catch (const DbError& error) {
        // Exits 0 only for a read-only refusal carrying the exact notice; any other DbError exits
        // 2, and an open that succeeded exits 1. std::_Exit ends the child at once, without
        // destructors or atexit handlers.
        std::_Exit(error.number() == ErrorNumber::ReadOnlyDatabase && error.description() == notice ? 0 : 2);
    }
    std::_Exit(1);
}

TEST_F(DatabaseTest, AnUnfinishedSaveIsNamedUntilAUserWhoMayChangeTheFileUndoesIt)
{
    const QString path = makeDatabaseWith(QStringLiteral("school.mdb"), QStringLiteral("s3cret!"),
                                          QStringLiteral("CREATE TABLE Plan (Item TEXT); INSERT INTO Plan VALUES ('kept');"));
    // The death-test children below change the permissions of the "-journal" file beside path, so
    // it must exist from here until a writer undoes the save.
    LeaveUnfinishedSave(path, QStringLiteral("s3cret!"));
    const QString notice = QStringLiteral("The database file '%1' holds an unfinished save that must be undone before "
                                          "it can be used: open it once as a user who may change the file and its "
                                          "folder.")
                               .arg(path);

    QString description;
    {
        // Even a read-only file with an unfinished save gets the notice that names the save, not
        // the plain read-only words.
        const ReadOnlyFile readOnly(path);
        EXPECT_EQ(openError(path, QStringLiteral("s3cret!"), &description), ErrorNumber::ReadOnlyDatabase);
    }
    EXPECT_EQ(description, notice);
    Connection reader;
    try {
        // OpenMode::ReadOnly is refused with the same notice, so nothing can be read from the
        // half-saved file.
        reader.open(path, QStringLiteral("s3cret!"), OpenMode::ReadOnly);
        ADD_FAILURE() << "a file opened only to be read was read past its unfinished save";
    } catch (const DbError& error) {
        EXPECT_EQ(error.description(), notice);
    }
    // The threadsafe style re-runs the test binary up to each EXPECT_EXIT instead of forking this
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openBarredFromTheSave(path, Barred::Folder, notice), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(openBarredFromTheSave(path, Barred::Journal, notice), ::testing::ExitedWithCode(0), "");

    // A user who may change both the file and its folder undoes the save on open: HalfSaved is
    // gone, 'kept' remains, and the journal is removed.
    Connection writer;
    writer.open(path, QStringLiteral("s3cret!"));
    EXPECT_FALSE(writer.tableExists(QStringLiteral("HalfSaved")));
    EXPECT_EQ(writer.query(QStringLiteral("SELECT Item FROM Plan")).field(0).toString(), QStringLiteral("kept"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

// Run in a child on a small disk: rows are added, each saved on its own,
// until the disk is full. Exits 0 when the save that found it full was
// refused in plain words and every row saved before it is still there.
[[noreturn]] void saveUntilTheDiskIsFull(const QString& folder)
{
    MountSmallDisk(folder, 16 * 4096);
    const QString path = folder + QStringLiteral("/school.mdb");
    int saved = 0;
    try {
        Connection::create(path, QStringLiteral("s3cret!"), VerifierStrength::Fast);
        Connection connection;
        connection.open(path, QStringLiteral("s3cret!"));
        connection.execute(QStringLiteral("CREATE TABLE Notes (Note BLOB)"));
        // Each insert adds 4000 random bytes and is saved on its own. saved counts only inserts
        // that returned, so when one throws it holds the number of rows saved before it.
        for (; saved < 100; ++saved)
            connection.execute(QStringLiteral("INSERT INTO Notes VALUES (randomblob(4000))"));
        // All 100 rows fit, so the disk never filled: exit 1.
        std::_Exit(1);
    } catch (const DbError& error) {
        // Exit 2 for any refusal not worded as a full disk.
        if (error.description() != QStringLiteral("The database could not be written: the disk is full."))
            std::_Exit(2);
    }
    // A fresh connection reopens the file. Exit 0 needs at least one saved row and exactly saved
    // rows present: the failed insert added nothing and took nothing away.
    Connection reader;
    reader.open(path, QStringLiteral("s3cret!"));
    std::_Exit(saved > 0 && reader.query(QStringLiteral("SELECT COUNT(*) FROM Notes")).field(0).toInt() == saved ? 0 : 3);
}

TEST_F(DatabaseTest, ASaveOnAFullDiskIsToldInPlainWordsAndKeepsWhatWasSaved)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = tempPath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Without a small disk no write can be made to fail for want of space, so the test is skipped.
    if (!SmallDisksCanBeMounted(folder))
        GTEST_SKIP() << "this user may not mount a small disk, the only full disk a test can make";
    EXPECT_EXIT(saveUntilTheDiskIsFull(folder), ::testing::ExitedWithCode(0), "");
}

// Rows read one at a time give every field as the recordset of the same
// query holds it, and its text as the recordset's value turns into text.
TEST_F(DatabaseTest, RowsReadOneAtATimeMatchTheRecordset)
{
    Connection connection;
    connection.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    // One row with each kind of value: non-ASCII text, digits that must stay text, integer, real,
    // a real too big for an integer, NULL, a blob, empty text, zero, a negative, and both 64-bit
    // limits. The smallest is written as an expression because the literal 9223372036854775808 is
    // too large for an integer and SQLite would read it as a real.
    const QString sql = QStringLiteral(
        "SELECT 'Ñandú' AS T, '007' AS Code, 42 AS I, -2.5 AS R, 1e20 AS Big, NULL AS N, X'414243' AS B, '' AS E, "
        "0 AS Zero, -7 AS Negative, 9223372036854775807 AS Largest, -9223372036854775807 - 1 AS Smallest");
    const Recordset rs = connection.query(sql);
    int rows = 0;
    // queryRows calls the callback once per row with a RowReader; each field is compared with the
    // Recordset of the same query.
    connection.queryRows(sql, {}, [&rs, &rows](const RowReader& row) {
        ++rows;
        ASSERT_EQ(row.fieldCount(), rs.fieldCount());
        for (int i = 0; i < row.fieldCount(); ++i) {
            SCOPED_TRACE(rs.fieldNames().at(i).toStdString());
            EXPECT_EQ(row.value(i), rs.field(i));
            EXPECT_EQ(row.isNull(i), rs.field(i).isNull());
            // text() matches the QVariant's toString and is a null QString exactly when the field
            // is NULL, so empty text ('' AS E) stays apart from NULL.
            EXPECT_EQ(row.text(i), rs.field(i).toString());
            EXPECT_EQ(row.text(i).isNull(), rs.field(i).isNull());
        }
        EXPECT_TRUE(row.isText(0) && row.isText(1) && !row.isText(2) && !row.isText(5));
        EXPECT_EQ(row.utf8(0), QStringLiteral("Ñandú").toUtf8());
        EXPECT_EQ(row.integer(2), 42);
        // An index past the last field or below zero throws DbError.
        EXPECT_THROW(row.text(row.fieldCount()), DbError);
        EXPECT_THROW(row.isNull(-1), DbError);
    });
    EXPECT_EQ(rows, 1);
    // A query that cannot be prepared throws, and the callback never runs.
    EXPECT_THROW(connection.queryRows(QStringLiteral("SELECT * FROM Missing"), {}, [](const RowReader&) {}), DbError);
}

TEST_F(DatabaseTest, TextStaysTextAndLetterCaseIsIgnoredInComparisonAndOrder)
{
    Connection connection;
    connection.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    // Host type names go through sqliteColumnType, so Code and Name become TEXT COLLATE NOCASE and
    // Level becomes INTEGER.
    connection.execute(QStringLiteral("CREATE TABLE People (Code ") + sqliteColumnType(QStringLiteral("TEXT(10)")) +
                       QStringLiteral(", Name ") + sqliteColumnType(QStringLiteral("MEMO")) + QStringLiteral(", Level ") +
                       sqliteColumnType(QStringLiteral("LONG")) + QLatin1Char(')'));
    // '007', '03' and '12.10' look like numbers; bound as QString, they must come back as text
    // with their zeros.
    const Params rows[] = {{QStringLiteral("007"), QStringLiteral("zulu"), 1},
                           {QStringLiteral("03"), QStringLiteral("Alpha"), 2},
                           {QStringLiteral("12.10"), QStringLiteral("beta"), Null()},
                           {QStringLiteral(""), QStringLiteral("ALPHA"), 4}};
    for (const Params& row : rows)
        connection.execute(QStringLiteral("INSERT INTO People (Code, Name, Level) VALUES (?, ?, ?)"), row);

    // A field is found whatever its case: "code" finds Code.
    Recordset rs = connection.query(QStringLiteral("SELECT Code, Level FROM People WHERE Code = ?"), {QStringLiteral("007")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(QStringLiteral("code")).typeId(), QMetaType::QString);
    EXPECT_EQ(rs.text(QStringLiteral("Code")), QStringLiteral("007"));

    rs = connection.query(QStringLiteral("SELECT Code, Level FROM People WHERE Code = '12.10'"));
    EXPECT_TRUE(rs.field(QStringLiteral("Level")).isNull());
    // Empty text is a value, not NULL, so exactly one row matches ''.
    rs = connection.query(QStringLiteral("SELECT Code FROM People WHERE Code = ''"));
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_FALSE(rs.field(0).isNull());

    // NOCASE makes 'alpha' match both Alpha and ALPHA.
    rs = connection.query(QStringLiteral("SELECT Name FROM People WHERE Name = ?"), {QStringLiteral("alpha")});
    EXPECT_EQ(rs.recordCount(), 2);
    // Under NOCASE, DISTINCT folds Alpha and ALPHA into one row.
    rs = connection.query(QStringLiteral("SELECT DISTINCT Name FROM People WHERE Name LIKE 'a%'"));
    EXPECT_EQ(rs.recordCount(), 1);
    // Alpha and ALPHA compare equal, so Level decides between them: 2 puts Alpha before ALPHA's 4.
    rs = connection.query(QStringLiteral("SELECT Name FROM People ORDER BY Name, Level"));
    QStringList order;
    for (; !rs.eof(); rs.moveNext())
        order << rs.text(QStringLiteral("Name"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("Alpha"), QStringLiteral("ALPHA"), QStringLiteral("beta"),
                                  QStringLiteral("zulu")}));
}

TEST_F(DatabaseTest, OnlyOneStatementRunsAndValuesAreNeverSpliced)
{
    Connection connection;
    connection.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    connection.execute(QStringLiteral("CREATE TABLE T (Name TEXT COLLATE NOCASE)"));
    // Bound as a value, the text is stored exactly as written and never runs as SQL.
    const QString hostile = QStringLiteral("x'); DROP TABLE T; --");
    connection.execute(QStringLiteral("INSERT INTO T (Name) VALUES (?)"), {hostile});
    EXPECT_EQ(connection.query(QStringLiteral("SELECT Name FROM T")).text(QStringLiteral("Name")), hostile);
    // execute refuses text holding two statements; the DROP never runs, and tableExists finds T
    // under the lower-case name.
    EXPECT_THROW(connection.execute(QStringLiteral("DELETE FROM T; DROP TABLE T")), DbError);
    EXPECT_TRUE(connection.tableExists(QStringLiteral("t")));
    // A statement with one placeholder and no values is refused.
    EXPECT_THROW(connection.execute(QStringLiteral("INSERT INTO T (Name) VALUES (?)"), {}), DbError);
}

TEST_F(DatabaseTest, NamesThatVaryMustBePlain)
{
    // quoteName puts a plain name in brackets, leading underscores included. It throws for an
    // empty name, a space, a bracket, a semicolon, a leading digit and comment dashes.
    EXPECT_EQ(quoteName(QStringLiteral("GlobalSec")), QStringLiteral("[GlobalSec]"));
    EXPECT_EQ(quoteName(QStringLiteral("__Patches")), QStringLiteral("[__Patches]"));
    for (const char* bad : {"", "Link ID", "a]b", "x;DROP", "1abc", "GlobalSec--"})
        EXPECT_THROW(quoteName(QString::fromLatin1(bad)), DbError) << bad;
}

TEST_F(DatabaseTest, HostTypesMapToColumnsOfTheRightKind)
{
    // Text-like host types get NOCASE collation, whole-number and yes/no types INTEGER, fractional
    // and currency types REAL, and dates plain TEXT. Case and a space before the length do not
    // matter ('text (255)'), and an unknown type such as GUID throws.
    const struct {
        const char* host;
        const char* sqlite;
    } cases[] = {{"TEXT(50)", "TEXT COLLATE NOCASE"}, {"MEMO", "TEXT COLLATE NOCASE"}, {"CHAR", "TEXT COLLATE NOCASE"},
                 {"LONG", "INTEGER"},  {"INTEGER", "INTEGER"}, {"BYTE", "INTEGER"}, {"COUNTER", "INTEGER"},
                 {"YESNO", "INTEGER"}, {"BIT", "INTEGER"}, {"DOUBLE", "REAL"}, {"SINGLE", "REAL"},
                 {"CURRENCY", "REAL"}, {"DATE", "TEXT"}, {"DATETIME", "TEXT"}, {"text (255)", "TEXT COLLATE NOCASE"}};
    for (const auto& c : cases)
        EXPECT_EQ(sqliteColumnType(QString::fromLatin1(c.host)), QString::fromLatin1(c.sqlite)) << c.host;
    EXPECT_THROW(sqliteColumnType(QStringLiteral("GUID")), DbError);
}

TEST_F(DatabaseTest, FailedInsertInsideTransactionLeavesEarlierRowsWhole)
{
    Connection connection;
    connection.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    // The trigger aborts any insert of the name 'boom', so the second insert fails after the
    // delete and the first insert have succeeded.
    db::executeScript(connection, QStringLiteral(
        "CREATE TABLE Slice (Year INTEGER, Name TEXT COLLATE NOCASE);"
        "INSERT INTO Slice VALUES (2026, 'old one'), (2026, 'old two'), (2025, 'last year');"
        "CREATE TRIGGER Boom BEFORE INSERT ON Slice WHEN NEW.Name = 'boom' BEGIN SELECT RAISE(ABORT, 'injected'); END;"));

    // The transaction covers the delete and all the inserts. When an exception leaves before
    // commit(), none of them remain, as the counts below show.
    const auto replaceSlice = [&](const QStringList& names) {
        Transaction transaction(connection);
        connection.execute(QStringLiteral("DELETE FROM Slice WHERE Year = ?"), {2026});
        for (const QString& name : names)
            connection.execute(QStringLiteral("INSERT INTO Slice VALUES (?, ?)"), {2026, name});
        transaction.commit();
    };
    EXPECT_THROW(replaceSlice({QStringLiteral("new one"), QStringLiteral("boom")}), DbError);
    // Both 2026 rows and the 2025 row are still there: 3 in all.
    EXPECT_EQ(connection.query(QStringLiteral("SELECT * FROM Slice WHERE Name LIKE 'old%'")).recordCount(), 2);
    EXPECT_EQ(connection.query(QStringLiteral("SELECT * FROM Slice")).recordCount(), 3);

    replaceSlice({QStringLiteral("new one")});
    // A full run deletes the two 2026 rows and adds one: 3 - 2 + 1 = 2.
    EXPECT_EQ(connection.query(QStringLiteral("SELECT * FROM Slice")).recordCount(), 2);
}

TEST_F(DatabaseTest, CopyBetweenFilesWhosePathHoldsAQuote)
{
    // The apostrophes in the path would end an SQL string literal if the path were pasted into the
    // statement text.
    const QString sourcePath = tempPath(QStringLiteral("O'Brien's template.mdb"));
    Connection::create(sourcePath, QStringLiteral("tpl"), VerifierStrength::Fast);
    {
        Connection source;
        source.open(sourcePath, QStringLiteral("tpl"));
        db::executeScript(source, QStringLiteral(
            "CREATE TABLE Telvo_Sample (Code TEXT COLLATE NOCASE, Score INTEGER, Note TEXT);"
            "CREATE UNIQUE INDEX Telvo_Sample_Code ON Telvo_Sample (Code);"
            "INSERT INTO Telvo_Sample VALUES ('007', 3, 'kept'), ('A''b', 4, NULL);"));
    }
    Connection target;
    target.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    // A wrong password for the file to attach is refused, and attaching a missing file fails
    // without creating it.
    EXPECT_THROW(target.attach(sourcePath, QStringLiteral("tpl"), QStringLiteral("wrong")), DbError);
    EXPECT_THROW(target.attach(tempPath(QStringLiteral("none.mdb")), QStringLiteral("tpl"), QString()), DbError);
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("none.mdb"))));

    target.attach(sourcePath, QStringLiteral("tpl"), QStringLiteral("tpl"));
    copyTableFromAttached(target, QStringLiteral("tpl"), QStringLiteral("Telvo_Sample"));
    target.detach(QStringLiteral("tpl"));

    // 'a''B' finds A'b because Code keeps its NOCASE collation in the copy.
    const Recordset rs = target.query(QStringLiteral("SELECT Code, Score, Note FROM Telvo_Sample WHERE Code = 'a''B'"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_TRUE(rs.field(QStringLiteral("Note")).isNull());
    // The source's unique index is not copied: the target holds no index at all.
    EXPECT_EQ(target.query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index'")).recordCount(), 0);
    EXPECT_EQ(target.query(QStringLiteral("SELECT Code FROM Telvo_Sample WHERE Code = '007'")).recordCount(), 1);
}

TEST_F(DatabaseTest, CopyThatFailsHalfWayLeavesNoTableBehind)
{
    // The second row fails to read (an integer overflow), after the table
    // has been made and the first row copied.
    const QString sourcePath = makeDatabaseWith(QStringLiteral("template.mdb"), QString(), QStringLiteral(
        "CREATE TABLE Base (Name TEXT, Big INTEGER);"
        "INSERT INTO Base VALUES ('a', 1), ('b', -9223372036854775807 - 1);"
        "CREATE VIEW Telvo_X AS SELECT Name, abs(Big) AS Big FROM Base;"));
    // The attached file has no password, so it is attached with an empty one.
    Connection target;
    target.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    target.attach(sourcePath, QStringLiteral("tpl"), QString());
    EXPECT_THROW(copyTableFromAttached(target, QStringLiteral("tpl"), QStringLiteral("Telvo_X")), DbError);
    // Not even a partly filled Telvo_X is left in the target.
    EXPECT_FALSE(target.tableExists(QStringLiteral("Telvo_X")));
}

TEST_F(DatabaseTest, StatementsRunAgainFollowTheSchemaAndTheAttachedFiles)
{
    Connection connection;
    connection.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    connection.execute(QStringLiteral("CREATE TABLE T (Id INTEGER, Name TEXT)"));
    // insert and all are run several times with the same text, so the connection may serve them
    // from statements it keeps.
    const QString insert = QStringLiteral("INSERT INTO T (Id, Name) VALUES (?, ?)");
    connection.execute(insert, {1, QStringLiteral("Ann")});
    const QString all = QStringLiteral("SELECT * FROM T");
    EXPECT_EQ(connection.query(all).fieldCount(), 2);

    // The same text after the table changed shape reads the new shape.
    connection.execute(QStringLiteral("ALTER TABLE T ADD COLUMN Grade TEXT"));
    const Recordset wider = connection.query(all);
    EXPECT_EQ(wider.fieldNames(), (QStringList{QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Grade")}));
    EXPECT_TRUE(wider.field(2).isNull());

    // More different statements than the connection keeps: each runs, and
    // so does the first again.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(connection.query(QStringLiteral("SELECT %1 + Id FROM T").arg(i)).field(0).toInt(), i + 1);
    // all, run again after 200 other texts, still sees T's one row.
    EXPECT_EQ(connection.query(all).recordCount(), 1);

    // A refused run leaves the statement fit for the next one, with no value
    // of the refused run left bound.
    EXPECT_THROW(connection.execute(insert, {2}), DbError);
    // This run binds both values afresh, and the query shows Ben, not a value left over from the
    // refused run.
    connection.execute(insert, {2, QStringLiteral("Ben")});
    EXPECT_EQ(connection.query(QStringLiteral("SELECT Name FROM T WHERE Id = ?"), {2}).text(QStringLiteral("Name")),
              QStringLiteral("Ben"));

    // A dropped table is reported as on the first run; a new one of the name
    // is read as it is.
    connection.execute(QStringLiteral("DROP TABLE T"));
    // After the DROP, all fails just as it would on its first run.
    EXPECT_THROW(connection.query(all), DbError);
    connection.execute(QStringLiteral("CREATE TABLE T (Other TEXT)"));
    EXPECT_EQ(connection.query(all).fieldNames(), QStringList{QStringLiteral("Other")});

    // Statements kept for an attached file let it go, and read it again
    // once it is attached again.
    const QString other = makeDatabase(QStringLiteral("other.mdb"));
    {
        Connection setup;
        setup.open(other, QStringLiteral("s3cret!"));
        setup.execute(QStringLiteral("CREATE TABLE Src (V INTEGER)"));
        setup.execute(QStringLiteral("INSERT INTO Src (V) VALUES (7)"));
    }
    const QString attached = QStringLiteral("SELECT V FROM src.Src");
    connection.attach(other, QStringLiteral("src"), QStringLiteral("s3cret!"));
    // src.Src is read only through the name given at attach.
    EXPECT_EQ(connection.query(attached).field(0).toInt(), 7);
    connection.detach(QStringLiteral("src"));
    // Once src is detached, the kept statement can no longer reach Src.
    EXPECT_THROW(connection.query(attached), DbError);
    connection.attach(other, QStringLiteral("src"), QStringLiteral("s3cret!"));
    EXPECT_EQ(connection.query(attached).field(0).toInt(), 7);
}

}  // namespace

namespace {

TEST_F(DatabaseTest, ReadOnlyAttachReadsButNeverWritesTheOtherFile)
{
    // A path with every character that means something in a URI name.
    const QString sourcePath =
        makeDatabaseWith(QStringLiteral("Returned ?#%& 'file'.mdb"), QStringLiteral("tpl"),
                         QStringLiteral("CREATE TABLE Scores (Code INTEGER); INSERT INTO Scores VALUES (1), (2);"));
    // With read permission alone, the file itself cannot be written.
    QFile::setPermissions(sourcePath, QFile::ReadOwner);

    Connection target;
    target.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    // The password is checked on a read-only attach too.
    EXPECT_THROW(target.attach(sourcePath, QStringLiteral("ret"), QStringLiteral("wrong"), OpenMode::ReadOnly), DbError);
    target.attach(sourcePath, QStringLiteral("ret"), QStringLiteral("tpl"), OpenMode::ReadOnly);
    EXPECT_EQ(target.query(QStringLiteral("SELECT * FROM ret.Scores")).recordCount(), 2);
    // Writes to the attached file are refused.
    EXPECT_THROW(target.execute(QStringLiteral("DELETE FROM ret.Scores")), DbError);
    target.detach(QStringLiteral("ret"));

    // The file is writable again, yet OpenMode::ReadOnly alone keeps the attachment from writing.
    QFile::setPermissions(sourcePath, QFile::ReadOwner | QFile::WriteOwner);
    target.attach(sourcePath, QStringLiteral("ret"), QStringLiteral("tpl"), OpenMode::ReadOnly);
    EXPECT_THROW(target.execute(QStringLiteral("DELETE FROM ret.Scores")), DbError);
}

TEST_F(DatabaseTest, ColumnsOfAnotherFileAreQuotedAndTheirTypesReducedToKinds)
{
    // Column names hold a doubled double quote, brackets and a space; the declared types are ones
    // SQLite accepts but the host list does not.
    const QString sourcePath = makeDatabaseWith(QStringLiteral("returned.mdb"), QString(), QStringLiteral(
        "CREATE TABLE Answers (\"Odd\"\"Name\" VARCHAR(12), \"Drop [x]\" BIGINT, Mark DOUBLE PRECISION,"
        " Stamp DATETIME, Raw);"
        "INSERT INTO Answers VALUES ('a', 1, 2.5, '2026-01-01', x'00');"));
    Connection target;
    target.open(makeDatabase(QStringLiteral("school.mdb")), QStringLiteral("s3cret!"));
    target.attach(sourcePath, QStringLiteral("ret"), QString(), OpenMode::ReadOnly);
    copyTableFromAttached(target, QStringLiteral("ret"), QStringLiteral("Answers"));

    QStringList definitions;
    for (const ColumnInfo& column : target.columns(QStringLiteral("Answers")))
        definitions << column.name + QLatin1Char(':') + column.declaredType;
    // Each type is reduced to the SQLite affinity it gets: VARCHAR to TEXT, BIGINT to INTEGER,
    // DOUBLE PRECISION to REAL, DATETIME to NUMERIC, and untyped Raw to none. The names come back
    // unescaped.
    EXPECT_EQ(definitions, (QStringList{QStringLiteral("Odd\"Name:TEXT"), QStringLiteral("Drop [x]:INTEGER"),
                                        QStringLiteral("Mark:REAL"), QStringLiteral("Stamp:NUMERIC"),
                                        QStringLiteral("Raw:")}));
    EXPECT_EQ(target.query(QStringLiteral("SELECT * FROM Answers")).recordCount(), 1);
    // quoteIdentifier puts a name in double quotes and doubles any inner quote, so a"b becomes
    // "a""b"; an empty name throws.
    EXPECT_EQ(quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_THROW(quoteIdentifier(QString()), DbError);
}

}  // namespace

#include "support/UnfinishedSave.h"

#include "platform/db/Connection.h"
#include "platform/db/ExecuteScript.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

void LeaveUnfinishedSave(const QString& path, const QString& password)
{
    const QString journalPath = path + QStringLiteral("-journal");
    QByteArray midSave;
    QByteArray journal;
    {
        // A cache of one page makes SQLite write the save's pages into the
        // file before the commit, once the journal is on the disk; the two
        // files are taken as a save cut off there leaves them.
        db::Connection connection;
        connection.open(path, password);
        db::executeScript(connection, QStringLiteral(
            "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN;"
            "CREATE TABLE HalfSaved (Bytes BLOB);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 64) "
            "INSERT INTO HalfSaved SELECT randomblob(4000) FROM n;"));
        midSave = fileBytes(path);
        journal = fileBytes(journalPath);
        connection.execute(QStringLiteral("ROLLBACK"));
    }
    // A journal whose header SQLite has not yet marked holds nothing to undo.
    const QByteArray marked("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    ASSERT_TRUE(journal.startsWith(marked)) << "no journal of an unfinished save was written";
    writeBytes(path, midSave);
    writeBytes(journalPath, journal);
}

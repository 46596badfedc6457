#include "common/DataRoutine.h"
#include "common/ModDatabaseConnection.h"
#include "platform/db/DbError.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>

namespace {

class DataRoutinesTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(QStringLiteral("school.mdb"));
        db::Connection::create(gSchoolDbPath, QStringLiteral("Pim@zug"), db::VerifierStrength::Fast);
        db::Connection setup;
        setup.open(gSchoolDbPath, QStringLiteral("Pim@zug"));
        setup.executeScript(QStringLiteral(
            "CREATE TABLE GlobalSec (UserID INTEGER, LinkType INTEGER, LinkID INTEGER, UserName TEXT COLLATE NOCASE);"
            "INSERT INTO GlobalSec VALUES (10, 1, 1001, 'TMokoena'), (11, 1, NULL, 'nolink'), (12, 2, 5001, 'staff');"));
    }
    void TearDown() override
    {
        CloseConnection();
        gSchoolDbPath.clear();
        HollinTest::TearDown();
    }

    QString errorTitle() const { return dialogs().boxes().empty() ? QString() : dialogs().boxes().back().title; }
};

TEST_F(DataRoutinesTest, SqlQuoteStoresEmptyAsOneBlank)
{
    EXPECT_EQ(SqlQuote(QString()), QStringLiteral(" "));
    EXPECT_EQ(SqlQuote(QStringLiteral("D'Oliveira")), QStringLiteral("D'Oliveira"));
    EXPECT_EQ(SqlQuote(QStringLiteral(" ")), QStringLiteral(" "));
}

TEST_F(DataRoutinesTest, CleanStringTrimsBlanksAndOuterLineBreaks)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {" \r\n \n  \r ", ""},
        {"line one\r\nline two\r\n", "line one\r\nline two"},
        {"  \r\n  text  \n ", "text"},
        {"\ttab stays\t", "\ttab stays\t"},
        {" a \n\n b ", "a \n\n b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanString(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(DataRoutinesTest, LookupGivesValueNullNoRowOrError)
{
    const QString condition = QStringLiteral("LinkType = 1 AND UserID = ?");
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {10}, true).toInt(), 1001);
    const db::Value null = QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {11}, true);
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {12}, true).toInt(), -98);
    EXPECT_EQ(QenLookup(QStringLiteral("UserName"), QStringLiteral("GlobalSec"), QString(), {}, true).toString(),
              QStringLiteral("TMokoena"));
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(gDbConnection) << "a lookup that opened the connection closes it";

    for (const auto& [field, table] : {std::pair{"LinkID", "NoSuchTable"}, std::pair{"NoSuchField", "GlobalSec"}}) {
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        EXPECT_EQ(QenLookup(QString::fromLatin1(field), QString::fromLatin1(table), QString(), {}, true).toInt(), -99);
        EXPECT_EQ(errorTitle(), QStringLiteral("Error : -2147467259"));
        EXPECT_TRUE(dialogs().boxes().back().prompt.endsWith(QStringLiteral("Procedure: QenLookup Routine")));
    }
    // Names that vary come from code and must be plain names.
    dialogs().clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID] FROM GlobalSec; --"), QStringLiteral("GlobalSec"), QString(), {}, true)
                  .toInt(),
              -99);
}

TEST_F(DataRoutinesTest, LookupLeavesTheCallersOpenConnectionAlone)
{
    OpenConnection();
    ASSERT_TRUE(gDbConnection && gDbConnection->isOpen());
    db::Connection* held = gDbConnection.get();
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), QStringLiteral("UserID = ?"), {10}, true)
                  .toInt(),
              1001);
    EXPECT_EQ(gDbConnection.get(), held);
    EXPECT_TRUE(gDbConnection->isOpen());
    EXPECT_EQ(Db().query(QStringLiteral("SELECT * FROM GlobalSec")).recordCount(), 3);
}

TEST_F(DataRoutinesTest, OpenConnectionReportsEachBadFileWithoutThePassword)
{
    const QString good = gSchoolDbPath;
    const QString notDb = tempPath(QStringLiteral("letter.mdb"));
    QFile file(notDb);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString otherPassword = tempPath(QStringLiteral("other.mdb"));
    db::Connection::create(otherPassword, QStringLiteral("NotTheDefault1"), db::VerifierStrength::Fast);

    const struct {
        QString path;
        long number;
    } cases[] = {
        {tempPath(QStringLiteral("missing.mdb")), db::ErrorNumber::FileNotFound},
        {notDb, db::ErrorNumber::UnrecognizedFormat},
        {otherPassword, db::ErrorNumber::NotValidPassword},
    };
    for (const auto& c : cases) {
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        gSchoolDbPath = c.path;
        OpenConnection();
        ASSERT_GE(dialogs().boxes().size(), 1U);
        const auto& box = dialogs().boxes().front();
        EXPECT_EQ(box.title, QStringLiteral("Error : ") + QString::number(c.number));
        EXPECT_TRUE(box.prompt.contains(QStringLiteral("Location: modDatabaseConnection")));
        EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("Procedure: Database Access Error")));
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("Pim@zug")));
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("NotTheDefault1")));
        EXPECT_FALSE(gDbConnection->isOpen());
        EXPECT_THROW(Db(), db::DbError);
    }
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("missing.mdb"))));

    // One failed open does not make every later routine fail.
    dialogs().clear();
    gSchoolDbPath = good;
    EXPECT_TRUE(EnsureConnection());
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(DataRoutinesTest, OpenConnectionRefreshesTheYearAndNeedsAPath)
{
    setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    OpenConnection();
    EXPECT_EQ(gSystemYear, QStringLiteral("2026"));
    setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 1)));
    OpenConnection();
    EXPECT_EQ(gSystemYear, QStringLiteral("2027"));

    CloseConnection();
    gSchoolDbPath.clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    OpenConnection();
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().prompt, QStringLiteral("No file selected."));
    EXPECT_EQ(dialogs().boxes().front().picture, dialogs::Picture::None);
    EXPECT_FALSE(gDbConnection);
}

TEST_F(DataRoutinesTest, TopCentrePlacement)
{
    EXPECT_EQ(TopCentreLeft(12000, 10000), 1000);
    EXPECT_EQ(TopCentreLeft(12000, 14000), 0);
    EXPECT_EQ(TopCentreLeft(12000, 12000), 0);
}

TEST_F(DataRoutinesTest, TheStepsOfAHeldLoadShareOneConnection)
{
    const QString condition = QStringLiteral("LinkType = 1 AND UserID = ?");
    {
        const ConnectionHold load;
        EXPECT_FALSE(gDbConnection) << "the hold opens nothing itself";
        EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {10}, true).toInt(), 1001);
        ASSERT_TRUE(gDbConnection && gDbConnection->isOpen());
        db::Connection* shared = gDbConnection.get();
        for (int step = 0; step < 2; ++step) {
            EXPECT_TRUE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"),
                                       [shared](db::Connection& db) { EXPECT_EQ(&db, shared); }));
        }
        {
            const ConnectionScope scope;
            EXPECT_EQ(gDbConnection.get(), shared);
        }
        EXPECT_EQ(gDbConnection.get(), shared);
        EXPECT_TRUE(gDbConnection->isOpen());
    }
    EXPECT_FALSE(gDbConnection) << "the end of the hold closes the connection its steps opened";

    // A connection open before the hold is left open after it; without a
    // hold, a data routine closes the connection as always.
    OpenConnection();
    db::Connection* callers = gDbConnection.get();
    {
        const ConnectionHold load;
        EXPECT_TRUE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), [](db::Connection&) {}));
    }
    EXPECT_EQ(gDbConnection.get(), callers);
    EXPECT_TRUE(gDbConnection->isOpen());
    EXPECT_TRUE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Save Routine"), [](db::Connection&) {}));
    EXPECT_FALSE(gDbConnection);
    EXPECT_TRUE(dialogs().boxes().empty());
}

}  // namespace

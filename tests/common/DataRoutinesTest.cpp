#include "common/DataRoutine.h"
#include "common/ConnectionScope.h"
#include "common/PaperLayout.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/TextPreparation.h"
#include "common/WindowPlacement.h"
#include "platform/clock/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/print/PrintError.h"
#include "support/HeldSchoolFile.h"
#include "support/ReadOnlyFile.h"
#include "support/TestEnvironment.h"
#include "support/UserAction.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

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
        db::executeScript(setup, QStringLiteral(
            "CREATE TABLE GlobalSec (UserID INTEGER, LinkType INTEGER, LinkID INTEGER, UserName TEXT COLLATE NOCASE);"
            "INSERT INTO GlobalSec VALUES (10, 1, 1001, 'TMokoena'), (11, 1, NULL, 'nolink'), (12, 2, 5001, 'staff');"));
    }
    void TearDown() override
    {
        ForgetSessionConnection();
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
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {10}).toInt(), 1001);
    const db::Value null = QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {11});
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), condition, {12}).toInt(), -98);
    EXPECT_EQ(QenLookup(QStringLiteral("UserName"), QStringLiteral("GlobalSec"), QString(), {}).toString(),
              QStringLiteral("TMokoena"));
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(gDbConnection) << "a lookup that opened the connection closes it";

    for (const auto& [field, table] : {std::pair{"LinkID", "NoSuchTable"}, std::pair{"NoSuchField", "GlobalSec"}}) {
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        EXPECT_EQ(QenLookup(QString::fromLatin1(field), QString::fromLatin1(table), QString(), {}).toInt(), -99);
        EXPECT_EQ(errorTitle(), QStringLiteral("Error : -2147467259"));
        EXPECT_TRUE(dialogs().boxes().back().prompt.endsWith(QStringLiteral("Procedure: QenLookup Routine")));
    }
    // Names that vary come from code and must be plain names.
    dialogs().clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID] FROM GlobalSec; --"), QStringLiteral("GlobalSec"), QString(), {})
                  .toInt(),
              -99);
}

TEST_F(DataRoutinesTest, LookupLeavesTheCallersOpenConnectionAlone)
{
    const ConnectionScope routine;
    ASSERT_TRUE(routine.isOpen());
    db::Connection* held = gDbConnection.get();
    EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), QStringLiteral("UserID = ?"), {10})
                  .toInt(),
              1001);
    EXPECT_EQ(gDbConnection.get(), held);
    EXPECT_TRUE(gDbConnection->isOpen());
    EXPECT_EQ(routine.connection().query(QStringLiteral("SELECT * FROM GlobalSec")).recordCount(), 3);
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
        const ConnectionScope scope;
        ASSERT_EQ(dialogs().boxes().size(), 1U);
        const auto& box = dialogs().boxes().front();
        EXPECT_EQ(box.title, QStringLiteral("Error : ") + QString::number(c.number));
        EXPECT_TRUE(box.prompt.contains(QStringLiteral("Location: modDatabaseConnection")));
        EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("Procedure: Database Access Error")));
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("Pim@zug")));
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("NotTheDefault1")));
        EXPECT_FALSE(scope.isOpen());
        EXPECT_THROW(scope.connection(), db::DbError);
    }
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("missing.mdb"))));

    // One failed open does not make a later routine fail.
    dialogs().clear();
    gSchoolDbPath = good;
    EXPECT_TRUE(ConnectionScope().isOpen());
    EXPECT_TRUE(dialogs().boxes().empty());
}

// One click runs several routines; a file that cannot be opened is told
// once for the click, and again for the user's next click.
TEST_F(DataRoutinesTest, AFailedOpenIsReportedOnceForEachUserAction)
{
    ASSERT_TRUE(QFile::remove(gSchoolDbPath));
    int ran = 0;
    const auto click = [&ran] {
        const auto routine = [&ran](db::Connection&) { ++ran; };
        EXPECT_FALSE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), routine));
        EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), QString(), {}).toInt(), -99);
        EXPECT_FALSE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Side Routine"), routine));
    };
    for (std::size_t clicks = 1; clicks <= 2; ++clicks) {
        dialogs().queueAnswer(dialogs::Answer::Ok);
        AsUserAction(click);
        EXPECT_EQ(dialogs().boxes().size(), clicks);
    }
    for (const auto& box : dialogs().boxes())
        EXPECT_EQ(box.title, QStringLiteral("Error : ") + QString::number(db::ErrorNumber::FileNotFound));
    EXPECT_EQ(ran, 0);
}

TEST_F(DataRoutinesTest, OpenConnectionRefreshesTheYearAndNeedsAPath)
{
    setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    { const ConnectionScope routine; }
    EXPECT_EQ(gSystemYear, QStringLiteral("2026"));
    setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 1)));
    { const ConnectionScope routine; }
    EXPECT_EQ(gSystemYear, QStringLiteral("2027"));

    ForgetSessionConnection();
    gSchoolDbPath.clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_FALSE(ConnectionScope().isOpen());
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().prompt, QStringLiteral("No file selected."));
    EXPECT_EQ(dialogs().boxes().front().picture, dialogs::Picture::None);
    EXPECT_FALSE(gDbConnection);
}

// A routine whose start stops on an exception of any kind, before its open
// or within it, leaves the next routine to open the file as its own.
TEST_F(DataRoutinesTest, ARoutineWhoseStartThrowsLeavesTheNextItsOwnConnection)
{
    const QString school = gSchoolDbPath;
    const QString foreign = tempPath(QStringLiteral("foreign.mdb"));
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the clock fails",
         [] { appclock::setNowForTesting([]() -> QDateTime { throw std::runtime_error("no clock"); }); }},
        {"the program's end fails after a file it cannot use",
         [this, &foreign] {
             gSchoolDbPath = foreign;
             SetConnectionFailure(ConnectionFailure::EndProgram,
                                  []() -> bool { throw std::logic_error("a window's end failed"); });
             dialogs().queueAnswer(dialogs::Answer::Ok);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_ANY_THROW(ConnectionScope());
        setNow(fixedTestNow());
        SetConnectionFailure(ConnectionFailure::Report);
        gSchoolDbPath = school;
        EXPECT_TRUE(ConnectionScope().isOpen());
    }
}

TEST_F(DataRoutinesTest, TopCentrePlacement)
{
    EXPECT_EQ(TopCentreLeft(12000, 10000), 1000);
    EXPECT_EQ(TopCentreLeft(12000, 14000), 0);
    EXPECT_EQ(TopCentreLeft(12000, 12000), 0);
}

int globalSecRows()
{
    int rows = -1;
    RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Count Routine"), [&rows](db::Connection& db) {
        rows = db.query(QStringLiteral("SELECT count(*) FROM GlobalSec")).field(0).toInt();
    });
    return rows;
}

// A save that adds one account row.
SaveOutcome saveOneRow(db::Connection& db)
{
    db.execute(QStringLiteral("INSERT INTO GlobalSec VALUES (20, 1, 1020, 'saved')"));
    return SaveOutcome::Saved;
}

// Another program's change shows in the file's times, which may not move
// within one tick of the clock; a set time stands in for a later tick.
void touchLater(const QString& path, int minutes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2030, 1, 1), QTime(0, minutes)), QFileDevice::FileModificationTime));
}

// Every routine starts on the session's connection, which must still be the
// connection to the file as it is now.
TEST_F(DataRoutinesTest, EachRoutineSeesTheSchoolFileAsItIsNow)
{
    // Routines share the session's connection; none is left to the windows.
    db::Connection* first = nullptr;
    RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), [&first](db::Connection& db) { first = &db; });
    RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"),
                   [first](db::Connection& db) { EXPECT_EQ(&db, first); });
    EXPECT_FALSE(gDbConnection);
    EXPECT_EQ(globalSecRows(), 3);

    // Rows written by another program meanwhile are read.
    {
        db::Connection other;
        other.open(gSchoolDbPath, QStringLiteral("Pim@zug"));
        other.execute(QStringLiteral("INSERT INTO GlobalSec VALUES (13, 1, 1002, 'other')"));
    }
    touchLater(gSchoolDbPath, 1);
    EXPECT_EQ(globalSecRows(), 4);

    // Write permission taken away meanwhile, and given back, is met by the
    // next routine.
    const auto metReadOnly = [] {
        bool readOnly = false;
        RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"),
                       [&readOnly](db::Connection& db) { readOnly = db.isReadOnly(); });
        return readOnly;
    };
    {
        const ReadOnlyFile reader(gSchoolDbPath);
        EXPECT_TRUE(metReadOnly());
    }
    EXPECT_FALSE(metReadOnly());

    // Work a routine left in a transaction is rolled back, and a file it
    // attached is not attached in the next routine.
    const QString otherFile = tempPath(QStringLiteral("other.mdb"));
    db::Connection::create(otherFile, QStringLiteral("Pim@zug"), db::VerifierStrength::Fast);
    RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Copy Routine"), [&otherFile](db::Connection& db) {
        db.attach(otherFile, QStringLiteral("src"), QStringLiteral("Pim@zug"));
        db::executeScript(db, QStringLiteral("BEGIN; INSERT INTO GlobalSec VALUES (14, 1, 1003, 'left');"));
    });
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_FALSE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Read Routine"), [](db::Connection& db) {
        db.query(QStringLiteral("SELECT * FROM src.sqlite_master"));
    }));
    EXPECT_EQ(globalSecRows(), 4);

    // A password check rewritten by another program is the one the next
    // routine meets.
    {
        db::Connection other;
        other.open(gSchoolDbPath, QStringLiteral("Pim@zug"));
        other.execute(QStringLiteral("UPDATE ") + QString::fromLatin1(db::kVerifierTable) +
                          QStringLiteral(" SET Verifier = ?"),
                      {db::makePasswordVerifier(QStringLiteral("changed"), db::VerifierStrength::Fast)});
    }
    touchLater(gSchoolDbPath, 2);
    dialogs().clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_FALSE(ConnectionScope().isOpen());
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().title,
              QStringLiteral("Error : ") + QString::number(db::ErrorNumber::NotValidPassword));

    // Another database put in the file's place is the one opened, and a
    // removed file is not found.
    {
        db::Connection other;
        other.open(gSchoolDbPath, QStringLiteral("changed"));
        other.execute(QStringLiteral("UPDATE ") + QString::fromLatin1(db::kVerifierTable) +
                          QStringLiteral(" SET Verifier = ?"),
                      {db::makePasswordVerifier(QStringLiteral("Pim@zug"), db::VerifierStrength::Fast)});
    }
    EXPECT_EQ(globalSecRows(), 4);
    const QString replacement = tempPath(QStringLiteral("replacement.mdb"));
    db::Connection::create(replacement, QStringLiteral("Pim@zug"), db::VerifierStrength::Fast);
    {
        db::Connection other;
        other.open(replacement, QStringLiteral("Pim@zug"));
        db::executeScript(other, QStringLiteral("CREATE TABLE GlobalSec (UserID INTEGER); INSERT INTO GlobalSec VALUES (1);"));
    }
    ASSERT_TRUE(QFile::remove(gSchoolDbPath));
    ASSERT_TRUE(QFile::copy(replacement, gSchoolDbPath));
    touchLater(gSchoolDbPath, 3);
    EXPECT_EQ(globalSecRows(), 1);
    ASSERT_TRUE(QFile::remove(gSchoolDbPath));
    dialogs().clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_FALSE(ConnectionScope().isOpen());
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().title, QStringLiteral("Error : ") + QString::number(db::ErrorNumber::FileNotFound));
}

// Another school file put in the file's place (a restored copy, say), holding
// the given number of GlobalSec rows.
void replaceSchoolFile(const QString& path, const QString& replacement, int rows)
{
    QFile::remove(replacement);
    db::Connection::create(replacement, QStringLiteral("Pim@zug"), db::VerifierStrength::Fast);
    {
        db::Connection other;
        other.open(replacement, QStringLiteral("Pim@zug"));
        other.execute(QStringLiteral("CREATE TABLE GlobalSec (UserID INTEGER)"));
        for (int row = 0; row < rows; ++row)
            other.execute(QStringLiteral("INSERT INTO GlobalSec VALUES (?)"), {row});
    }
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(replacement, path));
}

// A connection kept open across the moment another file takes the school
// file's place would go on reading, and writing, a file nobody sees any more.
TEST_F(DataRoutinesTest, AFilePutInTheSchoolFilesPlaceIsMetWhereverTheConnectionWasLeft)
{
    // Kept by the session between routines.
    EXPECT_EQ(globalSecRows(), 3);
    replaceSchoolFile(gSchoolDbPath, tempPath(QStringLiteral("first.mdb")), 1);
    EXPECT_EQ(globalSecRows(), 1);

    // Replaced while a routine was at work: the routine ends on the file it
    // began with, and the next one meets the new file.
    RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), [this](db::Connection&) {
        replaceSchoolFile(gSchoolDbPath, tempPath(QStringLiteral("second.mdb")), 2);
    });
    EXPECT_EQ(globalSecRows(), 2);
}

// What the program writes on its error output while one is alive.
class ErrorOutput {
public:
    ErrorOutput() : m_before(qInstallMessageHandler(&ErrorOutput::keep)) { kept().clear(); }
    ~ErrorOutput() { qInstallMessageHandler(m_before); }
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    static QString text() { return kept().join(u'\n'); }

private:
    static QStringList& kept()
    {
        static QStringList lines;
        return lines;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { kept() << message; }

    QtMessageHandler m_before;
};

// A routine's failure is reported once, under the window and routine that
// ran it: a database error with its number, anything else as error 0. An
// error written for the user is told in its words; a fault of the program,
// of any kind, in plain words, never in the code's own, which go to the
// error output.
TEST_F(DataRoutinesTest, ARoutinesFailureIsReportedUnderItsWindowAndLabel)
{
    EXPECT_TRUE(RunRoutine(QStringLiteral("frmTest"), QStringLiteral("Quiet Routine"), [] {}));
    EXPECT_TRUE(dialogs().boxes().empty());

    const QString fault = QStringLiteral("A fault in the program stopped this step. Please tell your administrator "
                                         "what you were doing.");
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    const struct {
        std::function<void()> routine;
        const char* title;
        QString description;
        const char* codeWords;  // on the error output; none for an error written for the user
    } cases[] = {
        {[] { throw db::DbError(db::ErrorNumber::NotOpen, QStringLiteral("closed")); }, "Error : 3704",
         QStringLiteral("closed"), nullptr},
        {[] { throw print::PrintError(QStringLiteral("The printer \"Office\" could not start a new page.")); },
         "Error : 0", QStringLiteral("The printer \"Office\" could not start a new page."), nullptr},
        {[] { throw std::logic_error("A slice is saved that was not loaded."); }, "Error : 0", fault,
         "A slice is saved that was not loaded."},
        {[] { throw std::runtime_error("gone wrong"); }, "Error : 0", fault, "gone wrong"},
        {[] { throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur)); },
         "Error : 0", fault, "deadlock"},
        {[] { (void)std::optional<int>().value(); }, "Error : 0", fault, "bad optional access"},
        {[] { std::function<void()>()(); }, "Error : 0", fault, "bad_function_call"},
        {[] {
             Base base;
             (void)dynamic_cast<Derived&>(base);
         },
         "Error : 0", fault, "bad_cast"},
        {[] { (void)std::get<QString>(std::variant<int, QString>(1)); }, "Error : 0", fault, "variant"},
        {[] { throw 42; }, "Error : 0", fault, "no standard kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codeWords ? c.codeWords : c.title);
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        const ErrorOutput output;
        EXPECT_FALSE(RunRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), c.routine));
        ASSERT_EQ(dialogs().boxes().size(), 1U);
        const auto& box = dialogs().boxes().front();
        EXPECT_EQ(box.title, QString::fromLatin1(c.title));
        EXPECT_EQ(box.prompt, QStringLiteral("Error Description: %1\r\nLocation: frmTest\r\nProcedure: Load Routine")
                                  .arg(c.description));
        if (c.codeWords) {
            EXPECT_TRUE(ErrorOutput::text().contains(QString::fromLatin1(c.codeWords))) << ErrorOutput::text().toStdString();
            EXPECT_TRUE(ErrorOutput::text().contains(QStringLiteral("Load Routine")));
        } else {
            EXPECT_EQ(ErrorOutput::text(), QString());
        }
    }
}

// A sheet goes out in its paper layout and comes back to the screen's,
// whether the output ran through or failed.
TEST_F(DataRoutinesTest, TheScreenLayoutComesBackAfterAnyOutput)
{
    std::vector<std::string> steps;
    const PaperLayout layout = [&steps](bool forScreen) { steps.push_back(forScreen ? "screen" : "paper"); };
    WithPaperLayout(layout, [&steps] { steps.push_back("output"); });
    EXPECT_EQ(steps, (std::vector<std::string>{"paper", "output", "screen"}));

    steps.clear();
    EXPECT_THROW(WithPaperLayout(layout,
                                 [&steps] {
                                     steps.push_back("output");
                                     throw std::runtime_error("printer gone");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(steps, (std::vector<std::string>{"paper", "output", "screen"}));

    bool ran = false;
    WithPaperLayout({}, [&ran] { ran = true; });
    EXPECT_TRUE(ran) << "a sheet that looks the same on paper goes out as it is";
}

// Another user holding the school file is waited for and told once for the
// click, whether the click meets it at the open or in a statement: the
// click's further routines neither wait nor tell it again, and the next
// click after the holder is done works.
TEST_F(DataRoutinesTest, AHeldFileIsWaitedForAndToldOncePerClick)
{
    const struct {
        const char* label;
        bool connectionKept;
        QString location;
    } cases[] = {
        {"held while the session keeps its connection", true, QStringLiteral("frmTest")},
        {"held before the file is opened", false, QStringLiteral("modDatabaseConnection")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ForgetSessionConnection();
        if (c.connectionKept) {
            ASSERT_EQ(globalSecRows(), 3);
        }
        dialogs().clear();
        int ran = 0;
        {
            HeldSchoolFile held(gSchoolDbPath);
            dialogs().queueAnswer(dialogs::Answer::Ok);
            AsUserAction([&ran] {
                const auto routine = [&ran](db::Connection& db) {
                    db.query(QStringLiteral("SELECT count(*) FROM GlobalSec"));
                    ++ran;
                };
                EXPECT_TRUE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), routine)
                                .databaseInUse);
                EXPECT_EQ(QenLookup(QStringLiteral("LinkID"), QStringLiteral("GlobalSec"), QString(), {}).toInt(), -99);
                EXPECT_TRUE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Side Routine"), routine)
                                .databaseInUse);
            });
            EXPECT_EQ(held.waits(), 1);
        }
        ASSERT_EQ(dialogs().boxes().size(), 1U);
        EXPECT_EQ(dialogs().boxes()[0].title, QStringLiteral("Error : ") + QString::number(db::ErrorNumber::FileInUse));
        EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(QStringLiteral("Location: ") + c.location))
            << dialogs().boxes()[0].prompt.toStdString();
        EXPECT_EQ(ran, 0);

        AsUserAction([] { EXPECT_EQ(globalSecRows(), 3); });
        EXPECT_EQ(dialogs().boxes().size(), 1U);
    }
}

// A window that the failing click opens (one event loop deeper) is the user's
// next work: once the file is back, its routines run, its Save among them.
// The rest of the click itself stays quiet.
TEST_F(DataRoutinesTest, AWindowTheFailingClickOpensStartsAfresh)
{
    const QString moved = tempPath(QStringLiteral("moved.mdb"));
    ASSERT_TRUE(QFile::rename(gSchoolDbPath, moved));
    int readInWindow = -1;
    bool savedInWindow = false;
    bool ranAfterWindow = false;
    dialogs().queueAnswer(dialogs::Answer::Ok);
    AsUserAction([&] {
        EXPECT_FALSE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Click Routine"), [](db::Connection&) {}));
        QDialog window;
        QTimer::singleShot(0, &window, [&] {
            ASSERT_TRUE(QFile::rename(moved, gSchoolDbPath));
            readInWindow = globalSecRows();
            savedInWindow = RunSaveRoutine(QStringLiteral("frmTest"), QStringLiteral("Save Routine"), saveOneRow);
            window.accept();
        });
        window.exec();
        EXPECT_FALSE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("After Routine"),
                                    [&ranAfterWindow](db::Connection&) { ranAfterWindow = true; }));
    });
    EXPECT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(readInWindow, 3);
    EXPECT_TRUE(savedInWindow);
    EXPECT_EQ(globalSecRows(), 4);
    EXPECT_FALSE(ranAfterWindow);
}

// A save is the user's work: an earlier failure of its action never leaves
// it out. It tries the file itself and tells its own failure.
TEST_F(DataRoutinesTest, ASaveIsNeverLeftOut)
{
    const QString moved = tempPath(QStringLiteral("moved.mdb"));
    ASSERT_TRUE(QFile::rename(gSchoolDbPath, moved));
    dialogs().queueAnswer(dialogs::Answer::Ok);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    AsUserAction([&moved] {
        EXPECT_FALSE(RunDataRoutine(QStringLiteral("frmTest"), QStringLiteral("Load Routine"), [](db::Connection&) {}));
        EXPECT_FALSE(RunSaveRoutine(QStringLiteral("frmTest"), QStringLiteral("Save Routine"), saveOneRow));
        ASSERT_TRUE(QFile::rename(moved, gSchoolDbPath));
        EXPECT_TRUE(RunSaveRoutine(QStringLiteral("frmTest"), QStringLiteral("Save Routine"), saveOneRow));
    });
    EXPECT_EQ(dialogs().boxes().size(), 2U);
    EXPECT_EQ(globalSecRows(), 4);

    // Nor is a save that runs inside a routine whose open failed or was left
    // out: it opens the file itself.
    dialogs().clear();
    ASSERT_TRUE(QFile::rename(gSchoolDbPath, moved));
    dialogs().queueAnswer(dialogs::Answer::Ok);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    AsUserAction([&moved] {
        const ConnectionScope failed;
        EXPECT_FALSE(failed.isOpen());
        {
            const ConnectionScope leftOut;
            EXPECT_FALSE(leftOut.isOpen());
            EXPECT_FALSE(RunSaveRoutine(QStringLiteral("frmTest"), QStringLiteral("Save Routine"), saveOneRow));
            ASSERT_TRUE(QFile::rename(moved, gSchoolDbPath));
            EXPECT_TRUE(RunSaveRoutine(QStringLiteral("frmTest"), QStringLiteral("Save Routine"), saveOneRow));
        }
    });
    EXPECT_EQ(dialogs().boxes().size(), 2U);
    EXPECT_EQ(globalSecRows(), 5);
}

// Outside a running event loop (before the program's loop starts) no routine
// is left out: each stands alone, and nothing it met reaches a later one.
TEST_F(DataRoutinesTest, NothingIsKeptOutsideARunningEventLoop)
{
    const QString moved = tempPath(QStringLiteral("moved.mdb"));
    ASSERT_TRUE(QFile::rename(gSchoolDbPath, moved));
    dialogs().queueAnswer(dialogs::Answer::Ok);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_EQ(globalSecRows(), -1);
    EXPECT_EQ(globalSecRows(), -1);
    EXPECT_EQ(dialogs().boxes().size(), 2U);

    ASSERT_TRUE(QFile::rename(moved, gSchoolDbPath));
    EXPECT_EQ(globalSecRows(), 3);
    AsUserAction([] { EXPECT_EQ(globalSecRows(), 3); });
    EXPECT_EQ(dialogs().boxes().size(), 2U);
}

}  // namespace

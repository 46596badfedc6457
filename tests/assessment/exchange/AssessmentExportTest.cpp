/*
 * Tests ExportAssessmentDatabase, which makes a new database in the data folder from a template
 * under a name the user gives. It fills that file with the school's registrations and details and
 * leaves it openable only with the database password. The name checks and the export settings
 * helper are tested here as well. request() points every export at the fixture's template and
 * school and at home/Data under the temp directory. Outcomes are judged by status and message, and
 * by dataFolderEntries(), which also lists hidden files so that leftover part files show up. Child
 * processes stand in for a full disk and for an export killed mid-write.
 */
#include "AssessmentFiles.h"

#include "assessment/exchange/AssessmentExport.h"
#include "assessment/exchange/AssessmentFileName.h"
#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"
#include "support/ChildProgram.h"
#include "support/FileSizeLimit.h"
#include "support/LastWritten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>

#include <sys/file.h>

using namespace assessment;
using Status = ExportOutcome::Status;

namespace {

class AssessmentExportTest : public AssessmentFilesTest {
protected:
    // The fields go in the order template, school, data folder, name, password.
    ExportRequest request(const QString& name)
    {
        return {m_template, m_school, tempPath(QStringLiteral("home/Data")), name, password()};
    }
    QStringList dataFolderEntries() const
    {
        // Hidden files are included because part files start with a dot, and the names are sorted
        // so listings compare in a fixed order.
        return QDir(tempPath(QStringLiteral("home/Data")))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    void SetUp() override
    {
        AssessmentFilesTest::SetUp();
        // Each test gets its own template file.
        m_template = makeTemplate(QStringLiteral("Orvan.mdb"));
    }

    QString m_template;
};

TEST(AssessmentFileName, OnlyPlainFileNamesThatFitTheBoxPassAndARefusalSaysWhy)
{
    // A name of exactly AssessmentNameMaxLength characters passes, and one more character is
    // refused as too long.
    const QString longest(AssessmentNameMaxLength, QLatin1Char('x'));
    // The good names include outer spaces, which are trimmed, a non-ASCII letter, an inner dot,
    // and a word that only begins like a device name.
    for (const QString& good : {QStringLiteral("Grade 1 2026"), QStringLiteral("  Ms O'Brien  "),
                                QStringLiteral("Ümgeni-Assessor_2"), QStringLiteral("v1.2"), QStringLiteral("console"),
                                longest})
        EXPECT_EQ(AssessmentNameRefusal(good), std::nullopt) << good.toStdString();
    // These are fragments; the check below uses contains(), so a refusal may carry more text
    // around them.
    const QString empty = QStringLiteral("Please enter a Database name.");
    const QString characters = QStringLiteral("may not hold any of these characters: / \\ : * ? \" < > |");
    const QString control = QStringLiteral("may not hold line breaks, tabs or other control characters");
    const QString dot = QStringLiteral("may not begin or end with a dot");
    const QString device = QStringLiteral("is the name of a device");
    const QString tooLong = QStringLiteral("at most 30 characters");
    const struct {
        QString name;
        QString says;
    } bad[] = {
        {QString(), empty}, {QStringLiteral("   "), empty}, {QStringLiteral("../x"), characters},
        {QStringLiteral(".."), dot}, {QStringLiteral("a/b"), characters}, {QStringLiteral("a\\b"), characters},
        {QStringLiteral(".hidden"), dot}, {QStringLiteral("ends."), dot}, {QStringLiteral("c:x"), characters},
        {QStringLiteral("a*b"), characters}, {QStringLiteral("what?"), characters},
        {QStringLiteral("\"q\""), characters}, {QStringLiteral("a<b>"), characters},
        {QStringLiteral("a|b"), characters}, {QStringLiteral("tab\there"), control},
        {QStringLiteral("line\nbreak"), control}, {QStringLiteral("zero\u200Bwidth"), control},
        {QStringLiteral("CON"), device}, {QStringLiteral("nul.x"), device}, {QStringLiteral("Lpt1"), device},
        {longest + QLatin1Char('x'), tooLong}, {QString(200, QLatin1Char('a')), tooLong},
    };
    for (const auto& c : bad) {
        const std::optional<QString> refusal = AssessmentNameRefusal(c.name);
        ASSERT_TRUE(refusal.has_value()) << c.name.toStdString();
        EXPECT_TRUE(refusal->contains(c.says)) << c.name.toStdString() << ": " << refusal->toStdString();
    }
    // A name that is there is never refused as missing.
    for (const auto& c : bad) {
        // Blank names are skipped, since those are the missing case.
        if (!c.name.trimmed().isEmpty()) {
            EXPECT_NE(AssessmentNameRefusal(c.name), empty) << c.name.toStdString();
        }
    }
    // The name is trimmed and given the .mdb extension inside the folder.
    EXPECT_EQ(AssessmentFilePath(QStringLiteral("/h/Data"), QStringLiteral(" Term 1 ")),
              QStringLiteral("/h/Data/Term 1.mdb"));
    EXPECT_EQ(AssessmentDataFolder(QStringLiteral("/h")), QStringLiteral("/h/Data"));
}

TEST_F(AssessmentExportTest, NewFileIsTheTemplateWithTheSchoolsRegistrationsAndDetails)
{
    // The template is read-only, yet the new file must still be writable.
    QFile::setPermissions(m_template, QFile::ReadOwner);  // a template read-only on disk
    const ExportOutcome outcome = ExportAssessmentDatabase(request(QStringLiteral(" Term 1 ")));
    ASSERT_EQ(outcome.status, Status::Exported) << outcome.errorDescription.toStdString();
    EXPECT_EQ(outcome.path, tempPath(QStringLiteral("home/Data/Term 1.mdb")));
    // Only the finished file remains, with no part or journal files.
    EXPECT_EQ(dataFolderEntries(), QStringList{QStringLiteral("Term 1.mdb")});
    EXPECT_TRUE(QFileInfo(outcome.path).isWritable());

    // Registrations are copied whole from the school, and Orvan_Assessments comes from the
    // template instead.
    EXPECT_EQ(rows(outcome.path, QStringLiteral("Orvan_LearnerRegistration")),
              rows(m_school, QStringLiteral("Orvan_LearnerRegistration")));  // every year and language
    EXPECT_EQ(rows(outcome.path, QStringLiteral("SchoolInfo")), rows(m_school, QStringLiteral("SchoolInfo")));
    EXPECT_EQ(rows(outcome.path, QStringLiteral("Orvan_Assessments")), rows(m_template, QStringLiteral("Orvan_Assessments")));
    EXPECT_EQ(countRows(outcome.path, QStringLiteral("Orvan_Assessor")), 0);
    EXPECT_EQ(countRows(outcome.path, QStringLiteral("Orvan_AssessmentScore")), 0);

    // A second export in the same run makes a second complete file; the
    // first name is now refused and its file left as it is.
    const QByteArray first = fileHash(outcome.path);
    EXPECT_EQ(ExportAssessmentDatabase(request(QStringLiteral("Term 1"))).status, Status::NameExists);
    EXPECT_EQ(fileHash(outcome.path), first);
    ASSERT_EQ(ExportAssessmentDatabase(request(QStringLiteral("Term 2"))).status, Status::Exported);
    // The second file holds the same three registration rows.
    EXPECT_EQ(countRows(tempPath(QStringLiteral("home/Data/Term 2.mdb")), QStringLiteral("Orvan_LearnerRegistration")), 3);
}

TEST_F(AssessmentExportTest, EveryExportedFileOpensOnlyWithTheDatabasePasswordThoughTheTemplateCarriesNone)
{
    // The template opens with no password and with any password, so it carries none.
    for (const QString& any : {QString(), QStringLiteral("Thuto#Keys9")})
        EXPECT_NO_THROW(open(QStringLiteral(HOLLIN_ORVAN_TEMPLATE), any)) << any.toStdString();
    const ExportOutcome outcome = ExportAssessmentDatabase(request(QStringLiteral("Term 1")));
    ASSERT_EQ(outcome.status, Status::Exported) << outcome.errorDescription.toStdString();
    for (const QString& path : {outcome.path}) {
        SCOPED_TRACE(path.toStdString());
        // An empty password, an unrelated one, and the right one with a trailing space must all be
        // refused.
        for (const QString& wrong : {QString(), QStringLiteral("pim@zug"), password() + QLatin1Char(' ')}) {
            db::Connection connection;
            try {
                connection.open(path, wrong);
                ADD_FAILURE() << "opened with " << wrong.toStdString();
            } catch (const db::DbError& error) {
                EXPECT_EQ(error.number(), db::ErrorNumber::NotValidPassword);
                EXPECT_EQ(error.description(), QStringLiteral("Not a valid password."));
            }
        }
        EXPECT_NO_THROW(openFile(path));
    }
}

TEST_F(AssessmentExportTest, TemplateRowsOfSchoolDetailsStayAndTablesItLacksComeFromTheSchool)
{
    {
        // The inner scope closes the template connection before the export reads the file.
        auto tpl = openFile(m_template);
        tpl->execute(QStringLiteral("INSERT INTO SchoolInfo (SchoolName) VALUES ('Template School')"));
        tpl->execute(QStringLiteral("DROP TABLE Orvan_Items"));
    }
    const ExportOutcome outcome = ExportAssessmentDatabase(request(QStringLiteral("x")));
    ASSERT_EQ(outcome.status, Status::Exported) << outcome.errorDescription.toStdString();
    // The template's own school row is kept: the first 15 characters of the joined row are its
    // name.
    EXPECT_EQ(rows(outcome.path, QStringLiteral("SchoolInfo")).join(QString()).left(15), QStringLiteral("Template School"));
    // The school's SchoolInfo rows are not added on top of it.
    EXPECT_EQ(countRows(outcome.path, QStringLiteral("SchoolInfo")), 1);
    // A table the template lacks is taken from the school.
    EXPECT_EQ(rows(outcome.path, QStringLiteral("Orvan_Items")), rows(m_school, QStringLiteral("Orvan_Items")));
}

TEST_F(AssessmentExportTest, AFailedExportLeavesNoFileBehindAndTheNameFree)
{
    // A template that is no database: the new file cannot be opened.
    QFile::remove(m_template);
    QFile junk(m_template);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x', which cannot be opened as a database.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    ExportOutcome outcome = ExportAssessmentDatabase(request(QStringLiteral("Term 1")));
    EXPECT_EQ(outcome.status, Status::NotCreated);
    // The message names the template, not the temporary part file.
    EXPECT_TRUE(outcome.errorDescription.contains(m_template)) << outcome.errorDescription.toStdString();
    EXPECT_FALSE(outcome.errorDescription.contains(QStringLiteral(".part")));
    EXPECT_TRUE(dataFolderEntries().isEmpty());

    // A template with a school row whose name is Null fails the check.
    QFile::remove(m_template);
    m_template = makeTemplate(QStringLiteral("Orvan2.mdb"));
    // The row sets only District, so its SchoolName is Null.
    openFile(m_template)->execute(QStringLiteral("INSERT INTO SchoolInfo (District) VALUES ('x')"));
    EXPECT_EQ(ExportAssessmentDatabase(request(QStringLiteral("Term 1"))).status, Status::NotCreated);
    EXPECT_TRUE(dataFolderEntries().isEmpty());
    // Emptying SchoolInfo makes the template usable for the steps that follow.
    openFile(m_template)->execute(QStringLiteral("DELETE FROM SchoolInfo"));

    // The school's rows cannot be read: nothing half-filled stays.
    openFile(m_school)->execute(QStringLiteral("DROP TABLE Orvan_LearnerRegistration"));
    outcome = ExportAssessmentDatabase(request(QStringLiteral("Term 1")));
    EXPECT_EQ(outcome.status, Status::NotFilled);
    EXPECT_TRUE(dataFolderEntries().isEmpty());

    // With the school whole again the same name goes through.
    QFile::remove(m_school);
    // The name goes through now because none of the failed attempts left a file.
    makeSchool();
    EXPECT_EQ(ExportAssessmentDatabase(request(QStringLiteral("Term 1"))).status, Status::Exported);
}

// Run in a child whose files may not grow past 4 KB, as on a full disk. Exits
// 0 when the export was refused with the system's reason and left no file.
[[noreturn]] void exportUnderSizeLimit(const ExportRequest& request, const std::function<QStringList()>& entries)
{
    // The limit applies only to this child process.
    LimitFileSizes(4096);
    const ExportOutcome outcome = ExportAssessmentDatabase(request);
    // Each failing check exits with its own code; std::_Exit ends the child without running
    // destructors or exit handlers.
    if (outcome.status != Status::NotWritten || outcome.errorNumber != db::ErrorNumber::DiskFull)
        std::_Exit(1);
    // The message must end with the system's own error text in brackets.
    if (outcome.errorDescription != QStringLiteral("The new database '%1' cannot be written: the file is larger than "
                                                   "the system lets this program write (File too large)")
                                        .arg(AssessmentFilePath(request.dataFolder, request.name)))
        std::_Exit(2);
    std::_Exit(entries().isEmpty() ? 0 : 3);
}

TEST_F(AssessmentExportTest, AFullDiskIsNamedAndLeavesNoFile)
{
    // The threadsafe style runs the death test in a freshly started copy of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The folder exists before the child runs, so an empty listing afterwards shows the export
    // removed its own files, not that no folder was ever made.
    ASSERT_TRUE(QDir().mkpath(tempPath(QStringLiteral("home/Data"))));
    EXPECT_EXIT(exportUnderSizeLimit(request(QStringLiteral("Term 1")), [this] { return dataFolderEntries(); }),
                ::testing::ExitedWithCode(0), "");
}

// An export stopped half-way (the program killed) leaves its part file and
// the part file's journal; the next export into the folder, some minutes
// later, clears them, and only them.
TEST_F(AssessmentExportTest, PartFilesOfAStoppedExportGoAtTheNextExport)
{
    const QString folder = tempPath(QStringLiteral("home/Data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Removable: two part files with six-character tags and their journals. Kept: a part file
    // whose tag is longer, a .bak copy, a name without the leading dot, and a pair held under
    // lock.
    const QStringList planted{QStringLiteral(".export-Ab12Cd.part"), QStringLiteral(".export-Ab12Cd.part-journal"),
                              QStringLiteral(".Term 0.mdb.Zz11Yy.part"), QStringLiteral(".Term 0.mdb.Zz11Yy.part-journal"),
                              QStringLiteral(".export-held01.part"), QStringLiteral(".export-held01.part-journal"),
                              QStringLiteral(".export-Ab12Cd.part.bak"), QStringLiteral("notes.part"),
                              QStringLiteral(".export-toolong1.part")};
    for (const QString& name : planted) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left");
        file.close();
        // Backdated an hour so the files count as left over from an earlier export.
        SetLastWrittenAgo(file.fileName(), std::chrono::hours(1));
    }
    // An export under way in another window holds its part file.
    QFile held(QDir(folder).filePath(QStringLiteral(".export-held01.part")));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // An exclusive non-blocking lock on the part file; the export leaves a locked part file and
    // its journal in place.
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_EQ(ExportAssessmentDatabase(request(QStringLiteral("Term 1"))).status, Status::Exported);
    EXPECT_EQ(dataFolderEntries(),
              (QStringList{QStringLiteral(".export-Ab12Cd.part.bak"), QStringLiteral(".export-held01.part"),
                           QStringLiteral(".export-held01.part-journal"), QStringLiteral(".export-toolong1.part"),
                           QStringLiteral("Term 1.mdb"), QStringLiteral("notes.part")}));
}

// The export killed while it fills the new file, in the middle of its
// database write: the file grows past the template's size there.
int killedExport(const QStringList& arguments)
{
    // The arguments arrive in the request's field order.
    const ExportRequest request{arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3), arguments.at(4)};
    // The kill comes at the template's size, which the new file passes while it is being filled.
    KillAtFileSizeLimit(rlim_t(QFileInfo(request.templatePath).size()));
    ExportAssessmentDatabase(request);
    // Returning means the export was not killed, and the parent's signal check then fails.
    return 0;  // the export was not killed: the test fails on the exit
}
// Registers the role under the name ChildProgram uses to start this function in a child process.
const TestRoleRegistration killedExportRole("killed export", killedExport);

TEST_F(AssessmentExportTest, AnExportKilledHalfWayLeavesNothingAfterTheNextExport)
{
    const ExportRequest killed = request(QStringLiteral("Term 1"));
    ChildProgram child(QStringLiteral("killed export"),
                       {killed.templatePath, killed.schoolDbPath, killed.dataFolder, killed.name, killed.password});
    const ChildProgram::End end = child.waitForEnd();
    // The child must have ended through SIGKILL.
    ASSERT_TRUE(end.bySignal && end.code == SIGKILL) << "ended by signal " << end.bySignal << ", code " << end.code;
    const QStringList left = dataFolderEntries();
    ASSERT_EQ(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();
    // The part file is named after the target with a leading dot and a tag, followed by its
    // journal.
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".Term 1.mdb.")) && left[1] == left[0] + QStringLiteral("-journal"))
        << left.join(QLatin1Char(' ')).toStdString();

    // Backdated so the next export treats the files as abandoned and removes them.
    for (const QString& name : left)
        SetLastWrittenAgo(QDir(killed.dataFolder).filePath(name), std::chrono::hours(1));
    ASSERT_EQ(ExportAssessmentDatabase(request(QStringLiteral("Term 2"))).status, Status::Exported);
    EXPECT_EQ(dataFolderEntries(), QStringList{QStringLiteral("Term 2.mdb")});
}

TEST_F(AssessmentExportTest, AFolderThatCannotBeMadeIsReported)
{
    QFile blocker(tempPath(QStringLiteral("home")));
    // A plain file named home blocks the Data folder from being created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    const ExportOutcome outcome = ExportAssessmentDatabase(request(QStringLiteral("Term 1")));
    EXPECT_EQ(outcome.status, Status::NotCreated);
    EXPECT_TRUE(outcome.errorDescription.contains(QStringLiteral("Data")));
}

TEST_F(AssessmentExportTest, SettingsNameTheHomeFolderTheSchoolAndTheLibraryOfTheName)
{
    // Saves settings built from the home folder, the school database and the name.
    SaveExportSettings(QStringLiteral("/opt/hollin"), m_school, QStringLiteral(" Term 1 "));
    using settings::GetSetting;
    // The department database path lies directly under the home folder.
    EXPECT_EQ(GetSetting(QStringLiteral("Orvan"), QStringLiteral("Startup"), QStringLiteral("Database")),
              QStringLiteral("/opt/hollin/department.mdb"));
    EXPECT_EQ(GetSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database")), m_school);
    EXPECT_EQ(GetSetting(QStringLiteral("Orvan"), QStringLiteral("Startup"), QStringLiteral("LibraryDatabase")),
              QStringLiteral("/opt/hollin/library.mdb"));
    // The trimmed name is joined to "library.mdb" inside a Library folder under home.
    EXPECT_EQ(GetSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("LibraryDatabase")),
              QStringLiteral("/opt/hollin/Library/Term 1library.mdb"));
}

}  // namespace

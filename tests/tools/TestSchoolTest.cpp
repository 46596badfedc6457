/*
 * Checks the fixed test school that makeTestSchool writes: its database password, its exact tables
 * and column types, text storage of codes that look like numbers, Null kept apart from empty text,
 * scrambled account passwords, accounts for sign-in edge cases, the row counts the programs rely
 * on, and what a failed build leaves on disk. SetUp builds a fresh school for each test at a
 * temporary path and opens it with the installation's password. Tests that need other options
 * build their own file beside it. Row keys such as Principal or learner::BornFirstDay name fixture
 * rows.
 */
#include "SchoolDbTest.h"

#include "appraisal/shell/PasswordScrambler.h"
#include "platform/db/DbError.h"
#include "schooldb/TestSchool.h"

#include <QFileInfo>
#include <QSettings>

#include <limits>
#include <map>

using namespace schooldb;
using namespace schooldb::fixture;

namespace {

// Fixture holding one freshly built school and an open connection to it.
class TestSchoolTest : public SchoolDbTest {
protected:
    void SetUp() override
    {
        SchoolDbTest::SetUp();
        m_path = tempPath(QStringLiteral("school.mdb"));
        // Built with default options, which tests with extra accounts or bad input then vary in
        // their own files.
        makeTestSchool(m_path);
        m_db = open(m_path);
    }

    QString m_path;
    // Owns the connection for the whole test and releases it when the fixture is destroyed.
    std::unique_ptr<db::Connection> m_db;
};

TEST_F(TestSchoolTest, OpensWithTheInstallationsDatabasePasswordOnly)
{
    // Three wrong passwords are tried: an unrelated one, the right one upper-cased to show the
    // case matters, and an empty one. Each must throw DbError with NotValidPassword. An open that
    // succeeds records a failure, and the loop goes on.
    for (const QString& wrong : {QStringLiteral("wrong"), settings::DatabasePassword().toUpper(), QString()}) {
        db::Connection connection;
        try {
            connection.open(m_path, wrong);
            ADD_FAILURE() << "opened with a wrong password";
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.number(), db::ErrorNumber::NotValidPassword);
        }
    }

    // Another installation's password protects the next school it builds.
    QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Hollin"), QStringLiteral("Installation"))
        .setValue(QStringLiteral("Database/Password"), QStringLiteral("0ther-Pass"));
    // Built after the system setting changed, so this school takes the new password.
    const QString other = tempPath(QStringLiteral("other.mdb"));
    makeTestSchool(other);
    db::Connection connection;
    EXPECT_NO_THROW(connection.open(other, QStringLiteral("0ther-Pass")));
    // The same school must refuse a password other than the one it was built with.
    EXPECT_THROW(db::Connection().open(other, settings::DatabasePassword().toLower()), db::DbError);
}

// Compares the schema with a fixed list of tables, and for each table its column names and kinds
// in declared order.
TEST_F(TestSchoolTest, HoldsExactlyTheHostTablesWithTheirColumnTypes)
{
    // T: text ignoring case, D: date text, I: whole number.
    const std::map<QString, QString> expected = {
        {QStringLiteral("GlobalSec"),
         QStringLiteral("UserID:I ProfID:I LinkID:I LinkType:I UserName:T usercode:I userpassword:T")},
        {QStringLiteral("__Patches"), QStringLiteral("Patch_Ver:T")},
        {QStringLiteral("Educators"),
         QStringLiteral("EdID:I Key:T Title:T SName:T FName:T Initials:T IDNumber:T PersalNumber:T SACE:T "
                        "Gender:T BirthDate:D Race:T Tel1:T Tel2:T PostLevel:T Qualification:T "
                        "ProfessionalDiploma:T AcademicDegree:T ProfessionalDegree:T TechnicalCerDip:T Actual:T "
                        "Acting:T Status:T EmailAddress:T NatureofApointment:T Remuneration:T")},
        {QStringLiteral("StaffMembers"),
         QStringLiteral("StaffID:I SName:T FName:T Initials:T Status:T PersonnelCategory:T")},
        {QStringLiteral("General_Info"),
         QStringLiteral("SchoolName:T District:T Circuit:T EmisCode:T TelCode1:T Telephone1:T")},
        {QStringLiteral("Subjects"), QStringLiteral("Id:I Name:T OfficialSubjectID:I SubjectGrade:I")},
        {QStringLiteral("SubjectsOfficial"), QStringLiteral("SubjID:I SubjLocalID:I")},
        {QStringLiteral("SchoolGrades"), QStringLiteral("ID:I Name:T")},
        {QStringLiteral("EducatorSubjectsTaught"),
         QStringLiteral("EducatorId:I SubjectId:I DataYear:T ConfidenceLevel:I")},
        {QStringLiteral("SubjectSpecialisation"), QStringLiteral("Educatorid:I Subjectid:I TrainingYears:I")},
        {QStringLiteral("Learner_Info"),
         QStringLiteral("ID:I SName:T FName:T IDNo:T Gender:T Race:T InstructionLanguage:I HomeLanguage:I "
                        "BirthDate:D Status:T LSENStatus:I GradeYears:I Grade:I Class:I Citizenship:T "
                        "PreviousPlacementofSchool:I")},
        {QStringLiteral("Classes"), QStringLiteral("ClassId:I Grade:I ClassName:T EdCode:T Room:T Type:T")},
        {QStringLiteral("ReportLanguages"), QStringLiteral("id:I Name:T")},
    };
    QStringList hostTables = m_db->tableNames();
    // The program's own security table is left out, so only host tables are counted.
    hostTables.removeAll(QStringLiteral("Hollin_DbSecurity"));
    // The count catches an extra table. The loop below catches a missing column, an extra column
    // or a changed one.
    EXPECT_EQ(hostTables.size(), static_cast<qsizetype>(expected.size()));

    for (const auto& [table, columns] : expected) {
        QStringList actual;
        for (const db::ColumnInfo& column : m_db->columns(table)) {
            const bool text = column.declaredType == u"TEXT";
            const bool nocase = column.collation.compare(QStringLiteral("NOCASE"), Qt::CaseInsensitive) == 0;
            // INTEGER maps to I, TEXT with NOCASE collation to T, and TEXT without it to D. Any
            // other declared type is shown as it is, so a mismatch prints it. For example,
            // BirthDate declared TEXT with no collation becomes "BirthDate:D".
            const QString kind = column.declaredType == u"INTEGER" ? QStringLiteral("I")
                                 : text && nocase                 ? QStringLiteral("T")
                                 : text                           ? QStringLiteral("D")
                                                                  : column.declaredType;
            actual << column.name + QLatin1Char(':') + kind;
        }
        // Joined in declared order, so a column moved to another position also fails.
        EXPECT_EQ(actual.join(QLatin1Char(' ')), columns) << table.toStdString();
    }
}

// Each case needs a row, a QString value and the exact text, so leading zeros such as the "0" of
// "012" or "04" survive storage.
TEST_F(TestSchoolTest, CodesThatLookLikeNumbersStayText)
{
    const struct {
        QString sql;
        db::Params params;
        QString stored;
    } cases[] = {
        {QStringLiteral("SELECT PostLevel FROM Educators WHERE EdID = ?"), {Principal}, QStringLiteral("04")},
        {QStringLiteral("SELECT PersalNumber FROM Educators WHERE EdID = ?"), {Principal}, QStringLiteral("07926919")},
        {QStringLiteral("SELECT substr(IDNumber, 1, 6) FROM Educators WHERE EdID = ?"), {YoungEducator},
         QStringLiteral("010315")},
        {QStringLiteral("SELECT Tel1 FROM Educators WHERE EdID = ?"), {Principal}, QStringLiteral("0123401001")},
        {QStringLiteral("SELECT BirthDate FROM Educators WHERE EdID = ?"), {ShortBirthDate}, QStringLiteral("198109")},
        {QStringLiteral("SELECT TelCode1 FROM General_Info"), {}, QStringLiteral("012")},
        {QStringLiteral("SELECT EmisCode FROM General_Info"), {}, QStringLiteral("700400123")},
        {QStringLiteral("SELECT Patch_Ver FROM __Patches ORDER BY Patch_Ver DESC"), {}, QStringLiteral("12.04")},
        {QStringLiteral("SELECT DataYear FROM EducatorSubjectsTaught WHERE EducatorId = ? AND ConfidenceLevel = 5"),
         {HodA}, QStringLiteral("2026")},
        {QStringLiteral("SELECT BirthDate FROM Learner_Info WHERE ID = ?"), {learner::BornFirstDay},
         QStringLiteral("20171210")},
    };
    for (const auto& c : cases) {
        const db::Recordset rs = m_db->query(c.sql, c.params);
        ASSERT_FALSE(rs.eof()) << c.sql.toStdString();
        // A value stored as a number would come back with an integer type and fail here, even if
        // its digits matched.
        EXPECT_EQ(rs.field(0).typeId(), QMetaType::QString) << c.sql.toStdString();
        EXPECT_EQ(rs.field(0).toString(), c.stored) << c.sql.toStdString();
    }
}

// value() returns "<Null>" for Null and plain text otherwise, so QString() in a case means stored
// empty text and null means a real Null.
TEST_F(TestSchoolTest, KeepsNullApartFromEmptyText)
{
    const QString null = QStringLiteral("<Null>");
    const struct {
        const char16_t* table;
        const char16_t* key;
        int id;
        const char16_t* column;
        QString stored;
    } cases[] = {
        {u"Educators", u"EdID", PostLevelEmpty, u"PostLevel", QString()},
        {u"Educators", u"EdID", PostLevelNull, u"PostLevel", null},
        {u"Educators", u"EdID", EmailNull, u"EmailAddress", null},
        {u"Educators", u"EdID", EmailEmpty, u"EmailAddress", QString()},
        {u"Educators", u"EdID", EmailBlanks, u"EmailAddress", QStringLiteral("   ")},
        {u"Educators", u"EdID", Principal, u"Acting", QString()},
        {u"Educators", u"EdID", NatureEmpty, u"NatureofApointment", QString()},
        {u"Educators", u"EdID", RemunerationNull, u"Remuneration", null},
        {u"Educators", u"EdID", NoQualificationType, u"TechnicalCerDip", QString()},
        {u"GlobalSec", u"UserID", user::NullLink, u"LinkID", null},
        {u"GlobalSec", u"UserID", user::ZeroLink, u"LinkID", QStringLiteral("0")},
        {u"Learner_Info", u"ID", learner::IdNoNull, u"IDNo", null},
        {u"Learner_Info", u"ID", learner::IdNoEmpty, u"IDNo", QString()},
        {u"Learner_Info", u"ID", learner::BirthDateNull, u"BirthDate", null},
        {u"Learner_Info", u"ID", learner::BirthDateEmpty, u"BirthDate", QString()},
        {u"Learner_Info", u"ID", learner::LanguageNull, u"InstructionLanguage", null},
        {u"Learner_Info", u"ID", learner::HomeLanguageNull, u"HomeLanguage", null},
        {u"Learner_Info", u"ID", learner::PlacementNull, u"PreviousPlacementofSchool", null},
        {u"Learner_Info", u"ID", learner::PlacementNone, u"PreviousPlacementofSchool", QStringLiteral("0")},
        {u"Subjects", u"Id", subject::NoOfficialSubject, u"OfficialSubjectID", null},
    };
    for (const auto& c : cases) {
        // Brackets quote the identifiers. The key is bound as a parameter.
        const QString sql = QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?")
                                .arg(QStringView(c.column), QStringView(c.table), QStringView(c.key));
        EXPECT_EQ(value(*m_db, sql, {c.id}), c.stored) << sql.toStdString() << " " << c.id;
    }
}

TEST_F(TestSchoolTest, EveryStoredPasswordUnscramblesToTheClearOne)
{
    FixtureOptions options;
    // One extra account named demo with profile 5 and a password mixing cases, digits and
    // punctuation.
    options.extraAccounts = {{QStringLiteral("demo"), QStringLiteral("Pa55:w0rd!"), 5}};
    const std::vector<Account> built = makeTestSchool(tempPath(QStringLiteral("extra.mdb")), options);
    // The build returns every default account plus the extra one, last.
    ASSERT_EQ(built.size(), accounts().size() + 1);
    const Account& added = built.back();
    // addRequestedAccounts numbers a new account from the highest existing UserID, so the extra
    // one follows user::DuplicateSecond.
    EXPECT_EQ(added.userId, user::DuplicateSecond + 1);
    const auto extra = open(tempPath(QStringLiteral("extra.mdb")));
    // Profile 5 picks index 4 of postLevelFor's table, "02", and the linked educator is current,
    // so the answer is "02C".
    EXPECT_EQ(value(*extra, QStringLiteral("SELECT PostLevel || Status FROM Educators WHERE EdID = ?"),
                    {*added.linkId}),
              QStringLiteral("02C"));

    for (const Account& account : built) {
        const db::Recordset rs = extra->query(
            QStringLiteral("SELECT UserName, ProfID, LinkID, LinkType, usercode, userpassword FROM GlobalSec "
                           "WHERE UserID = ?"),
            {account.userId});
        ASSERT_EQ(rs.recordCount(), 1) << account.userId;
        EXPECT_EQ(rs.text(QStringLiteral("UserName")), account.userName);
        EXPECT_EQ(rs.field(QStringLiteral("ProfID")).toInt(), account.profile);
        // LinkID is Null exactly when the account has no link.
        EXPECT_EQ(rs.field(QStringLiteral("LinkID")).isNull(), !account.linkId.has_value());
        EXPECT_EQ(rs.field(QStringLiteral("LinkType")).toInt(), account.linkType);
        EXPECT_EQ(rs.field(QStringLiteral("usercode")).toInt(), account.userCode);

        QString stored = rs.text(QStringLiteral("userpassword"));
        // The stored text must not be the clear password. Running ScramblePassword over it with
        // the account's usercode as seed must give the clear password back.
        EXPECT_NE(stored, account.password) << account.userId;
        qint32 seed = rs.field(QStringLiteral("usercode")).toInt();
        ScramblePassword(stored, seed);
        EXPECT_EQ(stored, account.password) << account.userId;
    }
}

TEST_F(TestSchoolTest, AccountsCoverTheSignInEdgeCases)
{
    // The mixed-case name is found by its lower-case spelling, since UserName compares ignoring
    // case (NOCASE, kind T above).
    EXPECT_EQ(account(user::MixedCaseName).userName, QStringLiteral("TMokoena"));
    EXPECT_EQ(value(*m_db, QStringLiteral("SELECT UserID FROM GlobalSec WHERE UserName = ?"),
                    {QStringLiteral("tmokoena")}),
              QStringLiteral("1"));
    // value() reads only the first row, so the name that matches two accounts ignoring case must
    // give user::DuplicateFirst first.
    EXPECT_EQ(value(*m_db, QStringLiteral("SELECT UserID FROM GlobalSec WHERE UserName = ?"),
                    {QStringLiteral("NDLOVU")}),
              QString::number(user::DuplicateFirst));
    // The two accounts that share a name carry different passwords.
    EXPECT_NE(account(user::DuplicateFirst).password, account(user::DuplicateSecond).password);

    // The password must hold at least one digit, one upper-case letter, one lower-case letter and
    // one punctuation mark.
    const QString mixed = account(user::MixedPassword).password;
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](QChar c) { return c.isDigit(); }));
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](QChar c) { return c.isUpper(); }));
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](QChar c) { return c.isLower(); }));
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](QChar c) { return c.isPunct(); }));
    // This usercode sits within 10 of the qint32 maximum, so code that uses it as a seed is
    // exercised at the top of the range.
    EXPECT_GT(account(user::HighUserCode).userCode, std::numeric_limits<qint32>::max() - 10);

    // Every account that may sign in links to a row of the table its link type names.
    EXPECT_EQ(value(*m_db, QStringLiteral("SELECT count(*) FROM GlobalSec g WHERE LinkID > 0 AND NOT EXISTS "
                                          "(SELECT 1 FROM Educators e WHERE g.LinkType = 1 AND e.EdID = g.LinkID "
                                          "UNION SELECT 1 FROM StaffMembers s WHERE g.LinkType = 2 AND "
                                          "s.StaffID = g.LinkID)")),
              QStringLiteral("0"));
}

TEST_F(TestSchoolTest, RowsGiveTheCountsTheProgramsRelyOn)
{
    // Counts qualifying Grade 1 learners of one class and instruction language. BirthDate is
    // yyyyMMdd text, so BETWEEN orders it as dates. The length check drops short dates such as
    // "198109".
    const QString sample = QStringLiteral(
        "SELECT count(*) FROM Learner_Info l JOIN Classes c ON c.ClassId = l.Class "
        "WHERE c.Grade = 1 AND l.Class = ? AND l.InstructionLanguage = ? AND l.Status = 'C' AND l.LSENStatus = 1 "
        "AND l.GradeYears = 1 AND length(l.BirthDate) = 8 AND l.BirthDate BETWEEN '20171210' AND '20190810'");
    const struct {
        int classId;
        int language;
        int count;
    } samples[] = {
        {Class1A, language::English, learner::Qualifying1ACount},
        {Class1B, language::Afrikaans, learner::Count1BPerLanguage},
        {Class1B, language::IsiZulu, learner::Count1BPerLanguage},
        {Class1C, language::SeSotho, learner::SeSotho1CCount},
        {Class2A, language::English, 0},
    };
    // Class2A is not in Grade 1, so its count is 0.
    for (const auto& s : samples)
        EXPECT_EQ(value(*m_db, sample, {s.classId, s.language}), QString::number(s.count)) << s.classId;

    // Fixed totals the programs depend on. Language 13 appears among Grade 1 learners but has no
    // ReportLanguages row, since reportLanguages numbers only 1 to 12.
    const struct {
        const char16_t* sql;
        const char16_t* result;
    } cases[] = {
        {u"SELECT count(*) FROM Educators WHERE Status = 'C' AND PostLevel IN ('01','02','03','04','05')", u"24"},
        {u"SELECT EdID FROM Educators WHERE Status = 'C' AND Actual = 'Principal'", u"1001"},
        {u"SELECT group_concat(DISTINCT InstructionLanguage) FROM (SELECT InstructionLanguage FROM Learner_Info "
         u"WHERE Status = 'C' AND Grade = 1 ORDER BY 1)",
         u"1,2,3,6,7,12,13"},
        {u"SELECT count(*) FROM ReportLanguages WHERE id = 13", u"0"},
        {u"SELECT count(*) FROM StaffMembers WHERE Status = 'C' AND PersonnelCategory = 'Assessor'", u"2"},
        {u"SELECT group_concat(Name, '|') FROM (SELECT s.Name FROM SubjectSpecialisation p JOIN Subjects s "
         u"ON s.Id = p.Subjectid WHERE p.Educatorid = 1016 AND p.TrainingYears > 0 ORDER BY s.Name)",
         u"English Home Language|Mathematics"},
        {u"SELECT count(*) FROM EducatorSubjectsTaught WHERE EducatorId = 1016 AND DataYear = '2026' "
         u"AND ConfidenceLevel < 3",
         u"6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value(*m_db, QString::fromUtf16(c.sql)), QString::fromUtf16(c.result)) << QString::fromUtf16(c.sql).toStdString();
}

// Building over the existing school throws DbError and leaves its size unchanged.
TEST_F(TestSchoolTest, AFailedBuildLeavesNoFileAndSparesAnExistingOne)
{
    const qint64 size = QFileInfo(m_path).size();
    EXPECT_THROW(makeTestSchool(m_path), db::DbError);
    EXPECT_EQ(QFileInfo(m_path).size(), size);

    const QString failed = tempPath(QStringLiteral("failed.mdb"));
    FixtureOptions badProfile;
    // Profile 8 is outside postLevelFor's range of 1 to 7. That throws invalid_argument, and no
    // file may remain.
    badProfile.extraAccounts = {{QStringLiteral("x"), QStringLiteral("y"), 8}};
    EXPECT_THROW(makeTestSchool(failed, badProfile), std::invalid_argument);
    EXPECT_FALSE(QFileInfo::exists(failed));
}

}  // namespace

/*
 * Builds the demo school once per suite, with the make_school_db options taken from
 * scripts/prepare-demo-run.sh, and checks the result. The checks cover final scores against each
 * post level's maxima, chosen descriptors under every heading, distinct subject names per educator
 * and the school's EMIS number. They also check that the README's example assessor answer names a
 * learner and an assessor that exist. SetUpTestSuite runs the tool into a temporary folder, SetUp
 * opens a connection on it for each test, and TearDownTestSuite removes the folder.
 */
#include "SchoolDbTest.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Reads a file under the source tree as UTF-8. An unreadable file gives an empty string, and the
// tests' regex matches on it then fail.
QString sourceText(const QString& relativePath)
{
    QFile file(QStringLiteral(HOLLIN_SOURCE_DIR) + u"/"_s + relativePath);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The demo school as the run scripts make it: the options of their
// make_school_db command, for a fixed year, without touching the user's
// settings (no --preselect) and with a quick password hash.
class DemoSchoolTest : public SchoolDbTest {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<QTemporaryDir>();
        const QString script = sourceText(u"scripts/prepare-demo-run.sh"_s);
        // Captures everything after the demo database path: any lines ending in a backslash
        // continuation, plus the final line without one.
        const QRegularExpressionMatch command =
            QRegularExpression(uR"re(build/bin/make_school_db "\$demo_dir/DemoSchool\.mdb"((?:[^\n]*\\\n)*[^\n]*))re"_s)
                .match(script);
        ASSERT_TRUE(command.hasMatch()) << "no make_school_db command in the script";
        // The temporary output path replaces the script's own, and the year and fast verifier go
        // before the script's options.
        QStringList arguments{s_folder->filePath(u"DemoSchool.mdb"_s), u"--year"_s, u"2026"_s, u"--fast-verifier"_s};
        // A token is either a double-quoted string, taken without its quotes, or a run of
        // characters other than whitespace, backslashes and quotes, so line continuations drop
        // out.
        static const QRegularExpression token(uR"re("([^"]*)"|([^\s\\"]+))re"_s);
        for (const QRegularExpressionMatch& match : token.globalMatch(command.captured(1))) {
            const QString argument = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
            if (argument != u"--preselect"_s)
                arguments << argument;
        }
        // The command must build the demo appraisal, whose tables the tests below read.
        ASSERT_TRUE(arguments.contains(u"--demo-appraisal"_s)) << arguments.join(u' ').toStdString();
        QProcess process;
        // Merged channels put the tool's whole output into the failure message; the build may take
        // up to four minutes.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(MAKE_SCHOOL_DB), arguments);
        ASSERT_TRUE(process.waitForFinished(240000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override
    {
        SchoolDbTest::SetUp();
        // s_folder is created before any assertion in SetUpTestSuite, so this fails only when
        // suite setup never ran.
        ASSERT_TRUE(s_folder);
        m_school = open(s_folder->filePath(u"DemoSchool.mdb"_s));
    }

    QString value(const QString& sql, const db::Params& params = {}) const
    {
        return SchoolDbTest::value(*m_school, sql, params);
    }

    std::unique_ptr<db::Connection> m_school;
    static inline std::unique_ptr<QTemporaryDir> s_folder;
};

TEST_F(DemoSchoolTest, NoFinalScoreExceedsItsStandardsMaximumAtTheEducatorsPostLevel)
{
    // These guards make sure the check below has data: many educators with final scores, some of
    // them at post level 03.
    ASSERT_GT(value(u"SELECT COUNT(DISTINCT EdID) FROM Telvo_Educator_FinalScore"_s).toInt(), 100);
    // Post level 3 has the lowest maxima (40 of standard 2, 8 of standards 6 and 7).
    ASSERT_GT(value(u"SELECT COUNT(*) FROM Telvo_Educator_FinalScore f JOIN Educators e ON e.EdID = f.EdID "
                    u"WHERE e.PostLevel = '03'"_s)
                  .toInt(),
              0);
    // Lists each final score above the maximum for the educator's post level, as "EdID/StandardID:
    // score of max". Levels 01 and 02 use MaxScore of the general standards, 03 uses MaxScore of
    // the PL3to4 standards, and 04 and 05 use their MaxScore2. group_concat over no rows is NULL,
    // which value shows as <Null>.
    EXPECT_EQ(value(u"SELECT group_concat(f.EdID || '/' || f.StandardID || ': ' || f.FinalScore || ' of ' || "
                    u"m.MaxScore, '; ') FROM Telvo_Educator_FinalScore f JOIN Educators e ON e.EdID = f.EdID "
                    u"JOIN (SELECT '01' AS PostLevel, StandardID, MaxScore FROM Telvo_PerformanceStandards "
                    u"UNION ALL SELECT '02', StandardID, MaxScore FROM Telvo_PerformanceStandards "
                    u"UNION ALL SELECT '03', StandardID, MaxScore FROM Telvo_PerformanceStandardsPL3to4 "
                    u"UNION ALL SELECT '04', StandardID, MaxScore2 FROM Telvo_PerformanceStandardsPL3to4 "
                    u"UNION ALL SELECT '05', StandardID, MaxScore2 FROM Telvo_PerformanceStandardsPL3to4) m "
                    u"ON m.PostLevel = e.PostLevel AND m.StandardID = f.StandardID WHERE f.FinalScore > m.MaxScore"_s),
              u"<Null>"_s);
    // Every heading of a standard keeps a chosen descriptor, or the windows
    // would refuse the standard.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM (SELECT DISTINCT EdID FROM Telvo_Educator_Desc) d, Telvo_Criterias h "
                    u"WHERE NOT EXISTS (SELECT 1 FROM Telvo_Educator_Desc x JOIN Telvo_PerformanceCriteriasPL3to4 c "
                    u"ON c.StandardID = x.StandardID AND c.CriteriaID = x.CriteriaID WHERE x.EdID = d.EdID "
                    u"AND x.Status = 'Yes' AND c.StandardID = h.StandardID AND c.CriteriaNo = h.CriteriaID)"_s),
              u"0"_s);
}

TEST_F(DemoSchoolTest, AnEducatorsSubjectsHaveDistinctNames)
{
    // The two tables spell their columns with different case. Taught subjects are grouped per
    // educator and year, specialisations per educator only.
    for (const QString& table : {u"EducatorSubjectsTaught t"_s, u"SubjectSpecialisation t"_s}) {
        const QString educator = table.startsWith(u"EducatorSubjectsTaught"_s) ? u"t.EducatorId, t.DataYear"_s
                                                                               : u"t.Educatorid"_s;
        const QString subject = table.startsWith(u"EducatorSubjectsTaught"_s) ? u"t.SubjectId"_s : u"t.Subjectid"_s;
        // Counts the groups in which one subject name appears more than once for the same key.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM (SELECT %1, s.Name FROM %2 JOIN Subjects s ON s.Id = %3 "
                        u"GROUP BY %1, s.Name HAVING COUNT(*) > 1)"_s.arg(educator, table, subject)),
                  u"0"_s)
            << table.toStdString();
    }
}

TEST_F(DemoSchoolTest, TheSchoolHasAnEmisNumber)
{
    // Exactly nine digits, anchored at both ends.
    EXPECT_TRUE(QRegularExpression(u"^\\d{9}$"_s).match(value(u"SELECT EmisCode FROM General_Info"_s)).hasMatch());
}

TEST_F(DemoSchoolTest, TheReadmesAssessorAnswerNamesALearnerTheSamplingCanDrawAndACurrentAssessor)
{
    // Captures the database path, the first inserted value (the year), the second (the learner ID)
    // and the value three places later (the assessor's staff ID).
    const QRegularExpressionMatch example =
        QRegularExpression(uR"re(sqlite3 "([^"]+)" "INSERT INTO Orvan_AssessmentScore[^;]*VALUES \((\d+), (\d+), \d, \d+, \d, (\d+), )re"_s)
            .match(sourceText(u"README.md"_s));
    ASSERT_TRUE(example.hasMatch());
    // The example must write to the user's data folder.
    EXPECT_TRUE(example.captured(1).startsWith(u"$HOME/.local/share/Hollin/Data/"_s)) << example.captured(1).toStdString();
    EXPECT_EQ(example.captured(2), u"2026"_s);
    // The learner fits every condition of the sample's statement, in a Grade 1 class.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Learner_Info l JOIN Classes c ON c.ClassId = l.Class "
                    u"JOIN ReportLanguages r ON r.id = l.InstructionLanguage WHERE l.ID = ? AND c.Grade = 1 "
                    u"AND l.Status = 'C' AND l.LSENStatus = 1 AND l.GradeYears = 1 "
                    u"AND l.InstructionLanguage BETWEEN 1 AND 11 AND l.BirthDate BETWEEN '20171210' AND '20190810'"_s,
                    {example.captured(3).toInt()}),
              u"1"_s)
        << example.captured(3).toStdString();
    // The staff member must be current and an assessor.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StaffMembers WHERE StaffID = ? AND Status = 'C' "
                    u"AND PersonnelCategory = 'Assessor'"_s,
                    {example.captured(4).toInt()}),
              u"1"_s);
}

}  // namespace

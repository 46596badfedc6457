/*
 * Tests SampleRegistration, which writes the ticked learners of a sample grid to
 * Orvan_LearnerRegistration and rewrites the school's SchoolInfo row in the same transaction. Each
 * test builds a fixture school, takes grid rows from LearnerSampler for class 1A in English, marks
 * some learners present and saves them for a registration day. remember() records the sample
 * before save(), so that a later save can tell whether another user saved meanwhile. The tests
 * check the stored columns, the replacing and adding of same-day and next-day rows, the SchoolInfo
 * row of unusual schools, and that a failed save leaves every row as it was.
 */
#include "assessment/AssessmentFixture.h"
#include "common/SessionState.h"
#include "platform/db/ExecuteScript.h"

#include "assessment/registration/SampleRegistration.h"
#include "assessment/registration/SchoolInfoRow.h"
#include "assessment/sampling/LearnerSample.h"
#include "platform/db/DbError.h"
#include "schooldb/TestSchool.h"

using namespace Qt::StringLiterals;
using namespace assessment;
namespace fx = schooldb::fixture;

namespace {

// Two consecutive days, so a same-day save can be told from a next-day one.
const RegistrationDay Today = RegistrationDay::of(QDate(2026, 3, 3));
const RegistrationDay Tomorrow = RegistrationDay::of(QDate(2026, 3, 4));

class RegistrationTest : public AssessmentTest {
protected:
    void SetUp() override
    {
        AssessmentTest::SetUp();
        makeSchool();
        // The connection stays open for the whole test. The odd-schools test resets it before it
        // removes the file.
        m_school = openSchool();
    }

    // The sample grid's rows of the first count learners of 1A, the ticked
    // positions (from 0) marked present.
    std::vector<QStringList> sampleOf1A(int count, std::initializer_list<int> ticked)
    {
        std::vector<QStringList> rows;
        const auto learners = LearnerSampler(*m_school).classLearners(fx::Class1A, fx::language::English);
        // at() throws if count exceeds the learners in the class.
        for (int i = 0; i < count; ++i)
            rows.push_back(SampleRowCells(learners.at(static_cast<std::size_t>(i))));
        for (int i : ticked)
            rows.at(static_cast<std::size_t>(i))[SampleCol::Status - 1] = u"1"_s;
        return rows;
    }

    RegisterResult registerRows(SampleRegistration& registration, const std::vector<QStringList>& rows,
                                const RegistrationDay& day = Today)
    {
        return registration.save(*m_school, rows, day);
    }

    int registrations(const QString& where = u"1 = 1"_s, const db::Params& params = {})
    {
        // where is appended after WHERE; the default 1 = 1 counts every row.
        return count(*m_school, u"SELECT count(*) FROM Orvan_LearnerRegistration WHERE "_s + where, params);
    }

    db::Recordset schoolInfo() { return m_school->query(u"SELECT * FROM SchoolInfo"_s); }

    std::unique_ptr<db::Connection> m_school;
};

TEST_F(RegistrationTest, RegisterWritesTheTickedLearnersAsTheSampleShowsThem)
{
    std::vector<QStringList> rows = sampleOf1A(12, {0, 2, 4});
    rows[2][SampleCol::Name - 1] = u"Edited Name"_s;  // the cells as they stand count
    SampleRegistration registration;
    // The sample is remembered before the save that compares against it.
    registration.remember(*m_school, rows, Today);
    const RegisterResult result = registerRows(registration, rows);
    EXPECT_EQ(result.outcome, SaveOutcome::Saved);
    EXPECT_FALSE(result.schoolInfoMissing);
    EXPECT_EQ(registrations(), 3);

    const db::Recordset rs = m_school->query(u"SELECT * FROM Orvan_LearnerRegistration WHERE ID = ?"_s,
                                             {rows[0][SampleCol::Id - 1].toLongLong()});
    ASSERT_FALSE(rs.eof());
    const QStringList& cells = rows[0];
    EXPECT_EQ(rs.text(u"Name"_s), cells[SampleCol::Name - 1]);
    // The registration day is stored as year, month and day text separated by slashes.
    EXPECT_EQ(rs.text(u"RegistrationDate"_s), u"2026/03/03"_s);
    EXPECT_EQ(rs.field(u"DataYear"_s).toLongLong(), 2026);
    EXPECT_EQ(rs.field(u"Grade"_s).toLongLong(), 1);
    EXPECT_EQ(rs.text(u"Status"_s), u"1"_s);
    EXPECT_EQ(rs.text(u"LOLT"_s), u"English"_s);
    EXPECT_EQ(rs.text(u"Class"_s), u"1A"_s);
    EXPECT_EQ(rs.text(u"DOB"_s), cells[SampleCol::BirthDate - 1]);
    EXPECT_EQ(rs.text(u"LSENStatus"_s), u"Non LSEN"_s);
    EXPECT_EQ(rs.text(u"GradeYears"_s), u"1"_s);
    EXPECT_EQ(rs.text(u"CitizenShip"_s), cells[SampleCol::Citizenship - 1]);
    EXPECT_EQ(rs.text(u"Gender"_s), cells[SampleCol::Gender - 1]);
    EXPECT_EQ(registrations(u"Name = 'Edited Name'"_s), 1);
}

TEST_F(RegistrationTest, ALearnerWithoutIdNumberOrPlacementIsStoredWithTheirStandIns)
{
    std::vector<QStringList> rows;
    for (const SampleRecord& record : LearnerSampler(*m_school).classLearners(fx::Class1A, fx::language::English)) {
        const qint64 id = record.id.toLongLong();
        if (id == fx::learner::IdNoNull || id == fx::learner::IdNoEmpty || id == fx::learner::PlacementNull) {
            rows.push_back(SampleRowCells(record));
            rows.back()[SampleCol::Status - 1] = u"1"_s;
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    SampleRegistration registration;
    registerRows(registration, rows);
    // A missing or an empty ID number is stored as '0', and a missing placement as one blank.
    EXPECT_EQ(registrations(u"ID IN (?, ?) AND IDNo = '0'"_s, {fx::learner::IdNoNull, fx::learner::IdNoEmpty}), 2);
    EXPECT_EQ(registrations(u"ID = ? AND PreviousPlacementofSchool = ' '"_s, {fx::learner::PlacementNull}), 1);
}

TEST_F(RegistrationTest, TheSameDayReplacesTheNextDayAddsAndAnUntickedLearnerLosesTodaysRow)
{
    const std::vector<QStringList> rows = sampleOf1A(12, {0, 1, 2});
    SampleRegistration registration;
    registration.remember(*m_school, rows, Today);
    registerRows(registration, rows);
    // A second save on the same day replaces that day's rows instead of adding to them.
    registerRows(registration, rows);
    EXPECT_EQ(registrations(), 3) << "twice on one day: each learner once";

    // Another language's row of the same learner and day is not this slice.
    const QString firstId = rows[0][SampleCol::Id - 1];
    // A row of the first learner on the same day but in Afrikaans, which the English saves must
    // leave alone.
    m_school->execute(u"INSERT INTO Orvan_LearnerRegistration (ID, RegistrationDate, DataYear, LOLT, Status) "
                      "VALUES (?, '2026/03/03', 2026, 'Afrikaans', '1')"_s,
                      {firstId.toLongLong()});

    registerRows(registration, rows, Tomorrow);
    EXPECT_EQ(registrations(u"RegistrationDate = '2026/03/04'"_s), 3);
    // 3 rows today, 1 Afrikaans row and 3 rows tomorrow make 7.
    EXPECT_EQ(registrations(), 7);

    std::vector<QStringList> unticked = rows;
    unticked[0][SampleCol::Status - 1] = u"0"_s;
    // Unticking the first learner and saving for today removes only that learner's English row of
    // today.
    registerRows(registration, unticked);
    EXPECT_EQ(registrations(u"ID = ? AND RegistrationDate = '2026/03/03' AND LOLT = 'English'"_s,
                            {firstId.toLongLong()}),
              0);
    EXPECT_EQ(registrations(u"ID = ?"_s, {firstId.toLongLong()}), 2) << "tomorrow's and the Afrikaans row stay";
}

TEST_F(RegistrationTest, RegisterWithoutASampleRewritesOnlyTheSchoolRow)
{
    SampleRegistration registration;
    // An empty sample still saves. Saving twice leaves exactly one SchoolInfo row, so the row is
    // replaced, not appended.
    EXPECT_EQ(registerRows(registration, {}).outcome, SaveOutcome::Saved);
    registerRows(registration, {});
    EXPECT_EQ(registrations(), 0);
    db::Recordset rs = schoolInfo();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(u"SchoolName"_s), fx::SchoolName.toString());
    EXPECT_EQ(rs.text(u"District"_s), fx::District.toString());
    EXPECT_EQ(rs.text(u"Circuit"_s), fx::Circuit.toString());
    EXPECT_EQ(rs.text(u"EmisCode"_s), fx::EmisCode.toString());
    EXPECT_EQ(rs.text(u"TelNo"_s), u"012 3456789"_s);
    const db::Recordset principal =
        m_school->query(u"SELECT SName, Initials FROM Educators WHERE EdID = ?"_s, {fx::Principal});
    // The principal's name is the surname and initials joined by a blank.
    EXPECT_EQ(rs.text(u"PrincipalName"_s), principal.text(u"SName"_s) + u' ' + principal.text(u"Initials"_s));
    const db::Recordset assessors = m_school->query(
        u"SELECT SName || ' ' || FName FROM StaffMembers WHERE StaffID IN (?, ?) ORDER BY StaffID"_s,
        {fx::AssessorA, fx::AssessorB});
    // The Assessor column is a blank followed by " |  " before each assessor's surname and first
    // name, in StaffID order.
    EXPECT_EQ(rs.text(u"Assessor"_s), u" "_s + u" |  "_s + assessors.rows()[0][0].toString() + u" |  "_s +
                                          assessors.rows()[1][0].toString());
}

TEST_F(RegistrationTest, TheSchoolRowOfTheOddSchools)
{
    const struct {
        const char* what;
        void (*apply)(schooldb::Variants&);
        const char16_t* column;
        const char16_t* expected;
    } cases[] = {
        {"no current assessor", [](schooldb::Variants& v) { v.currentAssessor = false; }, u"Assessor", u" "},
        {"empty district and circuit",
         [](schooldb::Variants& v) { v.schoolInfo = schooldb::SchoolInfoVariant::EmptyDistrictAndCircuit; },
         u"District", u"0"},
        {"empty district and circuit",
         [](schooldb::Variants& v) { v.schoolInfo = schooldb::SchoolInfoVariant::EmptyDistrictAndCircuit; },
         u"Circuit", u"0"},
        {"Null school name",
         [](schooldb::Variants& v) { v.schoolInfo = schooldb::SchoolInfoVariant::NullSchoolName; }, u"SchoolName",
         u""},
        {"no principal", [](schooldb::Variants& v) { v.principal = schooldb::PrincipalVariant::None; },
         u"PrincipalName", u""},
    };
    for (const auto& c : cases) {
        // The connection is closed before the file is removed and rebuilt with this case's fixture
        // options.
        m_school.reset();
        QFile::remove(gSchoolDbPath);
        schooldb::FixtureOptions options;
        c.apply(options.variants);
        makeSchool(options);
        const std::optional<SchoolInfoRow> row = ReadSchoolInfo(*openSchool());
        ASSERT_TRUE(row) << c.what;
        const QString column = QString::fromUtf16(c.column);
        // The column text picks the field to compare; any name not listed falls to principalName.
        const QString value = column == u"Assessor"_s     ? row->assessor
                              : column == u"District"_s   ? row->district
                              : column == u"Circuit"_s    ? row->circuit
                              : column == u"SchoolName"_s ? row->schoolName
                                                          : row->principalName;
        EXPECT_EQ(value, QString::fromUtf16(c.expected)) << c.what;
    }
}

TEST_F(RegistrationTest, ASchoolWithoutGeneralInformationKeepsItsSchoolRowAndStillRegisters)
{
    m_school->execute(u"INSERT INTO SchoolInfo (SchoolName) VALUES ('earlier')"_s);
    // Without General_Info, the save has no school details to build the school row from.
    m_school->execute(u"DELETE FROM General_Info"_s);
    const std::vector<QStringList> rows = sampleOf1A(2, {0, 1});
    SampleRegistration registration;
    const RegisterResult result = registerRows(registration, rows);
    EXPECT_EQ(result.outcome, SaveOutcome::Saved);
    // schoolInfoMissing reports this. The earlier SchoolInfo row is kept, and the learners are
    // still registered.
    EXPECT_TRUE(result.schoolInfoMissing);
    EXPECT_EQ(registrations(), 2);
    EXPECT_EQ(count(*m_school, u"SELECT count(*) FROM SchoolInfo WHERE SchoolName = 'earlier'"_s), 1);
}

TEST_F(RegistrationTest, AnOlderTableGetsThePlacementColumnAtTheFirstRegister)
{
    // The table is recreated without the PreviousPlacementofSchool column.
    db::executeScript(*m_school, uR"(
        DROP TABLE Orvan_LearnerRegistration;
        CREATE TABLE Orvan_LearnerRegistration (ID INTEGER, Name TEXT, IDNo TEXT, RegistrationDate TEXT,
            Gender TEXT, Grade INTEGER, Class TEXT, LOLT TEXT, DOB TEXT, DataYear INTEGER, Status TEXT,
            CitizenShip TEXT, LSENStatus TEXT, GradeYears TEXT);
    )"_s);
    const std::vector<QStringList> rows = sampleOf1A(4, {0, 1, 2, 3});
    SampleRegistration registration;
    registerRows(registration, rows);
    // The save has added the column: all four rows hold one of the placement values it writes.
    EXPECT_EQ(registrations(u"PreviousPlacementofSchool IN ('None', 'Non Formal', 'Formal', ' ')"_s), 4);
}

TEST_F(RegistrationTest, AFailedRegisterLeavesEveryRowAsItWas)
{
    const std::vector<QStringList> rows = sampleOf1A(6, {0, 1, 2, 3, 4, 5});
    SampleRegistration registration;
    // One learner is registered before the failing saves.
    registerRows(registration, sampleOf1A(6, {0}));
    // ID and day pairs are joined into one text, so all rows can be compared at once.
    const QString before =
        m_school->query(u"SELECT group_concat(ID || RegistrationDate) FROM Orvan_LearnerRegistration"_s).field(0).toString();
    // The trigger aborts the insert of the fifth learner, after the save's earlier rows have been
    // written.
    m_school->execute(u"CREATE TRIGGER refuse_fifth BEFORE INSERT ON Orvan_LearnerRegistration WHEN NEW.ID = %1 "
                      "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"_s.arg(rows[4][SampleCol::Id - 1]));
    EXPECT_THROW(registerRows(registration, rows), db::DbError);
    EXPECT_EQ(m_school->query(u"SELECT group_concat(ID || RegistrationDate) FROM Orvan_LearnerRegistration"_s).field(0).toString(),
              before);
    m_school->execute(u"DROP TRIGGER refuse_fifth"_s);

    // The school row is part of the same transaction.
    m_school->execute(u"CREATE TRIGGER refuse_school BEFORE INSERT ON SchoolInfo "
                      "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"_s);
    EXPECT_THROW(registerRows(registration, rows), db::DbError);
    // The SchoolInfo trigger makes the save throw, and the learner rows of that save are undone as
    // well, leaving the one earlier registration.
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(count(*m_school, u"SELECT count(*) FROM SchoolInfo"_s), 1);
}

TEST_F(RegistrationTest, ARegisterIsRefusedWhenAnotherUserRegisteredTheSampleMeanwhile)
{
    const std::vector<QStringList> rows = sampleOf1A(3, {0});
    SampleRegistration registration;
    registration.remember(*m_school, rows, Today);
    {
        SampleRegistration otherUser;
        // The other user works through its own object and its own connections.
        otherUser.remember(*openSchool(), rows, Today);
        otherUser.save(*openSchool(), sampleOf1A(3, {1}), Today);
    }
    // The refused save writes nothing: the single row left is the other user's learner.
    EXPECT_EQ(registerRows(registration, rows).outcome, SaveOutcome::ChangedByAnotherUser);
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(registrations(u"ID = ?"_s, {rows[1][SampleCol::Id - 1].toLongLong()}), 1);

    // Told so, the user registers again and the sample as shown is stored.
    EXPECT_EQ(registerRows(registration, rows).outcome, SaveOutcome::Saved);
    EXPECT_EQ(registrations(), 1);
    // The other user's row for the second learner is gone, replaced by the first learner's row.
    EXPECT_EQ(registrations(u"ID = ?"_s, {rows[0][SampleCol::Id - 1].toLongLong()}), 1);
}

}  // namespace

/*
 * Checks how the summative score sheet reads its educator rows and its school details from the
 * SummativeTestSchool data. The rows helper calls ReadSummativeEducators for the fixture's year
 * with a list scope and the user's own educator id. The names and find helpers then check the
 * order and the content of single rows. CountAppointments and AppointmentOf check how appointments
 * are read, and ReadSummativeSchool gives the school-wide details and the principal. Tests that
 * edit the database with school().execute do so before the read they check, so each read sees
 * those edits.
 */
#include "appraisal/scoresheets/SummativeSheetRows.h"
#include "appraisal/scoresheets/SummativeTestSchool.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoresheets;
namespace fx = schooldb::fixture;

namespace {

// Keeps the rows' own order, so comparing the result with a vector checks the sort as well as the
// set of names.
std::vector<QString> names(const std::vector<SummativeEducator>& educators)
{
    std::vector<QString> result;
    for (const SummativeEducator& educator : educators)
        result.push_back(educator.name);
    return result;
}

// Searches in a straight line and returns the first row with that edId.
const SummativeEducator& find(const std::vector<SummativeEducator>& educators, qint64 edId)
{
    for (const SummativeEducator& educator : educators)
        if (educator.edId == edId)
            return educator;
    // Tests use this throw with EXPECT_THROW to show that an educator has no row.
    throw std::invalid_argument("no row of that educator");
}

using Scores = std::array<QString, SummativeStandards>;

}  // namespace

class SummativeSheetRowsTest : public SummativeTestSchool {
protected:
    // Unless a test passes its own id, -98 is used as the user's educator; with OwnOnly that id
    // matches no row, as the register-list test shows.
    std::vector<SummativeEducator> rows(ListScope scope, qint64 ownEducatorId = -98)
    {
        return ReadSummativeEducators(school(), Year, scope, ownEducatorId);
    }
};

TEST_F(SummativeSheetRowsTest, OrdersByPostLevelDownThenNameIgnoringLetterCase)
{
    // Rows come in post level order from "05" down to "01", then by name within a level.
    const std::vector<SummativeEducator> educators = rows(ListScope::Everyone);
    // Within "02", "adams" comes before "Khumalo" only because case is ignored. In a plain
    // code-point comparison 'a' (0x61) sorts after 'K' (0x4B), so "adams" would come last in its
    // level.
    EXPECT_EQ(names(educators),
              (std::vector<QString>{u"Botha, J"_s, u"Mokoena, T"_s, u"Dlamini, N"_s, u"adams, F"_s, u"Khumalo, SB"_s,
                                    u"van der Merwe, E"_s, u"Mthembu, T"_s, u"Ndlovu, A"_s, u"Ndlovu, T"_s,
                                    u"Nkosi, Z"_s, u"Shabalala, M"_s}));
    const SummativeEducator& principal = find(educators, fx::Principal);
    EXPECT_EQ(principal.postLevel, u"04"_s);
    EXPECT_EQ(principal.post, u"Principal"_s);
    EXPECT_EQ(principal.persalNumber, u"07926919"_s);
    EXPECT_EQ(principal.appointment, Appointment::Permanent);
    // Scores holds SummativeStandards entries. The principal at post level "04" fills all seven,
    // and the fixture's 99 for standard 8 does not show up anywhere.
    EXPECT_EQ(principal.scores, (Scores{u"50"_s, u"41"_s, u"42"_s, u"30"_s, u"44"_s, u"15"_s, u"12"_s}))
        << "standard 8 is beyond every sheet";
}

TEST_F(SummativeSheetRowsTest, NamesWithAccentsStandAmongTheirLetters)
{
    // Only SName changes, so the initials "SB" and "Z" stay in the expected names.
    const QString rename = u"UPDATE Educators SET SName = ? WHERE EdID = ?"_s;
    school().execute(rename, {u"Ödendaal"_s, fx::SpecialEducator});  // was Nkosi
    school().execute(rename, {u"élan"_s, fx::HodB});                 // was Khumalo
    // "élan" sorts between "adams" and "van der Merwe", and "Ödendaal" between "Ndlovu, T" and
    // "Shabalala". The accented letters sort with E and O, not after every unaccented letter.
    EXPECT_EQ(names(rows(ListScope::Everyone)),
              (std::vector<QString>{u"Botha, J"_s, u"Mokoena, T"_s, u"Dlamini, N"_s, u"adams, F"_s, u"élan, SB"_s,
                                    u"van der Merwe, E"_s, u"Mthembu, T"_s, u"Ndlovu, A"_s, u"Ndlovu, T"_s,
                                    u"Ödendaal, Z"_s, u"Shabalala, M"_s}));
}

TEST_F(SummativeSheetRowsTest, ShowsOnlyTheStandardsOfThePostLevelAndTheHigherOfTwoScores)
{
    const std::vector<SummativeEducator> educators = rows(ListScope::Everyone);
    // HodA at "02" keeps six standards, and its 99 for standard 7 is left blank. NdlovuA at "01"
    // keeps five. HodC's two standard-1 scores, 5 and 9, give 9. PostLevel5 shows only the one
    // standard it was given.
    const std::vector<std::pair<int, Scores>> cases{
        {fx::HodA, {u"24"_s, u"44"_s, u"25"_s, u"33"_s, u"11"_s, u"72"_s, QString()}},
        {fx::NdlovuA, {u"21"_s, u"40"_s, u"22"_s, u"30"_s, u"10"_s, QString(), QString()}},
        {fx::HodC, {u"9"_s, QString(), QString(), QString(), QString(), QString(), QString()}},
        {fx::PostLevel5, {QString(), u"40"_s, QString(), QString(), QString(), QString(), QString()}},
    };
    for (const auto& [edId, scores] : cases)
        EXPECT_EQ(find(educators, edId).scores, scores) << edId;
    // These are the cases the fixture gives no row: archived, post level "06", an empty post
    // level, 1019 with only standards beyond its level, and DeputyB with last year's scores only.
    // 1020 gets no score at all from the fixture.
    for (int edId : {fx::ArchivedPostLevel1, fx::PostLevel06, fx::PostLevelEmpty, 1019, fx::DeputyB, 1020})
        EXPECT_THROW(find(educators, edId), std::invalid_argument) << edId << " has no row";
}

TEST_F(SummativeSheetRowsTest, CountsAppointmentsIgnoringLetterCase)
{
    const std::vector<SummativeEducator> educators = rows(ListScope::Everyone);
    EXPECT_EQ(find(educators, fx::DeputyA).appointment, Appointment::Permanent);  // "PERMANENT"
    EXPECT_EQ(find(educators, fx::HodA).appointment, Appointment::Permanent);     // "permanent"
    EXPECT_EQ(find(educators, 1018).appointment, Appointment::None);              // ""
    // The eleven rows hold eight permanent appointments (including "PERMANENT" and "permanent"),
    // one temporary (adams) and one substitute (Botha). Shabalala's empty appointment is counted
    // under none of them.
    EXPECT_EQ(CountAppointments(educators), (AppointmentCounts{8, 1, 1}));
    // Matching ignores letter case but not spaces: "Permanent " with a trailing space gives None,
    // as does a word outside the three kinds.
    for (const auto& [text, appointment] :
         {std::pair{u"tEMPORARY"_s, Appointment::Temporary}, {u"SUBSTITUTE"_s, Appointment::Substitute},
          {u"Permanent "_s, Appointment::None}, {u"Secondment"_s, Appointment::None}})
        EXPECT_EQ(AppointmentOf(text), appointment) << text.toStdString();
}

TEST_F(SummativeSheetRowsTest, CoversOnlyTheEducatorsOfTheUsersRegisterList)
{
    // Everyone gives all eleven educators that have scores this year.
    EXPECT_EQ(rows(ListScope::Everyone).size(), 11u);
    EXPECT_EQ(names(rows(ListScope::OwnOnly, fx::Profile6Educator)), std::vector<QString>{u"Mthembu, T"_s});
    // HodA appraises 1018 to 1020 this year: 1019 and 1020 have no row of their own.
    for (int appraisee : fx::AppraiseesOfHodA)
        addAppraiser(appraisee, fx::HodA);
    // The rows keep the sheet's global order, so HodA's own "02" row comes before Shabalala's "01"
    // row.
    EXPECT_EQ(names(rows(ListScope::OwnAndAppraisees, fx::HodA)),
              (std::vector<QString>{u"van der Merwe, E"_s, u"Shabalala, M"_s}));
    // Nobody yields no rows whatever the own id.
    EXPECT_TRUE(rows(ListScope::Nobody).empty());
    EXPECT_TRUE(rows(ListScope::OwnOnly, -98).empty());
}

TEST_F(SummativeSheetRowsTest, SchoolDetailsAreSchoolWide)
{
    // The details come back empty only when General_Info has no rows, which the last school test
    // checks.
    const std::optional<SummativeSchool> details = ReadSummativeSchool(school());
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->schoolName, fx::SchoolName.toString());
    EXPECT_EQ(details->district, fx::District.toString());
    EXPECT_EQ(details->circuit, fx::Circuit.toString());
    EXPECT_EQ(details->emisCode, fx::EmisCode.toString());
    EXPECT_EQ(details->telephone, u"012 3456789"_s);
    ASSERT_TRUE(details->principal.has_value());
    EXPECT_FALSE(details->principal->acting);
    // The principal's name has no comma, unlike the row name "Mokoena, T" for the same educator.
    EXPECT_EQ(details->principal->name, u"Mokoena T"_s);
    EXPECT_EQ(details->principal->cell, u"0825501001"_s);
    EXPECT_TRUE(details->principal->email.contains(u'@'));
    // Every current educator but the two paid by the SGB and the one without a remuneration.
    EXPECT_EQ(details->paidByDepartment, 25);

    // Of these two edits the count rises by one. The change to the archived educator, made in
    // lower case, adds nothing.
    school().execute(u"UPDATE Educators SET Remuneration = 'PAID BY STATE', Status = 'c' WHERE EdID = 1019"_s);
    school().execute(u"UPDATE Educators SET Remuneration = 'paid by state' WHERE EdID = ?"_s, {fx::ArchivedPostLevel1});
    EXPECT_EQ(ReadSummativeSchool(school())->paidByDepartment, 26) << "the archived educator does not count";
}

TEST_F(SummativeSheetRowsTest, OfSeveralPrincipalsOrSchoolRowsTheFirstCounts)
{
    // Two educators now hold the principal post in different letter case, and a second school row
    // is added. The first of each is still the one read.
    school().execute(u"UPDATE Educators SET Actual = 'PRINCIPAL' WHERE EdID = ?"_s, {fx::Principal});
    school().execute(u"UPDATE Educators SET Actual = 'principal' WHERE EdID = ?"_s, {fx::DeputyB});
    school().execute(u"INSERT INTO General_Info (SchoolName, District, Circuit, EmisCode, TelCode1, Telephone1) "
                     "VALUES ('Second School', 'D', 'C', 'E', '011', '1')"_s);
    const std::optional<SummativeSchool> details = ReadSummativeSchool(school());
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->schoolName, fx::SchoolName.toString());
    ASSERT_TRUE(details->principal.has_value());
    EXPECT_EQ(details->principal->name, u"Mokoena T"_s);
    EXPECT_FALSE(details->principal->acting);
}

TEST_F(SummativeSheetRowsTest, WithoutSchoolRowsThereAreNoDetails)
{
    // With General_Info empty the whole result is empty, not just its school fields.
    school().execute(u"DELETE FROM General_Info"_s);
    EXPECT_FALSE(ReadSummativeSchool(school()).has_value());
}

class SummativeSheetActingPrincipalTest : public SummativeTestSchool {
protected:
    // The base fixture builds the school with these options, so here the school has only an acting
    // principal.
    schooldb::FixtureOptions fixtureOptions() const override
    {
        schooldb::FixtureOptions options;
        options.variants.principal = schooldb::PrincipalVariant::ActingOnly;
        return options;
    }
};

TEST_F(SummativeSheetActingPrincipalTest, AnActingPrincipalStandsInAndNoPrincipalLeavesTheCellsEmpty)
{
    // Dlamini, who is DeputyA, stands in as principal and is flagged acting.
    std::optional<SummativeSchool> details = ReadSummativeSchool(school());
    ASSERT_TRUE(details && details->principal);
    EXPECT_TRUE(details->principal->acting);
    EXPECT_EQ(details->principal->name, u"Dlamini N"_s);

    // Once DeputyA's Acting is cleared there is no principal at all. The details are still
    // returned, but their principal is empty.
    school().execute(u"UPDATE Educators SET Acting = '' WHERE EdID = ?"_s, {fx::DeputyA});
    details = ReadSummativeSchool(school());
    ASSERT_TRUE(details.has_value());
    EXPECT_FALSE(details->principal.has_value());
}

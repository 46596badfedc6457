/*
 * Runs RegisterQueries against the test school's database and checks what it reads. The checks
 * cover which educators each signed-in user's role filter lists, the list's order and stored
 * texts, and the appraiser and resource-person cells beside it. They also cover the own-educator
 * lookup and the prerequisite and panel questions that the command checks ask. Each test first
 * adds the appraisal rows it needs through the fixture's add helpers, by default for Year, and
 * then queries. A read that fails is expected to throw DbError rather than return a default.
 */
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/RegisterTestSchool.h"
#include "common/ConnectionScope.h"
#include "platform/db/DbError.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

class RegisterQueriesTest : public RegisterTestSchool {
protected:
    // The EdIDs the role filter lists for the signed-in user, in list order.
    std::vector<int> listFor(int userId)
    {
        // Builds the user from the fixture account and feeds its RoleFilter scope and own educator
        // to the query, so each case checks the filter and the SQL together.
        const SignedInUser user = userOf(userId);
        std::vector<int> ids;
        for (const EducatorListRow& row : RegisterQueries(school()).educatorList(RoleFilter(user).scope,
                                                                                 user.ownEducatorId, Year))
            ids.push_back(row.edId.toInt());
        return ids;
    }

    // Every EdID from FirstEducator to DeputyInCapitals in ascending order, the list an
    // unrestricted user is expected to get.
    static std::vector<int> everyListedEducator()
    {
        std::vector<int> ids;
        for (int id = fx::FirstEducator; id <= fx::DeputyInCapitals; ++id)
            ids.push_back(id);
        return ids;
    }

    // Sorts a copy so that cases compare membership only; list order has its own test.
    static std::vector<int> sorted(std::vector<int> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

}  // namespace

TEST_F(RegisterQueriesTest, RoleFilterForTheSchoolsUsers)
{
    // HodA (user 17) appraises three educators this year; one archived
    // educator and one of another year do not count.
    for (const int appraisee : fx::AppraiseesOfHodA)
        addAppraiser(appraisee, fx::HodA);
    addAppraiser(fx::ArchivedPostLevel1, fx::HodA);
    addAppraiser(fx::PostLevel06, fx::HodA);
    addAppraiser(1021, fx::HodA, Year - 1);
    // An appraisal by another appraiser, which must not reach HodA's list.
    addAppraiser(1022, fx::DeputyA);

    const std::vector<int> everyone = everyListedEducator();
    const struct {
        int userId;
        std::vector<int> listed;
    } cases[] = {
        {fx::user::Principal, everyone},   // user IDs 1-3, whatever the profile
        {fx::user::Deputy, everyone},
        {fx::user::PostLevel1, everyone},
        {fx::user::Profile3, everyone},
        {fx::user::StaffLink, everyone},   // profile 3 with a staff link
        {fx::user::Appraiser, {fx::HodA, 1018, 1019, 1020}},
        {fx::user::Profile5, {fx::PostLevel5}},  // appraises nobody
        {fx::user::Profile6, {fx::Profile6Educator}},
        {fx::user::DuplicateFirst, {fx::NdlovuT}},
        {fx::user::Archived, {}},          // the own educator is archived
        {fx::user::ZeroLink, {}},
        {fx::user::NullLink, {}},
        {fx::user::Profile1, {}},
        {fx::user::Profile2, {}},
        {fx::user::Profile4, {}},
        {fx::user::Profile7, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sorted(listFor(c.userId)), c.listed) << "user " << c.userId;
}

TEST_F(RegisterQueriesTest, ListRowsAreOrderedAndShowTheStoredTexts)
{
    signIn(fx::user::Principal);
    const std::vector<EducatorListRow> rows = RegisterQueries(school()).educatorList(ListScope::Everyone, 0, Year);
    // 24 is every listed educator, the same count as the surnames expected in the next test.
    ASSERT_EQ(rows.size(), 24u);
    // Index of the first row with that EdID; an absent EdID gives rows.size().
    const auto position = [&rows](int edId) {
        return std::find_if(rows.begin(), rows.end(), [edId](const auto& row) { return row.edId.toInt() == edId; }) -
               rows.begin();
    };
    EXPECT_LT(position(fx::NdlovuA), position(fx::NdlovuT));  // same surname: by initials
    const EducatorListRow& dOliveira = rows[static_cast<std::size_t>(position(fx::DOliveira))];
    const db::Recordset stored = school().query(
        u"SELECT SName, Initials, IDNumber, PersalNumber, PostLevel, [Key] FROM Educators WHERE EdID = ?"_s,
        {fx::DOliveira});
    // The list name is the stored surname and initials joined by one space, with the apostrophe
    // kept.
    EXPECT_EQ(dOliveira.name, stored.text(u"SName"_s) + u" "_s + stored.text(u"Initials"_s));
    EXPECT_TRUE(dOliveira.name.startsWith(u"D'Oliveira "_s));
    EXPECT_EQ(dOliveira.idNumber, stored.text(u"IDNumber"_s));
    EXPECT_EQ(dOliveira.persalNumber, stored.text(u"PersalNumber"_s));
    // The post level stays the stored text with its leading zero, not a number.
    EXPECT_EQ(dOliveira.postLevel, u"01"_s);
    EXPECT_EQ(dOliveira.key, stored.text(u"Key"_s));
}

TEST_F(RegisterQueriesTest, NamesAreListedAsTheyAreRead)
{
    // The table and key column are spliced into the SQL text; only the surname and id are bound.
    const auto rename = [this](const QString& table, const QString& key, int id, const QString& surname) {
        school().execute(u"UPDATE "_s + table + u" SET SName = ? WHERE "_s + key + u" = ?"_s, {surname, id});
    };
    rename(u"Educators"_s, u"EdID"_s, fx::RemedialEducator, u"Ödendaal"_s);  // was Pillay
    rename(u"Educators"_s, u"EdID"_s, 1022, u"élan"_s);                      // was Fortuin
    rename(u"Educators"_s, u"EdID"_s, fx::HodC, u"adams"_s);
    signIn(fx::user::Principal);
    const RegisterQueries queries(school());
    QStringList surnames;
    // section(' ', 0, -2) drops the last space-separated field, the initials, and keeps a surname
    // of several words whole, so "van der Merwe X" gives "van der Merwe". In the expected order,
    // lower-case adams comes first and élan and Ödendaal sit among E and O, so neither case nor
    // accents decide the order.
    for (const EducatorListRow& row : queries.educatorList(ListScope::Everyone, 0, Year))
        surnames << row.name.section(u' ', 0, -2);
    EXPECT_EQ(surnames, (QStringList{u"adams"_s,  u"Baloyi"_s,  u"Botha"_s,    u"D'Oliveira"_s, u"Dlamini"_s,
                                     u"élan"_s,   u"Jacobs"_s,  u"Khumalo"_s,  u"Mahlangu"_s,   u"Mokoena"_s,
                                     u"Molefe"_s, u"Mthembu"_s, u"Mudau"_s,    u"Naidoo"_s,     u"Ndlovu"_s,
                                     u"Ndlovu"_s, u"Nkosi"_s,   u"Ödendaal"_s, u"Petersen"_s,   u"Radebe"_s,
                                     u"Shabalala"_s, u"Sithole"_s, u"van der Merwe"_s, u"Venter"_s}));

    // The side grids, in the same order.
    rename(u"StaffMembers"_s, u"StaffID"_s, fx::CircuitManager, u"Ëksteen"_s);  // was Ramokgopa
    // Three appraisers and two resource persons for 1018, renamed ones among them, so the side
    // grids are checked for the same ordering.
    for (int appraiser : {fx::HodA, fx::RemedialEducator, 1022})
        addAppraiser(1018, appraiser);
    for (int staff : {fx::ResourcePersonB, fx::CircuitManager})
        addResourcePerson(1018, staff);
    // Trims the cell and keeps what precedes the double space that PanelMemberCell puts between
    // surname and initials.
    const auto surnamesOf = [](const std::vector<QString>& cells) {
        QStringList names;
        for (const QString& cell : cells)
            names << cell.trimmed().section(u"  "_s, 0, 0);
        return names;
    };
    EXPECT_EQ(surnamesOf(queries.appraiserCells(1018, Year)),
              (QStringList{u"élan"_s, u"Ödendaal"_s, u"van der Merwe"_s}));
    EXPECT_EQ(surnamesOf(queries.resourcePersonCells(1018, Year)), (QStringList{u"Ëksteen"_s, u"Mahlaba"_s}));
}

TEST_F(RegisterQueriesTest, OwnEducatorLookupBindsTheUserAndTreatsNullAsNoLink)
{
    const struct {
        int userId;
        qint64 ownEducator;
    } cases[] = {
        {fx::user::Appraiser, fx::HodA},
        {fx::user::ZeroLink, 0},
        {fx::user::StaffLink, -98},  // link type 2 is no own educator
        {fx::user::NullLink, -98},   // a Null link counts as none, not as a failure
        {999, -98},
    };
    // Staff-linked, Null-linked and unknown users all give -98, while a link of 0 is returned as
    // 0.
    for (const auto& c : cases)
        EXPECT_EQ(UserOwnEducator(c.userId), c.ownEducator) << "user " << c.userId;
    // Even user 999, who has no account, raises no message box.
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(gDbConnection) << "the lookup closes the connection it opened";
}

TEST_F(RegisterQueriesTest, SideGridsShowTheYearsPanelArchivedFirst)
{
    addAppraiser(1018, fx::HodA);
    // An archived appraiser, listed first in the cells below although added second.
    addAppraiser(1018, fx::ArchivedPostLevel3);
    // Last year's row is left out of this year's grid, and it is the one cell of last year's.
    addAppraiser(1018, fx::Principal, Year - 1);
    addResourcePerson(1018, fx::ResourcePersonB);
    addResourcePerson(1018, fx::ArchivedResourcePerson);
    addResourcePerson(1018, fx::CircuitManager, Year - 1);
    const RegisterQueries queries(school());
    // Builds the expected cell from the stored surname, initials and status, so the check does not
    // rest on the fixture's texts.
    const auto label = [this](const QString& table, const QString& key, int id) {
        const db::Recordset rs = school().query(u"SELECT SName, Initials, Status FROM "_s + table + u" WHERE "_s +
                                                    key + u" = ?"_s,
                                                {id});
        return PanelMemberCell(rs.text(u"SName"_s), rs.text(u"Initials"_s), rs.text(u"Status"_s));
    };
    const std::vector<QString> appraisers = queries.appraiserCells(1018, Year);
    ASSERT_EQ(appraisers.size(), 2u);
    EXPECT_EQ(appraisers[0], label(u"Educators"_s, u"EdID"_s, fx::ArchivedPostLevel3));
    EXPECT_TRUE(appraisers[0].endsWith(u"(Archived)"_s));
    EXPECT_EQ(appraisers[1], label(u"Educators"_s, u"EdID"_s, fx::HodA));
    const std::vector<QString> resources = queries.resourcePersonCells(1018, Year);
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0], label(u"StaffMembers"_s, u"StaffID"_s, fx::ArchivedResourcePerson));
    EXPECT_EQ(resources[1], label(u"StaffMembers"_s, u"StaffID"_s, fx::ResourcePersonB));
    EXPECT_EQ(queries.appraiserCells(1018, Year - 1).size(), 1u);
}

TEST_F(RegisterQueriesTest, PrerequisitesCountOnlyTheYearPanelsAnyYear)
{
    // Descriptors and work plans count only for the year asked, so last year's rows for DeputyA
    // and HodB do not satisfy this year.
    addDescriptor(fx::DeputyA, Year - 1);
    addWorkplan(fx::HodB, Year - 1);
    addDescriptor(fx::DeputyB);
    addWorkplan(fx::HodC);
    // Panel rows from earlier years still count for userOnPanel and hasPanelPair below.
    addAppraiser(1018, fx::HodA, Year - 3);
    addResourcePerson(1019, fx::ResourcePersonA, Year - 2);
    const RegisterQueries queries(school());
    EXPECT_FALSE(queries.hasDescriptors(fx::DeputyA, Year));
    EXPECT_TRUE(queries.hasDescriptors(fx::DeputyB, Year));
    EXPECT_FALSE(queries.hasWorkplan(fx::HodB, Year));
    EXPECT_TRUE(queries.hasWorkplan(fx::HodC, Year));
    // The own educator is looked for among the appraisers, the staff link
    // among the resource persons, and neither in the other table.
    const SignedInUser hodA{17, 5, fx::HodA};
    const SignedInUser staff{19, 3, -98, fx::ResourcePersonA};
    const SignedInUser ownIsStaffKey{50, 5, fx::ResourcePersonA};
    const SignedInUser staffIsEducatorKey{51, 3, -98, fx::HodA};
    // The own educator is matched only against the appraiser rows, and the staff link only against
    // the resource-person rows. So a staff link equal to HodA's EdID finds nothing for 1018, and
    // an own educator equal to ResourcePersonA's StaffID finds nothing for 1019.
    EXPECT_TRUE(queries.userOnPanel(1018, hodA));
    EXPECT_FALSE(queries.userOnPanel(1018, staff));
    EXPECT_FALSE(queries.userOnPanel(1018, staffIsEducatorKey));
    EXPECT_TRUE(queries.userOnPanel(1019, staff));
    EXPECT_FALSE(queries.userOnPanel(1019, ownIsStaffKey));
    EXPECT_FALSE(queries.userOnPanel(1019, SignedInUser{50, 5, 1019}));
    // The panel pair: the educator's own row on one side, any row on the other.
    EXPECT_TRUE(queries.hasPanelPair(1018));
    EXPECT_TRUE(queries.hasPanelPair(1019));
    EXPECT_FALSE(queries.hasPanelPair(1020));
    school().execute(u"DELETE FROM Telvo_Educator_ResourcePerson"_s);
    EXPECT_FALSE(queries.hasPanelPair(1018));

    // No row gives an empty optional, while a row with a Null post level gives a present Null
    // value, so the two cases stay apart.
    const SelectedEducator gone = queries.describe(1099, true, hodA);
    EXPECT_FALSE(gone.postLevel.has_value());
    const SelectedEducator nullLevel = queries.describe(fx::PostLevelNull, true, hodA);
    ASSERT_TRUE(nullLevel.postLevel.has_value());
    EXPECT_TRUE(nullLevel.postLevel->isNull());
    EXPECT_TRUE(queries.describe(1018, true, hodA).userOnPanel);
}

TEST_F(RegisterQueriesTest, FailingReadsThrow)
{
    // A missing table makes the read fail, which must surface as DbError.
    school().execute(u"DROP TABLE Telvo_Educator_Workplan"_s);
    EXPECT_THROW(RegisterQueries(school()).hasWorkplan(fx::HodB, Year), db::DbError);
}

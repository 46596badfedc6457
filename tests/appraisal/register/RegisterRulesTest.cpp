/*
 * Tests the register's rules with no database. They cover reading a post level's leading number,
 * the text of a panel-member cell, and the signed-in user made from an account. They also cover
 * the button rules applied at list load (RoleFilter), on activation (ProfileRule) and on a click
 * (ClickRules). Each rule returns a ButtonVisibility in which a button is shown, hidden or
 * undecided, and decided() keeps only the decided ones so a case lists just what the rule decides.
 * ShownAfterClick combines the rules, and the last rule that decides a button wins.
 */
#include "appraisal/register/RegisterRules.h"
#include "common/LeadingNumber.h"
#include "support/TestEnvironment.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

using B = RegisterButton;

// A rule's decisions as "button: shown/hidden" for the buttons it decides.
std::map<B, bool> decided(const ButtonVisibility& visibility)
{
    // Undecided buttons are skipped, so an empty map means the rule decides nothing.
    std::map<B, bool> result;
    for (int i = 0; i < RegisterButtonCount; ++i)
        if (const auto shown = visibility[static_cast<B>(i)])
            result[static_cast<B>(i)] = *shown;
    return result;
}

SignedInUser user(qint64 userId, qint64 profId, qint64 ownEducatorId = 2000,
                  std::optional<qint64> staffLinkId = std::nullopt)
{
    return {userId, profId, ownEducatorId, staffLinkId};
}

// Unlike SelectedEducator{}, used below for a header click with nothing selected, this passes true
// as the first field. An empty optional post level stands for no row read, and a Null value for a
// row whose level is Null.
SelectedEducator educator(qint64 edId, std::optional<db::Value> postLevel, bool userOnPanel = false)
{
    return {true, edId, std::move(postLevel), userOnPanel};
}

}  // namespace

TEST(RegisterRulesTest, NumbersAreReadFromTheStartOfTheText)
{
    // Reading skips leading spaces, takes an optional sign and stops at the first non-digit, so "
    // 3" and "3x" give 3, "2.5" gives 2 and "-3" gives -3. Text not starting with a number, empty
    // text and Null give 0, and so does a number too long for int.
    const struct {
        db::Value postLevel;
        int number;
    } cases[] = {{u"03"_s, 3}, {u"5"_s, 5},   {u"05"_s, 5},  {u""_s, 0},  {db::Null(), 0}, {u"00"_s, 0},
                 {u"06"_s, 6}, {u" 3"_s, 3},  {u"3x"_s, 3},  {u"x3"_s, 0}, {u"-3"_s, -3},   {u"2.5"_s, 2},
                 {4, 4},       {u"99999999999999999999"_s, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PostLevelNumber(c.postLevel), c.number) << c.postLevel.toString().toStdString();
    EXPECT_EQ(LeadingNumber(u"1001"_s), 1001);
    EXPECT_EQ(LeadingNumber(QString()), 0);
}

TEST(RegisterRulesTest, PanelMemberCellsMarkArchivedPeople)
{
    const QChar nbsp(0x00A0);
    // A cell is a space, the trimmed surname, two spaces and the trimmed initials.
    EXPECT_EQ(PanelMemberCell(u"Dlamini"_s, u"S"_s, u"C"_s), u" Dlamini  S"_s);
    EXPECT_EQ(PanelMemberCell(u"  Dlamini"_s, u"S P "_s, u"C"_s), u" Dlamini  S P"_s);
    // Status A puts a no-break space after the leading space and another before "(Archived)".
    EXPECT_EQ(PanelMemberCell(u"Dlamini"_s, u"S"_s, u"A"_s), u" "_s + nbsp + u"Dlamini  S"_s + nbsp + u"(Archived)"_s);
    // With no names, the cell is just the leading space.
    EXPECT_EQ(PanelMemberCell(QString(), QString(), u"C"_s), u" "_s);
}

TEST(RegisterRulesTest, TheSignedInUserIsMadeFromTheAccountGiven)
{
    // The account's fields are text, and leading zeros are read through. Link type 1 or an empty
    // type gives no staff link, while 2, also written 02, makes the link id the staff link. In
    // each case the own educator is the second argument.
    const struct {
        SignedInAccount account;
        qint64 userId;
        qint64 profId;
        std::optional<qint64> staffLink;
    } cases[] = {
        {{u"17"_s, u"5"_s, u"1004"_s, u"1"_s}, 17, 5, std::nullopt},  // the own educator: no staff link
        {{u"19"_s, u"3"_s, u"4"_s, u"2"_s}, 19, 3, 4},                // a staff member's StaffID
        {{u"20"_s, u"3"_s, u"4"_s, u""_s}, 20, 3, std::nullopt},       // a link of unknown kind
        {{u"07"_s, u"06"_s, u"4"_s, u"02"_s}, 7, 6, 4},
    };
    for (const auto& c : cases) {
        const SignedInUser user = SignedInUser::of(c.account, 1004);
        SCOPED_TRACE(c.account.userId.toStdString());
        EXPECT_EQ(user.userId, c.userId);
        EXPECT_EQ(user.profId, c.profId);
        EXPECT_EQ(user.ownEducatorId, 1004) << "the register's own lookup, as given";
        EXPECT_EQ(user.staffLinkId, c.staffLink);
    }
}

TEST(RegisterRulesTest, RoleFilterForEveryProfileAndUserId)
{
    // User IDs 1 to 3 and profile 3 list everyone, show Edit and Resource, and hide DescChoice.
    // With an own educator, profile 5 lists itself and its appraisees and profile 6 lists only
    // itself; both hide Edit and show Resource. Profiles 5 and 6 with an own educator of -98, 0 or
    // -99 list nobody and decide no button. So do profiles 1, 2, 4, 7 and 0 from user 4 upward.
    const struct {
        qint64 userId;
        qint64 profId;
        qint64 ownEducator;
        ListScope scope;
        std::map<B, bool> buttons;
    } cases[] = {
        // User IDs 1 to 3 see everyone whatever the profile; so does profile 3.
        {1, 1, 1001, ListScope::Everyone, {{B::Edit, true}, {B::Resource, true}, {B::DescChoice, false}}},
        {2, 2, 1002, ListScope::Everyone, {{B::Edit, true}, {B::Resource, true}, {B::DescChoice, false}}},
        {3, 4, -98, ListScope::Everyone, {{B::Edit, true}, {B::Resource, true}, {B::DescChoice, false}}},
        {3, 6, 1018, ListScope::Everyone, {{B::Edit, true}, {B::Resource, true}, {B::DescChoice, false}}},
        {12, 3, 1003, ListScope::Everyone, {{B::Edit, true}, {B::Resource, true}, {B::DescChoice, false}}},
        {19, 3, -98, ListScope::Everyone, {{B::Edit, true}, {B::Resource, true}, {B::DescChoice, false}}},
        {17, 5, 1004, ListScope::OwnAndAppraisees, {{B::Edit, false}, {B::Resource, true}}},
        {15, 6, 1016, ListScope::OwnOnly, {{B::Edit, false}, {B::Resource, true}}},
        // Without an own educator profiles 5 and 6 list nobody and leave the buttons.
        {20, 5, -98, ListScope::Nobody, {}},
        {21, 6, 0, ListScope::Nobody, {}},
        {14, 5, -99, ListScope::Nobody, {}},
        {10, 1, 1017, ListScope::Nobody, {}},
        {11, 2, 1005, ListScope::Nobody, {}},
        {13, 4, 1001, ListScope::Nobody, {}},
        {16, 7, 1006, ListScope::Nobody, {}},
        {4, 0, 1001, ListScope::Nobody, {}},
    };
    for (const auto& c : cases) {
        const ListRule rule = RoleFilter(user(c.userId, c.profId, c.ownEducator));
        EXPECT_EQ(rule.scope, c.scope) << "user " << c.userId << " profile " << c.profId;
        EXPECT_EQ(decided(rule.buttons), c.buttons) << "user " << c.userId << " profile " << c.profId;
    }
}

TEST(RegisterRulesTest, ActivationFollowsTheProfile)
{
    // Profiles 1, 2, 4 and 7 hide the same seven buttons, and DescChoice is not among them.
    // Profiles 0 and 8 decide nothing.
    const std::map<B, bool> closed = {{B::PL, false},           {B::Workplan, false},      {B::ScoreSheet, false},
                                      {B::ScoreSheetPL2, false}, {B::ScoreSheetPL3, false}, {B::ScoreSheetPL4, false},
                                      {B::PMCheckList, false}};
    const std::map<qint64, std::map<B, bool>> expected = {
        {1, closed},
        {2, closed},
        {4, closed},
        {7, closed},
        {3,
         {{B::PL, false}, {B::Workplan, true}, {B::DescChoice, true}, {B::ScoreSheet, false},
          {B::ScoreSheetPL2, false}, {B::ScoreSheetPL3, false}, {B::ScoreSheetPL4, true}}},
        {5,
         {{B::PL, false}, {B::Workplan, true}, {B::DescChoice, false}, {B::ScoreSheet, false},
          {B::ScoreSheetPL2, true}, {B::ScoreSheetPL3, false}, {B::ScoreSheetPL4, false}}},
        {6,
         {{B::PL, true}, {B::Workplan, false}, {B::DescChoice, false}, {B::ScoreSheet, true},
          {B::ScoreSheetPL2, false}, {B::ScoreSheetPL3, false}, {B::ScoreSheetPL4, false}}},
        {0, {}},
        {8, {}},
    };
    for (const auto& [profile, buttons] : expected)
        EXPECT_EQ(decided(ProfileRule(profile)), buttons) << "profile " << profile;
}

TEST(RegisterRulesTest, ClickFollowsPostLevelOwnRecordAndPanel)
{
    // Defaults for a user who neither owns the record nor sits on its panel: the work plan, self
    // appraisal and supervisor appraisal are hidden.
    const std::map<B, bool> notOwnNotPanel = {{B::Workplan, false}, {B::SelfAppraisal, false}, {B::PL, false}};
    // map::insert keeps keys already present, so entries in more win over these defaults.
    const auto with = [&notOwnNotPanel](std::map<B, bool> more) {
        more.insert(notOwnNotPanel.begin(), notOwnNotPanel.end());
        return more;
    };
    const std::map<B, bool> ruleA = {{B::ScoreSheet, false},    {B::ScoreSheetPL2, false}, {B::ScoreSheetPL3, false},
                                     {B::ScoreSheetPL4, false}, {B::PMCheckList, false}};
    // Shows only the score sheet of the level, and shows DescChoice from level 3; level 5 uses
    // level 4's sheet, as the PL 5 case shows.
    const auto sheets = [](bool desc, int level) {
        return std::map<B, bool>{{B::DescChoice, desc},        {B::ScoreSheet, level == 1},
                                 {B::ScoreSheetPL2, level == 2}, {B::ScoreSheetPL3, level == 3},
                                 {B::ScoreSheetPL4, level == 4}};
    };
    // Given for a post level outside 1 to 5, where "06" reads as 6 and empty and Null as 0; "+3"
    // is refused as well. The score sheets and DescChoice are then left undecided, and a missing
    // row gives a different message.
    const QString invalid = u"Invalid PostLevel for Educator."_s;
    const struct {
        const char* name;
        SignedInUser who;
        SelectedEducator selected;
        std::map<B, bool> buttons;
        QString message;
    } cases[] = {
        {"PL 1", user(14, 5), educator(1018, u"01"_s), with(sheets(false, 1)), {}},
        {"PL 2", user(14, 5), educator(1005, u"02"_s), with(sheets(false, 2)), {}},
        {"PL 3", user(14, 5), educator(1003, u"03"_s), with(sheets(true, 3)), {}},
        {"PL 4", user(14, 5), educator(1001, u"04"_s), with(sheets(true, 4)), {}},
        {"PL 5 as 4", user(14, 5), educator(1007, u"05"_s), with(sheets(true, 4)), {}},
        {"PL 06", user(14, 5), educator(1030, u"06"_s), notOwnNotPanel, invalid},
        {"PL +3", user(14, 5), educator(1030, u"+3"_s), notOwnNotPanel, invalid},
        {"PL empty", user(14, 5), educator(1027, u""_s), notOwnNotPanel, invalid},
        {"PL Null", user(14, 5), educator(1028, db::Null()), notOwnNotPanel, invalid},
        {"no row", user(14, 5), educator(1099, std::nullopt), notOwnNotPanel, u"Error Loading Selected Educator"_s},
        {"own PL 1", user(15, 6, 1016), educator(1016, u"01"_s),
         [&] {
             // The owner of a PL 1 record gets the self appraisal but not the work plan.
             auto b = sheets(false, 1);
             b.insert({{B::Workplan, false}, {B::SelfAppraisal, true}, {B::PL, false}});
             return b;
         }(),
         {}},
        {"own PL 3 on own panel", user(12, 3, 1003), educator(1003, u"03"_s, true),
         [&] {
             // At PL 3 the owner also gets the work plan, and being on the own panel shows the
             // supervisor appraisal.
             auto b = sheets(true, 3);
             b.insert({{B::Workplan, true}, {B::SelfAppraisal, true}, {B::PL, true}});
             return b;
         }(),
         {}},
        {"own invalid PL", user(14, 5, 1030), educator(1030, u"06"_s),
         {{B::Workplan, true}, {B::SelfAppraisal, true}, {B::PL, false}}, invalid},
        {"own, no row", user(14, 5, 1099), educator(1099, std::nullopt),
         {{B::Workplan, false}, {B::SelfAppraisal, true}, {B::PL, false}}, u"Error Loading Selected Educator"_s},
        {"appraiser", user(17, 5, 1004), educator(1018, u"01"_s, true),
         [&] {
             // On the panel of another's record, the appraiser gets only the supervisor appraisal
             // of the three.
             auto b = sheets(false, 1);
             b.insert({{B::Workplan, false}, {B::SelfAppraisal, false}, {B::PL, true}});
             return b;
         }(),
         {}},
        // Rule A replaces rule B for user IDs 1 to 3; the descriptor choice stays.
        {"user 1", user(1, 1, 1001), educator(1003, u"03"_s),
         [&] {
             // For user IDs 1 to 3 the click hides every score sheet and the checklist instead of
             // choosing one, and leaves DescChoice undecided.
             auto b = ruleA;
             b.insert(notOwnNotPanel.begin(), notOwnNotPanel.end());
             return b;
         }(),
         {}},
        {"user 3 own PL 2", user(3, 4, 1005), educator(1005, u"02"_s),
         [&] {
             auto b = ruleA;
             b.insert({{B::Workplan, true}, {B::SelfAppraisal, true}, {B::PL, false}});
             return b;
         }(),
         {}},
        {"user 2 other, bad PL: no message", user(2, 2, 1002), educator(1030, u"06"_s),
         [&] {
             // For these users an invalid level brings no message.
             auto b = ruleA;
             b.insert(notOwnNotPanel.begin(), notOwnNotPanel.end());
             return b;
         }(),
         {}},
        // A click on the header with nothing selected decides only rules C and D.
        {"nothing selected", user(14, 5, 0), SelectedEducator{}, notOwnNotPanel, {}},
        {"nothing selected, user 2", user(2, 2, 0), SelectedEducator{},
         [&] {
             auto b = ruleA;
             b.insert(notOwnNotPanel.begin(), notOwnNotPanel.end());
             return b;
         }(),
         {}},
    };
    for (const auto& c : cases) {
        const ClickOutcome outcome = ClickRules(c.who, c.selected);
        EXPECT_EQ(decided(outcome.buttons), c.buttons) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
    }
}

TEST(RegisterRulesTest, ShownAfterClickTakesTheLastRuleThatDecides)
{
    // Profile 6's activation shows the supervisor appraisal; the click hides it
    // for the own educator, on whose panel the user is not.
    EXPECT_TRUE(ProfileRule(6)[B::PL].value());
    // Activation showed it and the click hides it; the click comes later, so it wins.
    EXPECT_FALSE(ShownAfterClick(B::PL, user(15, 6, 1016), educator(1016, u"01"_s)));
    EXPECT_TRUE(ShownAfterClick(B::PL, user(17, 5, 1004), educator(1018, u"01"_s, true)));
    // Profile 3's activation shows the work plan for everyone; the click only for the own record.
    EXPECT_FALSE(ShownAfterClick(B::Workplan, user(12, 3, 1003), educator(1002, u"03"_s)));
    EXPECT_TRUE(ShownAfterClick(B::Workplan, user(12, 3, 1003), educator(1003, u"03"_s)));
    // The administrators' descriptor choice: the list load hides it, the click
    // leaves it, so the activation of their profile decides.
    EXPECT_FALSE(ShownAfterClick(B::DescChoice, user(1, 1, 1001), educator(1003, u"03"_s)));
    EXPECT_TRUE(ShownAfterClick(B::DescChoice, user(2, 3, 1002), educator(1003, u"03"_s)));
    // The checklist: hidden by rule A and by the activation of profiles 1, 2, 4, 7.
    EXPECT_FALSE(ShownAfterClick(B::PMCheckList, user(3, 6, 1018), educator(1003, u"03"_s)));
    EXPECT_FALSE(ShownAfterClick(B::PMCheckList, user(10, 1, 1017), educator(1017, u"01"_s)));
    // No rule decides the checklist for this profile 5 appraiser, and the result is shown.
    EXPECT_TRUE(ShownAfterClick(B::PMCheckList, user(17, 5, 1004), educator(1018, u"01"_s)));
    // An invalid post level leaves the score sheets to the activation: profile 3 keeps PL4's.
    EXPECT_TRUE(ShownAfterClick(B::ScoreSheetPL4, user(12, 3, 1003), educator(1030, u"06"_s)));
    // Profile 3's activation hides the PL 1 sheet, and the click does not change that because the
    // level is invalid.
    EXPECT_FALSE(ShownAfterClick(B::ScoreSheet, user(12, 3, 1003), educator(1030, u"06"_s)));
    // Assigning appraisers is for user IDs 1 to 3 and profile 3 only.
    EXPECT_TRUE(ShownAfterClick(B::Edit, user(12, 3, 1003), educator(1018, u"01"_s)));
    // Profile 5's list load hides Edit and shows Resource, and the click decides neither.
    EXPECT_FALSE(ShownAfterClick(B::Edit, user(17, 5, 1004), educator(1018, u"01"_s)));
    EXPECT_TRUE(ShownAfterClick(B::Resource, user(17, 5, 1004), educator(1018, u"01"_s)));
}

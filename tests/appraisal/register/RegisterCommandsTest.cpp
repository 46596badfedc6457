#include "appraisal/register/RegisterCommands.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/RegisterTestSchool.h"
#include "platform/db/DbError.h"

#include <set>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

using C = RegisterCommand;

const QString SelectFirst = RegisterCommands::selectFirstMessage();
const QString NoDescriptors = RegisterCommands::descriptorsMissingMessage();
const QString NoWorkplan = RegisterCommands::workplanMissingMessage();
const QString NotPermitted = RegisterCommands::notPermittedMessage();

class RegisterCommandsTest : public RegisterTestSchool {
protected:
    // The checks of a command for a user on an educator, by the educator's
    // name as the list shows it.
    CommandDecision check(C command, const SignedInUser& user, qint64 edId, const QString& name = u"Selected E"_s)
    {
        const RegisterQueries queries(school());
        return RegisterCommands(queries, user, Year, Year).check(command, edId, name);
    }

    // A user whose own record the educator is: the work plan and the self
    // appraisal are theirs; recorded as their own appraiser, so is the
    // supervisor appraisal.
    SignedInUser owner(qint64 edId)
    {
        if (m_owners.insert(edId).second)
            addAppraiser(static_cast<int>(edId), static_cast<int>(edId), Year - 5);
        return {50, 3, edId};
    }

private:
    std::set<qint64> m_owners;
};

}  // namespace

TEST_F(RegisterCommandsTest, NothingSelectedRefusesEveryCommand)
{
    const SignedInUser admin{1, 1, fx::Principal};
    for (const C command : {C::AssignAppraiser, C::AssignResourcePerson, C::DescriptorChoice, C::Workplan,
                            C::SelfAppraisal, C::DevelopmentAppraisal, C::ScoreSheet, C::Checklist,
                            C::DevelopmentNeeds}) {
        for (const QString& name : {QString(), u"   "_s}) {
            const CommandDecision decision = check(command, admin, 0, name);
            EXPECT_EQ(decision.refusal, SelectFirst) << static_cast<int>(command);
            EXPECT_EQ(decision.hideSelfAppraisal, command == C::SelfAppraisal) << static_cast<int>(command);
        }
    }
}

TEST_F(RegisterCommandsTest, PrerequisitesByPostLevelAndYear)
{
    // Post level 1 / 2 / 3 / 4 / 5, and the invalid ones that count as 0.
    const int pl1 = 1018, pl2 = fx::HodB, pl3 = fx::DeputyB, pl4 = fx::Principal, pl5 = fx::PostLevel5;
    // Last year's rows never satisfy a check.
    for (const int edId : {pl1, pl2, pl3, pl4, pl5, fx::PostLevel06, fx::PostLevelEmpty, fx::PostLevelNull}) {
        addDescriptor(edId, Year - 1);
        addWorkplan(edId, Year - 1);
    }
    const struct {
        C command;
        int edId;
        QString refusal;
    } before[] = {
        {C::DescriptorChoice, pl1, SelectFirst},
        {C::DescriptorChoice, pl2, NotPermitted},  // passes its own check; the button is PL 3-5's
        {C::DescriptorChoice, pl3, {}},
        {C::DescriptorChoice, fx::PostLevel06, {}},
        {C::Workplan, pl1, SelectFirst},
        {C::Workplan, pl2, {}},  // no descriptors needed
        {C::Workplan, pl3, NoDescriptors},
        {C::Workplan, pl4, NoDescriptors},
        {C::Workplan, pl5, NoDescriptors},
        {C::Workplan, fx::PostLevelEmpty, {}},
        {C::Workplan, fx::PostLevel00, {}},
        {C::SelfAppraisal, pl1, {}},  // no work plan needed
        {C::SelfAppraisal, pl2, NoWorkplan},
        {C::SelfAppraisal, pl4, NoWorkplan},
        {C::SelfAppraisal, fx::PostLevelNull, {}},
        {C::DevelopmentAppraisal, pl1, {}},
        {C::DevelopmentAppraisal, pl2, NoWorkplan},
        {C::DevelopmentAppraisal, pl3, NoWorkplan},
        {C::DevelopmentAppraisal, pl5, NoWorkplan},
        {C::DevelopmentAppraisal, fx::PostLevel06, NoWorkplan},  // "06" is 6: above 1
        {C::DevelopmentAppraisal, fx::PostLevelEmpty, {}},
    };
    for (const auto& c : before) {
        const CommandDecision decision = check(c.command, owner(c.edId), c.edId);
        EXPECT_EQ(decision.refusal, c.refusal) << static_cast<int>(c.command) << " on " << c.edId;
        if (decision.opens()) {
            EXPECT_EQ(decision.window, WindowOf(c.command));
            EXPECT_EQ(decision.educatorId, c.edId);
        }
    }

    // This year's rows satisfy them; a descriptor answered "No" counts.
    for (const int edId : {pl2, pl3, pl4, pl5, fx::PostLevel06}) {
        addDescriptor(edId);
        addWorkplan(edId);
    }
    for (const auto& c : before) {
        if (c.refusal == SelectFirst || c.refusal == NotPermitted)
            continue;
        EXPECT_TRUE(check(c.command, owner(c.edId), c.edId).opens()) << static_cast<int>(c.command) << " on " << c.edId;
    }
    EXPECT_EQ(check(C::Workplan, owner(pl1), pl1).refusal, SelectFirst);
}

TEST_F(RegisterCommandsTest, SelfAppraisalPanelTestHidesItsButtonButStillOpens)
{
    const SignedInUser self{50, 6, 1018};
    // An appraiser and no resource person anywhere: no pair.
    addAppraiser(1018, fx::HodA);
    CommandDecision decision = check(C::SelfAppraisal, self, 1018);
    EXPECT_TRUE(decision.hideSelfAppraisal);
    EXPECT_TRUE(decision.opens());
    // Any resource-person row makes the pair.
    addResourcePerson(1019, fx::ResourcePersonA, Year - 1);
    decision = check(C::SelfAppraisal, self, 1018);
    EXPECT_FALSE(decision.hideSelfAppraisal);
    EXPECT_TRUE(decision.opens());
}

TEST_F(RegisterCommandsTest, AccessIsCheckedForTheUserAndEducator)
{
    addAppraiser(1018, fx::HodA);
    const SignedInUser profile6{15, 6, fx::Profile6Educator};
    const SignedInUser profile3{12, 3, fx::DeputyB};
    const SignedInUser appraiser{17, 5, fx::HodA};
    const SignedInUser admin{1, 1, fx::Principal};
    const SignedInUser adminProfile3{2, 3, fx::DeputyA};
    addDescriptor(fx::DeputyA);
    addDescriptor(fx::DeputyB);
    const struct {
        const char* name;
        C command;
        SignedInUser user;
        int edId;
        bool permitted;
    } cases[] = {
        // Profile 6's activation shows the supervisor appraisal, but the user is
        // not on the own educator's panel.
        {"profile 6 supervisor appraisal of own", C::DevelopmentAppraisal, profile6, fx::Profile6Educator, false},
        {"appraiser's supervisor appraisal", C::DevelopmentAppraisal, appraiser, 1018, true},
        {"appraiser's supervisor appraisal, other", C::DevelopmentAppraisal, appraiser, 1019, false},
        // Profile 3's activation shows the work plan for everyone; it is the own record's.
        {"profile 3 work plan of other", C::Workplan, profile3, fx::DeputyA, false},
        {"profile 3 work plan of own", C::Workplan, profile3, fx::DeputyB, true},
        {"profile 6 self appraisal of own", C::SelfAppraisal, profile6, fx::Profile6Educator, true},
        {"profile 3 self appraisal of other", C::SelfAppraisal, profile3, 1018, false},
        {"profile 3 descriptor choice", C::DescriptorChoice, profile3, fx::DeputyA, true},
        {"admin descriptor choice", C::DescriptorChoice, admin, fx::DeputyA, false},
        {"admin of profile 3 descriptor choice", C::DescriptorChoice, adminProfile3, fx::DeputyA, true},
        // Rule A keeps the score sheets and the checklist from user IDs 1 to 3.
        {"admin score sheet", C::ScoreSheet, admin, 1018, false},
        {"admin checklist", C::Checklist, admin, 1018, false},
        // The four score-sheet buttons are one command: the educator's own sheet counts.
        {"profile 3 score sheet", C::ScoreSheet, profile3, 1018, true},
        {"appraiser checklist", C::Checklist, appraiser, 1018, true},
        {"profile 5 assigns no appraiser", C::AssignAppraiser, appraiser, 1018, false},
        {"profile 3 assigns appraiser", C::AssignAppraiser, profile3, 1018, true},
        {"profile 5 assigns resource person", C::AssignResourcePerson, appraiser, 1018, true},
        {"development needs for all", C::DevelopmentNeeds, admin, 1018, true},
    };
    for (const auto& c : cases) {
        const CommandDecision decision = check(c.command, c.user, c.edId);
        EXPECT_EQ(decision.refusal, c.permitted ? QString() : NotPermitted) << c.name;
    }
}

TEST_F(RegisterCommandsTest, AnEducatorOutsideTheUsersListOpensNothing)
{
    addAppraiser(1018, fx::HodA);
    addAppraiser(1019, fx::HodA, Year - 1);
    const SignedInUser profile6{15, 6, fx::Profile6Educator};
    const SignedInUser appraiser{17, 5, fx::HodA};
    const SignedInUser unlinked{18, 5, -98};
    const struct {
        const char* name;
        SignedInUser user;
        int edId;
        bool inList;
    } cases[] = {
        {"profile 6, own", profile6, fx::Profile6Educator, true},
        {"profile 6, another", profile6, 1018, false},
        {"appraiser, own", appraiser, fx::HodA, true},
        {"appraiser, appraisee of the year", appraiser, 1018, true},
        {"appraiser, appraisee of last year", appraiser, 1019, false},
        {"appraiser, stranger", appraiser, fx::DeputyA, false},
        {"user without an educator", unlinked, 1018, false},
    };
    // Development needs has no button rule: only the list stands in the way.
    for (const auto& c : cases) {
        EXPECT_EQ(check(C::DevelopmentNeeds, c.user, c.edId).refusal, c.inList ? QString() : NotPermitted) << c.name;
        if (!c.inList) {
            EXPECT_EQ(check(C::AssignResourcePerson, c.user, c.edId).refusal, NotPermitted) << c.name;
        }
    }
}

TEST_F(RegisterCommandsTest, AMissingEducatorRowOrAFailingReadOpensNothing)
{
    const SignedInUser user{50, 3, 1099};
    EXPECT_EQ(check(C::Workplan, user, 1099).refusal, u"Error Loading Selected Educator"_s);
    school().execute(u"DROP TABLE Telvo_Educator_Desc"_s);
    EXPECT_THROW(check(C::Workplan, {50, 3, fx::DeputyB}, fx::DeputyB), db::DbError);
}

TEST_F(RegisterCommandsTest, ARefusedUserLearnsNothingOfTheEducatorsRecords)
{
    // DeputyA (post level 3) has neither descriptors nor a work plan; the
    // user of profile 3 is neither DeputyA nor on its panel.
    const SignedInUser profile3{12, 3, fx::DeputyB};
    for (const C command : {C::Workplan, C::SelfAppraisal, C::DevelopmentAppraisal})
        EXPECT_EQ(check(command, profile3, fx::DeputyA).refusal, NotPermitted) << static_cast<int>(command);
    // The post level shows in the list: its refusal stays the first.
    EXPECT_EQ(check(C::Workplan, profile3, 1018).refusal, SelectFirst);
    // The educator's own user hears of the missing records.
    EXPECT_EQ(check(C::Workplan, owner(fx::DeputyA), fx::DeputyA).refusal, NoDescriptors);
    EXPECT_EQ(check(C::DevelopmentAppraisal, owner(fx::DeputyA), fx::DeputyA).refusal, NoWorkplan);
}

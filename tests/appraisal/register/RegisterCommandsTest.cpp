#include "appraisal/register/EducatorWindowKinds.h"
#include "appraisal/register/RegisterCommandTable.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/RegisterTestSchool.h"
#include "platform/db/DbError.h"

#include <set>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

using W = EducatorWindow;

const QString SelectFirst = RegisterCommands::selectFirstMessage();
const QString NoDescriptors = RegisterCommands::descriptorsMissingMessage();
const QString NoWorkplan = RegisterCommands::workplanMissingMessage();
const QString NotPermitted = RegisterCommands::notPermittedMessage();

class RegisterCommandsTest : public RegisterTestSchool {
protected:
    // The checks of the command that opens the window, for a user on an
    // educator, by the educator's name as the list shows it.
    CommandDecision check(W window, const SignedInUser& user, qint64 edId, const QString& name = u"Selected E"_s)
    {
        const RegisterQueries queries(school());
        return RegisterCommands(queries, user, Year, Year).check(RuleOf(window), edId, name);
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
    for (const W window : EducatorWindowKinds()) {
        for (const QString& name : {QString(), u"   "_s}) {
            const CommandDecision decision = check(window, admin, 0, name);
            EXPECT_EQ(decision.refusal, SelectFirst) << EnumeratorName(window);
            EXPECT_EQ(decision.hideCommand, window == W::SelfAppraisal) << EnumeratorName(window);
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
        W window;
        int edId;
        QString refusal;
    } before[] = {
        {W::Descriptors, pl1, SelectFirst},
        {W::Descriptors, pl2, NotPermitted},  // passes its own check; the button is PL 3-5's
        {W::Descriptors, pl3, {}},
        {W::Descriptors, fx::PostLevel06, {}},
        {W::Workplan, pl1, SelectFirst},
        {W::Workplan, pl2, {}},  // no descriptors needed
        {W::Workplan, pl3, NoDescriptors},
        {W::Workplan, pl4, NoDescriptors},
        {W::Workplan, pl5, NoDescriptors},
        {W::Workplan, fx::PostLevelEmpty, {}},
        {W::Workplan, fx::PostLevel00, {}},
        {W::SelfAppraisal, pl1, {}},  // no work plan needed
        {W::SelfAppraisal, pl2, NoWorkplan},
        {W::SelfAppraisal, pl4, NoWorkplan},
        {W::SelfAppraisal, fx::PostLevelNull, {}},
        {W::DevelopmentAppraisal, pl1, {}},
        {W::DevelopmentAppraisal, pl2, NoWorkplan},
        {W::DevelopmentAppraisal, pl3, NoWorkplan},
        {W::DevelopmentAppraisal, pl5, NoWorkplan},
        {W::DevelopmentAppraisal, fx::PostLevel06, NoWorkplan},  // "06" is 6: above 1
        {W::DevelopmentAppraisal, fx::PostLevelEmpty, {}},
    };
    for (const auto& c : before) {
        const CommandDecision decision = check(c.window, owner(c.edId), c.edId);
        EXPECT_EQ(decision.refusal, c.refusal) << static_cast<int>(c.window) << " on " << c.edId;
    }

    // This year's rows satisfy them; a descriptor answered "No" counts.
    for (const int edId : {pl2, pl3, pl4, pl5, fx::PostLevel06}) {
        addDescriptor(edId);
        addWorkplan(edId);
    }
    for (const auto& c : before) {
        if (c.refusal == SelectFirst || c.refusal == NotPermitted)
            continue;
        EXPECT_TRUE(check(c.window, owner(c.edId), c.edId).opens()) << static_cast<int>(c.window) << " on " << c.edId;
    }
    EXPECT_EQ(check(W::Workplan, owner(pl1), pl1).refusal, SelectFirst);
}

TEST_F(RegisterCommandsTest, SelfAppraisalPanelTestHidesItsButtonButStillOpens)
{
    const SignedInUser self{50, 6, 1018};
    // An appraiser and no resource person anywhere: no pair.
    addAppraiser(1018, fx::HodA);
    CommandDecision decision = check(W::SelfAppraisal, self, 1018);
    EXPECT_TRUE(decision.hideCommand);
    EXPECT_TRUE(decision.opens());
    // Any resource-person row makes the pair.
    addResourcePerson(1019, fx::ResourcePersonA, Year - 1);
    decision = check(W::SelfAppraisal, self, 1018);
    EXPECT_FALSE(decision.hideCommand);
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
        W window;
        SignedInUser user;
        int edId;
        bool permitted;
    } cases[] = {
        // Profile 6's activation shows the supervisor appraisal, but the user is
        // not on the own educator's panel.
        {"profile 6 supervisor appraisal of own", W::DevelopmentAppraisal, profile6, fx::Profile6Educator, false},
        {"appraiser's supervisor appraisal", W::DevelopmentAppraisal, appraiser, 1018, true},
        {"appraiser's supervisor appraisal, other", W::DevelopmentAppraisal, appraiser, 1019, false},
        // Profile 3's activation shows the work plan for everyone; it is the own record's.
        {"profile 3 work plan of other", W::Workplan, profile3, fx::DeputyA, false},
        {"profile 3 work plan of own", W::Workplan, profile3, fx::DeputyB, true},
        {"profile 6 self appraisal of own", W::SelfAppraisal, profile6, fx::Profile6Educator, true},
        {"profile 3 self appraisal of other", W::SelfAppraisal, profile3, 1018, false},
        {"profile 3 descriptor choice", W::Descriptors, profile3, fx::DeputyA, true},
        {"admin descriptor choice", W::Descriptors, admin, fx::DeputyA, false},
        {"admin of profile 3 descriptor choice", W::Descriptors, adminProfile3, fx::DeputyA, true},
        // Rule A keeps the score sheets and the checklist from user IDs 1 to 3.
        {"admin score sheet", W::ScoreSheets, admin, 1018, false},
        {"admin checklist", W::Checklist, admin, 1018, false},
        // The four score-sheet buttons are one command: the educator's own sheet counts.
        {"profile 3 score sheet", W::ScoreSheets, profile3, 1018, true},
        {"appraiser checklist", W::Checklist, appraiser, 1018, true},
        {"profile 5 assigns no appraiser", W::Appraiser, appraiser, 1018, false},
        {"profile 3 assigns appraiser", W::Appraiser, profile3, 1018, true},
        {"profile 5 assigns resource person", W::ResourcePerson, appraiser, 1018, true},
        {"development needs for all", W::DevelopmentNeeds, admin, 1018, true},
    };
    for (const auto& c : cases) {
        const CommandDecision decision = check(c.window, c.user, c.edId);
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
        EXPECT_EQ(check(W::DevelopmentNeeds, c.user, c.edId).refusal, c.inList ? QString() : NotPermitted) << c.name;
        if (!c.inList) {
            EXPECT_EQ(check(W::ResourcePerson, c.user, c.edId).refusal, NotPermitted) << c.name;
        }
    }
}

TEST_F(RegisterCommandsTest, AMissingEducatorRowOrAFailingReadOpensNothing)
{
    const SignedInUser user{50, 3, 1099};
    EXPECT_EQ(check(W::Workplan, user, 1099).refusal, u"Error Loading Selected Educator"_s);
    school().execute(u"DROP TABLE Telvo_Educator_Desc"_s);
    EXPECT_THROW(check(W::Workplan, {50, 3, fx::DeputyB}, fx::DeputyB), db::DbError);
}

TEST_F(RegisterCommandsTest, ARefusedUserLearnsNothingOfTheEducatorsRecords)
{
    // DeputyA (post level 3) has neither descriptors nor a work plan; the
    // user of profile 3 is neither DeputyA nor on its panel.
    const SignedInUser profile3{12, 3, fx::DeputyB};
    for (const W window : {W::Workplan, W::SelfAppraisal, W::DevelopmentAppraisal})
        EXPECT_EQ(check(window, profile3, fx::DeputyA).refusal, NotPermitted) << static_cast<int>(window);
    // The post level shows in the list: its refusal stays the first.
    EXPECT_EQ(check(W::Workplan, profile3, 1018).refusal, SelectFirst);
    // The educator's own user hears of the missing records.
    EXPECT_EQ(check(W::Workplan, owner(fx::DeputyA), fx::DeputyA).refusal, NoDescriptors);
    EXPECT_EQ(check(W::DevelopmentAppraisal, owner(fx::DeputyA), fx::DeputyA).refusal, NoWorkplan);
}

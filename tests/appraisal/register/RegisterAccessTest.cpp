#include "appraisal/register/RegisterCommandTable.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/RegisterTestSchool.h"

#include <set>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

// A school numbered as real schools are: educators and staff members both
// from 1, so the appraiser HodA (EdID 4) and the resource person
// ResourcePersonA (StaffID 4) share a number.
class RegisterAccessTest : public RegisterTestSchool {
protected:
    schooldb::FixtureOptions fixtureOptions() const override
    {
        schooldb::FixtureOptions options;
        options.variants.keysFromOne = true;
        return options;
    }

    static int ed(int namedEdId) { return namedEdId - schooldb::EducatorKeyOffset; }
    static int staff(int namedStaffId) { return namedStaffId - schooldb::StaffKeyOffset; }
};

}  // namespace

TEST_F(RegisterAccessTest, ALinkReachesOnlyTheRecordsOfItsOwnKind)
{
    const int hodA = ed(fx::HodA);
    const int resourcePerson = staff(fx::ResourcePersonA);
    ASSERT_EQ(hodA, resourcePerson) << "the crossover this school is made for";
    // HodA appraises one educator; the resource person serves two others.
    addAppraiser(ed(1020), hodA);
    addResourcePerson(ed(1018), resourcePerson);
    addResourcePerson(ed(1019), resourcePerson, Year - 1);

    std::set<int> everyEducator;
    for (int edId = ed(fx::FirstEducator); edId <= ed(fx::LastEducator); ++edId)
        everyEducator.insert(edId);

    for (const schooldb::Account& account : accounts()) {
        if (!account.linkId)
            continue;  // cannot sign in
        SCOPED_TRACE(account.userId);
        const SignedInUser user = userOf(account.userId);
        const RegisterQueries queries(school());
        const RegisterCommands commands(queries, user, Year, Year);

        // The own record is the educator of a link of type 1, never the
        // educator that happens to carry a staff link's number.
        const bool educatorLink = account.linkType == schooldb::LinkType::Educator && *account.linkId > 0;
        const std::set<int> own = educatorLink ? std::set<int>{*account.linkId} : std::set<int>{};
        std::set<int> panel;
        if (account.userId == fx::user::Appraiser)
            panel = {ed(1020)};
        if (account.userId == fx::user::StaffLink)
            panel = {ed(1018), ed(1019)};

        std::set<int> ownFound;
        std::set<int> panelFound;
        std::set<int> panelOpens;
        for (const int edId : everyEducator) {
            const SelectedEducator educator = queries.describe(edId, true, user);
            const ClickOutcome click = ClickRules(user, educator);
            if (click.buttons[RegisterButton::SelfAppraisal].value_or(false))
                ownFound.insert(edId);
            if (click.buttons[RegisterButton::PL].value_or(false))
                panelFound.insert(edId);
            // The command's own re-check agrees with the button.
            if (commands.check(RuleOf(EducatorWindow::DevelopmentAppraisal), edId, u"Selected E"_s).refusal !=
                RegisterCommands::notPermittedMessage())
                panelOpens.insert(edId);
        }
        EXPECT_EQ(ownFound, own);
        EXPECT_EQ(panelFound, panel);
        EXPECT_EQ(panelOpens, panel);
    }
}

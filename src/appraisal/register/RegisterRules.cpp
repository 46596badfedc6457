/*
 * Computes the register's listing and button rules from plain values, with no window or database.
 * Each rule yields a ButtonVisibility in which a button is shown, hidden or left undecided. over
 * stacks these so that the later rule's decisions win, and ShownAfterClick replays the design,
 * RoleFilter, ProfileRule and ClickRules in that order. RoleFilter also picks the ListScope that
 * RegisterQueries turns into SQL.
 */
#include "appraisal/register/RegisterRules.h"

#include "appraisal/educator/PostLevel.h"
#include "common/LeadingNumber.h"
#include "common/TextPreparation.h"

#include <limits>

using namespace Qt::StringLiterals;

int PostLevelNumber(const db::Value& postLevel)
{
    if (postLevel.isNull())
        return 0;
    const qint64 number = LeadingNumber(postLevel.toString());
    // A leading number outside int's range becomes 0 rather than being cut by the cast.
    return number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(number);
}

QString PanelMemberCell(const QString& surname, const QString& initials, const QString& status)
{
    // Example: ("Smith", "J", "A") gives a blank, a no-break space, "Smith  J", a no-break space
    // and "(Archived)".
    const QString label = TrimBlanks(surname + u"  "_s + initials);
    const QChar noBreak(0x00A0);
    if (status == u"A"_s)
        return u" "_s + noBreak + label + noBreak + u"(Archived)"_s;
    return u" "_s + label;
}

ButtonVisibility ButtonVisibility::over(const ButtonVisibility& earlier) const
{
    ButtonVisibility result = earlier;
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i])
            result.m_shown[i] = m_shown[i];
    return result;
}

SignedInUser SignedInUser::of(const SignedInAccount& account, qint64 ownEducatorId)
{
    SignedInUser user;
    user.userId = LeadingNumber(account.userId);
    user.profId = LeadingNumber(account.profId);
    user.ownEducatorId = ownEducatorId;
    // A link of unknown kind (LinkType Null) is compared with nothing.
    if (!TrimBlanks(account.linkType).isEmpty() && LeadingNumber(account.linkType) != 1)
        user.staffLinkId = LeadingNumber(account.linkId);
    return user;
}

namespace {

bool seesEveryone(const SignedInUser& user) { return (user.userId >= 1 && user.userId <= 3) || user.profId == 3; }

bool isAdministrator(const SignedInUser& user) { return user.userId >= 1 && user.userId <= 3; }

}  // namespace

ListRule RoleFilter(const SignedInUser& user)
{
    ListRule rule;
    if (seesEveryone(user)) {
        rule.scope = ListScope::Everyone;
        rule.buttons.set(RegisterButton::Edit, true);
        rule.buttons.set(RegisterButton::Resource, true);
        rule.buttons.set(RegisterButton::DescChoice, false);
    } else if ((user.profId == 5 || user.profId == 6) && user.ownEducatorId >= 1) {
        rule.scope = user.profId == 5 ? ListScope::OwnAndAppraisees : ListScope::OwnOnly;
        rule.buttons.set(RegisterButton::Edit, false);
        rule.buttons.set(RegisterButton::Resource, true);
    }
    return rule;
}

ButtonVisibility ProfileRule(qint64 profId)
{
    using B = RegisterButton;
    ButtonVisibility rule;
    const auto set = [&rule](std::initializer_list<B> buttons, bool shown) {
        for (const B button : buttons)
            rule.set(button, shown);
    };
    // No profile decides Edit, Resource or SelfAppraisal, and an unlisted profile decides nothing.
    switch (profId) {
    case 1:
    case 2:
    case 4:
    case 7:
        set({B::PL, B::Workplan, B::ScoreSheet, B::ScoreSheetPL2, B::ScoreSheetPL3, B::ScoreSheetPL4, B::PMCheckList},
            false);
        break;
    case 3:
        set({B::Workplan, B::DescChoice, B::ScoreSheetPL4}, true);
        set({B::PL, B::ScoreSheet, B::ScoreSheetPL2, B::ScoreSheetPL3}, false);
        break;
    case 5:
        set({B::Workplan, B::ScoreSheetPL2}, true);
        set({B::PL, B::DescChoice, B::ScoreSheet, B::ScoreSheetPL3, B::ScoreSheetPL4}, false);
        break;
    case 6:
        set({B::PL, B::ScoreSheet}, true);
        set({B::Workplan, B::DescChoice, B::ScoreSheetPL2, B::ScoreSheetPL3, B::ScoreSheetPL4}, false);
        break;
    default:
        break;
    }
    return rule;
}

ClickOutcome ClickRules(const SignedInUser& user, const SelectedEducator& educator)
{
    using B = RegisterButton;
    ClickOutcome outcome;
    ButtonVisibility& buttons = outcome.buttons;

    // Rule A: the administrators never reach the score sheets or the checklist.
    if (isAdministrator(user)) {
        for (const B button : {B::ScoreSheet, B::ScoreSheetPL2, B::ScoreSheetPL3, B::ScoreSheetPL4, B::PMCheckList})
            buttons.set(button, false);
    } else if (educator.selected) {
        // Rule B: the post level picks the descriptor choice and the score sheet.
        if (!educator.postLevel) {
            outcome.message = u"Error Loading Selected Educator"_s;
        } else {
            const std::optional<int> postLevel = educator::PostLevelOf(*educator.postLevel);
            if (!postLevel) {
                outcome.message = u"Invalid PostLevel for Educator."_s;
            } else {
                // Example: post level 3 shows DescChoice and ScoreSheetPL3 and hides the other
                // three score sheets. When either message is set instead, these buttons stay
                // undecided and the earlier state stands.
                buttons.set(B::DescChoice, *postLevel >= 3);
                buttons.set(B::ScoreSheet, *postLevel == 1);
                buttons.set(B::ScoreSheetPL2, *postLevel == 2);
                buttons.set(B::ScoreSheetPL3, *postLevel == 3);
                buttons.set(B::ScoreSheetPL4, *postLevel >= 4);
            }
        }
    }

    // Rule C: the work plan and the self appraisal belong to the own record.
    // Without the educator's row there is no post level, and no work plan.
    const bool own = educator.selected && user.ownEducator() == educator.edId;
    buttons.set(B::Workplan, own && educator.postLevel && educator::PostLevelOf(*educator.postLevel) != 1);
    buttons.set(B::SelfAppraisal, own);

    // Rule D: the development appraisal belongs to the educator's panel.
    buttons.set(B::PL, educator.selected && educator.userOnPanel);
    return outcome;
}

bool ShownAfterClick(RegisterButton button, const SignedInUser& user, const SelectedEducator& educator)
{
    ButtonVisibility designShowsAll;
    for (int i = 0; i < RegisterButtonCount; ++i)
        designShowsAll.set(static_cast<RegisterButton>(i), true);
    // Example: profile 6 shows PL, but rule D hides it again for a user not on the educator's
    // panel.
    const ButtonVisibility state = ClickRules(user, educator)
                                       .buttons.over(ProfileRule(user.profId).over(RoleFilter(user).buttons.over(designShowsAll)));
    return state[button].value_or(true);
}

/*
 * Decides whether a per-educator register command may open its window. check runs its tests one
 * after another and stops at the first refusal. It asks RegisterQueries for the scope, the
 * educator's row and the year's records, and ShownAfterClick for the command's buttons. The panel
 * test only sets hideCommand and runs first, so its result is returned even when a later test
 * refuses. Scope is judged for m_dataYear, and descriptors and work plans are looked up for
 * m_year.
 */
#include "appraisal/register/RegisterCommands.h"

#include "appraisal/register/RegisterQueries.h"

using namespace Qt::StringLiterals;

QString RegisterCommands::selectFirstMessage() { return u"Please select an Educator to continue."_s; }

QString RegisterCommands::descriptorsMissingMessage()
{
    return u"You have to select  Descriptors you will be  apprised on before you do the workplan."_s;
}

QString RegisterCommands::workplanMissingMessage() { return u"Workplan Not Completed"_s; }

QString RegisterCommands::notPermittedMessage()
{
    return u"You are not permitted to use this function for the selected Educator."_s;
}

// With any prerequisite but None, a missing row refuses. Post level 1 refuses only the two
// prerequisites that build on PostLevelAbove1, with the empty-selection text. Example: PostLevel
// "01" under WorkplanFromPostLevel2 passes here, and recordRefusal then skips the work plan
// because 1 is not above 1.
QString RegisterCommands::postLevelRefusal(Prerequisite prerequisite, const SelectedEducator& educator)
{
    if (prerequisite == Prerequisite::None)
        return {};
    // The list was read before the educator's row went.
    if (!educator.postLevel)
        return u"Error Loading Selected Educator"_s;
    const bool refusesPostLevel1 =
        prerequisite == Prerequisite::PostLevelAbove1 || prerequisite == Prerequisite::DescriptorsFromPostLevel3;
    if (refusesPostLevel1 && PostLevelNumber(*educator.postLevel) == 1)
        return selectFirstMessage();
    return {};
}

// A missing row gives no refusal here because postLevelRefusal has already refused it for both
// prerequisites this switch queries. Example: PostLevel "03" under DescriptorsFromPostLevel3 gives
// 3 > 2, so a year with no descriptor rows refuses.
QString RegisterCommands::recordRefusal(Prerequisite prerequisite, const SelectedEducator& educator) const
{
    if (!educator.postLevel)
        return {};
    const int postLevel = PostLevelNumber(*educator.postLevel);
    switch (prerequisite) {
    case Prerequisite::DescriptorsFromPostLevel3:
        if (postLevel > 2 && !m_queries.hasDescriptors(educator.edId, m_year))
            return descriptorsMissingMessage();
        return {};
    case Prerequisite::WorkplanFromPostLevel2:
        if (postLevel > 1 && !m_queries.hasWorkplan(educator.edId, m_year))
            return workplanMissingMessage();
        return {};
    case Prerequisite::None:
    case Prerequisite::PostLevelAbove1:
        return {};
    }
    return {};
}

// One button that ShownAfterClick leaves shown is enough.
bool RegisterCommands::permitted(const CommandRule& rule, const SelectedEducator& educator) const
{
    if (rule.shownBy.empty())
        return true;
    for (const RegisterButton button : rule.shownBy)
        if (ShownAfterClick(button, m_user, educator))
            return true;
    return false;
}

CommandDecision RegisterCommands::check(const CommandRule& rule, qint64 selectedEdId, const QString& selectedName) const
{
    CommandDecision decision;
    if (rule.panelTest)
        decision.hideCommand = !m_queries.hasPanelPair(selectedEdId);
    if (!IsEducatorSelected(selectedName)) {
        decision.refusal = selectFirstMessage();
        return decision;
    }
    // The window offers only its list; a command for anyone else opens nothing.
    if (!m_queries.inScope(RoleFilter(m_user).scope, m_user.ownEducatorId, m_dataYear, selectedEdId)) {
        decision.refusal = notPermittedMessage();
        return decision;
    }
    const SelectedEducator educator = m_queries.describe(selectedEdId, true, m_user);
    // The post level is in the list for all to see; whether the educator's
    // work plan or descriptors exist is told only to a user who may open them.
    decision.refusal = postLevelRefusal(rule.prerequisite, educator);
    // Each later test runs only while no refusal is set, so the record queries run only for a user
    // the access rule admits.
    if (decision.opens() && !permitted(rule, educator))
        decision.refusal = notPermittedMessage();
    if (decision.opens())
        decision.refusal = recordRefusal(rule.prerequisite, educator);
    return decision;
}

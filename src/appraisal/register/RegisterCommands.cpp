#include "appraisal/register/RegisterCommands.h"

#include "appraisal/register/RegisterQueries.h"

#include <vector>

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

EducatorWindow WindowOf(RegisterCommand command)
{
    switch (command) {
    case RegisterCommand::AssignAppraiser:
        return EducatorWindow::Appraiser;
    case RegisterCommand::AssignResourcePerson:
        return EducatorWindow::ResourcePerson;
    case RegisterCommand::DescriptorChoice:
        return EducatorWindow::Descriptors;
    case RegisterCommand::Workplan:
        return EducatorWindow::Workplan;
    case RegisterCommand::SelfAppraisal:
        return EducatorWindow::SelfAppraisal;
    case RegisterCommand::DevelopmentAppraisal:
        return EducatorWindow::DevelopmentAppraisal;
    case RegisterCommand::ScoreSheet:
        return EducatorWindow::ScoreSheets;
    case RegisterCommand::Checklist:
        return EducatorWindow::Checklist;
    case RegisterCommand::DevelopmentNeeds:
        return EducatorWindow::DevelopmentNeeds;
    }
    return EducatorWindow::Appraiser;
}

namespace {

// The buttons that run the command; none for a button the rules never hide.
std::vector<RegisterButton> buttonsOf(RegisterCommand command)
{
    using B = RegisterButton;
    switch (command) {
    case RegisterCommand::AssignAppraiser:
        return {B::Edit};
    case RegisterCommand::AssignResourcePerson:
        return {B::Resource};
    case RegisterCommand::DescriptorChoice:
        return {B::DescChoice};
    case RegisterCommand::Workplan:
        return {B::Workplan};
    case RegisterCommand::SelfAppraisal:
        return {B::SelfAppraisal};
    case RegisterCommand::DevelopmentAppraisal:
        return {B::PL};
    case RegisterCommand::ScoreSheet:
        return {B::ScoreSheet, B::ScoreSheetPL2, B::ScoreSheetPL3, B::ScoreSheetPL4};
    case RegisterCommand::Checklist:
        return {B::PMCheckList};
    case RegisterCommand::DevelopmentNeeds:
        return {};
    }
    return {};
}

bool needsPostLevel(RegisterCommand command)
{
    return command == RegisterCommand::DescriptorChoice || command == RegisterCommand::Workplan ||
           command == RegisterCommand::SelfAppraisal || command == RegisterCommand::DevelopmentAppraisal;
}

}  // namespace

QString RegisterCommands::postLevelRefusal(RegisterCommand command, const SelectedEducator& educator) const
{
    if (!needsPostLevel(command))
        return {};
    // The list was read before the educator's row went.
    if (!educator.postLevel)
        return u"Error Loading Selected Educator"_s;
    const bool firstPostLevel = PostLevelNumber(*educator.postLevel) == 1;
    if (firstPostLevel && (command == RegisterCommand::DescriptorChoice || command == RegisterCommand::Workplan))
        return selectFirstMessage();
    return {};
}

QString RegisterCommands::recordRefusal(RegisterCommand command, const SelectedEducator& educator) const
{
    if (!needsPostLevel(command) || !educator.postLevel)
        return {};
    const int postLevel = PostLevelNumber(*educator.postLevel);
    switch (command) {
    case RegisterCommand::Workplan:
        if (postLevel > 2 && !m_queries.hasDescriptors(educator.edId, m_year))
            return descriptorsMissingMessage();
        return {};
    case RegisterCommand::SelfAppraisal:
    case RegisterCommand::DevelopmentAppraisal:
        if (postLevel > 1 && !m_queries.hasWorkplan(educator.edId, m_year))
            return workplanMissingMessage();
        return {};
    default:
        return {};
    }
}

bool RegisterCommands::permitted(RegisterCommand command, const SelectedEducator& educator) const
{
    const std::vector<RegisterButton> buttons = buttonsOf(command);
    if (buttons.empty())
        return true;
    for (const RegisterButton button : buttons)
        if (ShownAfterClick(button, m_user, educator))
            return true;
    return false;
}

CommandDecision RegisterCommands::check(RegisterCommand command, qint64 selectedEdId,
                                        const QString& selectedName) const
{
    CommandDecision decision;
    decision.window = WindowOf(command);
    decision.educatorId = selectedEdId;
    if (command == RegisterCommand::SelfAppraisal)
        decision.hideSelfAppraisal = !m_queries.hasPanelPair(selectedEdId);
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
    decision.refusal = postLevelRefusal(command, educator);
    if (decision.opens() && !permitted(command, educator))
        decision.refusal = notPermittedMessage();
    if (decision.opens())
        decision.refusal = recordRefusal(command, educator);
    return decision;
}

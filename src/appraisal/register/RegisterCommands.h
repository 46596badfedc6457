#pragma once

#include "appraisal/register/RegisterRules.h"

#include <QString>

class RegisterQueries;

// The register's commands that open a window for the selected educator.
enum class RegisterCommand {
    AssignAppraiser,
    AssignResourcePerson,
    DescriptorChoice,
    Workplan,
    SelfAppraisal,
    DevelopmentAppraisal,
    ScoreSheet,  // the four score-sheet buttons: the window picks the sheet by post level
    Checklist,
    DevelopmentNeeds,
};

// The per-educator windows that the register's commands open.
enum class EducatorWindow {
    Appraiser,
    ResourcePerson,
    Workplan,
    Descriptors,
    SelfAppraisal,
    DevelopmentAppraisal,
    ScoreSheets,
    Checklist,
    DevelopmentNeeds,
};

// What a command's checks decided.
struct CommandDecision {
    // The self appraisal's panel test found no appraiser and resource person
    // to pair: its button hides, whatever the rest decides.
    bool hideSelfAppraisal = false;
    // Shown to the user when the command may not go on; empty when it opens.
    QString refusal;
    EducatorWindow window = EducatorWindow::Appraiser;
    qint64 educatorId = 0;

    bool opens() const { return refusal.isEmpty(); }
};

// The checks that every per-educator command makes each time, in order:
// the selection, the user's list (the educator must be one the user's scope
// lists for the data year), the educator's post level, the access rule that
// decides the command's button for this user and educator, and last the
// command's prerequisites in the appraisal tables for the calendar year, so
// that a refused user learns nothing of another educator's records.
class RegisterCommands {
public:
    RegisterCommands(const RegisterQueries& queries, const SignedInUser& user, qint64 systemYear, qint64 dataYear)
        : m_queries(queries), m_user(user), m_year(systemYear), m_dataYear(dataYear)
    {
    }

    // Throws db::DbError when a read fails.
    CommandDecision check(RegisterCommand command, qint64 selectedEdId, const QString& selectedName) const;

    // The messages of the checks.
    static QString selectFirstMessage();
    static QString descriptorsMissingMessage();
    static QString workplanMissingMessage();
    static QString notPermittedMessage();

private:
    // The refusals by the educator's post level (its row gone, post level 1).
    QString postLevelRefusal(RegisterCommand command, const SelectedEducator& educator) const;
    // The refusals by the educator's records of the year (descriptors, work plan).
    QString recordRefusal(RegisterCommand command, const SelectedEducator& educator) const;
    bool permitted(RegisterCommand command, const SelectedEducator& educator) const;

    const RegisterQueries& m_queries;
    SignedInUser m_user;
    qint64 m_year;
    qint64 m_dataYear;
};

// The window a command opens.
EducatorWindow WindowOf(RegisterCommand command);

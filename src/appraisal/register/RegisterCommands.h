#pragma once

#include "appraisal/register/RegisterRules.h"

#include <QString>

#include <vector>

class RegisterQueries;

// What a command asks of the educator's post level and records before its
// window opens.
enum class Prerequisite {
    None,
    // The educator's row, of a post level other than 1: post level 1 is told
    // to select an educator.
    PostLevelAbove1,
    // As PostLevelAbove1, and from post level 3 the descriptors of the year.
    DescriptorsFromPostLevel3,
    // The educator's row, and from post level 2 the work plan of the year.
    WorkplanFromPostLevel2,
};

// The rule of a register command that opens a window for the selected
// educator.
struct CommandRule {
    // The command's buttons that the visibility rules show and hide: the user
    // may run it when one of them stands shown once the educator is clicked.
    // None: every user whose list holds the educator may.
    std::vector<RegisterButton> shownBy;
    Prerequisite prerequisite = Prerequisite::None;
    // The self appraisal's panel test: with no appraiser and resource person
    // to pair, the command's button hides, whatever the rest decides.
    bool panelTest = false;
};

// What a command's checks decided.
struct CommandDecision {
    // The panel test found no pair: the command's button hides.
    bool hideCommand = false;
    // Shown to the user when the command may not go on; empty when it opens.
    QString refusal;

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
    CommandDecision check(const CommandRule& rule, qint64 selectedEdId, const QString& selectedName) const;

    // The messages of the checks.
    static QString selectFirstMessage();
    static QString descriptorsMissingMessage();
    static QString workplanMissingMessage();
    static QString notPermittedMessage();

private:
    // The refusals by the educator's post level (its row gone, post level 1).
    static QString postLevelRefusal(Prerequisite prerequisite, const SelectedEducator& educator);
    // The refusals by the educator's records of the year (descriptors, work plan).
    QString recordRefusal(Prerequisite prerequisite, const SelectedEducator& educator) const;
    bool permitted(const CommandRule& rule, const SelectedEducator& educator) const;

    const RegisterQueries& m_queries;
    SignedInUser m_user;
    qint64 m_year;
    qint64 m_dataYear;
};

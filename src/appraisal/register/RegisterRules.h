#pragma once

#include "common/TextPreparation.h"
#include "platform/db/Value.h"

#include <QString>

#include <array>
#include <optional>

// The rules of the educator register that need no window: which educators a
// user's list holds, and which command buttons the list load, the window's
// activation and a click on an educator show or hide.

// An educator counts as selected when the selected name is not blank.
inline bool IsEducatorSelected(const QString& selectedName) { return !TrimBlanks(selectedName).isEmpty(); }

// An educator's post level as the register's commands weigh their
// prerequisites: the number its PostLevel text begins with; a Null, empty or
// non-numeric value is 0. Whether it is a post level at all is for
// educator::PostLevelOf to say.
int PostLevelNumber(const db::Value& postLevel);

// The cell text of a person in a side grid: one blank, then "SName  Initials"
// trimmed; an archived person ("A") shows between no-break spaces, followed
// by "(Archived)".
QString PanelMemberCell(const QString& surname, const QString& initials, const QString& status);

// The buttons whose visibility the rules decide. Count stays last: it is the
// number of buttons, never a button.
enum class RegisterButton {
    Edit,
    Resource,
    DescChoice,
    Workplan,
    SelfAppraisal,
    PL,
    ScoreSheet,
    ScoreSheetPL2,
    ScoreSheetPL3,
    ScoreSheetPL4,
    PMCheckList,
    Count
};
inline constexpr int RegisterButtonCount = static_cast<int>(RegisterButton::Count);

// What one rule decides: each button shown, hidden, or left as it was.
class ButtonVisibility {
public:
    void set(RegisterButton button, bool shown) { m_shown[index(button)] = shown; }
    std::optional<bool> operator[](RegisterButton button) const { return m_shown[index(button)]; }
    // The buttons this rule decides over what an earlier state holds.
    ButtonVisibility over(const ButtonVisibility& earlier) const;

    bool operator==(const ButtonVisibility&) const = default;

private:
    static std::size_t index(RegisterButton button) { return static_cast<std::size_t>(button); }
    std::array<std::optional<bool>, RegisterButtonCount> m_shown{};
};

// The account a sign-in admitted, in the texts of its user accounts row.
struct SignedInAccount {
    QString userId;
    QString profId;
    QString linkId;
    QString linkType;  // empty when the row's LinkType is Null
};

// The signed-in user as the rules see it. Educators and staff members are
// numbered independently, so a link is only ever compared with keys of the
// table it names: the own educator with EdIDs (the own record, the
// appraiser), the staff link with StaffIDs (the resource person).
struct SignedInUser {
    qint64 userId = 0;
    qint64 profId = 0;
    qint64 ownEducatorId = -98;  // the link of link type 1; -98 when there is none
    std::optional<qint64> staffLinkId = std::nullopt;  // the account's link when its type is another than 1

    // From the account and the own educator that the register looked up.
    static SignedInUser of(const SignedInAccount& account, qint64 ownEducatorId);

    // The own educator, when the user has one.
    std::optional<qint64> ownEducator() const
    {
        return ownEducatorId >= 1 ? std::optional<qint64>(ownEducatorId) : std::nullopt;
    }
};

// Which educators the list holds.
enum class ListScope {
    Everyone,          // every current educator of a listed post level
    OwnAndAppraisees,  // the own educator and those the user appraises this year
    OwnOnly,
    Nobody,            // no statement runs
};

struct ListRule {
    ListScope scope = ListScope::Nobody;
    ButtonVisibility buttons;
};

// The role filter of the list load, with the buttons it shows and hides.
ListRule RoleFilter(const SignedInUser& user);

// The profile rule that every activation of the register applies.
ButtonVisibility ProfileRule(qint64 profId);

// What a click knows of the educator it selected.
struct SelectedEducator {
    bool selected = false;  // an educator is selected
    qint64 edId = 0;
    // The educator's PostLevel; empty when the educator has no row.
    std::optional<db::Value> postLevel;
    // The user is recorded as its appraiser or resource person, in any year.
    bool userOnPanel = false;
};

struct ClickOutcome {
    ButtonVisibility buttons;
    QString message;  // shown to the user; empty for none
};

// The rules a click on the list applies after the selection step.
ClickOutcome ClickRules(const SignedInUser& user, const SelectedEducator& educator);

// Whether the button stands shown once the user has clicked the educator:
// every button shows in the window's design, then the list load, the
// activation and the click decide in turn. The commands check this before
// they act, so that a button the activation left showing opens nothing the
// click would have hidden for that educator.
bool ShownAfterClick(RegisterButton button, const SignedInUser& user, const SelectedEducator& educator);

#pragma once

#include "appraisal/register/RegisterCommands.h"

#include <QStringView>

#include <memory>
#include <optional>

class QDialog;

// The register's per-educator commands, one row a button: the button, the
// window it opens and the rule it checks first. The register makes its
// buttons, their order and their clicks from this table, and the start-up
// registers each row's window; a new per-educator window is one kind, one
// maker and one row here.

// The per-educator windows that the register's commands open. Count stays
// last: it is the number of kinds, never a window.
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
    Count
};
inline constexpr int EducatorWindowCount = static_cast<int>(EducatorWindow::Count);

// Makes the window of its kind for one educator, not yet shown (see
// EducatorWindows.h). Each is defined in its window's own file.
using EducatorWindowMaker = std::unique_ptr<QDialog> (*)(qint64 educatorId);
std::unique_ptr<QDialog> makeAppraiserChooser(qint64 educatorId);
std::unique_ptr<QDialog> makeResourcePersonChooser(qint64 educatorId);
std::unique_ptr<QDialog> makeDescriptorChoiceWindow(qint64 educatorId);
std::unique_ptr<QDialog> makeWorkplanWindow(qint64 educatorId);
std::unique_ptr<QDialog> makeSelfAppraisalWindow(qint64 educatorId);
std::unique_ptr<QDialog> makeDevelopmentAppraisalWindow(qint64 educatorId);
std::unique_ptr<QDialog> makeScoreSheetWindow(qint64 educatorId);
std::unique_ptr<QDialog> makeChecklistWindow(qint64 educatorId);
std::unique_ptr<QDialog> makeDevelopmentNeedsWindow(qint64 educatorId);

struct RegisterCommandRow {
    QStringView objectName;
    QStringView caption;
    EducatorWindow window;
    EducatorWindowMaker make;
    // The routine that an error report of the command names.
    QStringView procedure;
    // The rights rule: the button of the visibility rules that shows and
    // hides this one; none for a button they never hide, which every user
    // whose list holds the educator may use. A window with several buttons
    // opens for a user who is shown any of them.
    std::optional<RegisterButton> shownBy = std::nullopt;
    Prerequisite prerequisite = Prerequisite::None;
    bool panelTest = false;  // see CommandRule
    // Enabled only while the list holds an educator.
    bool waitsForList = false;
};

// Top to bottom as the register shows them.
inline constexpr RegisterCommandRow RegisterCommandTable[] = {
    {.objectName = u"cmdEdit",
     .caption = u"Assign Educator Appraiser",
     .window = EducatorWindow::Appraiser,
     .make = makeAppraiserChooser,
     .procedure = u"Assign Appraiser Routine",
     .shownBy = RegisterButton::Edit,
     .waitsForList = true},
    {.objectName = u"cmdresource",
     .caption = u"Assign Educator  Resource Person",
     .window = EducatorWindow::ResourcePerson,
     .make = makeResourcePersonChooser,
     .procedure = u"Assign Resource Person Routine",
     .shownBy = RegisterButton::Resource},
    {.objectName = u"cmdDEscChoice",
     .caption = u"Telvo Descriptor Choice",
     .window = EducatorWindow::Descriptors,
     .make = makeDescriptorChoiceWindow,
     .procedure = u"Descriptor Choice Routine",
     .shownBy = RegisterButton::DescChoice,
     .prerequisite = Prerequisite::PostLevelAbove1},
    {.objectName = u"cmdWorkplan",
     .caption = u"Telvo Workplan",
     .window = EducatorWindow::Workplan,
     .make = makeWorkplanWindow,
     .procedure = u"Workplan Routine",
     .shownBy = RegisterButton::Workplan,
     .prerequisite = Prerequisite::DescriptorsFromPostLevel3},
    {.objectName = u"cmdSelfAppraisal",
     .caption = u"Telvo Self Appraisal",
     .window = EducatorWindow::SelfAppraisal,
     .make = makeSelfAppraisalWindow,
     .procedure = u"Self Appraisal Routine",
     .shownBy = RegisterButton::SelfAppraisal,
     .prerequisite = Prerequisite::WorkplanFromPostLevel2,
     .panelTest = true},
    {.objectName = u"cmdPL",
     .caption = u"Telvo Supervisor Appraisal",
     .window = EducatorWindow::DevelopmentAppraisal,
     .make = makeDevelopmentAppraisalWindow,
     .procedure = u"Supervisor Appraisal Routine",
     .shownBy = RegisterButton::PL,
     .prerequisite = Prerequisite::WorkplanFromPostLevel2,
     .waitsForList = true},
    // The four score-sheet buttons open one window, which lays out the sheet
    // of the educator's post level.
    {.objectName = u"cmdScoreSheet",
     .caption = u"Telvo PL1 Composite Score Sheet",
     .window = EducatorWindow::ScoreSheets,
     .make = makeScoreSheetWindow,
     .procedure = u"Score Sheet Routine",
     .shownBy = RegisterButton::ScoreSheet,
     .waitsForList = true},
    {.objectName = u"cmdScoreSheetPL2",
     .caption = u"Telvo PL2 Composite Score Sheet",
     .window = EducatorWindow::ScoreSheets,
     .make = makeScoreSheetWindow,
     .procedure = u"Score Sheet Routine",
     .shownBy = RegisterButton::ScoreSheetPL2},
    {.objectName = u"cmdScoreSheetPL3",
     .caption = u"Telvo PL3 Composite Score Sheet",
     .window = EducatorWindow::ScoreSheets,
     .make = makeScoreSheetWindow,
     .procedure = u"Score Sheet Routine",
     .shownBy = RegisterButton::ScoreSheetPL3},
    {.objectName = u"cmdScoreSheetPL4",
     .caption = u"Telvo PL4 Composite Score Sheet",
     .window = EducatorWindow::ScoreSheets,
     .make = makeScoreSheetWindow,
     .procedure = u"Score Sheet Routine",
     .shownBy = RegisterButton::ScoreSheetPL4},
    {.objectName = u"cmdPMCheckList",
     .caption = u"Telvo Check List",
     .window = EducatorWindow::Checklist,
     .make = makeChecklistWindow,
     .procedure = u"Check List Routine",
     .shownBy = RegisterButton::PMCheckList,
     .waitsForList = true},
    {.objectName = u"cmdIdentifiedDevNeeds",
     .caption = u"Telvo Identified Developments Needs",
     .window = EducatorWindow::DevelopmentNeeds,
     .make = makeDevelopmentNeedsWindow,
     .procedure = u"Identified Development Needs Routine"},
};

// The rule that the window's command checks: the rights of all its buttons.
CommandRule RuleOf(EducatorWindow window);

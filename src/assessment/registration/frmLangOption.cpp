/*
 * Drives the registration window. Form_Load fills the language list, and GO draws a random sample
 * of the chosen size and language into the grid. The user ticks the present learners, and Register
 * hands the grid's rows to SampleRegistration. LoadLearners also tells SampleRegistration which
 * stored slices the shown sample covers, so a later save can detect changes another user made.
 * m_unregistered tracks grid edits since the last GO or successful Register, and it decides
 * whether closing needs a confirmation. Signals pass navigation on to the window's owner.
 */
#include "assessment/registration/frmLangOption.h"

#include "assessment/sampling/LanguageCodes.h"
#include "assessment/sampling/LearnerSample.h"
#include "assessment/sampling/SampleRandom.h"
#include "common/ConnectionScope.h"
#include "common/OpeningSize.h"
#include "common/DataRoutine.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/SaveRoutine.h"
#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/WindowsColour.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace assessment;

namespace {

// Serves both as the object name and as the routine name in error reports.
const QString WindowName = u"frmLangOption"_s;

QLabel* frameLabel(const QString& text, const QString& name)
{
    QLabel* label = NamedLabel(name, text, true);
    label->setStyleSheet(u"color: %1;"_s.arg(grid::fromWindowsColour(0xC00000).name()));
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmLangOption::frmLangOption(QWidget* parent) : QWidget(parent)
{
    setObjectName(WindowName);
    buildControls();
    OpenInsideScreen(*this);
}

frmLangOption::~frmLangOption() = default;

void frmLangOption::buildControls()
{
    setWindowTitle(u"Orvan Registration"_s);
    resize(grid::pixelsFromTwips(11250), grid::pixelsFromTwips(8925));

    frameUpper = Named(new QGroupBox, u"frameUpper"_s);
    lblSelectionOption = frameLabel(u"Selection Option:"_s, u"lblSelectionOption"_s);
    cmdRandomOpt = Named(new QComboBox, u"cmdRandomOpt"_s);
    // No size is selected at first; cmdGo_Click refuses to draw until both boxes have a selection.
    cmdRandomOpt->addItems({u"12"_s, u"24"_s, u"36"_s});
    cmdRandomOpt->setCurrentIndex(-1);
    lblLanguageOption = frameLabel(u"Select Language Option:"_s, u"lblLanguageOption"_s);
    cmdLangOption = Named(new QComboBox, u"cmdLangOption"_s);
    cmdGo = CommandButton(u"cmdGo"_s, u"GO"_s);
    auto* upper = new QHBoxLayout(frameUpper);
    upper->addWidget(lblSelectionOption);
    upper->addWidget(cmdRandomOpt, 1);
    upper->addSpacing(grid::pixelsFromTwips(225));
    upper->addWidget(lblLanguageOption);
    upper->addWidget(cmdLangOption, 1);
    upper->addSpacing(grid::pixelsFromTwips(105));
    upper->addWidget(cmdGo);

    frameLower = Named(new QGroupBox, u"frameLower"_s);
    gridLearner = Named(new grid::GridSheet, u"gridLearner"_s);
    setUpGrid();
    auto* lower = new QVBoxLayout(frameLower);
    lower->addWidget(gridLearner);

    frameRight = Named(new QGroupBox, u"frameRight"_s);
    Command1 = CommandButton(u"Command1"_s, u"Sampled Learners>>"_s);
    lblNote = NamedLabel(u"lblNote"_s, u"Register  Present randomly selected learners"_s);
    lblNote->setStyleSheet(u"color: %1;"_s.arg(grid::fromWindowsColour(0xFF).name()));
    lblNote->setWordWrap(true);
    // The note wraps to the width the buttons give the frame.
    lblNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cmdSave = CommandButton(u"cmdSave"_s, u"Register"_s);
    cmdDone = CommandButton(u"cmdDone"_s, u"Done"_s);
    // Maximum horizontal policy keeps the right frame to its buttons' width, leaving the rest to
    // the left column's stretch.
    frameRight->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* right = new QVBoxLayout(frameRight);
    right->addStretch(4);
    right->addWidget(Command1);
    right->addStretch(2);
    right->addWidget(lblNote);
    right->addWidget(cmdSave);
    right->addSpacing(grid::pixelsFromTwips(225));
    right->addWidget(cmdDone);
    right->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(frameUpper);
    left->addWidget(frameLower, 1);
    auto* window = new QHBoxLayout(this);
    window->addLayout(left, 1);
    window->addWidget(frameRight);

    GrowToShowSheets(*this, {gridLearner});

    connect(cmdGo, &QPushButton::clicked, this, &frmLangOption::cmdGo_Click);
    connect(Command1, &QPushButton::clicked, this, &frmLangOption::Command1_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmLangOption::cmdSave_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmLangOption::cmdDone_Click);
    // A tick or an edited name is the user's work until a Register stores it.
    connect(gridLearner, &grid::GridSheet::Change, this, [this] { m_unregistered = true; });
}

void frmLangOption::setUpGrid()
{
    const QString headers[] = {u"Learner "_s,    u"ID Number"_s,   u"Gender"_s,      u"Class"_s,
                               u"LOLT"_s,        u"ID"_s,          u"Status"_s,      u"Birth Date"_s,
                               u"Citizenship"_s, u"LSEN Status"_s, u"Grade Years"_s, u"Pre-Grade R"_s};
    // A width of 0 hides the column instead: ID Number (2) and ID (6) are kept in the grid but not
    // shown.
    const int widths[] = {1995, 0, 960, 1000, 960, 0, 1200, 1320, 1300, 1305, 1305, 960};
    gridLearner->setColCount(SampleCol::Count);
    gridLearner->setRowCount(0);
    // Column 0 is the row-header column.
    gridLearner->setColWidth(0, 480);
    for (int col = 1; col <= SampleCol::Count; ++col) {
        gridLearner->SetCellText(col, 0, headers[col - 1]);
        if (widths[col - 1] == 0)
            gridLearner->setColHidden(col, true);
        else
            gridLearner->setColWidth(col, widths[col - 1]);
    }
    gridLearner->setProtect(true);
}

void frmLangOption::Form_Load() { getLOLT(); }

bool frmLangOption::getLOLT()
{
    const ConnectionScope scope;
    // Without an open connection the list stays unfilled and false is returned.
    if (!scope.isOpen())
        return false;
    try {
        // The list is filled once per load and never emptied first.
        cmdLangOption->addItems(LearnerSampler(scope.connection()).languageNames());
        cmdLangOption->setCurrentIndex(-1);
        return true;
    } catch (const db::DatabaseInUse& error) {
        ReportDatabaseInUse(WindowName, error, u"getLOLT Routine"_s);
    } catch (const db::DbError&) {
        PlainMessage(u"Not a valid Hollin database"_s, gAppTitle);
    }
    return false;
}

void frmLangOption::cmdGo_Click()
{
    if (cmdRandomOpt->currentIndex() < 0 || cmdLangOption->currentIndex() < 0) {
        UserMessage(u"Error Loading learner Info"_s);
        return;
    }
    LoadLearners();
}

void frmLangOption::LoadLearners()
{
    // The size is parsed from the combo text, so it is 12, 24 or 36.
    const int sampleSize = cmdRandomOpt->currentText().toInt();
    // A name missing from the code table gives nullopt, and the draw then uses code 0.
    const std::optional<int> language = LanguageCode(cmdLangOption->currentText());
    bool noRecords = false;
    // noRecords is set inside the routine and reported after it, so the warning comes only once
    // the routine has finished.
    RunDataRoutine(WindowName, u"Load Learners Routine"_s, [&](db::Connection& db) {
        const SampleDraw draw = LearnerSampler(db).draw(language.value_or(0), sampleSize, TheSampleRandom());
        // The old sample goes, with its ticks, before anything new is shown.
        gridLearner->setRowCount(0);
        m_unregistered = false;
        if (draw.learners.empty()) {
            noRecords = true;
            return;
        }
        // One more row than learners. For 12 learners, rows 1 to 12 hold the sample and row 13
        // stays empty, locked by lockLastRow and skipped by sampleRows.
        gridLearner->setRowCount(static_cast<int>(draw.learners.size()) + 1);
        int row = 0;
        for (const SampleRecord& record : draw.learners) {
            ++row;
            const QStringList cells = SampleRowCells(record);
            for (int col = 1; col <= SampleCol::Count; ++col)
                gridLearner->SetCellText(col, row, cells.at(col - 1));
            // Each row's Status cell becomes a centred checkbox through the cursor, because the
            // cell-type setters act on the cursor cell.
            gridLearner->setCursorCol(SampleCol::Status);
            gridLearner->setCursorRow(row);
            gridLearner->setCellType(grid::CellKind::CheckBox);
            gridLearner->setCellCheckCaption(u"Checked"_s);
            gridLearner->setCellHAlign(grid::HAlign::Centre);
        }
        lockLastRow();
        // Called only after the grid is filled, since the remembered slices come from the grid's
        // rows. If the date has changed by the time of Register, the keys differ and save takes
        // the slices as they stand then.
        m_registration.remember(db, sampleRows(), RegistrationDay::of(appclock::today()));
    });
    if (noRecords)
        ExtMsgBox(u"No records found!"_s, dialogs::Style::OkOnly | dialogs::Style::Exclamation, u"Warning"_s,
                  dialogs::Picture::None);
}

void frmLangOption::lockLastRow()
{
    const int last = gridLearner->RowCount();
    // An empty grid has no row to lock.
    if (last < 1)
        return;
    // With block mode on, the cursor cell and the block end span the whole last row, so one
    // setCellLocked covers every column. Block mode is switched off so later cursor calls act on
    // single cells again.
    gridLearner->setBlockMode(true);
    gridLearner->setCursorCol(1);
    gridLearner->setCursorRow(last);
    gridLearner->setBlockEndCol(SampleCol::Count);
    gridLearner->setBlockEndRow(last);
    gridLearner->setCellLocked(true);
    gridLearner->setBlockMode(false);
}

std::vector<QStringList> frmLangOption::sampleRows() const
{
    std::vector<QStringList> rows;
    // Starts below header row 0 and stops before the last, locked row: 13 grid rows give rows 1 to
    // 12.
    for (int row = 1; row < gridLearner->RowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= SampleCol::Count; ++col)
            cells << gridLearner->GetCellText(col, row);
        rows.push_back(cells);
    }
    return rows;
}

RoutineResult frmLangOption::SaveRegistration()
{
    const RegistrationDay day = RegistrationDay::of(appclock::today());
    // The global year is set from the registration day before the save runs, whatever its outcome.
    gCurrentYear = QString::number(day.dataYear);
    bool schoolInfoMissing = false;
    const RoutineResult saved = RunSaveRoutine(WindowName, u"SaveRegistration Routine"_s, [&](db::Connection& db) {
        // The rows are read from the grid inside the routine, so ticks made up to the click are
        // saved.
        const RegisterResult result = m_registration.save(db, sampleRows(), day);
        schoolInfoMissing = result.schoolInfoMissing;
        return result.outcome;
    });
    // A result that did not go through returns here with m_unregistered still set and no message.
    if (!saved)
        return saved;
    m_unregistered = false;
    // The missing-school-info message comes first, and the success message is still shown after
    // it.
    if (schoolInfoMissing)
        UserMessage(u"Error Loading School Info"_s);
    UserMessage(u"Learner registered Successfuly."_s);
    return saved;
}

void frmLangOption::cmdSave_Click()
{
    // Another user holds the school database: nothing was stored, and the
    // sample stays with its ticks for another try.
    if (SaveRegistration().databaseInUse)
        return;
    // Even a refused Register may meet rows another user stored meanwhile.
    Q_EMIT registered();
    if (!ConnectionEndedProgram())
        Q_EMIT learnerListRequested();
}

void frmLangOption::Command1_Click() { Q_EMIT learnerListRequested(); }

void frmLangOption::cmdDone_Click() { Q_EMIT doneRequested(); }

bool frmLangOption::mayDropUnregistered()
{
    // No pending edits gives true. Pending edits the user keeps give false. Pending edits the user
    // drops clear the flag, so a second check does not ask again.
    if (!m_unregistered || !ConfirmLeaveUnsaved())
        return !m_unregistered;
    m_unregistered = false;
    return true;
}

void frmLangOption::closeEvent(QCloseEvent* event)
{
    if (mayDropUnregistered())
        event->accept();
    else
        event->ignore();
}

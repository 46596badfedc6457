/*
 * Shows the learner list window. The constructor only builds controls. Form_Load prepares the
 * window between m_tag.beginLoad and endLoad; the rows are read later, at the first resize after
 * the load or through LoadIfDue. RegistrationsChanged and the database-in-use case set
 * m_reloadOnShow, which the next showEvent or LoadIfDue acts on. Clicking, leaving a row or
 * searching selects a learner, storing its id and name and filling the assessor panel. The step
 * buttons only emit signals for other windows to answer, and closing lets a receiver veto the
 * close.
 */
#include "assessment/learnerlist/frmOrvan_Learners.h"

#include "assessment/learnerlist/LearnerListQueries.h"
#include "common/DataRoutine.h"
#include "common/ListWindow.h"
#include "common/OpeningSize.h"
#include "common/SessionState.h"
#include "common/TextPreparation.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/WindowsColour.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace assessment;

namespace {

// Passed as the routine owner when reading data and when searching.
const QString WindowName = u"frmOrvan_Learners"_s;
const QString Caption = u"Orvan Instrument - Learner List"_s;

// Gives every button in the right-hand column the same minimum height.
QPushButton* columnButton(const QString& name, const QString& caption)
{
    QPushButton* button = CommandButton(name, caption);
    button->setMinimumHeight(grid::pixelsFromTwips(495));
    return button;
}

QLabel* redNote(const QString& name, const QString& text)
{
    QLabel* label = NamedLabel(name, text);
    // 0xFF as a Windows colour is pure red.
    label->setStyleSheet(u"color: %1;"_s.arg(grid::fromWindowsColour(0xFF).name()));
    label->setWordWrap(true);
    // The note wraps to the width the buttons give the column.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}  // namespace

frmOrvan_Learners::frmOrvan_Learners(QWidget* parent) : QWidget(parent)
{
    setObjectName(WindowName);
    buildControls();
    OpenInsideScreen(*this);
}

frmOrvan_Learners::~frmOrvan_Learners() = default;

void frmOrvan_Learners::buildControls()
{
    frameEducators = Named(new QGroupBox(u"CLICK on an Learner name to select an Learner"_s), u"frameEducators"_s);
    gridLearner = Named(new grid::GridSheet, u"gridLearner"_s);
    // Columns 1 to 11 hold the cells; column 0 is the row-number column sized below.
    gridLearner->setColCount(ListCol::Count);
    gridLearner->setRowCount(0);
    // Eleven headings, one per column; the key column Id has none.
    const QString headers[] = {u"Learner "_s, u"ID Number"_s,   u"Gender"_s,      u"Class"_s,  u"LOLT"_s, u"ID"_s,
                               u"DOB"_s,      u"LSEN Status"_s, u"Grade Years"_s, u"Status"_s, QString()};
    // The design's widths, widened where a heading needs more room.
    const int widths[] = {1995, 0, 960, 1000, 960, 0, 960, 1275, 1275, 960, 960};
    gridLearner->setColWidth(0, 480);
    gridLearner->setRowHeight(0, 615);
    for (int col = 1; col <= ListCol::Count; ++col) {
        gridLearner->SetCellText(col, 0, headers[col - 1]);
        if (widths[col - 1] == 0)
            gridLearner->setColHidden(col, true);
        else
            gridLearner->setColWidth(col, widths[col - 1]);
    }
    lblCountDesc = NamedLabel(u"lblCountDesc"_s, u"Learners: "_s);
    lblCount = NamedLabel(u"lblCount"_s, u"0"_s);
    auto* countRow = new QHBoxLayout;
    countRow->addStretch();
    countRow->addWidget(lblCountDesc);
    countRow->addWidget(lblCount);

    frameAssessor = CaptionRoomFrame(u"frameAssessor"_s);
    grdAssessor = Named(new grid::GridSheet, u"grdAssessor"_s);
    grdAssessor->setColCount(1);
    grdAssessor->setRowCount(0);
    // Row 0 is the heading row, as in the learner grid.
    grdAssessor->SetCellText(1, 0, u"Learner Assessor"_s);
    grdAssessor->setColWidth(1, 2500);
    grdAssessor->setShowRowHeaders(false);
    lblAssessorCount = NamedLabel(u"lblAssessorCount"_s, u"0"_s);
    auto* assessorLayout = new QVBoxLayout(frameAssessor);
    assessorLayout->addWidget(lblAssessorCount, 0, Qt::AlignRight);
    assessorLayout->addWidget(grdAssessor, 1);

    frameSearch = Named(new QGroupBox, u"frameSearch"_s);
    lblSearch = NamedLabel(u"lblSearch"_s, u"Search for Learner in the list."_s);
    txtSearch = Named(new QLineEdit, u"txtSearch"_s);
    lblSearchBy = NamedLabel(u"lblSearchBy"_s, u"Search by:"_s);
    optSearchName = Named(new QRadioButton(u"Name"_s), u"optSearchName"_s);
    optSearchID = Named(new QRadioButton(u"ID Number"_s), u"optSearchID"_s);
    optSearchName->setChecked(true);
    cmdSearch = CommandButton(u"cmdSearch"_s, u"Search"_s);
    auto* searchLayout = new QGridLayout(frameSearch);
    searchLayout->addWidget(lblSearch, 0, 0, 1, 2);
    searchLayout->addWidget(txtSearch, 1, 0, 1, 2);
    searchLayout->addWidget(lblSearchBy, 2, 0, 1, 2);
    searchLayout->addWidget(optSearchName, 3, 0);
    searchLayout->addWidget(optSearchID, 3, 1);
    searchLayout->addWidget(cmdSearch, 4, 0);

    auto* belowList = new QHBoxLayout;
    // The assessor panel gets three parts of the width to the search frame's two.
    belowList->addWidget(frameAssessor, 3);
    belowList->addWidget(frameSearch, 2);
    auto* listLayout = new QVBoxLayout(frameEducators);
    listLayout->addLayout(countRow);
    listLayout->addWidget(gridLearner, 1);
    listLayout->addLayout(belowList);

    frmViewLearnersLinkedToAssessor = Named(new QGroupBox, u"frmViewLearnersLinkedToAssessor"_s);
    lblCurrentYear2 = NamedLabel(u"lblCurrentYear2"_s, u"Year: "_s);
    lblCurrentYear = NamedLabel(u"lblCurrentYear"_s, QString(), true);
    // Nothing is attached to the help button.
    cmdGuide = columnButton(u"cmdGuide"_s, u"& Help"_s);
    cmdAssignLearnerAssessor = columnButton(u"cmdAssignLearnerAssessor"_s, u"Assign Learner Assessor"_s);
    Label1 = redNote(u"Label1"_s, u"NB:Export the Sampled learners to access and give to Assessor via USB"_s);
    cmdExport = columnButton(u"cmdExport"_s, u"Export (Access)"_s);
    Label2 = redNote(u"Label2"_s,
                     u"NB: After Assessor is done assessing Learners, Import Orvan Database back to Hollin."_s);
    cmdImport = columnButton(u"cmdImport"_s, u"Import (Access)"_s);
    cmdProgress = columnButton(u"cmdProgress"_s, u"Assessment Progress"_s);
    cmdPrintLearnerList = columnButton(u"cmdPrintLearnerList"_s, u"Print Learner List"_s);
    cmdBack = columnButton(u"cmdBack"_s, u"<<Register Learners"_s);
    cmdDone = columnButton(u"cmdDone"_s, u"Done"_s);

    // One column, each button in its own place: the steps in the order they
    // are taken, then print, back and Done at the foot.
    auto* year = new QHBoxLayout;
    year->addWidget(lblCurrentYear2);
    year->addWidget(lblCurrentYear);
    year->addStretch();
    auto* buttons = new QVBoxLayout(frmViewLearnersLinkedToAssessor);
    buttons->addLayout(year);
    buttons->addSpacing(grid::pixelsFromTwips(105));
    buttons->addWidget(cmdGuide);
    buttons->addSpacing(grid::pixelsFromTwips(225));
    buttons->addWidget(cmdAssignLearnerAssessor);
    buttons->addWidget(Label1);
    buttons->addWidget(cmdExport);
    buttons->addWidget(Label2);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdProgress);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrintLearnerList);
    buttons->addWidget(cmdBack);
    buttons->addSpacing(grid::pixelsFromTwips(125));
    buttons->addWidget(cmdDone);
    // As narrow as the design, as wide as the longest caption needs.
    frmViewLearnersLinkedToAssessor->setMinimumWidth(grid::pixelsFromTwips(2175));
    // With Maximum the column never grows past what its widest caption needs, leaving spare width
    // to the list.
    frmViewLearnersLinkedToAssessor->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    auto* window = new QHBoxLayout(this);
    window->addWidget(frameEducators, 1);
    window->addWidget(frmViewLearnersLinkedToAssessor);

    connect(gridLearner, &grid::GridSheet::Click, this, &frmOrvan_Learners::gridLearner_Click);
    connect(gridLearner, &grid::GridSheet::LeaveRow, this,
            [this](int row, bool, bool, bool, int newRow, bool, bool&) { gridLearner_LeaveRow(row, newRow); });
    connect(gridLearner, &grid::GridSheet::AfterUserSort, this, [this](int) { gridLearner_AfterUserSort(); });
    // Pairs each button with its handler so one loop makes all eight connections.
    const std::pair<QPushButton*, void (frmOrvan_Learners::*)()> handlers[] = {
        {cmdSearch, &frmOrvan_Learners::cmdSearch_Click},
        {cmdAssignLearnerAssessor, &frmOrvan_Learners::cmdAssignLearnerAssessor_Click},
        {cmdExport, &frmOrvan_Learners::cmdExport_Click},
        {cmdImport, &frmOrvan_Learners::cmdImport_Click},
        {cmdProgress, &frmOrvan_Learners::cmdProgress_Click},
        {cmdPrintLearnerList, &frmOrvan_Learners::cmdPrintLearnerList_Click},
        {cmdBack, &frmOrvan_Learners::cmdBack_Click},
        {cmdDone, &frmOrvan_Learners::cmdDone_Click},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
    EnterPresses(txtSearch, cmdSearch);
}

void frmOrvan_Learners::Form_Load()
{
    setWindowTitle(Caption);
    // Marks the load as running, so resizeEvent does not fill the list during the resize below.
    m_tag.beginLoad();
    resize(grid::pixelsFromTwips(11505), grid::pixelsFromTwips(10770));
    // The list can open before any connection has set the calendar year.
    RefreshSystemYear();
    // The year shown and used by the window is the calendar year read just before.
    gCurrentYear = gSystemYear;
    lblCurrentYear->setText(gCurrentYear);
    SetupGrids();
    GrowToShowSheets(*this, {gridLearner});
    // No learner is selected until a row is clicked.
    m_selectedId = 0;
    m_selectedName.clear();
    m_tag.endLoad();
}

void frmOrvan_Learners::SetupGrids()
{
    // The learner list is formatted with white and the assessor panel with black.
    FormatListGrid(*gridLearner, grid::fromWindowsColour(0xFFFFFF));
    FormatListGrid(*grdAssessor, grid::fromWindowsColour(0));
}

void frmOrvan_Learners::RegistrationsChanged()
{
    // A list not filled yet reads the registrations at its first resize.
    if (!m_tag.text().isEmpty())
        return;
    // A visible list reloads at once; a hidden one waits for showEvent or LoadIfDue.
    if (isVisible())
        LoadLearners();
    else
        m_reloadOnShow = true;
}

void frmOrvan_Learners::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // LoadLearners clears the flag, so each change causes one reload, unless the database is in
    // use again.
    if (m_reloadOnShow)
        LoadLearners();
}

void frmOrvan_Learners::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layouts keep the controls in place; the first resize after the load
    // fills the list, once.
    if (!m_tag.isLoading() && m_tag.takeFirstLoad())
        LoadLearners();
}

RoutineResult frmOrvan_Learners::LoadIfDue()
{
    // Either reason is enough; taking the first-load mark also stops resizeEvent from loading a
    // second time.
    if (m_tag.takeFirstLoad() || m_reloadOnShow)
        return LoadLearners();
    // Nothing was read, so the result is returned without using the database.
    return {true, false};
}

RoutineResult frmOrvan_Learners::LoadLearners()
{
    // Cleared first, so that only this load's outcome at the end decides whether another is due.
    m_reloadOnShow = false;
    // The selection goes with the rows it was made in.
    m_selectedId = 0;
    m_selectedName.clear();
    // Both grids are emptied before reading, so a failed read leaves an empty list with counts of
    // 0.
    gridLearner->setRowCount(0);
    grdAssessor->setRowCount(0);
    lblCount->setText(u"0"_s);
    lblAssessorCount->setText(u"0"_s);
    frameAssessor->setTitle(QString());
    const RoutineResult loaded = RunDataRoutine(WindowName, u"Load Learners Routine"_s, [this](db::Connection& db) {
        const std::vector<QStringList> rows = RegisteredLearnerCells(db);
        // The row count is set once for all rows; data rows are numbered from 1 because row 0
        // holds the headings.
        gridLearner->setRowCount(static_cast<int>(rows.size()));
        int row = 0;
        for (const QStringList& cells : rows) {
            ++row;
            for (int col = 1; col <= ListCol::Count; ++col)
                gridLearner->SetCellText(col, row, cells.at(col - 1));
        }
    });
    // Counts the rows actually in the grid, so a failed read shows 0.
    lblCount->setText(QString::number(gridLearner->RowCount()));
    // Read again at the next showing, when another user holds the file now.
    m_reloadOnShow = loaded.databaseInUse;
    return loaded;
}

void frmOrvan_Learners::gridLearner_Click(int /*col*/, int row)
{
    // Row 0 is the heading row and selects nothing.
    if (row < 1)
        return;
    gridLearner->setCursorRow(row);
    m_selectedName = gridLearner->GetCellText(ListCol::Name, row);
    // The Id cell's trimmed text is parsed as a number; text that is not a number gives 0.
    m_selectedId = gridLearner->GetCellText(ListCol::Id, row).trimmed().toLongLong();
    LoadLearnerAssessor();
}

void frmOrvan_Learners::gridLearner_LeaveRow(int row, int newRow)
{
    // Moving within the same row keeps the current selection and panel.
    if (newRow != row)
        gridLearner_Click(ListCol::Name, newRow);
}

void frmOrvan_Learners::gridLearner_AfterUserSort()
{
    // With no selected learner or no rows there is nothing to find again.
    if (m_selectedId <= 0 || gridLearner->RowCount() < 1)
        return;
    // Sorting moves rows, so the selected learner is found again by its key in rows 1 to the last.
    const int row = gridLearner->FindInColumn(ListCol::Id, 1, gridLearner->RowCount(), QString::number(m_selectedId));
    if (row > 0)
        gridLearner->SetActiveCell(ListCol::Name, row);
}

void frmOrvan_Learners::LoadLearnerAssessor()
{
    // The title and empty panel are set before the read, so a failed read still shows whose
    // assessors are missing.
    frameAssessor->setTitle(u" Assessor for: "_s + m_selectedName + u" "_s);
    lblAssessorCount->setText(u"0"_s);
    grdAssessor->setRowCount(0);
    RunDataRoutine(WindowName, u"Load Learner Appraiser Routine"_s, [this](db::Connection& db) {
        // Only assignments of the system year are listed.
        const std::vector<QString> cells = LearnerAssessorCells(db, m_selectedId, SystemYear());
        grdAssessor->setRowCount(static_cast<int>(cells.size()));
        int row = 0;
        for (const QString& cell : cells)
            grdAssessor->SetCellText(1, ++row, cell);
    });
    lblAssessorCount->setText(QString::number(grdAssessor->RowCount()));
}

void frmOrvan_Learners::cmdSearch_Click()
{
    // Searching by ID uses the hidden ID Number column, not the key column.
    const int col = optSearchName->isChecked() ? ListCol::Name : ListCol::IdNumber;
    // A result of 0 means nothing was found, and the selection stays as it was.
    if (const int row = SearchListGrid(*gridLearner, *txtSearch, col, WindowName))
        gridLearner_Click(col, row);
}

void frmOrvan_Learners::cmdAssignLearnerAssessor_Click()
{
    // Passes when either a name or an id is held; both must be empty for the warning.
    if (TrimBlanks(m_selectedName).isEmpty() && m_selectedId == 0) {
        UserMessage(u"Please select an Learner to continue."_s);
        gridLearner->setFocus();
        return;
    }
    // The id is copied before the signal, because a reload while the step's window is up clears
    // m_selectedId.
    const qint64 learnerId = m_selectedId;
    Q_EMIT assessorRequested(learnerId);
    // Afterwards the panel is read again for the same learner, when that learner is still listed.
    reselectLearner(learnerId);
}

void frmOrvan_Learners::reselectLearner(qint64 learnerId)
{
    const int row = gridLearner->FindInColumn(ListCol::Id, 1, gridLearner->RowCount(), QString::number(learnerId));
    if (row > 0)
        gridLearner_Click(ListCol::Name, row);
}

void frmOrvan_Learners::cmdExport_Click() { Q_EMIT exportRequested(); }

void frmOrvan_Learners::cmdImport_Click() { Q_EMIT importRequested(); }

// Sends every listed learner's key, in the order the rows stand now.
void frmOrvan_Learners::cmdProgress_Click() { Q_EMIT progressRequested(listedLearnerIds()); }

std::vector<qint64> frmOrvan_Learners::listedLearnerIds() const
{
    std::vector<qint64> learners;
    for (int row = 1; row <= gridLearner->RowCount(); ++row)
        learners.push_back(gridLearner->GetCellText(ListCol::Id, row).trimmed().toLongLong());
    return learners;
}

void frmOrvan_Learners::cmdPrintLearnerList_Click()
{
    PrintGridWithStandardOptions(*gridLearner, u"Orvan Instrument -Learnere List"_s, true, this);
}

void frmOrvan_Learners::cmdBack_Click() { Q_EMIT registrationRequested(); }

void frmOrvan_Learners::cmdDone_Click() { Q_EMIT doneRequested(); }

void frmOrvan_Learners::closeEvent(QCloseEvent* event)
{
    // The last window of the run: its close ends the run.
    bool keepOpen = false;
    // The close goes ahead unless a receiver sets keepOpen.
    Q_EMIT closing(keepOpen);
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}

/*
 * Builds and drives the educator register window. It shows a list of educators filtered by the
 * signed-in user's role, two side grids with the selected educator's appraiser and resource
 * person, and a column of command buttons built from RegisterCommandTable. Form_Load sets up state
 * inside a FormTag load; the first resize then fills the list and the first show applies the
 * button rules. A row click records the selection, reads both side grids and applies the click
 * rules, putting the earlier selection back when a read fails. Commands check the selection
 * through RegisterCommands, open their window modally and refresh the buttons on return.
 */
#include "appraisal/register/frmTelvo_Educators.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/register/SessionUser.h"
#include "common/ActionFailure.h"
#include "common/ConnectionScope.h"
#include "common/DataRoutine.h"
#include "common/LeadingNumber.h"
#include "common/ListWindow.h"
#include "common/OpeningSize.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/chooser/PersonChooserWindow.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Used as the window's object name and as the source name passed to RunRoutine, RunDataRoutine,
// SearchListGrid and ReportError.
const QString WindowName = u"frmTelvo_Educators"_s;
const QString Caption = u"Telvo Instrument - Educator List"_s;

// The list's columns.
constexpr int ColName = 1;
constexpr int ColIdNumber = 2;
constexpr int ColPersal = 3;
constexpr int ColPostLevel = 4;
constexpr int ColEdId = 5;
// ColKey is also the last column, so setColCount(ColKey) gives the list six columns, numbered from
// 1; row 0 carries the headers.
constexpr int ColKey = 6;

// Sets the object name and hands back the same pointer, so a widget is created, named and stored
// in one expression.
template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Row 0 carries the header; fillSideGrid later adds the data rows beneath it.
grid::GridSheet* oneColumnGrid(const QString& name, const QString& header)
{
    auto* sheet = named(new grid::GridSheet, name);
    sheet->setColCount(1);
    sheet->setRowCount(0);
    sheet->SetCellText(1, 0, header);
    sheet->setColWidth(1, 3300);
    sheet->setShowRowHeaders(false);
    return sheet;
}

}  // namespace

frmTelvo_Educators::frmTelvo_Educators(QWidget* parent) : QWidget(parent)
{
    setObjectName(WindowName);
    buildControls();
    OpenInsideScreen(*this);
}

frmTelvo_Educators::~frmTelvo_Educators() = default;

void frmTelvo_Educators::buildControls()
{
    frameEducators = named(new QGroupBox(u"CLICK on an Educator name to select an Educator"_s), u"frameEducators"_s);
    gridEducator = named(new grid::GridSheet, u"gridEducator"_s);
    gridEducator->setColCount(ColKey);
    gridEducator->setRowCount(0);
    const QString headers[] = {u"Educator"_s, u"ID Number"_s, u"Persal"_s, u"Post Level"_s};
    const int widths[] = {3000, 1800, 1300, 1000};
    // headers and widths are indexed from 0 while columns start at 1, hence col - 1; the two
    // columns past ColPostLevel get no header.
    for (int col = ColName; col <= ColPostLevel; ++col) {
        gridEducator->SetCellText(col, 0, headers[col - 1]);
        gridEducator->setColWidth(col, widths[col - 1]);
    }
    // Hidden columns still hold data: ColEdId is read on every click and searched after a sort.
    gridEducator->setColHidden(ColEdId, true);
    gridEducator->setColHidden(ColKey, true);
    gridEducator->setShowRowHeaders(false);
    lblCountDesc = named(new QLabel(u"Educators: "_s), u"lblCountDesc"_s);
    lblCount = named(new QLabel, u"lblCount"_s);
    lblCurrentYear2 = named(new QLabel(u"Year: "_s), u"lblCurrentYear2"_s);
    lblCurrentYear = named(new QLabel, u"lblCurrentYear"_s);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(lblCurrentYear2);
    countRow->addWidget(lblCurrentYear);
    countRow->addStretch();
    countRow->addWidget(lblCountDesc);
    countRow->addWidget(lblCount);
    auto* educatorsLayout = new QVBoxLayout(frameEducators);
    educatorsLayout->addWidget(gridEducator, 1);
    educatorsLayout->addLayout(countRow);

    frameDSGMember = CaptionRoomFrame(u"frameDSGMember"_s);
    grdAppraiser = oneColumnGrid(u"grdAppraiser"_s, u"Appraiser Member"_s);
    grdResource = oneColumnGrid(u"grdResource"_s, u"Resource Member"_s);
    lblDSGCount = named(new QLabel, u"lblDSGCount"_s);
    auto* sideGrids = new QHBoxLayout;
    sideGrids->addWidget(grdAppraiser);
    sideGrids->addWidget(grdResource);
    auto* dsgLayout = new QVBoxLayout(frameDSGMember);
    dsgLayout->addLayout(sideGrids, 1);
    dsgLayout->addWidget(lblDSGCount, 0, Qt::AlignRight);

    frameControls = named(new QGroupBox, u"frameControls"_s);
    cmdSUmmativeScore = CommandButton(u"cmdSUmmativeScore"_s, u"Telvo Summative Score Sheet"_s);
    cmdPrintEducatorList = CommandButton(u"cmdPrintEducatorList"_s, u"Print Educator List"_s);
    cmdDone = CommandButton(u"cmdDone"_s, u"Done"_s);

    frameSearch = named(new QGroupBox, u"frameSearch"_s);
    lblSearch = named(new QLabel(u"Search for Educator in the list."_s), u"lblSearch"_s);
    lblSearchBy = named(new QLabel(u"Search by:"_s), u"lblSearchBy"_s);
    optSearchName = named(new QRadioButton(u"Name"_s), u"optSearchName"_s);
    optSearchID = named(new QRadioButton(u"ID Number"_s), u"optSearchID"_s);
    optSearchPersal = named(new QRadioButton(u"Persal No"_s), u"optSearchPersal"_s);
    optSearchName->setChecked(true);
    txtSearch = named(new QLineEdit, u"txtSearch"_s);
    cmdSearch = CommandButton(u"cmdSearch"_s, u"Search"_s);
    auto* searchLayout = new QGridLayout(frameSearch);
    searchLayout->addWidget(lblSearch, 0, 0, 1, 2);
    searchLayout->addWidget(lblSearchBy, 1, 0, 1, 2);
    searchLayout->addWidget(optSearchName, 2, 0);
    searchLayout->addWidget(optSearchID, 2, 1);
    searchLayout->addWidget(optSearchPersal, 3, 0);
    searchLayout->addWidget(txtSearch, 4, 0, 1, 2);
    searchLayout->addWidget(cmdSearch, 5, 1);

    // The commands stand in one column; print and Done keep to the bottom of
    // the control frame whatever its height.
    auto* controlsLayout = new QVBoxLayout(frameControls);
    // The table's buttons come first, so their order in the column follows the table's row order.
    buildCommandButtons(*controlsLayout);
    controlsLayout->addWidget(cmdSUmmativeScore);
    controlsLayout->addWidget(frameSearch);
    controlsLayout->addStretch(1);
    controlsLayout->addWidget(cmdPrintEducatorList);
    controlsLayout->addSpacing(grid::pixelsFromTwips(125));
    controlsLayout->addWidget(cmdDone);
    controlsLayout->addSpacing(grid::pixelsFromTwips(120));

    auto* left = new QVBoxLayout;
    left->addWidget(frameEducators, 3);
    left->addWidget(frameDSGMember, 1);
    auto* window = new QHBoxLayout(this);
    window->addLayout(left, 1);
    window->addWidget(frameControls);

    connect(gridEducator, &grid::GridSheet::Click, this, &frmTelvo_Educators::gridEducator_Click);
    // Only the old and new rows are used; the other arguments are ignored and the bool&
    // out-parameter is left as the grid set it.
    connect(gridEducator, &grid::GridSheet::LeaveRow, this,
            [this](int row, bool, bool, bool, int newRow, bool, bool&) { gridEducator_LeaveRow(row, newRow); });
    connect(gridEducator, &grid::GridSheet::AfterUserSort, this, [this](int) { gridEducator_AfterUserSort(); });

    // The fixed buttons are connected here through member pointers; the table's buttons were
    // already connected in buildCommandButtons.
    const std::pair<QPushButton*, void (frmTelvo_Educators::*)()> handlers[] = {
        {cmdSUmmativeScore, &frmTelvo_Educators::cmdSUmmativeScore_Click},
        {cmdPrintEducatorList, &frmTelvo_Educators::cmdPrintEducatorList_Click},
        {cmdDone, &frmTelvo_Educators::cmdDone_Click},
        {cmdSearch, &frmTelvo_Educators::cmdSearch_Click},
    };
    for (const auto& [command, handler] : handlers)
        connect(command, &QPushButton::clicked, this, handler);
    EnterPresses(txtSearch, cmdSearch);
}

void frmTelvo_Educators::buildCommandButtons(QLayout& column)
{
    // Index i of m_commandButtons belongs to row i of RegisterCommandTable; button() and
    // setCount() rely on this alignment.
    for (const RegisterCommandRow& command : RegisterCommandTable) {
        QPushButton* button = CommandButton(command.objectName.toString(), command.caption.toString());
        KeepPlaceWhenHidden(button);
        m_commandButtons.push_back(button);
        column.addWidget(button);
        // command binds to the table's own row, not a copy, so the captured reference still names
        // that row when the click comes.
        connect(button, &QPushButton::clicked, this, [this, &command] { runCommand(command); });
    }
}

// Linear search by object name; when two buttons share a name, the first one wins.
QPushButton* frmTelvo_Educators::commandButton(QStringView objectName) const
{
    for (QPushButton* command : m_commandButtons)
        if (command->objectName() == objectName)
            return command;
    return nullptr;
}

// Returns the button of the first table row whose shownBy equals which, relying on the index
// alignment kept by buildCommandButtons.
QPushButton* frmTelvo_Educators::button(RegisterButton which) const
{
    for (std::size_t row = 0; row < m_commandButtons.size(); ++row)
        if (RegisterCommandTable[row].shownBy == which)
            return m_commandButtons[row];
    return nullptr;
}

SignedInUser frmTelvo_Educators::signedInUser() const { return SessionUser(m_UserEdID); }

// --- load and list -----------------------------------------------------------

bool frmTelvo_Educators::Form_Load()
{
    // Form_Load returns RunRoutine's result, which ShowEducatorRegister uses to decide whether the
    // window is shown at all.
    return RunRoutine(WindowName, u"Form Load Routine"_s, [this] {
        setWindowTitle(Caption);
        // Between beginLoad and endLoad Form_Resize returns at once, so the resize below cannot
        // load the list during the setup.
        m_tag.beginLoad();
        resize(grid::pixelsFromTwips(11220), grid::pixelsFromTwips(10770));
        // Each load resets gCurrentYear to gSystemYear, and the year label shows it.
        gCurrentYear = gSystemYear;
        lblCurrentYear->setText(gCurrentYear);
        // The own educator is looked up from the leading number of gUserID and kept for every
        // later user and list query.
        m_UserEdID = UserOwnEducator(LeadingNumber(gUserID));
        FormatGrids();
        GrowToShowSheets(*this, {gridEducator});
        m_SelectedEdID = 0;
        m_SelectedName.clear();
        m_tag.endLoad();
    });
}

void frmTelvo_Educators::FormatGrids()
{
    FormatListGrid(*gridEducator, grid::fromWindowsColour(0xFFFFFF));
    FormatListGrid(*grdAppraiser, grid::fromWindowsColour(0));
}

void frmTelvo_Educators::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first so the widget's geometry is current before Form_Resize.
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTelvo_Educators::Form_Resize()
{
    // The layouts keep the controls anchored; the first resize after the load
    // loads the list, once.
    if (m_tag.isLoading())
        return;
    if (m_tag.takeFirstLoad())
        LoadEducators();
}

void frmTelvo_Educators::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first show follows the list load of the first resize.
    if (!m_activatedOnce) {
        m_activatedOnce = true;
        Form_Activate();
    }
}

// Runs at the first show and on the return from a window the register
// opened, called from those places: the desktop's activations (a message box
// closing, another program, a click) leave the buttons as the last click set
// them. While a row stays highlighted its buttons must stay the ones a click
// on it gives, or the user presses where another command stood; the profile's
// pattern is for a list with nothing selected.
void frmTelvo_Educators::Form_Activate()
{
    // The profile's pattern is looked up from the leading number of gProfID.
    if (IsEducatorSelected(m_SelectedName))
        applyClickRules(ClickMessages::Silent);
    else
        applyVisibility(ProfileRule(LeadingNumber(gProfID)));
}

void frmTelvo_Educators::LoadEducators()
{
    // The grids, count and title are emptied before the read, so a failed read leaves an empty
    // register rather than the previous list.
    gridEducator->setRowCount(0);
    grdAppraiser->setRowCount(0);
    setCount(0);
    lblDSGCount->setText(u"0"_s);
    frameDSGMember->setTitle(QString());
    RunDataRoutine(WindowName, u"Load Educators Routine"_s, [this](db::Connection& db) {
        // One role filter, from the same signed-in user, gives both the buttons shown and the
        // scope of the list query.
        const ListRule rule = RoleFilter(signedInUser());
        applyVisibility(rule.buttons);
        const std::vector<EducatorListRow> rows =
            RegisterQueries(db).educatorList(rule.scope, m_UserEdID, CurrentDataYear());
        // Rows are sized first and filled from 1 below the header: three educators fill rows 1 to
        // 3.
        gridEducator->setRowCount(static_cast<int>(rows.size()));
        int row = 0;
        for (const EducatorListRow& educator : rows) {
            ++row;
            gridEducator->SetCellText(ColName, row, educator.name);
            gridEducator->SetCellText(ColIdNumber, row, educator.idNumber);
            gridEducator->SetCellText(ColPersal, row, educator.persalNumber);
            gridEducator->SetCellText(ColPostLevel, row, educator.postLevel);
            gridEducator->SetCellText(ColEdId, row, educator.edId);
            gridEducator->SetCellText(ColKey, row, educator.key);
        }
    });
    // setCount runs after the routine whether or not its read succeeded, counting whatever rows
    // the grid then holds.
    setCount(gridEducator->RowCount());
}

void frmTelvo_Educators::setCount(int count)
{
    lblCount->setText(QString::number(count));
    // The commands that work on a listed educator wait for one.
    for (std::size_t row = 0; row < m_commandButtons.size(); ++row)
        if (RegisterCommandTable[row].waitsForList)
            m_commandButtons[row]->setEnabled(count > 0);
    // Printing and searching also need at least one listed educator.
    for (QPushButton* command : {cmdPrintEducatorList, cmdSearch})
        command->setEnabled(count > 0);
}

// --- selection, side grids and button rules ------------------------------------

void frmTelvo_Educators::gridEducator_Click(int /*col*/, int row)
{
    // The click's reads are one routine: a file that cannot be opened is
    // reported once.
    const ConnectionScope click;
    // A row of 0 or less skips the reads and only applies the rules again for the selection
    // already held.
    if (row > 0) {
        // The earlier selection is saved so that a failed read can restore it.
        const qint64 edIdBefore = m_SelectedEdID;
        const QString nameBefore = m_SelectedName;
        m_SelectedName = gridEducator->GetCellText(ColName, row);
        m_SelectedEdID = LeadingNumber(gridEducator->GetCellText(ColEdId, row));
        LoadEducatorAppraiser();
        LoadEducatorResourcePerson();
        // The file could not be read (missing, damaged or held by another
        // user): the user tries again on the window as it was, rather than on
        // a choice half made that shows the educator without its members.
        if (ReportedFailureOfThisAction()) {
            keepSelection(edIdBefore, nameBefore);
            return;
        }
    }
    // Reached after successful reads and for rows of 0 or less, never after a failed read.
    applyClickRules(ClickMessages::Shown);
}

void frmTelvo_Educators::keepSelection(qint64 edId, const QString& name)
{
    m_SelectedEdID = edId;
    m_SelectedName = name;
    // The row is found again by EdID, not by position, because a sort may have moved it; with no
    // earlier selection, or no row above 0 found, the active cell is cleared.
    const int row = IsEducatorSelected(name) ? gridEducator->FindInColumn(ColEdId, 1, gridEducator->RowCount(),
                                                                          QString::number(edId))
                                             : 0;
    if (row > 0)
        gridEducator->SetActiveCell(ColName, row);
    else
        gridEducator->ClearActiveCell();
}

void frmTelvo_Educators::gridEducator_LeaveRow(int row, int newRow)
{
    // Staying on the same row is not a new selection; moving to another row acts as a click on it.
    if (newRow != row)
        gridEducator_Click(ColName, newRow);
}

void frmTelvo_Educators::gridEducator_AfterUserSort()
{
    // An empty list or no selection leaves nothing to find.
    if (gridEducator->RowCount() < 1 || !IsEducatorSelected(m_SelectedName))
        return;
    // A sort moves rows, so the selected educator is located again by its hidden EdID and made the
    // active row.
    const int row = gridEducator->FindInColumn(ColEdId, 1, gridEducator->RowCount(), QString::number(m_SelectedEdID));
    if (row > 0)
        gridEducator->SetActiveCell(ColName, row);
}

void frmTelvo_Educators::applyClickRules(ClickMessages messages)
{
    RunDataRoutine(WindowName, u"Educator Click Routine"_s, [this, messages](db::Connection& db) {
        const SignedInUser user = signedInUser();
        // describe receives the EdID, whether a name is selected and the user; ClickRules turns
        // that into buttons and an optional message.
        const SelectedEducator educator =
            RegisterQueries(db).describe(m_SelectedEdID, IsEducatorSelected(m_SelectedName), user);
        const ClickOutcome outcome = ClickRules(user, educator);
        applyVisibility(outcome.buttons);
        // An empty message is never shown, even on a Shown click.
        if (messages == ClickMessages::Shown && !outcome.message.isEmpty())
            UserMessage(outcome.message);
    });
}

void frmTelvo_Educators::applyVisibility(const ButtonVisibility& visibility)
{
    // Only buttons the visibility sets are changed; an empty optional leaves that button as it
    // was, so a rule can change some buttons and keep the rest.
    for (int i = 0; i < RegisterButtonCount; ++i) {
        const auto which = static_cast<RegisterButton>(i);
        if (const std::optional<bool> shown = visibility[which])
            button(which)->setVisible(*shown);
    }
}

namespace {

// Fills a side grid with its cells: none when its read failed.
void fillSideGrid(grid::GridSheet& sheet, const std::vector<QString>& cells)
{
    // Sizing first then filling from 1: two cells make rows 1 and 2 under the header, and an empty
    // vector leaves only the header.
    sheet.setRowCount(static_cast<int>(cells.size()));
    int row = 0;
    for (const QString& cell : cells)
        sheet.SetCellText(1, ++row, cell);
}

}  // namespace

void frmTelvo_Educators::LoadEducatorAppraiser()
{
    std::vector<QString> cells;
    RunDataRoutine(WindowName, u"Load Educator Appraiser Routine"_s, [this, &cells](db::Connection& db) {
        cells = RegisterQueries(db).appraiserCells(m_SelectedEdID, CurrentDataYear());
    });
    // After a failed read the grid, title and count keep their earlier contents;
    // gridEducator_Click then restores the earlier selection.
    if (ReportedFailureOfThisAction())
        return;
    frameDSGMember->setTitle(u" Appraiser Members for: "_s + m_SelectedName + u" "_s);
    fillSideGrid(*grdAppraiser, cells);
    lblDSGCount->setText(QString::number(grdAppraiser->RowCount()));
}

void frmTelvo_Educators::LoadEducatorResourcePerson()
{
    std::vector<QString> cells;
    RunDataRoutine(WindowName, u"Load Educator Appraiser Routine"_s, [this, &cells](db::Connection& db) {
        // This read takes the system year through LeadingNumber, while the appraiser read uses
        // CurrentDataYear().
        cells = RegisterQueries(db).resourcePersonCells(m_SelectedEdID, LeadingNumber(gSystemYear));
    });
    if (ReportedFailureOfThisAction())
        return;
    frameDSGMember->setTitle(u" Resource Members for: "_s + m_SelectedName + u" "_s);
    fillSideGrid(*grdResource, cells);
    lblDSGCount->setText(QString::number(grdResource->RowCount()));
}

void frmTelvo_Educators::reloadSideGrids()
{
    LoadEducatorAppraiser();
    LoadEducatorResourcePerson();
}

// --- commands ------------------------------------------------------------------

void frmTelvo_Educators::runCommand(const RegisterCommandRow& command)
{
    // The table row's procedure name labels both the check's routine and the window's routine.
    const QString procedure = command.procedure.toString();
    std::optional<CommandDecision> decision;
    // decision stays empty when the check's routine fails, and the command then stops at the check
    // below.
    RunDataRoutine(WindowName, procedure, [&](db::Connection& db) {
        const RegisterQueries queries(db);
        decision = RegisterCommands(queries, signedInUser(), LeadingNumber(gSystemYear), CurrentDataYear())
                       .check(RuleOf(command.window), m_SelectedEdID, m_SelectedName);
    });
    if (!decision)
        return;
    // A decision can hide this command's button even when its window still opens; the button is
    // found by the row's object name.
    if (decision->hideCommand)
        commandButton(command.objectName)->hide();
    if (!decision->opens()) {
        UserMessage(decision->refusal);
        // After a refusal, focus returns to the educator list.
        gridEducator->setFocus();
        return;
    }
    // The window's own routines begin where the command's check ended.
    RunRoutine(WindowName, procedure, [&] { openEducatorWindow(command, m_SelectedEdID); });
}

void frmTelvo_Educators::openEducatorWindow(const RegisterCommandRow& command, qint64 educatorId)
{
    // makeEducatorWindow can return nullptr, which the next check handles.
    std::unique_ptr<QDialog> window = makeEducatorWindow(command.window, educatorId);
    // A window left out of the start-up's registrations is a fault of the
    // program: reported, so that the button never just does nothing.
    if (!window) {
        ReportError(WindowName, u"No window is registered for \"%1\"."_s.arg(command.caption),
                    command.procedure.toString(), 0);
        return;
    }
    // The side grids follow a chooser's save at once, while it is still open.
    if (auto* personChooser = qobject_cast<chooser::PersonChooserWindow*>(window.get()))
        connect(personChooser, &chooser::PersonChooserWindow::saved, this, &frmTelvo_Educators::reloadSideGrids);
    // A window made without a parent is parented to the register; passing its own flags keeps it a
    // separate dialog rather than a child widget.
    if (window->parentWidget() == nullptr)
        window->setParent(this, window->windowFlags());
    // exec blocks until the window closes; reset then deletes it, which also drops its saved
    // connection, before the register takes focus and applies its buttons again.
    window->exec();
    window.reset();
    activateWindow();
    Form_Activate();
}

void frmTelvo_Educators::cmdSUmmativeScore_Click() { showSummativeScoreSheet(); }

void frmTelvo_Educators::cmdPrintEducatorList_Click()
{
    PrintGridWithStandardOptions(*gridEducator, Caption, true, this);
    // The print step may open its own windows, so the buttons are set again afterwards.
    Form_Activate();
}

void frmTelvo_Educators::cmdDone_Click() { close(); }

void frmTelvo_Educators::cmdSearch_Click()
{
    // Name is checked at build time; with neither Name nor ID checked, the search falls through to
    // Persal.
    const int col = optSearchName->isChecked() ? ColName : optSearchID->isChecked() ? ColIdNumber : ColPersal;
    // A found row is clicked as the user would, so the side grids and buttons follow the search; a
    // result of 0 skips the click.
    if (const int row = SearchListGrid(*gridEducator, *txtSearch, col, WindowName))
        gridEducator_Click(col, row);
}

// --- the sign-in's switch to the register ------------------------------------------

namespace {

QPointer<frmTelvo_Educators>& openRegister()
{
    // A QPointer turns null by itself when the register is deleted, for example through
    // WA_DeleteOnClose after Done.
    static QPointer<frmTelvo_Educators> instance;
    return instance;
}

}  // namespace

bool ShowEducatorRegister()
{
    // A register from an earlier sign-in goes, so that the list and the
    // buttons follow the user who signed in last.
    if (frmTelvo_Educators* earlier = openRegister()) {
        // With WA_DeleteOnClose, close only schedules the deletion, so the explicit delete removes
        // the old register before the new one is made.
        earlier->close();
        delete earlier;
    }
    auto* window = new frmTelvo_Educators;
    // Done or any other close then deletes the window, and the QPointer clears itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The load and the list that the first show reads are one routine.
    const ConnectionScope routine;
    // A failed load deletes the window before it is ever shown; openRegister() stays null because
    // the earlier register is already gone.
    if (!window->Form_Load()) {
        delete window;
        return false;
    }
    // The window is recorded only after its load has succeeded.
    openRegister() = window;
    window->show();
    return true;
}

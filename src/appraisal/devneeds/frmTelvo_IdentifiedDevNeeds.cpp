/*
 * A per-educator window that shows the score summary for the educator's post level above two
 * tabbed needs sheets, per item and per subject. Each sheet has three legend boxes that filter its
 * blocks by state. Loading uses one connection to read the educator, pick the summary family from
 * the post level, build and fill that summary, and then load the needs. Edits to the needs texts
 * mark the window unsaved. Save writes the needs and reloads them, while Print and Export read the
 * educator again and output the summary for the current post level, building it on first use.
 */
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"

#include "appraisal/devneeds/NeedStateFilter.h"
#include "appraisal/devneeds/ScoreSummaryGrid.h"
#include "appraisal/register/EducatorWindows.h"
#include "common/ConnectionScope.h"
#include "common/DataRoutine.h"
#include "common/EditedSheetOptions.h"
#include "common/GeneralInfo.h"
#include "common/OpeningSize.h"
#include "common/QenExportGrid.h"
#include "common/RecordCommands.h"
#include "common/SessionState.h"
#include "common/TextPreparation.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/GridSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

// The window's object name, also given as the window name to every routine it runs.
const QString WindowName = u"frmTelvo_IdentifiedDevNeeds"_s;
const QString Caption = u"Telvo Instrument - Identified Developments Needs"_s;
const QString PrintTitle = u"Telvo Instrument - Development Needs"_s;
const QString LoadingEducatorFailed = u"Error Loading Selected Educator"_s;

// Sizes are in twips and become pixels through pixelsFromTwips.
constexpr int WindowWidth = 14640;
constexpr int FrameHeight = 9855;
constexpr int SummaryHeight = 2655;
constexpr int LegendHeight = 255;
// Widths and captions are both indexed by LegendIndex, the same order as the ticks passed to
// FilterBlocksByState.
constexpr std::array<int, 3> LegendWidths{2460, 2280, 4795};

const std::array<QString, 3> LegendCaptions{u"Black = Existing Records"_s, u"Green = New Records"_s,
                                            u"Red = No longer Valid (will be Deleted when Saving)"_s};

std::array<bool, 3> ticks(const std::array<QCheckBox*, 3>& boxes)
{
    // The three ticks in legend order, read at the moment of the click.
    return {boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked()};
}

}  // namespace

// Save, Print and Export keep the user's hands off the window while they
// work; Print and Export also hide the needs, which they do not output.
class frmTelvo_IdentifiedDevNeeds::BusyState {
public:
    // Sets the wait cursor and disables the frame and the controls; the destructor undoes each
    // step. Used as a local, it restores the window even when the work throws.
    BusyState(frmTelvo_IdentifiedDevNeeds& window, bool hideTabs) : m_window(window), m_hideTabs(hideTabs)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window.frameGrid->setEnabled(false);
        m_window.frameControls->setEnabled(false);
        if (m_hideTabs) {
            m_window.SSTab1->setVisible(false);
            // Painted at once, so the change shows before the work starts,
            // without running any other handler in between.
            m_window.repaint();
        }
    }
    ~BusyState()
    {
        // Pops the one cursor the constructor pushed.
        QApplication::restoreOverrideCursor();
        m_window.frameGrid->setEnabled(true);
        m_window.frameControls->setEnabled(true);
        if (m_hideTabs)
            m_window.SSTab1->setVisible(true);
    }
    // Copying is deleted so that each restore runs exactly once.
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    frmTelvo_IdentifiedDevNeeds& m_window;
    bool m_hideTabs;
};

frmTelvo_IdentifiedDevNeeds::frmTelvo_IdentifiedDevNeeds(QWidget* parent) : PerEducatorWindow(parent)
{
    setObjectName(WindowName);
    buildControls();
    // Runs after buildControls, because cmdSave only exists once the controls are built.
    trackEdits(cmdSave);
}

frmTelvo_IdentifiedDevNeeds::~frmTelvo_IdentifiedDevNeeds() = default;

void frmTelvo_IdentifiedDevNeeds::buildControls()
{
    frameGrid = Named(new QGroupBox(this), u"frameGrid"_s);
    frameGrid->setMinimumHeight(grid::pixelsFromTwips(FrameHeight));
    chkSubjPerLine = Named(new QCheckBox(u"One Subject per Line"_s, frameGrid), u"chkSubjPerLine"_s);
    gridEducatorAndScoresPL1 = Named(new grid::GridSheet(frameGrid), u"gridEducatorAndScoresPL1"_s);
    gridEducatorAndScoresPL2 = Named(new grid::GridSheet(frameGrid), u"gridEducatorAndScoresPL2"_s);
    gridEducatorAndScoresPL345 = Named(new grid::GridSheet(frameGrid), u"gridEducatorAndScoresPL345"_s);
    SSTab1 = Named(new QTabWidget(frameGrid), u"SSTab1"_s);
    // Tab 0 holds the per-item needs and tab 1 the subject needs; the window returns to tab 0
    // after load and save.
    SSTab1->addTab(buildNeedsTab(chkRecPS, gridPS, u"chkRecPS"_s, u"gridPS"_s), u"* Performance Standard"_s);
    SSTab1->addTab(buildNeedsTab(chkRecSubj, gridSubjects, u"chkRecSubj"_s, u"gridSubjects"_s), u"Subject Needs"_s);

    // The summary stands at the same place whether the switch shows or not.
    QSizePolicy keepPlace = chkSubjPerLine->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    chkSubjPerLine->setSizePolicy(keepPlace);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(chkSubjPerLine);
    // The summaries stand one above the other at the frame's left margin;
    // only the one of the educator's post level is ever shown.
    auto* frame = new QVBoxLayout(frameGrid);
    frame->setContentsMargins(grid::pixelsFromTwips(120), 0, grid::pixelsFromTwips(120), grid::pixelsFromTwips(60));
    frame->setSpacing(0);
    frame->addLayout(top);
    // All three summaries are added and hidden; loadWindow shows only the one for the educator's
    // family.
    for (grid::GridSheet* summary : {gridEducatorAndScoresPL1, gridEducatorAndScoresPL2, gridEducatorAndScoresPL345}) {
        // Room for the scroll bar across below the summary's rows.
        summary->setFixedHeight(grid::pixelsFromTwips(SummaryHeight) +
                                summary->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        summary->setVisible(false);
        frame->addWidget(summary);
    }
    frame->addSpacing(grid::pixelsFromTwips(105));
    // A stretch factor of 1 lets the tabs take all the height left below the summaries.
    frame->addWidget(SSTab1, 1);

    // The command buttons and their frame come from the shared factory; only their click handlers
    // are connected here.
    const RecordCommands commands = MakeRecordCommands(this);
    frameControls = commands.frame;
    cmdSave = commands.save;
    cmdExport = commands.exportExcel;
    cmdPrint = commands.print;
    cmdDone = commands.done;

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(TwipsMargins(120, 60, 180, 60));
    window->setSpacing(grid::pixelsFromTwips(105));
    window->addWidget(frameGrid, 1);
    window->addWidget(frameControls);

    // A click on any legend box refilters the whole sheet of its tab using all three ticks.
    for (QCheckBox* box : chkRecPS)
        connect(box, &QCheckBox::clicked, this, [this] { chkRecPS_Click(); });
    for (QCheckBox* box : chkRecSubj)
        connect(box, &QCheckBox::clicked, this, [this] { chkRecSubj_Click(); });
    connect(chkSubjPerLine, &QCheckBox::clicked, this, [this] { chkSubjPerLine_Click(); });
    // Each sheet's change handler gets that sheet's own block layout.
    connect(gridPS, &grid::GridSheet::Change, this,
            [this](int col, int row) { needsGrid_Change(*gridPS, PerItemBlocks, col, row); });
    connect(gridSubjects, &grid::GridSheet::Change, this,
            [this](int col, int row) { needsGrid_Change(*gridSubjects, PerSubjectBlocks, col, row); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { close(); });
}

QWidget* frmTelvo_IdentifiedDevNeeds::buildNeedsTab(std::array<QCheckBox*, 3>& legend, grid::GridSheet*& sheet,
                                                    const QString& legendName, const QString& sheetName)
{
    auto* page = new QWidget;
    auto* legendRow = new QHBoxLayout;
    legendRow->setSpacing(grid::pixelsFromTwips(240));
    for (NeedState state : LegendStates) {
        // Boxes are stored by LegendIndex rather than by loop position, so legend[0] is always the
        // black box.
        const int index = LegendIndex(state);
        // The object name takes the index, for example "chkRecPS(0)".
        QCheckBox* box = Named(new QCheckBox(LegendCaptions[index], page),
                               legendName + u"("_s + QString::number(index) + u")"_s);
        // Boxes start ticked, matching a freshly loaded sheet with every block shown.
        box->setChecked(true);
        QPalette caption = box->palette();
        // Both text roles get the state colour, since styles differ in which one a check box
        // caption uses.
        caption.setColor(QPalette::WindowText, StateColour(state));
        caption.setColor(QPalette::ButtonText, StateColour(state));
        box->setPalette(caption);
        SetTwipsSize(box, LegendWidths[index], LegendHeight);
        legendRow->addWidget(box);
        legend[index] = box;
    }
    legendRow->addStretch();
    sheet = Named(new grid::GridSheet(page), sheetName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(TwipsMargins(120, 90, 120, 120));
    layout->setSpacing(grid::pixelsFromTwips(90));
    layout->addLayout(legendRow);
    layout->addWidget(sheet, 1);
    return page;
}

grid::GridSheet* frmTelvo_IdentifiedDevNeeds::summaryGrid(SummaryFamily family) const
{
    // Any value outside the three families falls to the post level 3 to 5 grid, as in LayoutOf.
    switch (family) {
    case SummaryFamily::PostLevel1:
        return gridEducatorAndScoresPL1;
    case SummaryFamily::PostLevel2:
        return gridEducatorAndScoresPL2;
    case SummaryFamily::PostLevels3to5:
        break;
    }
    return gridEducatorAndScoresPL345;
}

grid::GridSheet& frmTelvo_IdentifiedDevNeeds::builtSummary(SummaryFamily family)
{
    // Only the summary of the educator's post level is shown and filled, so
    // the others are laid out only when a command asks for one.
    const auto index = static_cast<std::size_t>(family);
    grid::GridSheet& summary = *summaryGrid(family);
    if (!m_summaryBuilt[index]) {
        BuildSummaryGrid(summary, LayoutOf(family));
        m_summaryBuilt[index] = true;
    }
    return summary;
}

// --- load ----------------------------------------------------------------------

bool frmTelvo_IdentifiedDevNeeds::Form_Load()
{
    // This window's load reports a failure in a plain box of its own rather
    // than the error report.
    try {
        // A db::DbError shows its own description and number. Any other failure shows the routine
        // failure description with number 0. Either way the load returns false.
        return loadWindow();
    } catch (const db::DbError& error) {
        ExtMsgBox(u"Error: %1 (Error #%2)"_s.arg(error.description()).arg(error.number()), dialogs::Style::Critical,
                  u"Form Load Routine"_s, dialogs::Picture::None);
    } catch (...) {
        ExtMsgBox(u"Error: %1 (Error #0)"_s.arg(RoutineFailureDescription(WindowName, u"Form Load Routine"_s)),
                  dialogs::Style::Critical, u"Form Load Routine"_s, dialogs::Picture::None);
    }
    return false;
}

bool frmTelvo_IdentifiedDevNeeds::loadWindow()
{
    // The whole load is one routine: its reads share the connection.
    const ConnectionScope load;
    if (!load.isOpen()) {
        ExtMsgBox(u"Connection object is not initialized or could not be opened."_s, dialogs::Style::Critical,
                  gAppTitle, dialogs::Picture::None);
        return false;
    }
    // No educator found means the window does not open.
    m_educator = ReadSummaryEducator(load.connection(), EducatorID());
    if (!m_educator) {
        UserMessage(LoadingEducatorFailed);
        return false;
    }
    setWindowTitle(Caption);
    resize(grid::pixelsFromTwips(WindowWidth), height());
    // SubjectSpacer joins the subjects in the summary, and chkSubjPerLine_Click splits them by it
    // again.
    SubjectSpacer = u" "_s;
    SetupGrids();
    FormReset();
    // The switch stays hidden until getEducatorData finds more than one subject.
    chkSubjPerLine->setVisible(false);
    SSTab1->setCurrentIndex(0);

    const std::optional<SummaryFamily> family = SummaryFamilyOf(m_educator->level);
    if (!family) {
        UserMessage(u"Invalid PostLevel"_s);
        return false;
    }
    for (grid::GridSheet* summary : {gridEducatorAndScoresPL1, gridEducatorAndScoresPL2, gridEducatorAndScoresPL345})
        summary->setVisible(summary == summaryGrid(*family));
    // The needs load only after the summary is filled, so a failed summary leaves the needs sheets
    // unloaded.
    if (!getEducatorData(*family) || !loadNeeds())
        return false;
    // The needs sheets' columns show whole too: the first tab's stands for
    // both, which share their columns.
    GrowToShowSheets(*this, {summaryGrid(*family), gridPS});
    return true;
}

void frmTelvo_IdentifiedDevNeeds::Form_FirstShow() { SSTab1->setCurrentIndex(0); }

void frmTelvo_IdentifiedDevNeeds::SetupGrids()
{
    // All three summaries get the grid options before any of them is built, and builtSummary may
    // build any of them later.
    RunRoutine(WindowName, u"Setup Grids Routine"_s, [this] {
        for (SummaryFamily family :
             {SummaryFamily::PostLevel1, SummaryFamily::PostLevel2, SummaryFamily::PostLevels3to5}) {
            grid::GridSheet& summary = *summaryGrid(family);
            // The post level 3 to 5 summary is wider than the frame: its
            // last standards are reached by scrolling across.
            ApplyEditedSheetOptions(summary, windowTitle(), grid::BothScrollBars);
            summary.setGridLineColour(Qt::white);
        }
        for (grid::GridSheet* needs : {gridPS, gridSubjects}) {
            // The needs sheets have two columns and scroll only downwards.
            ApplyEditedSheetOptions(*needs, windowTitle(), grid::VerticalScrollBar);
            needs->setColCount(2);
            needs->setShowColHeaders(false);
            needs->setShowRowHeaders(false);
        }
        setupNeedSheets();
    });
}

// Clears the unsaved mark, so loading the sheets does not count as an edit.
void frmTelvo_IdentifiedDevNeeds::FormReset() { unsaved().markSaved(); }

bool frmTelvo_IdentifiedDevNeeds::getEducatorData(SummaryFamily family)
{
    // The summary must be built before its header and scores are written into it.
    grid::GridSheet& summary = builtSummary(family);
    const SummaryLayout& layout = LayoutOf(family);
    chkSubjPerLine->setVisible(false);
    // Stays false if the routine fails before the scores are placed, so the return is false too.
    bool placed = false;
    const bool ran = RunDataRoutine(WindowName, u"getEducatorData Routine"_s, [&](db::Connection& db) {
        WriteSummaryHeader(summary, layout, *m_educator, gCurrentYear);
        const QStringList subjects = ReadQualifiedSubjects(db, EducatorID());
        // A single subject has nothing to split, so the switch shows only for two or more.
        chkSubjPerLine->setVisible(subjects.size() > 1);
        WriteSummarySubjects(summary, JoinSubjects(subjects, SubjectSpacer));
        placed = PlaceSummaryScores(summary, layout,
                                    ReadSummaryScores(db, *m_educator, EducatorID(), CurrentDataYear()));
    });
    // The message covers only a score whose standard has no group. A failed routine returns false
    // without it.
    if (ran && !placed)
        UserMessage(u"Error Loading Educator Scores (Find Column)"_s);
    return ran && placed;
}

void frmTelvo_IdentifiedDevNeeds::resizeEvent(QResizeEvent* event)
{
    RecordWindow::resizeEvent(event);
    // Keeps the window at the top centre after a resize, except while loading or when maximized.
    if (!formTag().isLoading() && !isMaximized())
        PositionFormTopCentre(this);
}

// --- the summary's educator, read again at each command -------------------------

std::optional<SummaryEducator> frmTelvo_IdentifiedDevNeeds::readEducator(const QString& procedure)
{
    // Returns nothing either when the routine fails or when no educator is found. Only the second
    // case shows the loading message from here.
    std::optional<SummaryEducator> educator;
    if (!RunDataRoutine(WindowName, procedure,
                        [&](db::Connection& db) { educator = ReadSummaryEducator(db, EducatorID()); }))
        return std::nullopt;
    if (!educator)
        UserMessage(LoadingEducatorFailed);
    return educator;
}

// --- filter, one subject per line, edit tracking ------------------------------

void frmTelvo_IdentifiedDevNeeds::chkRecPS_Click() { FilterBlocksByState(*gridPS, PerItemBlocks, ticks(chkRecPS)); }

void frmTelvo_IdentifiedDevNeeds::chkRecSubj_Click()
{
    FilterBlocksByState(*gridSubjects, PerSubjectBlocks, ticks(chkRecSubj));
}

void frmTelvo_IdentifiedDevNeeds::chkSubjPerLine_Click()
{
    const std::optional<SummaryEducator> educator = readEducator(u"One Subject per Line Routine"_s);
    if (!educator)
        return;
    // The summary is chosen from the level as read now, so a level change since load edits the
    // summary that Print and Export would output.
    grid::GridSheet& summary = builtSummary(SummaryFamilyToPrint(educator->level));
    // Rewrites the current text of the subjects cell in place, then refits the row to the new line
    // count.
    const QString text = summary.GetCellText(2, SummaryRow::Subjects);
    summary.SetCellText(2, SummaryRow::Subjects, SubjectsOnePerLine(text, SubjectSpacer, chkSubjPerLine->isChecked()));
    FitSubjectsRow(summary);
}

void frmTelvo_IdentifiedDevNeeds::needsGrid_Change(grid::GridSheet& grid, const NeedBlockLayout& layout, int col,
                                                   int row)
{
    // The grid raises no change for the program's own writes, so writing the
    // cleaned text back cannot come round here again.
    if (formTag().isLoading() || col != EntryCol || !layout.isBlockRow(row))
        return;
    // Each accepted edit cleans the typed text, writing it back only when cleaning changed it. It
    // then fits the row to its text and marks the window unsaved.
    RunRoutine(WindowName, u"Performance Standard Grid Change Routine"_s, [&] {
        const QString typed = grid.GetCellText(col, row);
        const QString cleaned = CleanString(typed);
        if (cleaned != typed)
            grid.SetCellText(col, row, cleaned);
        grid.setRowHeight(row, grid.RowTextHeight(row));
        unsaved().markUnsaved();
    });
}

// --- save, print, export ----------------------------------------------------------

void frmTelvo_IdentifiedDevNeeds::cmdSave_Click()
{
    bool reloadFailed = false;
    // The reload result is carried out of the routine, so that closing happens after the routine
    // has returned.
    RunRoutine(WindowName, u"cmdSave Routine"_s, [this, &reloadFailed] {
        if (!unsaved().isUnsaved()) {
            UserMessage(u"Nothing to Save."_s);
            return;
        }
        if (UserQuestion(u"Save Data\r\n\r\nAre you Sure"_s)) {
            // The tabs stay visible while saving, because the sheets are reloaded into them.
            BusyState busy(*this, false);
            // The window is marked saved only when saveNeeds succeeds, and the needs are reloaded
            // only after that.
            if (saveNeeds()) {
                unsaved().markSaved();
                DataSavedMessage();
                reloadFailed = !loadNeeds();
            }
        }
    });
    // The first tab is selected again however the save ended.
    SSTab1->setCurrentIndex(0);
    // A sheet that did not reload whole must not be saved over the stored
    // needs it no longer shows.
    if (reloadFailed)
        closeWindow();
}

void frmTelvo_IdentifiedDevNeeds::cmdPrint_Click()
{
    // The school's EMIS number names the school on a page that leaves the office.
    std::optional<GeneralInfo> school;
    // A failed read of the school's details stops the print before the dialog opens.
    if (!RunDataRoutine(WindowName, u"Print Routine"_s, [&](db::Connection& db) { school = ReadGeneralInfo(db); }))
        return;
    // With no general info the title ends in " - Emis Number: " followed by nothing.
    const QString emis = school ? school->emisCode : QString();
    outputSummary(u"Print Routine"_s, [this, &emis](grid::GridSheet& summary) {
        frm2012PrintGrids dialog(this);
        PresetStandardPrintOptions(dialog, summary, PrintTitle, false);
        dialog.SetPrintTitle(1, u"Arial"_s, 10, true, u" - Emis Number: "_s + emis);
        dialog.exec();
    });
}

void frmTelvo_IdentifiedDevNeeds::cmdExport_Click()
{
    outputSummary(u"Export Routine"_s, [this](grid::GridSheet& summary) {
        // The export name carries the educator id; id 42 gives "Telvo Development Needs (Ed 42)".
        ExportGridWithStandardOptions(summary,
                                      u"Telvo Development Needs (Ed "_s + QString::number(EducatorID()) + u")"_s,
                                      u"Identified  Development Needs"_s);
    });
}

void frmTelvo_IdentifiedDevNeeds::outputSummary(const QString& procedure,
                                                const std::function<void(grid::GridSheet&)>& output)
{
    // The post level is read anew: the summary of the level as it now stands
    // goes out, any level but 1 and 2 as the post level 3 to 5 summary.
    const std::optional<SummaryEducator> educator = readEducator(procedure);
    // Nothing is output when the educator cannot be read or when refuseWhileUnsaved returns true.
    if (!educator || unsaved().refuseWhileUnsaved())
        return;
    // The tabs are hidden for the output, since only the summary goes out.
    BusyState busy(*this, true);
    // A summary the window has not shown yet is built here, at its first output.
    RunRoutine(WindowName, procedure, [&] { output(builtSummary(SummaryFamilyToPrint(educator->level))); });
}

}  // namespace devneeds

std::unique_ptr<QDialog> makeDevelopmentNeedsWindow(qint64 educatorId)
{
    // Opens the window for one educator; the id reaches it through newEducatorWindow.
    return newEducatorWindow<devneeds::frmTelvo_IdentifiedDevNeeds>(educatorId);
}

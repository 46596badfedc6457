/*
 * Shows one educator's appraisal one standard at a time in the sheet gridPL, beside a control
 * frame with a standard counter and the commands. Form_Load sets up the sheet, resets it and reads
 * the educator; the first show then loads standard 1. Next and Previous go through showStandard,
 * which resets the sheet and calls loadStandard in a busy state, and closes the window if that
 * fails. Save asks first, saves in the busy state and reloads the same standard.
 * PagedStandardConfig decides whether edits are tracked and whether Save, Print and Export depend
 * on them.
 */
#include "appraisal/paging/PagedStandardWindow.h"

#include "appraisal/paging/StandardSheet.h"
#include "common/DataRoutine.h"
#include "common/OpeningSize.h"
#include "common/PaperLayout.h"
#include "common/QenExportGrid.h"
#include "common/RecordCommands.h"
#include "common/WindowBusy.h"
#include "common/WindowControls.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {
// Layout sizes are in twips and are turned into pixels by grid::pixelsFromTwips; the control
// frame's width also goes into the opening window width.
constexpr int ControlFrameWidth = 1500;
constexpr int FrameGap = 105;
// GapAboveSave is the gap before Save while no extra control sits above it; addControlAboveSave
// shrinks it to GapAboveExtraControl and puts GapBelowExtraControl under the new control.
constexpr int GapAboveSave = 670;
constexpr int GapAboveExtraControl = 250;
constexpr int GapBelowExtraControl = 60;
}  // namespace

// After a load or save the window comes back with the first item row's
// cell active, when there is one: the configured column, or the first shown
// one after it where the sheet hides it, so that the user sees where the
// keys will go.
void PagedStandardWindow::activateFirstItem()
{
    // Without a row at FirstItemRow there is no item to activate.
    if (gridPL->RowCount() <= appraisal::standardsheet::FirstItemRow)
        return;
    int col = m_config.activeColAfterLoad;
    // Steps right past hidden columns; for example, with the configured column 2 and columns 2 and
    // 3 hidden, column 4 becomes active.
    while (col < gridPL->ColCount() && gridPL->ColHidden(col))
        ++col;
    gridPL->SetActiveCell(col, appraisal::standardsheet::FirstItemRow);
}

// A new standard starts at the sheet's left edge, with the criteria and
// their headings in view, wherever the last one was scrolled to.
void PagedStandardWindow::showLeftEdge()
{
    QScrollBar* across = gridPL->view()->horizontalScrollBar();
    across->setValue(across->minimum());
}

PagedStandardWindow::PagedStandardWindow(PagedStandardConfig config, QWidget* parent)
    : PerEducatorWindow(parent), m_config(std::move(config))
{
    setObjectName(m_config.windowName);
    buildControls();
    // A window that does not track edits stops here, so it sets up neither trackEdits nor the
    // Change connection.
    if (!m_config.tracksEdits)
        return;
    trackEdits(cmdSave);
    if (m_config.everyCellChangeIsAnEdit)
        connect(gridPL, &grid::GridSheet::Change, this, [this] { unsaved().markUnsaved(); });
}

PagedStandardWindow::~PagedStandardWindow() = default;

void PagedStandardWindow::buildControls()
{
    frameGrid = new QGroupBox(this);
    frameGrid->setObjectName(u"frameGrid"_s);
    frameGrid->setMinimumHeight(grid::pixelsFromTwips(m_config.frameHeight));
    gridPL = new grid::GridSheet(frameGrid);
    gridPL->setObjectName(u"gridPL"_s);
    // The filter lets eventFilter pass the sheet's resizes on to layoutGrid.
    gridPL->installEventFilter(this);
    auto* sheet = new QVBoxLayout(frameGrid);
    sheet->setContentsMargins(TwipsMargins(120, 240, 120, 135));
    sheet->addWidget(gridPL);

    frameControls = new QGroupBox(this);
    frameControls->setObjectName(u"frameControls"_s);
    frameControls->setMinimumWidth(grid::pixelsFromTwips(ControlFrameWidth));
    lblStandard = NamedLabel(u"lblStandard"_s, u"Standard"_s);
    txtStandardID = NamedLabel(u"txtStandardID"_s, u"0"_s);
    lblStandardOf = NamedLabel(u"lblStandardOf"_s, u"  of  "_s);
    txtStandardMax = NamedLabel(u"txtStandardMax"_s, u"0"_s);
    cmdNext = RecordCommandButton(u"cmdNext"_s, u"Next >>"_s);
    cmdPrevious = RecordCommandButton(u"cmdPrevious"_s, u"<< Previous"_s);
    cmdSave = RecordCommandButton(u"cmdSave"_s, u"Save"_s);
    cmdExport = RecordCommandButton(u"cmdExport"_s, u"Export (Excel)"_s);
    cmdPrint = RecordCommandButton(u"cmdPrint"_s, u"Print"_s);
    cmdDone = RecordCommandButton(u"cmdDone"_s, u"Done"_s);

    auto* counter = new QHBoxLayout;
    counter->setSpacing(0);
    counter->addStretch();
    counter->addWidget(txtStandardID);
    counter->addWidget(lblStandardOf);
    counter->addWidget(txtStandardMax);
    counter->addStretch();

    m_controls = new QVBoxLayout(frameControls);
    m_controls->setContentsMargins(TwipsMargins(120, 120, 120, 120));
    m_controls->setSpacing(0);
    m_controls->addStretch();
    m_controls->addWidget(lblStandard, 0, Qt::AlignHCenter);
    m_controls->addSpacing(grid::pixelsFromTwips(30));
    m_controls->addLayout(counter);
    m_controls->addSpacing(grid::pixelsFromTwips(60));
    m_controls->addWidget(cmdNext);
    m_controls->addSpacing(grid::pixelsFromTwips(125));
    m_controls->addWidget(cmdPrevious);
    // Kept as a pointer so that addControlAboveSave can resize this gap later.
    m_gapAboveSave = new QSpacerItem(0, grid::pixelsFromTwips(GapAboveSave), QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_controls->addSpacerItem(m_gapAboveSave);
    m_controls->addWidget(cmdSave);
    m_controls->addSpacing(grid::pixelsFromTwips(250));
    m_controls->addWidget(cmdExport);
    m_controls->addSpacing(grid::pixelsFromTwips(125));
    m_controls->addWidget(cmdPrint);
    m_controls->addSpacing(grid::pixelsFromTwips(125));
    m_controls->addWidget(cmdDone);

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, grid::pixelsFromTwips(180), 0);
    window->setSpacing(grid::pixelsFromTwips(FrameGap));
    window->addWidget(frameGrid, 1);
    window->addWidget(frameControls);
    // The opening width adds the grid frame, the frame gap, the control frame and the 180-twip
    // right margin; a gridFrameWidth of 9000 gives 9000+105+1500+180 = 10785 twips.
    resize(grid::pixelsFromTwips(m_config.gridFrameWidth + FrameGap + ControlFrameWidth + 180),
           grid::pixelsFromTwips(m_config.frameHeight));

    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
}

void PagedStandardWindow::addControlAtTop(QWidget* control)
{
    // Each call inserts one place lower than the one before, so the top controls keep the order
    // they were added in.
    m_controls->insertWidget(m_topControls++, control);
}

void PagedStandardWindow::addControlAboveSave(QWidget* control)
{
    m_gapAboveSave->changeSize(0, grid::pixelsFromTwips(GapAboveExtraControl), QSizePolicy::Minimum,
                               QSizePolicy::Fixed);
    // Save's index is looked up on every call, so extra controls stack above Save in call order,
    // each with its own gap below it.
    const int save = m_controls->indexOf(cmdSave);
    m_controls->insertWidget(save, control);
    m_controls->insertSpacing(save + 1, grid::pixelsFromTwips(GapBelowExtraControl));
    // Makes the layout take up the spacer's new size.
    m_controls->invalidate();
}

void PagedStandardWindow::setStandardCount(int count)
{
    // Next is enabled only while the standard shown is below this count.
    m_standardCount = count;
    txtStandardMax->setText(QString::number(count));
}

QString PagedStandardWindow::saveQuestion() const { return u"Save Data ?\r\n\r\nAre you Sure ?"_s; }

void PagedStandardWindow::showSaved() { DataSavedMessage(); }

bool PagedStandardWindow::Form_Load()
{
    bool loaded = false;
    // Each step runs under its own routine name; loaded stays false unless getEducatorData is
    // reached and returns true.
    RunRoutine(m_config.windowName, u"Form Load Routine"_s, [this, &loaded] {
        setWindowTitle(m_config.caption);
        RunRoutine(m_config.windowName, u"Setup Grid Routine"_s, [this] { SetupGrid(); });
        RunRoutine(m_config.windowName, u"FormReset Routine"_s, [this] { FormReset(); });
        // Previous is enabled here, but showStandard sets both buttons again for standard 1 on the
        // first show.
        cmdNext->setEnabled(false);
        cmdPrevious->setEnabled(true);
        loaded = getEducatorData();
    });
    // The window grows to show the whole sheet only after a successful load.
    if (loaded)
        GrowToShowSheets(*this, {gridPL});
    return loaded;
}

// The first standard loads only when the window is first shown, after Form_Load.
void PagedStandardWindow::Form_FirstShow() { showStandard(1); }

bool PagedStandardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While the form tag reports loading, resizes of the sheet do not relay out the grid.
    if (watched == gridPL && event->type() == QEvent::Resize && !formTag().isLoading())
        layoutGrid();
    return RecordWindow::eventFilter(watched, event);
}

void PagedStandardWindow::showStandard(int number)
{
    m_standard = number;
    txtStandardID->setText(QString::number(number));
    bool failed = false;
    {
        // busy is declared outside the routine's lambda, so it lives past the routine and ends
        // with this block, before closeWindow can run.
        std::optional<WindowBusy> busy;
        RunRoutine(m_config.windowName, u"Standard ID Change Routine"_s, [this, &busy, &failed, number] {
            // For standard 1 of 3, Previous is off and Next is on; for 3 of 3, Previous is on and
            // Next is off.
            cmdPrevious->setEnabled(number > 1);
            cmdNext->setEnabled(m_standardCount > number);
            // A newly shown standard starts with no unsaved edits.
            unsaved().markSaved();
            RunRoutine(m_config.windowName, u"FormReset Routine"_s, [this] { FormReset(); });
            busy.emplace(frameGrid, frameControls, gridPL, nullptr, [this] {
                activateFirstItem();
                showLeftEdge();
            });
            failed = !loadStandard();
        });
    }
    // The window closes only after the busy state has ended.
    if (failed)
        closeWindow();
}

void PagedStandardWindow::cmdNext_Click()
{
    // A user who does not agree to drop unsaved edits stays on the current standard.
    if (!mayDiscardEdits())
        return;
    showStandard(m_standard + 1);
}

void PagedStandardWindow::cmdPrevious_Click()
{
    if (!mayDiscardEdits())
        return;
    showStandard(m_standard - 1);
}

void PagedStandardWindow::cmdSave_Click()
{
    RunRoutine(m_config.windowName, u"cmdSave Routine"_s, [this] {
        // Only windows with this setting refuse to save when nothing is unsaved; the others ask
        // even when nothing has changed.
        if (m_config.savesAndOutputsOnlyEdits && !unsaved().isUnsaved()) {
            UserMessage(u"Nothing to Save."_s);
            return;
        }
        if (!UserQuestion(saveQuestion()))
            return;
        bool saved = false;
        {
            WindowBusy busy(frameGrid, frameControls, gridPL, nullptr, [this] { activateFirstItem(); });
            saved = saveStandard();
        }
        // A failed save has said why; the sheet keeps what the user typed.
        if (!saved)
            return;
        // Reloads the current standard after the save, which also marks it saved again and puts
        // the first item's cell back in place.
        showStandard(m_standard);
        showSaved();
        unsaved().markSaved();
    });
}

void PagedStandardWindow::gridSetBorders(bool screen)
{
    // screen chooses between screen and print borders; the print and export helpers call this
    // through their callbacks with their forScreen flag.
    RunRoutine(m_config.windowName, u"gridSetBorders Routine"_s, [this, screen] { SetPrintBorders(*gridPL, screen); });
}

void PagedStandardWindow::cmdPrint_Click()
{
    // With this setting, Print is refused while edits are unsaved; refuseWhileUnsaved returns true
    // once it has refused.
    if (m_config.savesAndOutputsOnlyEdits && unsaved().refuseWhileUnsaved())
        return;
    RunRoutine(m_config.windowName, u"Print Routine"_s, [this] {
        PrintGridWithStandardOptions(*gridPL, m_config.printTitle, false, this,
                                     [this](bool forScreen) { gridSetBorders(forScreen); });
    });
}

QString PagedStandardWindow::exportTitle() const
{
    // A prefix "X (" with educator 42 on standard 2 of 5 gives "X (42, 2 of 5)".
    return m_config.exportTitlePrefix + QString::number(EducatorID()) + u", "_s + QString::number(m_standard) +
           u" of "_s + QString::number(m_standardCount) + u")"_s;
}

void PagedStandardWindow::cmdExport_Click()
{
    // As for Print, Export is refused while edits are unsaved, but only with this setting.
    if (m_config.savesAndOutputsOnlyEdits && unsaved().refuseWhileUnsaved())
        return;
    ExportGridWithStandardOptions(*gridPL, exportTitle(), m_config.exportSheetName,
                                  [this](bool forScreen) { gridSetBorders(forScreen); });
}

void PagedStandardWindow::cmdDone_Click() { close(); }

}  // namespace appraisal

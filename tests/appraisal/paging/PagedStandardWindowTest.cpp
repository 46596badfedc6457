/*
 * Checks the paging base window through a probe subclass whose overridden routines log each reset,
 * load, save and saved box and act on flags the tests set beforehand. The base window drives these
 * routines: the header read sets the number of standards, page moves load the chosen standard, and
 * a confirmed save writes, resets, reloads and then shows its box. Snapshots taken inside load and
 * save show what the user could reach meanwhile. The dialog double answers message boxes and file
 * dialogs in the order they are queued, and configuration flags decide whether unsaved edits are
 * tracked, asked about and block printing and export.
 */
#include "appraisal/paging/PagedStandardWindow.h"
#include "common/ButtonMark.h"
#include "common/OpeningSize.h"
#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/text/UserFacingError.h"
#include "support/TestEnvironment.h"
#include "support/UnsavedWayOut.h"
#include "support/UserEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

// One flag turns on both edit tracking and the rule that save and outputs answer only to tracked
// edits, so the two move together unless a test edits the config afterwards. The export prefix is
// followed by the educator and page, e.g. "Probe (Ed 215, 3 of 7)" for educator 215 on standard 3
// of 7.
appraisal::PagedStandardConfig probeConfig(bool tracksEdits)
{
    appraisal::PagedStandardConfig config;
    config.windowName = u"frmProbe"_s;
    config.caption = u"Probe Window"_s;
    config.printTitle = u"Probe Print"_s;
    config.exportTitlePrefix = u"Probe (Ed "_s;
    config.exportSheetName = u"Probe"_s;
    config.tracksEdits = tracksEdits;
    config.savesAndOutputsOnlyEdits = tracksEdits;
    return config;
}

// A paged window over a sheet of 10 columns and the fixed rows 1 to 9, whose
// routines record what ran and do what the test asks.
class ProbeWindow : public appraisal::PagedStandardWindow {
public:
    explicit ProbeWindow(bool tracksEdits = false) : PagedStandardWindow(probeConfig(tracksEdits)) {}
    explicit ProbeWindow(appraisal::PagedStandardConfig config) : PagedStandardWindow(std::move(config)) {}

    using PagedStandardWindow::unsaved;

    // Number of standards the header read passes to setStandardCount; the pager runs from 1 to
    // this value.
    int count = 7;
    int colWidth = 0;  // twips; 0 keeps the sheet's default
    // When false, the header read reports failure and no standard is loaded.
    bool headerLoads = true;
    // Rows a successful load adds under the nine fixed rows, so the default 2 gives an 11-row
    // sheet.
    int itemRows = 2;
    bool loadSucceeds = true;
    // When true, the load throws a user-facing error before changing the sheet, taking the base
    // window's error path.
    bool loadThrows = false;
    bool saveSucceeds = true;
    // What ran, in order, such as "load 3" or "reset 2"; tests filter it or compare it whole.
    QStringList events;

    // What the user could reach while a load or save ran; framesEnabled is true if either frame
    // was enabled, so false means both were disabled.
    struct Seen {
        bool framesEnabled = true;
        bool gridVisible = true;
        bool busyCursor = false;
    } seenInLoad, seenInSave;

protected:
    void SetupGrid() override
    {
        // The loop body runs only when colWidth is positive, leaving the default widths otherwise.
        gridPL->setColCount(10);
        gridPL->setRowCount(9);
        for (int col = 1; colWidth > 0 && col <= 10; ++col)
            gridPL->setColWidth(col, colWidth);
    }
    void FormReset() override
    {
        // Logs the page number shown at reset time, so a save's log shows which page was reset
        // before its reload; cutting back to nine rows drops the rows the last load added.
        events << u"reset %1"_s.arg(txtStandardID->text());
        gridPL->setRowCount(9);
    }
    bool getEducatorData() override
    {
        // Sets the count whichever way headerLoads is set; the single-standard case shows it as
        // the maximum.
        setStandardCount(count);
        return headerLoads;
    }
    bool loadStandard() override
    {
        events << u"load %1"_s.arg(standardNumber());
        // The snapshot is taken before throwing or resizing, so every load path records the
        // window's state.
        seenInLoad = seen();
        if (loadThrows)
            throw text::UserFacingError(u"the rows are damaged"_s);
        // With the defaults this gives 9 + 2 = 11 rows, so the last cell is column 10, row 11.
        gridPL->setRowCount(9 + itemRows);
        return loadSucceeds;
    }
    bool saveStandard() override
    {
        events << u"save %1"_s.arg(standardNumber());
        seenInSave = seen();
        return saveSucceeds;
    }
    void showSaved() override
    {
        events << u"saved box"_s;
        // Logs and then calls the base, which still shows the real box, so the save test sees both
        // the entry and a "Data Saved" box.
        PagedStandardWindow::showSaved();
    }

private:
    Seen seen() const
    {
        // The busy flag is true whenever any override cursor is set.
        return {frameGrid->isEnabled() || frameControls->isEnabled(), gridPL->isVisible(),
                QApplication::overrideCursor() != nullptr};
    }
};

class PagedStandardWindowTest : public HollinTest {
protected:
    // The state every path must end in: both frames enabled, grid visible and no override cursor
    // left behind.
    static void expectUsable(const ProbeWindow& window)
    {
        EXPECT_TRUE(window.frameGrid->isEnabled());
        EXPECT_TRUE(window.frameControls->isEnabled());
        EXPECT_TRUE(window.gridPL->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Compares all prompts shown since the last clear against the one expected, then clears them
    // so the next check starts empty.
    void expectOneMessage(const QString& text)
    {
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{text});
        dialogs().clear();
    }
};

TEST_F(PagedStandardWindowTest, PagesWithinTheCountOfThePostLevel)
{
    // One click and what must follow it; the button is a member pointer so one table mixes Next
    // and Previous.
    struct Step {
        QPushButton* ProbeWindow::*button;
        QString number;
        bool previous;
        bool next;
    };
    ProbeWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), u"Probe Window"_s);
    // After show, standard 1 of 7 is loaded; Previous is off on the first page and Next on while 1
    // < 7.
    EXPECT_EQ(window.txtStandardID->text(), u"1"_s);
    EXPECT_EQ(window.txtStandardMax->text(), u"7"_s);
    EXPECT_FALSE(window.cmdPrevious->isEnabled());
    EXPECT_TRUE(window.cmdNext->isEnabled());
    EXPECT_EQ(grid::GridSheetReader(*window.gridPL).ActiveCol(), 8);
    EXPECT_EQ(grid::GridSheetReader(*window.gridPL).ActiveRow(), 9);
    // Six Next clicks reach 7, where Next turns off, and one Previous goes back to 6, where both
    // buttons are on again.
    for (const Step& step : {Step{&ProbeWindow::cmdNext, u"2"_s, true, true},
                             Step{&ProbeWindow::cmdNext, u"3"_s, true, true},
                             Step{&ProbeWindow::cmdNext, u"4"_s, true, true},
                             Step{&ProbeWindow::cmdNext, u"5"_s, true, true},
                             Step{&ProbeWindow::cmdNext, u"6"_s, true, true},
                             Step{&ProbeWindow::cmdNext, u"7"_s, true, false},
                             Step{&ProbeWindow::cmdPrevious, u"6"_s, true, true}}) {
        (window.*step.button)->click();
        EXPECT_EQ(window.txtStandardID->text(), step.number);
        EXPECT_EQ(window.cmdPrevious->isEnabled(), step.previous) << step.number.toStdString();
        EXPECT_EQ(window.cmdNext->isEnabled(), step.next) << step.number.toStdString();
    }
    // Eight loads in all: the opening load of 1, one per Next click and one for Previous.
    EXPECT_EQ(window.events.filter(u"load"_s),
              (QStringList{u"load 1"_s, u"load 2"_s, u"load 3"_s, u"load 4"_s, u"load 5"_s, u"load 6"_s, u"load 7"_s,
                           u"load 6"_s}));
    // Resizing lays out again and never loads.
    window.resize(window.width() + 40, window.height() + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.events.filter(u"load"_s).size(), 8);

    // With one standard both buttons stay off; itemRows 0 leaves only the nine fixed rows, and
    // opening shows no box.
    ProbeWindow single;
    single.count = 1;
    single.itemRows = 0;
    single.show();
    EXPECT_EQ(single.txtStandardMax->text(), u"1"_s);
    EXPECT_FALSE(single.cmdPrevious->isEnabled());
    EXPECT_FALSE(single.cmdNext->isEnabled());
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(PagedStandardWindowTest, LoadsBusyAndComesBackOnEveryPath)
{
    ProbeWindow window;
    window.show();
    // Snapshot from the opening load: both frames disabled, grid hidden and busy cursor set while
    // it ran.
    EXPECT_FALSE(window.seenInLoad.framesEnabled);
    EXPECT_FALSE(window.seenInLoad.gridVisible);
    EXPECT_TRUE(window.seenInLoad.busyCursor);
    expectUsable(window);

    // An error inside the load is reported; the window stays usable.
    window.loadThrows = true;
    dialogs().queueAnswer(Answer::Ok);
    window.cmdNext->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    // The prompt joins the error text, the configured window name and the routine's name with CRLF
    // line breaks.
    EXPECT_EQ(dialogs().boxes()[0].prompt,
              u"Error Description: the rows are damaged\r\nLocation: frmProbe\r\nProcedure: Standard ID Change Routine"_s);
    dialogs().clear();
    EXPECT_TRUE(window.isVisible());
    expectUsable(window);

    // A load that fails (after its own message) closes the window.
    window.loadThrows = false;
    // With the load reporting failure, the window hides and no busy cursor is left.
    window.loadSucceeds = false;
    window.cmdNext->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PagedStandardWindowTest, AWindowThatCannotLoadItsFirstStandardEndsItsModalShow)
{
    ProbeWindow header;
    header.headerLoads = false;
    // A failing header read ends exec with Rejected before any standard is loaded.
    EXPECT_EQ(header.exec(), QDialog::Rejected);
    EXPECT_TRUE(header.events.filter(u"load"_s).isEmpty());

    ProbeWindow rows;
    // A failing first load also ends the modal loop; only standard 1 was tried.
    rows.loadSucceeds = false;
    rows.exec();
    EXPECT_FALSE(rows.isVisible());
    EXPECT_EQ(rows.events.filter(u"load"_s), QStringList{u"load 1"_s});
}

TEST_F(PagedStandardWindowTest, SaveAsksSavesBusyThenReloadsBeforeTheSavedBox)
{
    ProbeWindow window;
    window.show();
    window.cmdNext->click();
    window.events.clear();

    // No to the confirmation question: nothing is written and no routine runs.
    dialogs().queueAnswer(Answer::No);
    window.cmdSave->click();
    expectOneMessage(u"Save Data ?\r\n\r\nAre you Sure ?"_s);
    EXPECT_TRUE(window.events.isEmpty());

    // A failed save logs only "save 2": no reset, reload or saved box follows, and the window is
    // usable again.
    window.saveSucceeds = false;
    dialogs().queueAnswer(Answer::Yes);
    window.cmdSave->click();
    dialogs().clear();
    EXPECT_EQ(window.events, QStringList{u"save 2"_s});
    expectUsable(window);

    window.saveSucceeds = true;
    window.events.clear();
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    // Success runs write, reset while still showing 2, reload of 2, and only then the box.
    EXPECT_EQ(window.events,
              (QStringList{u"save 2"_s, u"reset 2"_s, u"load 2"_s, u"saved box"_s}));
    EXPECT_FALSE(window.seenInSave.framesEnabled);
    EXPECT_FALSE(window.seenInSave.gridVisible);
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_EQ(dialogs().boxes()[1].title, u"Data Saved"_s);
    EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
    expectUsable(window);
}

TEST_F(PagedStandardWindowTest, WithoutTrackingNothingAsksOrRefuses)
{
    ProbeWindow window;
    window.show();
    // Without tracking, marking unsaved neither marks Save nor stops paging or export.
    window.unsaved().markUnsaved();
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    window.cmdNext->click();
    EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
    const QString file = tempPath(u"probe.xls"_s);
    dialogs().queueFile(file);
    window.cmdExport->click();
    EXPECT_EQ(dialogs().fileDialogs().size(), 1u);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(PagedStandardWindowTest, TrackedEditsAreSavedBeforeTheyLeave)
{
    // Tracking on also turns on the rule that save and outputs answer only to tracked edits.
    ProbeWindow window(true);
    window.show();

    // With nothing unsaved, Save refuses with one message rather than asking.
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    expectOneMessage(u"Nothing to Save."_s);

    window.unsaved().markUnsaved();
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));
    // While marked, Print and Export each refuse with the same message and open no file dialog.
    for (QPushButton* output : {window.cmdPrint, window.cmdExport}) {
        dialogs().queueAnswer(Answer::Ok);
        output->click();
        expectOneMessage(u"You must first save your Data."_s);
    }
    EXPECT_TRUE(dialogs().fileDialogs().empty());

    // No to the unsaved question on Next keeps page 1 and the mark, and shows a box titled as not
    // saved.
    dialogs().queueAnswer(Answer::No);
    window.cmdNext->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"Data has NOT been Saved"_s);
    dialogs().clear();
    EXPECT_EQ(window.txtStandardID->text(), u"1"_s);
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));

    // Yes saves and then moves on, so the page is 2 and the mark is cleared.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdNext->click();
    dialogs().clear();
    EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));

    // A successful save clears the marker; Done asks only while unsaved.
    window.unsaved().markUnsaved();
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    dialogs().clear();
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    window.unsaved().markUnsaved();
    // Done with No keeps the window open and with Yes closes it; the unsaved question is asked
    // both times.
    dialogs().queueAnswer(Answer::No);
    window.cmdDone->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    dialogs().clear();
    dialogs().queueAnswer(Answer::Yes);
    window.cmdDone->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
}

TEST_F(PagedStandardWindowTest, WhereEveryCellChangeIsAnEditTheUsersChangesMarkAndOutputStaysFree)
{
    // Tracking is turned on by hand, so savesAndOutputsOnlyEdits stays false while every cell
    // change counts as an edit.
    appraisal::PagedStandardConfig config = probeConfig(false);
    config.tracksEdits = true;
    config.everyCellChangeIsAnEdit = true;
    ProbeWindow window(config);
    window.show();
    // The program's own write does not mark Save; only the user's edit of the same cell, column 3
    // of row 10, does.
    window.gridPL->SetCellText(3, 10, u"the program's own write"_s);
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    UserEditsCell(*window.gridPL, 3, 10, u"typed"_s);
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));

    // Save and the outputs work as without tracking.
    const QString file = tempPath(u"probe.xls"_s);
    dialogs().queueFile(file);
    // Export goes straight to the file dialog while marked, unlike the window built with
    // probeConfig(true).
    window.cmdExport->click();
    EXPECT_EQ(dialogs().fileDialogs().size(), 1u);
    dialogs().clear();
    dialogs().queueAnswer(Answer::No);
    // Save asks its usual question instead of refusing with "Nothing to Save.".
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Save Data ?\r\n\r\nAre you Sure ?"_s});
    dialogs().clear();

    dialogs().queueAnswer(Answer::No);
    // No to the unsaved question keeps page 1 and the typed text; Yes then moves to 2 and clears
    // the mark.
    window.cmdNext->click();
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    EXPECT_EQ(window.txtStandardID->text(), u"1"_s);
    EXPECT_EQ(window.gridPL->GetCellText(3, 10), u"typed"_s);
    dialogs().clear();
    dialogs().queueAnswer(Answer::Yes);
    window.cmdNext->click();
    EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    dialogs().clear();
}

TEST_F(PagedStandardWindowTest, PrintAndExportHandTheSheetOverInPrintBorders)
{
    ProbeWindow window;
    // Educator 215 and two Next clicks put the window on standard 3 of 7, which the export file
    // name shows.
    window.setEducatorID(215);
    window.show();
    window.cmdNext->click();
    window.cmdNext->click();

    grid::CellBorder during;
    // Posted with zero delay so it runs inside the print dialog's modal loop once that dialog is
    // the active modal widget; clicking Done ends the loop.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->pGrid, window.gridPL);
        EXPECT_TRUE(dialog->optSize[0]->isChecked());
        EXPECT_TRUE(dialog->optOrientation[0]->isChecked());
        EXPECT_TRUE(dialog->optPrintToFit[1]->isChecked());
        EXPECT_FALSE(dialog->pPrintGrid);
        // Bottom of the last cell: column 10 of row 11, since 9 fixed rows plus 2 item rows make
        // 11.
        during = grid::GridSheetReader(*window.gridPL).GetCellBorder(10, 11, grid::Side::Bottom);
        dialog->cmdDone->click();
    });
    window.cmdPrint->click();
    EXPECT_EQ(during, (grid::CellBorder{grid::BorderStyle::FineSolid, Qt::black}));
    // Left with Done, the screen borders come back: black solid lines.
    EXPECT_EQ(grid::GridSheetReader(*window.gridPL).GetCellBorder(1, 1, grid::Side::Top), (grid::CellBorder{grid::BorderStyle::Solid, Qt::black}));

    // An empty file name answers the file dialog, and Ok answers the box after it.
    dialogs().queueFile(QString());
    dialogs().queueAnswer(Answer::Ok);
    window.cmdExport->click();
    ASSERT_EQ(dialogs().fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs().fileDialogs()[0].fileName, u"Hollin v1.1.0 - Probe (Ed 215, 3 of 7)  - 2026-03-03 21-05.xls"_s);
    dialogs().clear();
    // The export also puts the screen's solid borders back.
    EXPECT_EQ(grid::GridSheetReader(*window.gridPL).GetCellBorder(10, 11, grid::Side::Bottom).style, grid::BorderStyle::Solid);
}

}  // namespace

TEST_F(PagedStandardWindowTest, OpensWithTheWholeSheetAndEachStandardStartsAtTheLeftEdge)
{
    appraisal::PagedStandardConfig config = probeConfig(false);
    config.gridFrameWidth = 4500;  // narrower than the ten columns below
    ProbeWindow window(config);
    // Ten columns of 600 need 6000, wider than the 4500 frame configured above.
    window.colWidth = 600;
    window.show();
    // The window fits the screen, yet its grid is at least as wide as all ten columns.
    ASSERT_LT(window.frameGeometry().width(), window.screen()->availableGeometry().width());
    EXPECT_GE(window.gridPL->width(), WholeSheetWidth(*window.gridPL)) << "every column shows at the opening size";

    // Narrowed by the user and scrolled across, the next and the previous
    // standard open at the left edge again.
    window.resize(window.width() - 150, window.height());
    // Lets the narrowing take effect so the grid has a horizontal scroll range to test with.
    QCoreApplication::processEvents();
    QScrollBar* across = window.gridPL->view()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    for (QPushButton* page : {window.cmdNext, window.cmdPrevious}) {
        // Scrolls fully right, pages, and expects the new standard back at the left edge.
        across->setValue(across->maximum());
        page->click();
        EXPECT_EQ(across->value(), across->minimum()) << page->objectName().toStdString();
    }
}

/*
 * Shows a read-only grid with one row per learner and a language and a mathematics progress cell
 * in each row. The constructor builds the grid, buttons and layout. LoadProgress must then be
 * called with the learner IDs: it sizes the rows, reads all answer counts in one
 * ProgressCounts::read inside a data routine and writes each row through writeState. Print and
 * Export act on whatever the grid holds at the time, and Done closes the dialog.
 */
#include "assessment/progress/frmProgress.h"

#include "assessment/progress/AssessmentProgress.h"
#include "assessment/progress/ProgressSheet.h"
#include "assessment/tables/AssessmentContent.h"
#include "common/DataRoutine.h"
#include "common/QenExportGrid.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Column 0 is the grid's header column, so the three data columns are 1 to 3, in the order of
// setUpGrid's headings.
constexpr int LearnerColumn = 1;
constexpr int LanguageColumn = 2;
constexpr int MathematicsColumn = 3;
constexpr int ButtonHeight = 350;

// setCellBackColour takes no coordinates and colours the cursor cell, so the cursor is moved onto
// the cell after its text is written.
void writeState(grid::GridSheet& sheet, int col, int row, int subjectGroup, int answered)
{
    const assessment::ProgressState state = assessment::ProgressStateFor(subjectGroup, answered);
    sheet.SetCellText(col, row, assessment::ProgressStateText(state));
    sheet.setCursorCol(col);
    sheet.setCursorRow(row);
    sheet.setCellBackColour(assessment::ProgressStateColour(state));
}
}  // namespace

frmProgress::frmProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmProgress"_s);
    OpenInsideScreen(*this);
    setWindowTitle(u"Assessment Progress"_s);

    gridLearner = new grid::GridSheet(this);
    gridLearner->setObjectName(u"gridLearner"_s);
    setUpGrid();

    frameControls = new QGroupBox(this);
    frameControls->setObjectName(u"frameControls"_s);
    cmdExport = CommandButton(u"cmdExport"_s, u"Export (Excel)"_s, 1245, ButtonHeight);
    cmdPrint = CommandButton(u"cmdPrint"_s, u"Print"_s, 1095, ButtonHeight);
    cmdDone = CommandButton(u"cmdDone"_s, u"Done"_s, 1095, ButtonHeight);
    auto* buttons = new QHBoxLayout(frameControls);
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdDone);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gridLearner, 1);
    layout->addWidget(frameControls);
    // The window size is given in twips and converted to pixels.
    resize(grid::pixelsFromTwips(8655), grid::pixelsFromTwips(5100));

    connect(cmdPrint, &QPushButton::clicked, this, &frmProgress::cmdPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmProgress::cmdExport_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmProgress::cmdDone_Click);
}

void frmProgress::setUpGrid()
{
    grid::GridSheet& sheet = *gridLearner;
    // Row 0 and column 0 are the header row and column: three data columns and no data rows until
    // LoadProgress sizes the grid.
    sheet.setColCount(3);
    sheet.setRowCount(0);
    sheet.setColWidth(0, 480);
    sheet.setRowHeight(0, 615);
    const struct {
        const char16_t* heading;
        int width;
    } columns[] = {{u"Learner ", 1995}, {u"Laguage", 3000}, {u"Mathemetics", 3000}};
    // Heading and width for column col come from entry col-1 of the table.
    for (int col = 1; col <= 3; ++col) {
        sheet.SetCellText(col, 0, QString::fromUtf16(columns[col - 1].heading));
        sheet.setColWidth(col, columns[col - 1].width);
    }
    // Protected so the shown states cannot be edited in the grid.
    sheet.setProtect(true);
    sheet.setPrintInColour(true);
}

RoutineResult frmProgress::LoadProgress(const std::vector<qint64>& learnerIds)
{
    grid::GridSheet& sheet = *gridLearner;
    // One data row per learner below header row 0. An empty list leaves no data rows, though the
    // counts are still read.
    sheet.setRowCount(static_cast<int>(learnerIds.size()));
    for (int row = 1; row <= sheet.RowCount(); ++row)
        sheet.setRowHeight(row, 225);
    return RunDataRoutine(u"frmOrvan_Learners"_s, u"Load Learners Routine"_s, [&](db::Connection& db) {
        // One read for the whole list; the states follow per learner.
        const assessment::ProgressCounts counts = assessment::ProgressCounts::read(db);
        // Row r shows learnerIds[r-1]: for IDs {17, 42}, row 1 is learner 17 and row 2 is learner
        // 42.
        for (int row = 1; row <= static_cast<int>(learnerIds.size()); ++row) {
            const qint64 learner = learnerIds[static_cast<std::size_t>(row - 1)];
            sheet.SetCellText(LearnerColumn, row, QString::number(learner));
            // The order of the two writes does not matter, since writeState moves the cursor
            // itself before colouring.
            writeState(sheet, MathematicsColumn, row, assessment::SubjectGroup::Mathematics,
                       counts.answered(learner, assessment::SubjectGroup::Mathematics));
            writeState(sheet, LanguageColumn, row, assessment::SubjectGroup::Language,
                       counts.answered(learner, assessment::SubjectGroup::Language));
        }
    });
}

void frmProgress::cmdPrint_Click()
{
    // Printing runs inside RunRoutine under the dialog's object name.
    RunRoutine(objectName(), u"Print Routine"_s,
               [this] { PrintGridWithStandardOptions(*gridLearner, u"Orvan Assessment Progress"_s, false, this); });
}

void frmProgress::cmdExport_Click()
{
    ExportGridWithStandardOptions(*gridLearner, u"Orvan Learner Data "_s, u"Orvan Assessment Progress "_s);
}

// Closing is all Done does; nothing here is stored.
void frmProgress::cmdDone_Click() { close(); }

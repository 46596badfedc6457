/*
 * Holds what every per-educator sheet window shares. The constructor builds the sheet's frame and
 * the command frame from the design, and wires Print, Export and Done. Form_Load runs the
 * subclass's loadSheet() and only then widens the window. readEducator() and loadEducatorHeader()
 * read the educator inside a data routine and head the sheet with it. Print and Export refuse
 * while edits are unsaved, and pass the subclass's paperLayout() so the sheet can be changed for
 * paper and back. SetUpSheetOptions gives every sheet the same base grid options and cell font.
 */
#include "appraisal/scoresheets/SheetWindow.h"

#include "common/DataRoutine.h"
#include "common/EditedSheetOptions.h"
#include "common/OpeningSize.h"
#include "common/QenExportGrid.h"
#include "common/RecordCommands.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/frm2012PrintGrids.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scoresheets {
SheetWindow::SheetWindow(const SheetWindowDesign& design, QWidget* parent)
    : PerEducatorWindow(parent), m_design(design)
{
    setObjectName(design.windowName);
    frameGrid = Named(new QGroupBox(this), u"frameGrid"_s);
    m_grid = Named(new grid::GridSheet(frameGrid), design.gridName);
    auto* sheet = new QVBoxLayout(frameGrid);
    // The design's gridTop is in twips and sets how far the sheet sits below its frame's top edge.
    // The other margins are fixed.
    sheet->setContentsMargins(TwipsMargins(120, design.gridTop, 120, 135));
    sheet->addWidget(m_grid);

    // The design's form decides whether a Save button is made. Save is not connected here; a
    // subclass that stores edits wires it itself.
    const RecordCommands commands = MakeRecordCommands(this, design.controlFrameWidth, design.form);
    frameControls = commands.frame;
    cmdSave = commands.save;
    cmdExport = commands.exportExcel;
    cmdPrint = commands.print;
    cmdDone = commands.done;

    // The layout gives the sheet's frame what the command frame and the
    // margins leave, and nothing rather than a negative width.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(TwipsMargins(120, 60, 180, 60));
    layout->setSpacing(grid::pixelsFromTwips(120));
    layout->addWidget(frameGrid, 1);
    layout->addWidget(frameControls);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::close);
}

SheetWindow::~SheetWindow() = default;

bool SheetWindow::Form_Load()
{
    // A failed load returns before the window grows, so a window that will not open is never
    // resized.
    if (!loadSheet())
        return false;
    // This desktop's font can make the columns wider than designed.
    GrowToShowSheets(*this, {m_grid});
    return true;
}

std::optional<SheetEducator> SheetWindow::readEducator()
{
    SheetEducatorResult result;
    // When the routine itself does not complete, result keeps its default. Nothing comes back, and
    // no refusal is shown here.
    if (!RunDataRoutine(windowName(), u"getEducator Routine"_s,
                        [&](db::Connection& db) { result = ReadSheetEducator(db, EducatorID()); }))
        return std::nullopt;
    // The refusal is shown only when the read finished but found no usable educator.
    if (!result.educator)
        UserMessage(result.refusal);
    return result.educator;
}

std::optional<SheetEducator> SheetWindow::loadEducatorHeader(const EducatorHeaderDesign& header)
{
    const std::optional<SheetEducator> educator = readEducator();
    if (!educator)
        return std::nullopt;
    // The header's columns are laid out before the texts are filled into them.
    LayOutEducatorHeader(*m_grid, header);
    FillEducatorHeader(*m_grid, header, *educator, gCurrentYear);
    return educator;
}

void SheetWindow::cmdPrint_Click()
{
    // Printing unsaved edits would give a sheet that differs from the stored one, so nothing is
    // printed until Save.
    if (unsaved().refuseWhileUnsaved())
        return;
    RunRoutine(windowName(), u"Print Routine"_s, [this] {
        PrintGridWithStandardOptions(*m_grid, m_design.printTitle, false, this, paperLayout());
    });
}

void SheetWindow::cmdExport_Click()
{
    if (unsaved().refuseWhileUnsaved())
        return;
    // The educator's id is appended to the title. For an exportTitle "X" and EducatorID 1004, the
    // workbook is titled "X (Ed 1004)".
    ExportGridWithStandardOptions(*m_grid, m_design.exportTitle + u" (Ed %1)"_s.arg(EducatorID()),
                                  m_design.exportSheetName, paperLayout());
}

void SetUpSheetOptions(grid::GridSheet& grid, int cols, int rows, int scrollBars)
{
    grid.setColCount(cols);
    grid.setRowCount(rows);
    grid.setShowColHeaders(false);
    grid.setShowRowHeaders(false);
    grid.setPrintGridLines(false);
    // The window names the print job once its caption stands.
    ApplyEditedSheetOptions(grid, QString(), scrollBars);
    // White cell lines blend into the sheet on screen, matching the print, which has no grid
    // lines.
    grid.setGridLineColour(Qt::white);
    // The -1 bounds take in every cell of the sheet's set size. Callers therefore set the column
    // and row counts before this block.
    grid::CellBlock all(grid, -1, -1, -1, -1);
    all->setCellFontName(u"MS Sans Serif"_s);
    all->setCellFontSize(8.25);
    all->setCellLocked(true);
}

}  // namespace scoresheets

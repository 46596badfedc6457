#include "appraisal/scoresheets/SheetWindow.h"

#include "common/DataRoutine.h"
#include "common/EditedSheetOptions.h"
#include "common/RecordCommands.h"
#include "common/WindowControls.h"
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
    : RecordWindow(parent), m_windowName(design.windowName)
{
    setObjectName(design.windowName);
    frameGrid = Named(new QGroupBox(this), u"frameGrid"_s);
    m_grid = Named(new grid::GridSheet(frameGrid), design.gridName);
    auto* sheet = new QVBoxLayout(frameGrid);
    sheet->setContentsMargins(TwipsMargins(120, design.gridTop, 120, 135));
    sheet->addWidget(m_grid);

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

    connect(cmdDone, &QPushButton::clicked, this, &QDialog::close);
}

SheetWindow::~SheetWindow() = default;

std::optional<SheetEducator> SheetWindow::getSheetEducator()
{
    SheetEducatorResult result;
    if (!RunDataRoutine(m_windowName, u"getEducator Routine"_s,
                        [&](db::Connection& db) { result = ReadSheetEducator(db, recordID()); }))
        return std::nullopt;
    if (!result.educator)
        UserMessage(result.refusal);
    return result.educator;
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
    grid.setGridLineColour(Qt::white);
    grid::CellBlock all(grid, -1, -1, -1, -1);
    all->setCellFontName(u"MS Sans Serif"_s);
    all->setCellFontSize(8.25);
    all->setCellLocked(true);
}

}  // namespace scoresheets

#pragma once

#include "appraisal/scoresheets/SheetEducator.h"
#include "common/RecordCommands.h"
#include "common/RecordWindow.h"

#include <QString>

#include <optional>

class QGroupBox;
class QPushButton;

namespace grid {
class GridSheet;
}

namespace scoresheets {

// Where a sheet window's parts go, in twips, and whether it stores edits.
struct SheetWindowDesign {
    QString windowName;
    QString gridName;
    int controlFrameWidth = 0;
    int gridTop = 0;  // from the top edge of the sheet's frame
    RecordForm form = RecordForm::Editable;
};

// A per-educator window that shows one sheet: the sheet in its frame, taking
// whatever width the window gives it (never less than nothing), and on the
// right the frame of the commands, Save above and Export, Print and Done at
// its foot. Done closes the window. The read-only form has no Save, and with
// nothing to save it never asks about unsaved edits.
class SheetWindow : public RecordWindow {
    Q_OBJECT

public:
    QGroupBox* frameGrid = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdSave = nullptr;  // nullptr in the read-only form
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    SheetWindow(const SheetWindowDesign& design, QWidget* parent);
    ~SheetWindow() override;

    grid::GridSheet* sheetGrid() const { return m_grid; }
    const QString& windowName() const { return m_windowName; }

    // The educator of recordID(), read in the window's "getEducator
    // Routine"; when there is none the user is told and nothing comes back.
    std::optional<SheetEducator> getSheetEducator();

private:
    QString m_windowName;
    grid::GridSheet* m_grid = nullptr;
};

// The options of a sheet that shows and prints as designed: no headers,
// printed in colour and whole without cell lines, locked cells protected,
// cells edited in place, sizes in twips, Tab and Enter moving between cells;
// every cell of its size MS Sans Serif 8.25 pt and locked.
void SetUpSheetOptions(grid::GridSheet& grid, int cols, int rows, int scrollBars);

}  // namespace scoresheets

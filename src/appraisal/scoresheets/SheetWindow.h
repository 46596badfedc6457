#pragma once

#include "appraisal/register/PerEducatorWindow.h"
#include "appraisal/scoresheets/EducatorHeaderSheet.h"
#include "appraisal/scoresheets/SheetEducator.h"
#include "common/PaperLayout.h"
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

// Where a sheet window's parts go, in twips, whether it stores edits, and
// what its Print and Export give the sheet.
struct SheetWindowDesign {
    QString windowName;
    QString gridName;
    int controlFrameWidth = 0;
    int gridTop = 0;  // from the top edge of the sheet's frame
    RecordForm form = RecordForm::Editable;
    // Print's title line under which the sheet prints.
    QString printTitle;
    // Export's title, which names the workbook with the educator's id after
    // it, " (Ed 1004)", and the workbook's sheet name.
    QString exportTitle;
    QString exportSheetName;
};

// A per-educator window that shows one sheet: the sheet in its frame, taking
// whatever width the window gives it (never less than nothing), and on the
// right the frame of the commands, Save above and Export, Print and Done at
// its foot. Done closes the window; Print and Export give the sheet with the
// design's titles, in its paper layout (paperLayout()), and refuse while
// Save is yellow. The read-only form has no Save, and with nothing to save
// it never asks about unsaved edits.
//
// The window's load is loadSheet(): the caption and designed size, the sheet
// set up and headed with its educator (loadEducatorHeader(), or
// readEducator() where the sheet's design waits for the post level), and its
// data; false after the message that says why the window cannot open. The
// window then grows to show every column of the sheet, as far as the screen
// allows (beyond that the sheet scrolls across), and names the sheet's print
// job after its caption.
class SheetWindow : public PerEducatorWindow<RecordWindow> {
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

    virtual bool loadSheet() = 0;

    grid::GridSheet* sheetGrid() const { return m_grid; }
    const QString& windowName() const { return m_design.windowName; }

    // The educator of EducatorID(), read in the window's "getEducator
    // Routine". When there is none, or its post level is not 1 to 5, the
    // user is told and nothing comes back.
    std::optional<SheetEducator> readEducator();

    // readEducator(), and the educator with the data year heading the sheet
    // as designed (its columns set up first).
    std::optional<SheetEducator> loadEducatorHeader(const EducatorHeaderDesign& header = {});

    // How the sheet is laid out for paper and back for the screen around a
    // print or an export; none where it looks the same on both.
    virtual PaperLayout paperLayout() { return {}; }

private:
    bool Form_Load() final;
    void cmdPrint_Click();
    void cmdExport_Click();

    SheetWindowDesign m_design;
    grid::GridSheet* m_grid = nullptr;
};

// The options of a sheet that shows and prints as designed: no headers,
// printed in colour and whole without cell lines, locked cells protected,
// cells edited in place, sizes in twips, Tab and Enter moving between cells;
// every cell of its size MS Sans Serif 8.25 pt and locked.
void SetUpSheetOptions(grid::GridSheet& grid, int cols, int rows, int scrollBars);

}  // namespace scoresheets

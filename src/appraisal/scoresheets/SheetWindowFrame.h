#pragma once

#include <QString>

class QDialog;
class QGroupBox;
class QPushButton;

namespace grid {
class GridSheet;
}

namespace scoresheets {

// The controls of a per-educator sheet window: the sheet in its frame, taking
// whatever width the window gives it (never less than nothing), and on the
// right the frame of the commands, Save above and Export, Print and Done at
// its foot. Done closes the window.
struct SheetWindowFrame {
    QGroupBox* frameGrid = nullptr;
    grid::GridSheet* grid = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;
};

struct SheetWindowDesign {
    QString gridName;
    int controlFrameWidth = 0;  // twips
    int gridTop = 0;            // twips from the frame's top edge
};

// Builds the controls into the window's layout.
SheetWindowFrame BuildSheetWindowFrame(QDialog& window, const SheetWindowDesign& design);

}  // namespace scoresheets

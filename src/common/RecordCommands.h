#pragma once

class QGroupBox;
class QPushButton;
class QWidget;

// The command frame at the right of a record window: Save, Export (Excel),
// Print and Done stacked at its foot, Done lowest, Save set a little apart
// above the others. The buttons are named cmdSave, cmdExport, cmdPrint and
// cmdDone, the frame frameControls; the window connects them.
struct RecordCommands {
    QGroupBox* frame = nullptr;
    QPushButton* save = nullptr;
    QPushButton* exportExcel = nullptr;
    QPushButton* print = nullptr;
    QPushButton* done = nullptr;
};

RecordCommands MakeRecordCommands(QWidget* parent);

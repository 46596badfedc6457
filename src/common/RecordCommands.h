#pragma once

#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

// A command button of a record window's command frame, 1245 by 375 twips or
// more where its caption needs the room.
QPushButton* RecordCommandButton(const QString& name, const QString& caption);

// Whether a record window stores what the user changes.
enum class RecordForm {
    Editable,
    ReadOnly,  // shows and outputs the record: no Save
};

// The command frame at the right of a record window: Save, Export (Excel),
// Print and Done stacked at its foot, Done lowest, Save set a little apart
// above the others. The buttons are named cmdSave, cmdExport, cmdPrint and
// cmdDone, the frame frameControls; the window connects them.
struct RecordCommands {
    QGroupBox* frame = nullptr;
    QPushButton* save = nullptr;  // nullptr in the read-only form
    QPushButton* exportExcel = nullptr;
    QPushButton* print = nullptr;
    QPushButton* done = nullptr;
};

// The frame is frameWidth twips wide, or wider where its buttons need it.
RecordCommands MakeRecordCommands(QWidget* parent, int frameWidth = 1500, RecordForm form = RecordForm::Editable);

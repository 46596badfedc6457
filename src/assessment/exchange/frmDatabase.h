#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The export window: makes the assessment database file for the assessors
// under the name typed, in the "Data" folder under the home folder (the
// user's data folder). Shown modally by the learner list; every showing starts
// afresh.
class frmDatabase : public QDialog {
    Q_OBJECT

public:
    explicit frmDatabase(QWidget* parent = nullptr);

    // Checks the template first; without one the user is told and the window
    // is not shown (Rejected).
    int exec() override;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtDatabaseName = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOk = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();

Q_SIGNALS:
    // Exit: the user ends the program.
    void exitRequested();

private:
    bool Form_Load();
};

#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The import window: the user picks the assessment database file an assessor
// returned, and Continue replaces the school's score tables with its own.
// Exit and a successful import only hide it, so that the path stays for the
// next showing.
class frmSelectOrvanDB : public QDialog {
    Q_OBJECT

public:
    explicit frmSelectOrvanDB(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QGroupBox* frameNetDB = nullptr;
    QLineEdit* txtNetDBPath = nullptr;
    QPushButton* cmdOrvanDBBrowse = nullptr;
    QPushButton* cmdOpenOrvanDB = nullptr;
    QPushButton* cmdDisclaimer = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdOrvanDBBrowse_Click();
    void cmdOpenOrvanDB_Click();
    void cmdDisclaimer_Click();
    void cmdExit_Click();

private:
    QString m_lastDialogFile;  // the file dialog keeps its last choice between uses
};

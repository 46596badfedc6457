#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace grid {
class GridSheet;
}

// The About box of both programs: product family, version and product word,
// the disclaimer, the grid's own About box and the System Information program.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    QFrame* frameControls = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* Qen_Logo = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblPcInfo = nullptr;
    QGroupBox* frameDisclaimer = nullptr;
    QLabel* lblWarranty = nullptr;
    QGroupBox* frameReg = nullptr;
    QLabel* lblSupport = nullptr;
    grid::GridSheet* MyGrid = nullptr;  // only for the grid's About box
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdGridVersion = nullptr;

private:
    void buildControls();
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void cmdGridVersion_Click();
    // Starts the System Information program that the installation names in
    // the settings; tells the user when there is none to start.
    void StartSysInfo();
};

#pragma once

#include "appraisal/register/RegisterCommands.h"
#include "appraisal/register/RegisterRules.h"
#include "common/FormTag.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class GridSheet;
}

// The educator register, TelvoMain's main window: the educators the signed-in
// user may see, the selected educator's appraiser and resource person, and the
// commands that open every per-educator window. The rules, reads and checks
// live in RegisterRules, RegisterQueries and RegisterCommands; this window
// shows their results.
class frmTelvo_Educators : public QWidget {
    Q_OBJECT

public:
    explicit frmTelvo_Educators(QWidget* parent = nullptr);
    ~frmTelvo_Educators() override;

    // The load: caption and size, the data year, the user's own educator,
    // the grid formats and an empty selection. False after a reported
    // failure, when the window must not be shown. The list itself loads on
    // the first resize, which comes with the first show.
    bool Form_Load();

    qint64 selectedEdID() const { return m_SelectedEdID; }
    const QString& selectedName() const { return m_SelectedName; }
    qint64 userEdID() const { return m_UserEdID; }
    const FormTag& tag() const { return m_tag; }

    // The controls.
    QGroupBox* frameEducators = nullptr;
    grid::GridSheet* gridEducator = nullptr;
    QLabel* lblCountDesc = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblCurrentYear2 = nullptr;
    QLabel* lblCurrentYear = nullptr;
    QGroupBox* frameDSGMember = nullptr;
    grid::GridSheet* grdAppraiser = nullptr;
    grid::GridSheet* grdResource = nullptr;
    QLabel* lblDSGCount = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdresource = nullptr;
    QPushButton* cmdDEscChoice = nullptr;
    QPushButton* cmdWorkplan = nullptr;
    QPushButton* cmdSelfAppraisal = nullptr;
    QPushButton* cmdPL = nullptr;
    QPushButton* cmdScoreSheet = nullptr;
    QPushButton* cmdScoreSheetPL2 = nullptr;
    QPushButton* cmdScoreSheetPL3 = nullptr;
    QPushButton* cmdScoreSheetPL4 = nullptr;
    QPushButton* cmdPMCheckList = nullptr;
    QPushButton* cmdIdentifiedDevNeeds = nullptr;
    QPushButton* cmdSUmmativeScore = nullptr;
    QPushButton* cmdPrintEducatorList = nullptr;
    QPushButton* cmdDone = nullptr;
    QGroupBox* frameSearch = nullptr;
    QLabel* lblSearch = nullptr;
    QLabel* lblSearchBy = nullptr;
    QRadioButton* optSearchName = nullptr;
    QRadioButton* optSearchID = nullptr;
    QRadioButton* optSearchPersal = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QPushButton* button(RegisterButton which) const;

    void Form_Resize();
    void Form_Activate();
    void FormatGrids();
    void LoadEducators();
    void setCount(int count);

    void gridEducator_Click(int col, int row);
    void gridEducator_LeaveRow(int row, int newRow);
    void gridEducator_AfterUserSort();
    void LoadEducatorAppraiser();
    void LoadEducatorResourcePerson();
    void reloadSideGrids();
    // A return to the register applies the click's buttons again; the
    // click's message about the educator's row was said on the click, and the
    // window just closed has said its own.
    enum class ClickMessages { Shown, Silent };
    void applyClickRules(ClickMessages messages);
    void applyVisibility(const ButtonVisibility& visibility);

    void cmdEdit_Click();
    void cmdresource_Click();
    void cmdDEscChoice_Click();
    void cmdWorkplan_Click();
    void cmdSelfAppraisal_Click();
    void cmdPL_Click();
    void cmdScoreSheet_Click();
    void cmdPMCheckList_Click();
    void cmdIdentifiedDevNeeds_Click();
    void cmdSUmmativeScore_Click();
    void cmdPrintEducatorList_Click();
    void cmdDone_Click();
    void cmdSearch_Click();

    // Checks the command for the selected educator and, when the checks
    // pass, shows its window modally.
    void runCommand(RegisterCommand command, const QString& procedure);
    void openEducatorWindow(EducatorWindow window, qint64 educatorId);

    SignedInUser signedInUser() const;
    void reportError(const QString& description, const QString& procedure, double number) const;

    FormTag m_tag;
    bool m_activatedOnce = false;
    qint64 m_UserEdID = -98;
    qint64 m_SelectedEdID = 0;
    QString m_SelectedName;
};

// The sign-in's switch to the register: closes a register left open by an
// earlier sign-in, then makes the register for the user now signed in and
// shows it modeless. False when the register's load failed; the sign-in then
// shows the table set-up window instead.
bool ShowEducatorRegister();

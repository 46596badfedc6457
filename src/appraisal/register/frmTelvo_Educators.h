#pragma once

#include "appraisal/register/RegisterCommandTable.h"
#include "appraisal/register/RegisterRules.h"
#include "common/FormTag.h"

#include <QString>
#include <QWidget>

#include <vector>

class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class GridSheet;
}

// The educator register, TelvoMain's main window: the educators the signed-in
// user may see, the selected educator's appraiser and resource person, and the
// commands that open every per-educator window. The rules, reads and checks
// live in RegisterRules, RegisterQueries and RegisterCommands, the commands'
// buttons in RegisterCommandTable; this window shows their results.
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

    // The button of a per-educator command (RegisterCommandTable), by its
    // object name; nullptr for a name no command has.
    QPushButton* commandButton(QStringView objectName) const;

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
    void buildCommandButtons(QLayout& column);
    QPushButton* button(RegisterButton which) const;

    void Form_Resize();
    void Form_Activate();
    void FormatGrids();
    void LoadEducators();
    void setCount(int count);

    void gridEducator_Click(int col, int row);
    void gridEducator_LeaveRow(int row, int newRow);
    // Takes the educator chosen before a click back, the list's row with it.
    void keepSelection(qint64 edId, const QString& name);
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

    void cmdSUmmativeScore_Click();
    void cmdPrintEducatorList_Click();
    void cmdDone_Click();
    void cmdSearch_Click();

    // The click of every per-educator command's button (cmdWorkplan_Click and
    // the others): checks the command for the selected educator and, when
    // the checks pass, shows its window modally.
    void runCommand(const RegisterCommandRow& command);
    void openEducatorWindow(const RegisterCommandRow& command, qint64 educatorId);

    SignedInUser signedInUser() const;

    // The buttons of RegisterCommandTable, row by row.
    std::vector<QPushButton*> m_commandButtons;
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

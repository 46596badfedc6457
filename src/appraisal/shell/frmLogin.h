#pragma once

#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// What the sign-in opens after a successful sign-in.
struct MainFormLaunchers {
    // Closes a register left from an earlier sign-in and shows it anew;
    // false when it could not be shown.
    std::function<bool()> showRegister;
    // The fallback when the register cannot be shown.
    std::function<void()> showTableSetup;
};

// The sign-in window of TelvoMain.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(MainFormLaunchers launchers, QWidget* parent = nullptr);

    void Form_Load();
    void FormTimer_Timer();
    void cmdContinue_Click();
    void cmdExit_Click();

    QGroupBox* FrameLogin = nullptr;
    QGroupBox* FrameCompacting = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdContinue = nullptr;
    QPushButton* cmdExit = nullptr;
    QTimer* FormTimer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDatabaseVersion();
    void ShowMainForm();

    MainFormLaunchers m_launchers;
};

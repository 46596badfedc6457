/*
 * Implements the sign-in window. The constructor builds the name and password fields, a hidden
 * compacting notice and the Log In and Exit buttons, then calls Form_Load. Form_Load adds the
 * patch level to the title and starts a 10 ms single-shot timer, whose handler briefly shows the
 * notice, then the fields, and focuses the name. Log In, or Return in either field, runs
 * cmdContinue_Click. It checks the account through CheckSignIn inside RunDataRoutine, copies a
 * successful account into the session globals and opens the register or, failing that, the table
 * set-up.
 */
#include "appraisal/shell/frmLogin.h"

#include "appraisal/shell/SignIn.h"
#include "common/ButtonMark.h"
#include "common/ConnectionScope.h"
#include "common/DataRoutine.h"
#include "common/SessionState.h"
#include "common/SignInNotice.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// m_launchers is moved in before the body runs. Form_Load must stay the last call, because it uses
// FrameLogin, FormTimer and the title that are set up above it.
frmLogin::frmLogin(MainFormLaunchers launchers, QWidget* parent) : QWidget(parent), m_launchers(std::move(launchers))
{
    setObjectName(QStringLiteral("frmLogin"));
    OpenInsideScreen(*this);
    // The window deletes itself when closed, which is why FormTimer_Timer guards each
    // processEvents call with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("User Login"));
    auto* layout = new QVBoxLayout(this);

    FrameLogin = new QGroupBox(QStringLiteral("User Details"), this);
    auto* grid = new QGridLayout(FrameLogin);
    auto* Image1 = new QLabel(FrameLogin);
    Image1->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    txtUser = new QLineEdit(FrameLogin);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    txtPassword = new QLineEdit(FrameLogin);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("User Name:"), FrameLogin), 0, 1);
    grid->addWidget(txtUser, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Password:"), FrameLogin), 1, 1);
    grid->addWidget(txtPassword, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral(" Passwords are case sensitive"), FrameLogin), 2, 2);
    layout->addWidget(FrameLogin);

    FrameCompacting = new QGroupBox(this);
    auto* compactingLayout = new QVBoxLayout(FrameCompacting);
    auto* lblJob1 = new QLabel(QStringLiteral("... Please wait, compacting database ...."), FrameCompacting);
    lblJob1->setAlignment(Qt::AlignCenter);
    lblJob1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    compactingLayout->addWidget(lblJob1);
    FrameCompacting->setVisible(false);
    layout->addWidget(FrameCompacting);

    auto* buttons = new QHBoxLayout;
    cmdContinue = new QPushButton(QStringLiteral("Log In"), this);
    cmdContinue->setDefault(true);
    cmdContinue->setAutoDefault(true);
    cmdExit = CommandButton(QStringLiteral("cmdExit"), QStringLiteral("Exit "));
    buttons->addStretch();
    buttons->addWidget(cmdContinue);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    FormTimer = new QTimer(this);
    FormTimer->setSingleShot(true);

    // The filter marks Log In at the first key pressed in the password field; a failed sign-in
    // clears the mark again.
    txtPassword->installEventFilter(this);
    connect(txtUser, &QLineEdit::returnPressed, this, &frmLogin::cmdContinue_Click);
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::cmdContinue_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmLogin::cmdContinue_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLogin::cmdExit_Click);
    connect(FormTimer, &QTimer::timeout, this, &frmLogin::FormTimer_Timer);
    Form_Load();
}

void frmLogin::Form_Load()
{
    FrameLogin->setVisible(false);
    ShowDatabaseVersion();
    // The timer fires only from the event loop, so FormTimer_Timer runs after the constructor has
    // returned and the caller has shown the window.
    FormTimer->start(10);
}

void frmLogin::ShowDatabaseVersion()
{
    // A level that cannot be read is shown as the one the accounts were made for.
    const ConnectionScope scope;
    // With no open connection the title shows "11.5", the same as a failed read. An empty patch
    // table shows "(DB Ver )".
    const QString level = scope.isOpen() ? ReadPatchLevel(scope.connection()) : QStringLiteral("11.5");
    setWindowTitle(windowTitle() + QStringLiteral("  (DB Ver ") + level + QLatin1Char(')'));
}

void frmLogin::FormTimer_Timer()
{
    FormTimer->stop();
    FrameLogin->setVisible(false);
    FrameCompacting->setVisible(true);
    // Both buttons stay disabled while the notice shows, so a click handled by processEvents
    // cannot start a sign-in or an exit.
    cmdExit->setEnabled(false);
    cmdContinue->setEnabled(false);
    // Events handled here may close the window, which deletes it.
    const QPointer<frmLogin> alive(this);
    QApplication::processEvents();
    if (!alive)
        return;
    FrameLogin->setVisible(true);
    FrameCompacting->setVisible(false);
    cmdExit->setEnabled(true);
    cmdContinue->setEnabled(true);
    QApplication::processEvents();
    if (!alive)
        return;
    txtUser->setFocus();
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in txtPassword count. The base filter still decides, so the key reaches the
    // field as usual.
    if (watched == txtPassword && event->type() == QEvent::KeyPress)
        SetButtonMarked(cmdContinue, true);
    return QWidget::eventFilter(watched, event);
}

void frmLogin::cmdContinue_Click()
{
    // The empty checks use the raw text, so a name made only of spaces passes here and goes on to
    // the database lookup.
    if (txtUser->text().isEmpty()) {
        UserMessage(QStringLiteral("Please enter a username to continue."));
        txtUser->setFocus();
        return;
    }
    if (txtPassword->text().isEmpty()) {
        UserMessage(QStringLiteral("Please enter a password to continue."));
        txtPassword->setFocus();
        return;
    }

    SignInResult result;
    // When RunDataRoutine returns false, result keeps its default and no outcome message is shown
    // here.
    const bool checked =
        RunDataRoutine(objectName(), QStringLiteral("Log In Routine"), [this, &result](db::Connection& db) {
            result = CheckSignIn(db, txtUser->text(), txtPassword->text());
        });
    if (!checked)
        return;

    switch (result.outcome) {
    case SignInOutcome::UnknownUser:
        UserMessage(QStringLiteral("This user name does not exist."));
        txtUser->clear();
        txtPassword->clear();
        SetButtonMarked(cmdContinue, false);
        txtUser->setFocus();
        return;
    case SignInOutcome::WrongPassword:
        UserMessage(QStringLiteral("You have not entered the correct password."));
        SetButtonMarked(cmdContinue, false);
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    // A NoLink refusal keeps both fields and the mark on Log In, unlike the other two refusals.
    case SignInOutcome::NoLink:
        UserMessage(QStringLiteral(
            "You are not permitted to use this menu,It may be  because you are not an Educator,Educators only with user "
            "profile can use this Module,Kindly contact your adminitrator for more info."));
        return;
    case SignInOutcome::Success:
        break;
    }
    gUserName = result.userName;
    gUserID = result.userID;
    gProfID = result.profID;
    gUserLinkID = result.linkID;
    gUserLinkType = result.linkType;
    // The next person at this computer must not sign in as this user by
    // pressing Log In once the register closes.
    txtPassword->clear();
    SignInNotice::instance().announce();
    ShowMainForm();
}

void frmLogin::ShowMainForm()
{
    // A missing showRegister counts as not shown, so the table set-up opens instead. With neither
    // launcher set, nothing opens and the login window stays as it is.
    const bool shown = m_launchers.showRegister && m_launchers.showRegister();
    if (!shown && m_launchers.showTableSetup)
        m_launchers.showTableSetup();
}

// Closing also deletes the window, because of WA_DeleteOnClose.
void frmLogin::cmdExit_Click() { close(); }

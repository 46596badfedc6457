/*
 * The start-up window through which either program picks its school database, shaped by the
 * StartupProgram it is given. The constructor lays out the title, the single network choice, a
 * hidden path row and the About and Exit buttons; Form_Load must then succeed before the window is
 * shown. Clicking the network choice reveals the path row filled with the stored setting, and
 * Browse or typing marks Continue. Continue checks the file, installs the program's tables, stores
 * the path and hands over to the next window, in that order. Any failure is reported through
 * tellFailure, and the window stays open.
 */
#include "common/frmSelectdatabase.h"

#include "common/ButtonMark.h"
#include "common/ConnectionScope.h"
#include "common/EndProgram.h"
#include "common/SchoolDatabaseCheck.h"
#include "common/SchoolDatabaseSetting.h"
#include "common/SessionState.h"
#include "common/StartupFolders.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/files/UserDataFolder.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The StartupProgram is moved in and kept for the window's life: its words build the title and
// caption, and its callbacks run from Continue and About.
frmSelectdatabase::frmSelectdatabase(StartupProgram program, QWidget* parent)
    : QWidget(parent), m_program(std::move(program))
{
    setObjectName(QStringLiteral("frmSelectdatabase"));
    OpenInsideScreen(*this);
    auto* layout = new QVBoxLayout(this);

    auto* frameTitle = new QGroupBox(this);
    auto* titleLayout = new QVBoxLayout(frameTitle);
    // With productWord "Telvo" the title reads "<moduleName> (Telvo) for School based Educators".
    lblTitle = new QLabel(m_program.moduleName + QStringLiteral(" (") + m_program.productWord +
                              QStringLiteral(") for School based Educators"),
                          frameTitle);
    QFont titleFont(QStringLiteral("Arial"), 12);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("color: #000080;"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    titleLayout->addWidget(lblTitle);
    layout->addWidget(frameTitle);

    auto* frameDbLocation = new QGroupBox(QStringLiteral("Select Database Location"), this);
    auto* locationLayout = new QVBoxLayout(frameDbLocation);
    optNetDB = new QRadioButton(QStringLiteral("On the Network"), frameDbLocation);
    locationLayout->addWidget(optNetDB);
    layout->addWidget(frameDbLocation);

    frameNetDB = new QGroupBox(QStringLiteral("Select a Database"), this);
    auto* pathLayout = new QHBoxLayout(frameNetDB);
    txtNetDBPath = new QLineEdit(frameNetDB);
    cmdNetDBBrowse = CommandButton(QStringLiteral("cmdNetDBBrowse"), QStringLiteral("Browse......."));
    cmdNetDBOpen = CommandButton(QStringLiteral("cmdNetDBOpen"), QStringLiteral("Continue"));
    pathLayout->addWidget(txtNetDBPath, 1);
    pathLayout->addWidget(cmdNetDBBrowse);
    pathLayout->addWidget(cmdNetDBOpen);
    // The path row, with Continue, stays hidden until the network choice is clicked, so Continue
    // cannot be pressed before a path has been offered.
    frameNetDB->setVisible(false);
    layout->addWidget(frameNetDB);

    auto* frameControl = new QGroupBox(this);
    auto* controlLayout = new QHBoxLayout(frameControl);
    cmdDisclaimer = CommandButton(QStringLiteral("cmdDisclaimer"), QStringLiteral("About"));
    cmdExit = CommandButton(QStringLiteral("cmdExit"), QStringLiteral("Exit "));
    controlLayout->addStretch();
    controlLayout->addWidget(cmdDisclaimer);
    controlLayout->addWidget(cmdExit);
    layout->addWidget(frameControl);
    setMinimumWidth(560);

    connect(optNetDB, &QRadioButton::clicked, this, &frmSelectdatabase::optNetDB_Click);
    connect(txtNetDBPath, &QLineEdit::textChanged, this, &frmSelectdatabase::txtNetDBPath_Change);
    connect(cmdNetDBBrowse, &QPushButton::clicked, this, &frmSelectdatabase::cmdNetDBBrowse_Click);
    connect(cmdNetDBOpen, &QPushButton::clicked, this, &frmSelectdatabase::cmdNetDBOpen_Click);
    connect(cmdDisclaimer, &QPushButton::clicked, this, &frmSelectdatabase::cmdDisclaimer_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSelectdatabase::cmdExit_Click);
}

bool frmSelectdatabase::Form_Load()
{
    // With productWord "Telvo" and version "1.1.0" the caption is "Telvo (Ver 1.1.0)".
    setWindowTitle(m_program.productWord + QStringLiteral(" (Ver ") + m_program.version + QLatin1Char(')'));
    // The program's own folder may not be writable once installed: what the
    // programs write goes under the user's data folder.
    gAppFolder = files::userDataFolder();
    // An empty result means the folder is ready; any other text is the reason it is not, shown
    // before false tells the caller to end.
    const QString message = SetupTempFolder();
    if (!message.isEmpty()) {
        UserMessage(message);
        return false;
    }
    return true;
}

QString frmSelectdatabase::LoadDatabaseSetting()
{
    // The :: calls the free function of the same name; without it this static member would call
    // itself without end.
    return ::LoadDatabaseSetting();
}

void frmSelectdatabase::SaveDatabaseSettings()
{
    ::SaveDatabaseSettings();
}

void frmSelectdatabase::optNetDB_Click()
{
    // Checking the button here lets the method work when called directly, not only from a click.
    optNetDB->setChecked(true);
    // Each click reloads the stored path over whatever was typed; the change then reaches
    // txtNetDBPath_Change, which marks Continue if the setting is not empty.
    txtNetDBPath->setText(LoadDatabaseSetting());
    frameNetDB->setVisible(true);
}

void frmSelectdatabase::txtNetDBPath_Change()
{
    // The mark is only ever set here and in Browse; emptying the text leaves it, and Continue is
    // what clears it.
    if (!txtNetDBPath->text().isEmpty())
        SetButtonMarked(cmdNetDBOpen, true);
}

void frmSelectdatabase::cmdNetDBBrowse_Click()
{
    dialogs::FileDialogRequest request;
    request.mode = dialogs::FileDialogRequest::Mode::Open;
    request.filter = QStringLiteral("Database Files (*.mdb)|*.mdb");
    request.fileName = m_lastDialogFile;
    // The dialog opens at the file chosen last time in this window.
    const QString chosen = dialogs::chooseFile(request);
    // A cancelled dialog returns an empty name and the earlier choice is kept, so the text box
    // gets that earlier file again, or stays empty on the first use.
    if (!chosen.isEmpty())
        m_lastDialogFile = chosen;
    // Continue sets gSchoolDbPath again from the text box, so an edit typed after browsing is what
    // counts.
    gSchoolDbPath = m_lastDialogFile;
    txtNetDBPath->setText(m_lastDialogFile);
    if (!txtNetDBPath->text().isEmpty())
        SetButtonMarked(cmdNetDBOpen, true);
}

void frmSelectdatabase::cmdNetDBOpen_Click()
{
    // Cleared first, so the mark goes even when the path is empty or a later step fails.
    SetButtonMarked(cmdNetDBOpen, false);
    if (txtNetDBPath->text().isEmpty()) {
        UserMessage(QStringLiteral("Please browse for your school database."));
        return;
    }
    const QString path = txtNetDBPath->text();
    bool writable = false;
    // On a failure the window stays as it is and nothing is stored: the user
    // sees why and may pick another file.
    try {
        // The result tells whether the file may be written; a refusal arrives as db::DbError and
        // is reported as the check step.
        writable = SchoolDatabaseCheck(m_program.schoolTables).check(path, settings::DatabasePassword());
    } catch (const db::DbError& error) {
        tellFailure(error, Step::CheckFile);
        return;
    }
    try {
        // Set before installTables, which works on gSchoolDbPath; it keeps this path even when the
        // set-up then fails.
        gSchoolDbPath = path;
        if (m_program.installTables)
            m_program.installTables();
    } catch (const db::DbError& error) {
        // A file that can only be read and still lacks the program's tables
        // cannot be used: the user is told why, and the window stays.
        if (!writable || error.number() == db::ErrorNumber::ReadOnlyDatabase)
            UserMessage(db::readOnlyNotice());
        else
            tellFailure(error, Step::InstallTables);
        return;
    }
    // A read-only file that already holds every table gets through the set-up; the user is told it
    // is read-only, and it is still used.
    if (!writable)
        UserMessage(db::readOnlyNotice());
    // Stored only once both steps have passed, so a refused file never becomes the saved choice.
    SaveDatabaseSettings();
    // Hidden before handOver, which shows the next window once this one is out of sight.
    hide();
    if (m_program.handOver)
        m_program.handOver();
}

// The cases are tried in order: a file in use is told the same way at either step, and anything
// not matched falls to the general error report.
void frmSelectdatabase::tellFailure(const db::DbError& error, Step step) const
{
    // What the user can act on is said plainly: try again in a moment, or
    // have the installation's password set. Only the check of the chosen
    // file speaks of that file's password and kind; the tables' set-up also
    // reads the template.
    const bool checked = step == Step::CheckFile;
    // Example: NotValidPassword raised while installing tables is not the checked step, so it
    // reaches ReportError with its number rather than the other-installation notice; an empty
    // refusedFileMessage likewise sends a non-school file to the report.
    if (error.number() == db::ErrorNumber::FileInUse)
        ReportDatabaseInUse(objectName(), error, m_program.continueProcedure);
    else if (checked && error.number() == db::ErrorNumber::NotValidPassword)
        UserMessage(db::otherInstallationNotice(QStringLiteral("The school database")));
    else if (checked && !m_program.refusedFileMessage.isEmpty() && SchoolDatabaseCheck::isNotASchoolDatabase(error))
        PlainMessage(m_program.refusedFileMessage, gAppTitle);
    else
        ReportError(objectName(), error.description(), m_program.continueProcedure,
                    static_cast<double>(error.number()));
}

void frmSelectdatabase::cmdDisclaimer_Click()
{
    // About is optional: with no function set, the button does nothing.
    if (m_program.showAbout)
        m_program.showAbout(this);
}

// Exit ends the program from here even before any database is chosen.
void frmSelectdatabase::cmdExit_Click() { EndProgram(); }

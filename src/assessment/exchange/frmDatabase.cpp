/*
 * The dialog in which the user names a new assessment database and exports it. exec first checks
 * that the template exists and does not show the window otherwise. OK checks the name, then passes
 * the template, the global school database path, the Data folder under the application folder and
 * the stored password to ExportAssessmentDatabase, and turns each outcome status into its own
 * message. On success it records the new path in gOrvanDbPath, saves the settings, and closes both
 * itself and the start-up window.
 */
#include "assessment/exchange/frmDatabase.h"

#include "assessment/exchange/AssessmentExport.h"
#include "assessment/exchange/AssessmentFileName.h"
#include "assessment/tables/OrvanTemplate.h"
#include "common/ConnectionScope.h"
#include "common/OpeningSize.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/Twips.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The hidden start-up window has done its part once a file is exported.
void closeStartupWindow()
{
    // Matched by object name, so every top-level window of that name is closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"frmSelectdatabase"_s)
            window->close();
    }
}
}  // namespace

frmDatabase::frmDatabase(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDatabase"_s);
    OpenInsideScreen(*this);
    setWindowTitle(u"Export\\Create  School Orvan Database"_s);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(u"Frame1"_s);
    Label1 = new QLabel(u"School Name"_s, Frame1);
    txtDatabaseName = new QLineEdit(Frame1);
    txtDatabaseName->setObjectName(u"txtDatabaseName"_s);
    // The same limit that AssessmentNameRefusal checks, so the box cannot take a longer name.
    txtDatabaseName->setMaxLength(assessment::AssessmentNameMaxLength);
    txtDatabaseName->setToolTip(u"Enter the database name."_s);
    // Sizes are kept in twips, 1440 to the inch, and turned into pixels for the screen.
    txtDatabaseName->setMinimumWidth(grid::pixelsFromTwips(1815));
    Label1->setBuddy(txtDatabaseName);
    auto* nameRow = new QHBoxLayout(Frame1);
    nameRow->addStretch();
    nameRow->addWidget(Label1);
    nameRow->addWidget(txtDatabaseName);
    nameRow->addStretch();

    cmdCancel = CommandButton(u"cmdCancel"_s, u"Exit"_s);
    cmdOk = CommandButton(u"cmdOk"_s, u"OK"_s);
    // Enter in the name box presses OK.
    EnterPresses(txtDatabaseName, cmdOk);
    for (QPushButton* button : {cmdCancel, cmdOk})
        button->setMinimumSize(grid::pixelsFromTwips(1215), grid::pixelsFromTwips(350));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    setMinimumWidth(grid::pixelsFromTwips(4680));
    GrowToShowTitle(*this);

    connect(cmdOk, &QPushButton::clicked, this, &frmDatabase::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDatabase::cmdCancel_Click);
}

int frmDatabase::exec()
{
    // A missing template gives its message and Rejected without the window ever appearing.
    if (!Form_Load())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool frmDatabase::Form_Load()
{
    const QString templatePath = assessment::OrvanTemplatePath();
    if (QFileInfo::exists(templatePath))
        return true;
    UserMessage(u"Missing File:"_s + u"\r\n"_s + templatePath + u"\r\n\r\n"_s + u"Function not available."_s);
    return false;
}

void frmDatabase::cmdOk_Click()
{
    // The name is trimmed here and again by the name checks, the path and the settings, so all of
    // them use one name.
    const QString name = txtDatabaseName->text().trimmed();
    if (const std::optional<QString> refusal = assessment::AssessmentNameRefusal(name)) {
        UserMessage(*refusal);
        txtDatabaseName->setFocus();
        return;
    }
    const assessment::ExportOutcome outcome = assessment::ExportAssessmentDatabase(
        {assessment::OrvanTemplatePath(), gSchoolDbPath, assessment::AssessmentDataFolder(gAppFolder), name,
         settings::DatabasePassword()});
    using Status = assessment::ExportOutcome::Status;
    switch (outcome.status) {
    case Status::Exported:
        gOrvanDbPath = outcome.path;
        assessment::SaveExportSettings(gAppFolder, gSchoolDbPath, name);
        // The dialog and the start-up window close before the success message, which the user
        // reads on its own.
        accept();
        closeStartupWindow();
        // The file goes to a folder the user does not choose: say where it is.
        PlainMessage(u"Export successful "_s + u"\r\n"_s + QDir::toNativeSeparators(outcome.path), gAppTitle);
        return;
    case Status::NameExists:
        UserMessage(u"This database name already exists. Please supply another name."_s);
        // Cleared, because the same name would only be refused again.
        txtDatabaseName->clear();
        txtDatabaseName->setFocus();
        return;
    case Status::NotCreated:
        ReportError(u"Central Module"_s,
                    u"DatabaseTest Routine"_s + u"\r\n\r\n"_s + u"Database cannot be opened."_s + u"\r\n"_s +
                        outcome.errorDescription,
                    u"Database Access Error"_s, static_cast<double>(outcome.errorNumber));
        // The error report holds the details; the user is then told plainly that creation failed.
        UserMessage(u"There was an error when creating the new database."_s);
        return;
    case Status::SchoolDatabaseInUse:
        // The name stays for another try in a moment.
        ReportDatabaseInUse(objectName(), db::DatabaseInUse(outcome.errorNumber, outcome.errorDescription),
                            u"Load Network Database Routine"_s);
        return;
    case Status::NotWritten:
        // Nothing is left in the folder: the user may make room and try again.
        ReportError(objectName(), outcome.errorDescription, u"Create Database Routine"_s,
                    static_cast<double>(outcome.errorNumber));
        return;
    case Status::NotFilled:
        // Nothing is left in the folder: the user may try again at once.
        ReportError(objectName(), outcome.errorDescription, u"Load Network Database Routine"_s,
                    static_cast<double>(outcome.errorNumber));
        return;
    }
}

// The dialog does not close itself here; whatever receives exitRequested decides what follows.
void frmDatabase::cmdCancel_Click() { Q_EMIT exitRequested(); }

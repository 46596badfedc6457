/*
 * Runs the import window: the user picks a returned assessment database file and Continue loads
 * its scores into the school database. The constructor builds three stacked frames: a title, a
 * path row holding the line edit with Browse and Continue, and a control row holding About and
 * Exit. Browse fills the line edit from a file dialog and remembers the choice in
 * m_lastDialogFile. Continue imports whatever path the line edit holds, so a typed path works as
 * well as a browsed one. Success records the path in gOrvanDbPath and hides the window.
 */
#include "assessment/exchange/frmSelectOrvanDB.h"

#include "assessment/exchange/AssessmentFileName.h"
#include "assessment/exchange/ScoreImport.h"
#include "assessment/tables/OrvanTemplate.h"
#include "common/ButtonMark.h"
#include "common/DataRoutine.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/frmAbout.h"
#include "common/modExtendedMsgBox.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/grid/Twips.h"
#include "platform/settings/Settings.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QPushButton* boldButton(const QString& name, const QString& caption, QWidget* parent)
{
    // The same 1400 by 350 size Browse is given, so all four buttons match; only the font is made
    // bold.
    QPushButton* button = CommandButton(name, caption, 1400, 350);
    button->setParent(parent);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}
}  // namespace

frmSelectOrvanDB::frmSelectOrvanDB(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectOrvanDB"_s);
    OpenInsideScreen(*this);
    setWindowTitle(u"Select School Orvan  database"_s);

    auto* frameTitle = new QGroupBox(this);
    lblTitle = new QLabel(u"Orvan Grade 1 Learner Assessment - Hollin"_s, frameTitle);
    QFont titleFont(u"Arial"_s, 12);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(frameTitle))->addWidget(lblTitle);

    frameNetDB = new QGroupBox(u"Select a Database"_s, this);
    txtNetDBPath = new QLineEdit(frameNetDB);
    txtNetDBPath->setObjectName(u"txtNetDBPath"_s);
    // Twips converted to pixels, so the box is at least as wide as the design's field.
    txtNetDBPath->setMinimumWidth(grid::pixelsFromTwips(5895));
    cmdOrvanDBBrowse = CommandButton(u"cmdOrvanDBBrowse"_s, u"Browse......."_s, 1400, 350);
    cmdOrvanDBBrowse->setParent(frameNetDB);
    cmdOpenOrvanDB = boldButton(u"cmdOpenOrvanDB"_s, u"Continue"_s, frameNetDB);
    auto* pathButtons = new QVBoxLayout;
    pathButtons->addWidget(cmdOrvanDBBrowse);
    pathButtons->addWidget(cmdOpenOrvanDB);
    auto* pathRow = new QHBoxLayout(frameNetDB);
    // Stretch 1 gives the path box all spare width; top alignment keeps it level with Browse
    // rather than centred between the two buttons.
    pathRow->addWidget(txtNetDBPath, 1, Qt::AlignTop);
    pathRow->addLayout(pathButtons);

    auto* frameControl = new QGroupBox(this);
    cmdDisclaimer = boldButton(u"cmdDisclaimer"_s, u"About"_s, frameControl);
    cmdExit = boldButton(u"cmdExit"_s, u"Exit "_s, frameControl);
    auto* controls = new QHBoxLayout(frameControl);
    controls->addWidget(cmdDisclaimer);
    controls->addStretch();
    controls->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameTitle);
    layout->addWidget(frameNetDB);
    layout->addWidget(frameControl);
    setMinimumWidth(grid::pixelsFromTwips(7815));

    connect(cmdOrvanDBBrowse, &QPushButton::clicked, this, &frmSelectOrvanDB::cmdOrvanDBBrowse_Click);
    connect(cmdOpenOrvanDB, &QPushButton::clicked, this, &frmSelectOrvanDB::cmdOpenOrvanDB_Click);
    connect(cmdDisclaimer, &QPushButton::clicked, this, &frmSelectOrvanDB::cmdDisclaimer_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSelectOrvanDB::cmdExit_Click);
}

void frmSelectOrvanDB::cmdOrvanDBBrowse_Click()
{
    dialogs::FileDialogRequest request;
    request.mode = dialogs::FileDialogRequest::Mode::Open;
    request.filter = u"Database Files (*.mdb)|*.mdb"_s;
    // The dialog reopens on the file chosen last, so a second import starts beside the first.
    request.fileName = m_lastDialogFile;
    // The returned files are usually put back where the export wrote them.
    const QString dataFolder = assessment::AssessmentDataFolder(gAppFolder);
    // The data folder is offered only on the first use, and only when it exists; otherwise the
    // dialog picks its own folder.
    if (m_lastDialogFile.isEmpty() && QFileInfo(dataFolder).isDir())
        request.folder = dataFolder;
    const QString chosen = dialogs::host().fileDialog(request);
    // A cancelled dialog returns an empty string, which keeps the earlier choice.
    if (!chosen.isEmpty())
        m_lastDialogFile = chosen;
    // Even after a cancel the box is reset to the remembered file, replacing any path typed
    // meanwhile.
    txtNetDBPath->setText(m_lastDialogFile);
    if (!txtNetDBPath->text().isEmpty())
        SetButtonMarked(cmdOpenOrvanDB, true);
}

void frmSelectOrvanDB::cmdOpenOrvanDB_Click()
{
    // Trimmed so that stray blanks around a typed path do not reach the importer.
    const QString returned = txtNetDBPath->text().trimmed();
    // Handed to the importer as its question before earlier scores are overwritten; the user's
    // answer is returned as the decision.
    const auto replaceEarlierScores = [](const assessment::ScoreCounts& held, const assessment::ScoreCounts& incoming) {
        return UserQuestion(u"The school database already holds %1 answers and %2 final scores from an earlier "
                            u"import. Replace them with the %3 answers and %4 final scores of this file?"_s
                                .arg(held.answers)
                                .arg(held.finalScores)
                                .arg(incoming.answers)
                                .arg(incoming.finalScores));
    };
    // After a failure or a refusal the school database is as it was; the
    // window stays for another file.
    assessment::ImportOutcome outcome;
    // When RunRoutine reports a failure, the outcome is never read and the handler ends here.
    if (!RunRoutine(objectName(), u"Import Assessment Scores Routine"_s, [&] {
            outcome = assessment::ImportAssessmentScores(gSchoolDbPath, returned, settings::DatabasePassword(),
                                                         replaceEarlierScores);
        }))
        return;
    // The importer's own refusal text is shown as it stands.
    if (outcome.status == assessment::ImportOutcome::Status::Refused)
        PlainMessage(outcome.refusal, gAppTitle);
    // Any status other than Imported ends here, leaving gOrvanDbPath and the window unchanged.
    if (outcome.status != assessment::ImportOutcome::Status::Imported)
        return;
    // Recorded only after a successful import.
    gOrvanDbPath = returned;
    PlainMessage(u"Import successful "_s, gAppTitle);
    // Hidden rather than closed, so the path box and the remembered file survive for the next
    // showing.
    hide();
}

void frmSelectOrvanDB::cmdDisclaimer_Click()
{
    // Shown modally over this window and destroyed on return.
    frmAbout about(this);
    about.exec();
}

void frmSelectOrvanDB::cmdExit_Click() { hide(); }

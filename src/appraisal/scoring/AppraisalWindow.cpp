/*
 * One window class serves both the self and the development appraisal. It is driven by an
 * AppraisalVariant and overrides PagedStandardWindow's hooks for grid setup, reset, loading,
 * saving and reporting a save. Loading reads the header and the appraisers; for each standard it
 * then builds the item rows, records the saved state and fills in the scores, and saving writes
 * the grid's entries through that remembered state. Score edits are judged by the score rules,
 * then accepted with the total updated, or rolled back. When notification is on, each saved
 * standard is offered as a mail draft to the appraisers.
 */
#include "appraisal/scoring/AppraisalWindow.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/scoring/AppraisalMail.h"
#include "appraisal/scoring/AppraisalStandardRows.h"
#include "appraisal/scoring/AppraisalSheet.h"
#include "appraisal/scoring/NotificationMode.h"
#include "appraisal/scoring/ScoreRules.h"
#include "common/DataRoutine.h"
#include "common/LeadingNumber.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/WindowControls.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/dialogs/MailDraft.h"
#include "platform/grid/CellText.h"
#include "platform/grid/GridSheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scoring {
namespace {

// The sheet frame's designed width in twips: every column of the sheet fits.
constexpr int SheetFrameWidth = 13215;

// Only the window name comes from the variant; the caption, print and export titles are the same
// for both windows.
appraisal::PagedStandardConfig configOf(const AppraisalVariant& variant)
{
    appraisal::PagedStandardConfig config;
    config.windowName = variant.windowName;
    config.caption = u"Telvo Instrument - Performance Appraisal"_s;
    config.printTitle = u"Telvo Instrument -  Performance Appraisal"_s;
    config.exportTitlePrefix = u"Telvo Development Appraisal (Ed "_s;
    config.exportSheetName = u"Development Appraisal"_s;
    config.gridFrameWidth = SheetFrameWidth;
    config.frameHeight = 9855;
    config.activeColAfterLoad = 8;
    config.tracksEdits = true;
    config.savesAndOutputsOnlyEdits = true;
    return config;
}

// Scores lock only in the development window, and only when the leading number of the user's
// profile is 1, 2 or 6.
bool locksScoresFor(const AppraisalVariant& variant)
{
    const qint64 profile = LeadingNumber(gProfID);
    return variant.locksScoresByProfile && (profile == 1 || profile == 2 || profile == 6);
}

}  // namespace

AppraisalWindow::AppraisalWindow(const AppraisalVariant& variant, QWidget* parent)
    : PagedStandardWindow(configOf(variant), parent), m_variant(variant)
{
    // A wider control frame must not take the room of the sheet's columns.
    frameGrid->setMinimumWidth(grid::pixelsFromTwips(SheetFrameWidth));
    // Nothing is attached to the rating guide.
    cmdRatingGuide = CommandButton(u"cmdRatingGuide"_s, u"&Rating Guide"_s);
    addControlAtTop(cmdRatingGuide);

    chkEmailMode = new QCheckBox(u"Email Notification"_s);
    chkEmailMode->setObjectName(u"chkEmailMode"_s);
    // Ticked by default, but the box stays hidden until getEducatorData finds that notification is
    // offered.
    chkEmailMode->setChecked(true);
    QPalette blue = chkEmailMode->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    chkEmailMode->setPalette(blue);
    addControlAboveSave(chkEmailMode);
    connect(chkEmailMode, &QCheckBox::clicked, this, [this] { chkEmailMode_Click(); });
    // The check box's caption is never cut, shown or not: the window grows
    // instead.
    frameControls->setMinimumWidth(std::max(frameControls->minimumWidth(), frameControls->sizeHint().width()));
    // The box is hidden only after the frame's minimum width has been taken from its size hint, so
    // showing it later needs no more room.
    chkEmailMode->setVisible(false);
    // The window widens to the layout's minimum so that the enlarged control frame fits.
    resize(std::max(width(), layout()->minimumSize().width()), height());

    connect(gridPL, &grid::GridSheet::Change, this, [this](int col, int row) { gridPL_Change(col, row); });
    connect(gridPL, &grid::GridSheet::KeyNotInList, this,
            [this](int col, int row, const QString& typed) { gridPL_KeyNotInList(col, row, typed); });
}

AppraisalWindow::~AppraisalWindow() = default;

void AppraisalWindow::SetupGrid() { sheet::Setup(*gridPL, m_variant); }

void AppraisalWindow::FormReset()
{
    // Dropping the loaded standard leaves showSaved with nothing to draft until a new standard is
    // built.
    m_standard.reset();
    sheet::Reset(*gridPL);
}

StandardSlice AppraisalWindow::slice() const
{
    return {CurrentDataYear(), EducatorID(), standardNumber()};
}

bool AppraisalWindow::getEducatorData()
{
    // The user's own educator row is one of the inputs that decide whether notification is
    // offered.
    m_UserEdID = UserOwnEducator(LeadingNumber(gUserID));
    m_appraisers.clear();
    QString refusal;
    // The header, standard count, appraisers and name are set only when the header is read without
    // refusal. A failed routine or a refusal returns false.
    const bool ran = RunDataRoutine(m_variant.windowName, u"getEducatorData Routine"_s, [&](db::Connection& db) {
        const qint64 year = CurrentDataYear();
        AppraisalHeaderResult result = ReadAppraisalHeader(db, m_variant, EducatorID(), year);
        if (!result.header) {
            refusal = result.refusal;
            return;
        }
        sheet::WriteHeader(*gridPL, m_variant, *result.header, year);
        setStandardCount(result.header->standardCount);
        m_appraisers = result.header->appraisers;
        m_educatorName = result.header->name;
    });
    if (!refusal.isEmpty())
        UserMessage(refusal);
    if (!ran || !refusal.isEmpty())
        return false;
    const bool offered = NotificationOffered(m_UserEdID, EducatorID(), m_appraisers);
    chkEmailMode->setVisible(offered);
    // The Save caption shows whether saving will also notify.
    cmdSave->setText(SaveCaption(offered && chkEmailMode->isChecked()));
    return true;
}

bool AppraisalWindow::loadStandard()
{
    QString refusal;
    // The first routine builds the item rows. A failure or refusal there stops before any saved
    // scores are read, and the total is refreshed only once both routines succeed.
    const bool built = RunDataRoutine(m_variant.windowName, u"getAppraisal Routine"_s, [&](db::Connection& db) {
        standards::StandardRowsResult rows = ReadStandardRows(db, m_variant, EducatorID(), standardNumber());
        if (!rows.sheet) {
            refusal = rows.refusal;
            return;
        }
        sheet::BuildRows(*gridPL, *rows.sheet, locksScoresFor(m_variant));
        m_standard = std::move(rows.sheet);
    });
    if (!refusal.isEmpty())
        UserMessage(refusal);
    // !m_standard covers a refusal, where no sheet was moved in.
    if (!built || !m_standard)
        return false;
    const bool filled = RunDataRoutine(m_variant.windowName, u"getEducatorAppraisal Routine"_s, [&](db::Connection& db) {
        // Remembered before the read, so that a save meanwhile by another
        // user refuses this window's save rather than being overwritten.
        m_saved.remember(db, StandardSlices(m_variant, slice()));
        sheet::Fill(*gridPL, PlaceSavedScores(*m_standard, ReadSavedScores(db, m_variant, slice())));
    });
    if (!filled)
        return false;
    sheet::UpdateTotal(*gridPL);
    return true;
}

bool AppraisalWindow::saveStandard()
{
    // The item keys and entries are read from the grid at save time and stamped with today's date,
    // then written through the state remembered at load.
    return RunSaveRoutine(m_variant.windowName, u"saveEducatorAppraisal Routine"_s, [this](db::Connection& db) {
        return m_saved.save(db, StandardWrites(m_variant, slice(), sheet::ItemKeys(*gridPL), sheet::Entries(*gridPL),
                                               appclock::today()));
    });
}

// Notification applies only when the box is both shown and ticked; a ticked but hidden box does
// nothing.
bool AppraisalWindow::notificationMode() const { return chkEmailMode->isVisible() && chkEmailMode->isChecked(); }

QString AppraisalWindow::saveQuestion() const { return SaveQuestion(notificationMode(), m_appraisers); }

// Without notification, the base window reports the save. With it, a draft is offered only when a
// standard is loaded and the URL is not empty, and the message says whether the draft opened.
void AppraisalWindow::showSaved()
{
    if (!notificationMode()) {
        PagedStandardWindow::showSaved();
        return;
    }
    bool drafted = false;
    if (m_standard) {
        const SavedStandardNotice notice{m_variant.kind, m_educatorName, CurrentDataYear(), standardNumber(),
                                         &*m_standard, sheet::Entries(*gridPL)};
        const QUrl draft = AppraisalMailDraft(m_appraisers, notice);
        drafted = !draft.isEmpty() && dialogs::openMailDraft(draft);
    }
    UserMessage(NotifiedSaveMessage(m_appraisers, drafted));
}

void AppraisalWindow::chkEmailMode_Click()
{
    const bool ticked = chkEmailMode->isChecked();
    // The notice is shown on the first tick only, once per window.
    if (ticked && !m_notificationNoticeGiven) {
        UserMessage(NotificationNotice());
        m_notificationNoticeGiven = true;
    }
    cmdSave->setText(SaveCaption(ticked));
}

void AppraisalWindow::gridPL_Change(int col, int row)
{
    // Rows above the item rows are ignored, and so are writes made while loading, so they are
    // neither judged nor marked unsaved.
    if (row < FirstItemRow || formTag().isLoading())
        return;
    // The mid-year score is passed so that an annual score can be judged against it.
    const ScoreRuling ruling = JudgeScoreChange(col, row, gridPL->GetCellText(col, row),
                                                gridPL->GetCellText(MidYearCol, row));
    switch (ruling.verdict) {
    case ScoreVerdict::NotAScoreCell:
        unsaved().markUnsaved();
        return;
    case ScoreVerdict::Accepted:
        // The tag records the new score before the total is recomputed.
        sheet::AcceptScore(*gridPL, col, row, ruling.cellText);
        sheet::UpdateTotal(*gridPL);
        unsaved().markUnsaved();
        return;
    case ScoreVerdict::Refused:
        // The cell goes back to its last accepted score: for an annual score
        // before the mid-year one that is the empty cell.
        UserMessage(ruling.message);
        gridPL->SetCellText(col, row, sheet::AcceptedScore(*gridPL, col, row));
        return;
    }
}

// A key that is no score keeps the cell as it was; the user is told what a
// score may be rather than left to wonder why nothing happened.
void AppraisalWindow::gridPL_KeyNotInList(int col, int row, const QString& typed)
{
    if (formTag().isLoading())
        return;
    // Only a refused key gives a message; the cell itself is not changed here.
    const ScoreRuling ruling = JudgeScoreChange(col, row, typed, gridPL->GetCellText(MidYearCol, row));
    if (ruling.verdict == ScoreVerdict::Refused)
        UserMessage(ruling.message);
}

}  // namespace scoring

// The two factories differ only in the variant they pass.
std::unique_ptr<QDialog> makeSelfAppraisalWindow(qint64 educatorId)
{
    return newEducatorWindow<scoring::AppraisalWindow>(educatorId, scoring::AppraisalVariant::self());
}

std::unique_ptr<QDialog> makeDevelopmentAppraisalWindow(qint64 educatorId)
{
    return newEducatorWindow<scoring::AppraisalWindow>(educatorId, scoring::AppraisalVariant::development());
}

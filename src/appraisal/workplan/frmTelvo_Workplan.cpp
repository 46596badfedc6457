/*
 * Runs the work plan window, which pages through an educator's performance standards and shows,
 * per standard, the rated items with ticked key activities and the texts per heading.
 * getEducatorData writes the plan header, keeps the post level and sets the count of standards.
 * loadStandard rereads the post level, builds the shown standard's rows, remembers its saved slice
 * in m_saved and fills the grid. saveStandard checks the text lengths, rereads the post level and
 * writes the slice through m_saved. m_postLevel is shared by these steps and feeds storedStandard,
 * which gives the standard number the slice is kept under.
 */
#include "appraisal/workplan/frmTelvo_Workplan.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/workplan/EducatorRoutine.h"
#include "appraisal/workplan/SavedWorkplan.h"
#include "appraisal/workplan/WorkplanEducator.h"
#include "appraisal/workplan/WorkplanSheet.h"
#include "common/ConnectionScope.h"
#include "common/DataRoutine.h"
#include "common/LeadingNumber.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/Twips.h"

using namespace Qt::StringLiterals;

namespace {

appraisal::PagedStandardConfig workplanConfig()
{
    appraisal::PagedStandardConfig config;
    config.windowName = u"frmTelvo_Workplan"_s;
    config.caption = u"Telvo Instrument - WorkPlan"_s;
    config.printTitle = u"Telvo Instrument -  Performance Appraisal"_s;
    config.exportTitlePrefix = u"Telvo WorkPlan (Ed "_s;
    config.exportSheetName = u"WorkPlan"_s;
    config.tracksEdits = true;
    config.everyCellChangeIsAnEdit = true;
    return config;
}


// Profiles 1, 2 and 6 see the activities but may not change them.
bool locksActivities()
{
    // Only the leading number of gProfID decides; for example a profile whose leading number is 6
    // locks the activities, one whose leading number is 5 does not.
    const qint64 profile = LeadingNumber(gProfID);
    return profile == 1 || profile == 2 || profile == 6;
}

}  // namespace

frmTelvo_Workplan::frmTelvo_Workplan(QWidget* parent) : PagedStandardWindow(workplanConfig(), parent) {}

// The slice key depends on this value, so m_postLevel must be current before any slice is built.
int frmTelvo_Workplan::storedStandard() const { return workplan::StoredStandardOf(m_postLevel, standardNumber()); }

void frmTelvo_Workplan::SetupGrid() { workplan::sheet::Setup(*gridPL, config().caption); }

void frmTelvo_Workplan::FormReset() { workplan::sheet::Reset(*gridPL); }

bool frmTelvo_Workplan::getEducatorData()
{
    const std::optional<workplan::PlanHeader> header =
        LoadPlanHeader(config().windowName, u"getEducatorData Routine"_s, EducatorID());
    if (!header)
        return false;
    workplan::sheet::WriteHeader(*gridPL, *header);
    // Kept so storedStandard has a level before the first load rereads it.
    m_postLevel = header->postLevel;
    setStandardCount(header->standardCount);
    return true;
}

bool frmTelvo_Workplan::loadStandard()
{
    // Stays empty on success; a refusal from the post level or the row read is shown only after
    // the routine has finished.
    QString refusal;
    const bool ran = RunDataRoutine(config().windowName, u"getWorkplan Routine"_s, [&](db::Connection& db) {
        const workplan::WorkplanPostLevel postLevel = workplan::ReadWorkplanPostLevel(db, EducatorID());
        // No post level: the refusal is kept and the lambda returns before the grid is touched.
        if (!postLevel.level) {
            refusal = postLevel.refusal;
            return;
        }
        // Refreshed on each load, so the rows and storedStandard use the level read now.
        m_postLevel = *postLevel.level;
        const standards::StandardRowsResult rows =
            workplan::ReadWorkplanRows(db, EducatorID(), m_postLevel, standardNumber());
        if (!rows.sheet) {
            refusal = rows.refusal;
            return;
        }
        // The lock flag is worked out again on each build from the session's profile.
        workplan::sheet::BuildRows(*gridPL, *rows.sheet, locksActivities());
        // Remembered before the plan is read: a save of another user landing
        // in between then refuses this window's save rather than being lost.
        const SliceKey slice = workplan::WorkplanSlice(CurrentDataYear(), EducatorID(), storedStandard());
        m_saved.remember(db, {slice});
        workplan::sheet::Fill(*gridPL,
                              workplan::PlaceSavedWorkplan(*rows.sheet, workplan::ReadSavedWorkplan(db, slice)));
    });
    // A failed routine returns false before any refusal is looked at.
    if (!ran)
        return false;
    if (!refusal.isEmpty()) {
        UserMessage(refusal);
        return false;
    }
    return true;
}

bool frmTelvo_Workplan::saveStandard()
{
    // Read from the grid once, so the length check and the write use the same entries.
    const std::vector<workplan::WorkplanEntry> entries = workplan::sheet::Entries(*gridPL);
    // Refused before anything is written: nothing is ever cut short.
    if (const QString overlong = workplan::OverlongTextMessage(entries); !overlong.isEmpty()) {
        UserMessage(overlong);
        return false;
    }
    // Default-constructed; if the routine fails, the early return below keeps its empty level from
    // being read.
    workplan::WorkplanPostLevel postLevel;
    // The post level is read as the first step of the save.
    if (!RunDataRoutine(
            config().windowName, u"saveEducatorWorkplan Routine"_s,
            [&](db::Connection& db) { postLevel = workplan::ReadWorkplanPostLevel(db, EducatorID()); },
            RoutineKind::Save))
        return false;
    // No valid post level for the educator: the message is shown and nothing is written.
    if (!postLevel.level) {
        UserMessage(postLevel.refusal);
        return false;
    }
    m_postLevel = *postLevel.level;
    // Built after m_postLevel is updated, so storedStandard gives the stored standard for the
    // level just read.
    const SliceRows write = workplan::WorkplanWrite(workplan::WorkplanSlice(CurrentDataYear(), EducatorID(), storedStandard()),
                                                    workplan::sheet::ItemKeys(*gridPL), entries, appclock::today());
    return RunSaveRoutine(config().windowName, u"saveEducatorWorkplan Routine"_s,
                          [&](db::Connection& db) { return m_saved.save(db, {write}); });
}

void frmTelvo_Workplan::layoutGrid()
{
    // Only the targets column is refitted; the grid's pixel width is converted to twips first, the
    // unit the sheet function takes.
    workplan::sheet::FitTargetsColumn(*gridPL, grid::twipsFromPixels(gridPL->width()));
}

// Used by the register to open the work plan for one educator.
std::unique_ptr<QDialog> makeWorkplanWindow(qint64 educatorId)
{
    return newEducatorWindow<frmTelvo_Workplan>(educatorId);
}

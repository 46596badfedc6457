/*
 * Runs the descriptor-choice window, a paged window that shows one performance standard at a time
 * with a Yes/No status per item. getEducatorData writes the plan header into the grid and sets how
 * many standards there are. loadStandard reads the items of the standard with the current
 * standardNumber(), remembers that standard's saved slice in m_saved and fills the grid with the
 * saved choices placed against the items. saveStandard checks the header again and writes the
 * slice through the same m_saved, so a save needs a load of that standard first.
 */
#include "appraisal/workplan/frmChooseDescriptors.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/workplan/DescriptorChoice.h"
#include "appraisal/workplan/DescriptorSheet.h"
#include "appraisal/workplan/EducatorRoutine.h"
#include "appraisal/workplan/WorkplanEducator.h"
#include "common/DataRoutine.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"

using namespace Qt::StringLiterals;

namespace {

// Settings passed to the paged base class: the name used in routine messages, the captions, the
// print and export titles, a frame width, and edit tracking in which every cell change counts as
// an edit.
appraisal::PagedStandardConfig descriptorConfig()
{
    appraisal::PagedStandardConfig config;
    config.windowName = u"frmChooseDescriptors"_s;
    config.caption = u"Telvo Instrument - WorkPlan"_s;
    config.printTitle = u"Telvo Instrument -  Performance Appraisal"_s;
    config.exportTitlePrefix = u"Telvo WorkPlan (Ed "_s;
    config.exportSheetName = u"WorkPlan"_s;
    config.gridFrameWidth = 9135;
    // The sheet has no column 8: the first item's choice is the place to start.
    config.activeColAfterLoad = workplan::descriptors::StatusCol;
    config.tracksEdits = true;
    config.everyCellChangeIsAnEdit = true;
    return config;
}


}  // namespace

frmChooseDescriptors::frmChooseDescriptors(QWidget* parent) : PagedStandardWindow(descriptorConfig(), parent) {}

void frmChooseDescriptors::SetupGrid() { workplan::descriptors::Setup(*gridPL, config().caption); }

void frmChooseDescriptors::FormReset() { workplan::descriptors::Reset(*gridPL); }

bool frmChooseDescriptors::getEducatorData()
{
    // With no header, false is returned before the grid or the standard count is touched.
    const std::optional<workplan::PlanHeader> header =
        LoadPlanHeader(config().windowName, u"getEducatorData Routine"_s, EducatorID());
    if (!header)
        return false;
    workplan::descriptors::WriteHeader(*gridPL, *header);
    setStandardCount(header->standardCount);
    return true;
}

bool frmChooseDescriptors::loadStandard()
{
    // Starts true, so a routine that fails before the lambda runs is reported only through ran and
    // not as a missing standard.
    bool found = true;
    const bool ran = RunDataRoutine(config().windowName, u"getWorkplan Routine"_s, [&](db::Connection& db) {
        const std::optional<workplan::DescriptorStandard> standard =
            workplan::ReadDescriptorStandard(db, standardNumber());
        found = standard.has_value();
        if (!found)
            return;
        workplan::descriptors::BuildRows(*gridPL, *standard);
        // The key is built from the current data year, the educator and the shown standard;
        // saveStandard builds the same key, so the write lands on the slice remembered here.
        const SliceKey slice = workplan::DescriptorSlice(CurrentDataYear(), EducatorID(), standardNumber());
        // Remembered before the saved choice is read, the same order the work plan window keeps.
        m_saved.remember(db, {slice});
        // PlaceSavedChoice lines the stored choices up against the standard's items, so the grid
        // fills in item order even when nothing is saved yet.
        workplan::descriptors::Fill(*gridPL,
                                    workplan::PlaceSavedChoice(standard->items, workplan::ReadSavedChoice(db, slice)));
    });
    if (!ran)
        return false;
    // The standard number has no standard: the message is shown here and the page reports failure.
    if (!found) {
        UserMessage(u"Error Loading Performance Standards"_s);
        return false;
    }
    return true;
}

bool frmChooseDescriptors::saveStandard()
{
    // Nothing is written for an educator who is gone or whose post level
    // is no longer valid.
    if (!LoadPlanHeader(config().windowName, u"saveEducatorWorkplan Routine"_s, EducatorID()))
        return false;
    // The write row set pairs the grid's item keys with its Yes/No statuses and stamps it with
    // today's date from the application clock.
    const SliceRows write = workplan::DescriptorWrite(workplan::DescriptorSlice(CurrentDataYear(), EducatorID(), standardNumber()),
                                                      workplan::descriptors::ItemKeys(*gridPL),
                                                      workplan::descriptors::Statuses(*gridPL), appclock::today());
    // The result of m_saved.save, inside the save routine, is what the caller gets.
    return RunSaveRoutine(config().windowName, u"saveEducatorWorkplan Routine"_s,
                          [&](db::Connection& db) { return m_saved.save(db, {write}); });
}

// Used by the register to open the window for one educator.
std::unique_ptr<QDialog> makeDescriptorChoiceWindow(qint64 educatorId)
{
    return newEducatorWindow<frmChooseDescriptors>(educatorId);
}

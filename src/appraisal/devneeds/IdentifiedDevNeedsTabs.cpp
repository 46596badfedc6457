/*
 * Loads and saves the window's development needs on two tabs, one sheet per rated item and one per
 * subject. loadNeeds runs the item load first; it reads the educator, creates m_needs and takes
 * note of the stored needs, and the subject load then reads through m_needs->owner(). Saving reads
 * both sheets back into blocks and refuses to go on when any text is too long, showing the block
 * that holds it. Otherwise it passes both block lists to m_needs->save inside a save routine.
 */
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"

#include "appraisal/devneeds/NeedSheet.h"
#include "appraisal/devneeds/NeedsLoad.h"
#include "common/DataRoutine.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

#include <QCheckBox>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

const QString WindowName = u"frmTelvo_IdentifiedDevNeeds"_s;
constexpr int ItemTab = 0;
constexpr int SubjectTab = 1;

// Only the legend boxes of states that have blocks show.
void showLegend(const std::array<QCheckBox*, 3>& legend, const StateCounts& counts)
{
    // The legend array follows the legend indices Existing, New and ToBeDeleted, so box i shows
    // only when counts[i] is above 0.
    for (std::size_t i = 0; i < legend.size(); ++i)
        legend[i]->setVisible(counts[i] > 0);
}

}  // namespace

void frmTelvo_IdentifiedDevNeeds::setupNeedSheets()
{
    SetupNeedSheet(*gridPS, PerItemSheet());
    SetupNeedSheet(*gridSubjects, PerSubjectSheet());
}

// Because of the short circuit, the subject sheet loads only when the item load ran and found the
// educator.
bool frmTelvo_IdentifiedDevNeeds::loadNeeds() { return DevelopmentNeeds_Load() && DevelopmentNeedsSubjects_Load(); }

bool frmTelvo_IdentifiedDevNeeds::DevelopmentNeeds_Load()
{
    // Each load replaces any earlier needs state with one for the current educator and the current
    // year.
    m_needs.emplace(NeedsOwner{EducatorID(), gCurrentYear});
    bool found = false;
    StateCounts counts{};
    const bool ran = RunDataRoutine(WindowName, u"DevelopmentNeeds_Load Routine"_s, [&](db::Connection& db) {
        const std::optional<SummaryEducator> educator = ReadSummaryEducator(db, EducatorID());
        found = educator.has_value();
        if (!found)
            return;
        SSTab1->setCurrentIndex(ItemTab);
        // Both sheets' stored needs are taken before either is read: a save
        // by another user from here on refuses this window's save rather
        // than being overwritten by it.
        m_needs->remember(db);
        counts = LoadItemNeeds(db, m_needs->owner(), educator->level, *gridPS);
    });
    // The message appears only when the routine itself succeeded but no educator row exists; a
    // failed run simply returns false here.
    if (ran && !found)
        UserMessage(u"Error Loading Selected Educator"_s);
    showLegend(chkRecPS, counts);
    // Stored needs that are no longer proposed go away only when the window is saved, so their
    // presence counts as an unsaved change.
    if (counts[LegendIndex(NeedState::ToBeDeleted)] > 0)
        unsaved().markUnsaved();
    return ran && found;
}

bool frmTelvo_IdentifiedDevNeeds::DevelopmentNeedsSubjects_Load()
{
    StateCounts counts{};
    const bool ran = RunDataRoutine(WindowName, u"DevelopmentNeedsSubjects_Load Routine"_s, [&](db::Connection& db) {
        SSTab1->setCurrentIndex(SubjectTab);
        counts = LoadSubjectNeeds(db, m_needs->owner(), *gridSubjects);
    });
    showLegend(chkRecSubj, counts);
    if (counts[LegendIndex(NeedState::ToBeDeleted)] > 0)
        unsaved().markUnsaved();
    return ran;
}

bool frmTelvo_IdentifiedDevNeeds::refuseOverlongText(int tab, grid::GridSheet& grid, const NeedSheetKind& kind,
                                                     const std::vector<NeedBlock>& blocks)
{
    const std::optional<OverlongText> overlong = FindOverlongText(kind, blocks);
    if (!overlong)
        return false;
    SSTab1->setCurrentIndex(tab);
    // The overlong block's index becomes its first row; for example, per-item block 2 starts at 6
    // + 2 × 5 = 16.
    const int first = kind.layout.blockRow(static_cast<int>(overlong->block));
    // Shown even where the filter hid its state, so the user can shorten it.
    for (int row = first; row <= kind.layout.lastRowOfBlockAt(first); ++row)
        grid.setRowHidden(row, false);
    // Text i sits on the row i + 1 below the heading, in the entry column.
    grid.SetActiveCell(EntryCol, first + 1 + overlong->text);
    UserMessage(overlong->message);
    return true;
}

bool frmTelvo_IdentifiedDevNeeds::saveNeeds()
{
    const std::vector<NeedBlock> items = SheetNeedBlocks(*gridPS, PerItemSheet());
    const std::vector<NeedBlock> subjects = SheetNeedBlocks(*gridSubjects, PerSubjectSheet());
    // The item sheet is checked first, and only the first overlong text found across both sheets
    // is reported.
    if (refuseOverlongText(ItemTab, *gridPS, PerItemSheet(), items) ||
        refuseOverlongText(SubjectTab, *gridSubjects, PerSubjectSheet(), subjects))
        return false;
    // The result of the save step decides whether the window saves successfully.
    return RunSaveRoutine(WindowName, u"DevNeeds_Save Routine"_s,
                          [&](db::Connection& db) { return m_needs->save(db, items, subjects); });
}

}  // namespace devneeds

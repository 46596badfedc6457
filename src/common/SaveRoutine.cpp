/*
 * Wraps a save callback in a data routine. When the save was refused because another user changed
 * the data, it tells the user so and returns an empty result.
 */
#include "common/SaveRoutine.h"

#include "common/modExtendedMsgBox.h"

RoutineResult RunSaveRoutine(const QString& location, const QString& procedure,
                             const std::function<SaveOutcome(db::Connection&)>& save)
{
    SaveOutcome outcome = SaveOutcome::ChangedByAnotherUser;
    const RoutineResult ran =
        RunDataRoutine(location, procedure, [&](db::Connection& db) { outcome = save(db); }, RoutineKind::Save);
    if (!ran)
        return ran;
    if (outcome == SaveOutcome::ChangedByAnotherUser) {
        UserMessage(SliceSave::changedByAnotherUserMessage());
        // The empty result tells the caller the save did not run through, so the window keeps its
        // unsaved state.
        return {};
    }
    return ran;
}

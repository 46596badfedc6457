#include "common/SaveRoutine.h"

#include "common/DataRoutine.h"
#include "common/modExtendedMsgBox.h"

bool RunSaveRoutine(const QString& location, const QString& procedure,
                    const std::function<SaveOutcome(db::Connection&)>& save)
{
    SaveOutcome outcome = SaveOutcome::ChangedByAnotherUser;
    if (!RunDataRoutine(location, procedure, [&](db::Connection& db) { outcome = save(db); }))
        return false;
    if (outcome == SaveOutcome::ChangedByAnotherUser) {
        UserMessage(SliceSave::changedByAnotherUserMessage());
        return false;
    }
    return true;
}

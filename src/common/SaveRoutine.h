#pragma once

#include "common/DataRoutine.h"
#include "common/SliceSave.h"

#include <QString>

#include <functional>

namespace db {
class Connection;
}

// Runs a window's save as a data routine (see RunDataRoutine: a failure shows
// the error report) and, when the save was refused because another user
// changed the data meanwhile, tells the user so. Runs through only when it
// saved: the caller then marks the window saved; otherwise the screen stays
// as it is.
RoutineResult RunSaveRoutine(const QString& location, const QString& procedure,
                    const std::function<SaveOutcome(db::Connection&)>& save);

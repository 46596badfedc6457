#include "common/DataRoutine.h"

#include "common/ModDatabaseConnection.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"

#include <exception>

bool RunRoutine(const QString& location, const QString& procedure, const std::function<void()>& routine)
{
    try {
        routine();
        return true;
    } catch (const db::DbError& error) {
        ReportError(location, error.description(), procedure, static_cast<double>(error.number()));
    } catch (const std::exception& error) {
        ReportError(location, QString::fromLocal8Bit(error.what()), procedure, 0);
    }
    return false;
}

bool RunDataRoutine(const QString& location, const QString& procedure,
                    const std::function<void(db::Connection&)>& routine)
{
    bool endedProgram = false;
    const bool ranThrough = RunRoutine(location, procedure, [&] {
        // A connection that cannot be opened has reported itself; Db() then
        // fails and the routine's own report follows, as on every data routine.
        EnsureConnection();
        endedProgram = ConnectionEndedProgram();
        if (!endedProgram)
            routine(Db());
    });
    CloseConnection();
    return ranThrough && !endedProgram;
}

qint64 SystemYear() { return gSystemYear.toLongLong(); }

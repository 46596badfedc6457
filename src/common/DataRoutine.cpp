#include "common/DataRoutine.h"

#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

RoutineResult RunRoutine(const QString& location, const QString& procedure, const std::function<void()>& routine)
{
    try {
        routine();
        return {true, false};
    } catch (const db::DatabaseInUse& error) {
        ReportDatabaseInUse(location, error, procedure);
        return {false, true};
    } catch (const db::DbError& error) {
        ReportError(location, error.description(), procedure, static_cast<double>(error.number()));
    } catch (const std::exception& error) {
        ReportRoutineFailure(location, error, procedure);
    }
    return {};
}

void ReportRoutineFailure(const QString& location, const std::exception& error, const QString& procedure)
{
    if (dynamic_cast<const std::logic_error*>(&error) == nullptr) {
        ReportError(location, QString::fromLocal8Bit(error.what()), procedure, 0);
        return;
    }
    // The words of a fault in the code are for its developers, on the error
    // output; the user learns that the step stopped, and whom to tell.
    qCritical().noquote() << location << procedure << error.what();
    ReportError(location, u"A fault in the program stopped this step. Please tell your administrator what you "
                          u"were doing."_s, procedure, 0);
}

RoutineResult RunDataRoutine(const QString& location, const QString& procedure,
                             const std::function<void(db::Connection&)>& routine, RoutineKind kind)
{
    const ConnectionScope scope(kind);
    if (!scope.isOpen())
        return {false, scope.databaseInUse()};
    return RunRoutine(location, procedure, [&] { routine(scope.connection()); });
}

qint64 SystemYear() { return gSystemYear.toLongLong(); }

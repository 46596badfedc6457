/*
 * Funnels each exception of a window routine into one report: RunRoutine catches and reports,
 * RunDataRoutine first opens a ConnectionScope and hands over its connection, and
 * RoutineFailureDescription picks the words the user sees.
 */
#include "common/DataRoutine.h"

#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"
#include "platform/text/UserFacingError.h"

#include <QDebug>

#include <exception>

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
    } catch (...) {
        ReportRoutineFailure(location, procedure);
    }
    // Reached after either report: not run through, not in use.
    return {};
}

void ReportRoutineFailure(const QString& location, const QString& procedure)
{
    ReportError(location, RoutineFailureDescription(location, procedure), procedure, 0);
}

QString RoutineFailureDescription(const QString& location, const QString& procedure)
{
    QString codeWords;
    try {
        // Rethrows the exception being handled, so this works only inside a catch block.
        throw;
    } catch (const text::UserFacingError& error) {
        return error.description();
    } catch (const std::exception& error) {
        codeWords = QString::fromLocal8Bit(error.what());
    } catch (...) {
        codeWords = u"an exception of no standard kind"_s;
    }
    // The words of a fault in the code are for its developers, on the error
    // output; the user learns that the step stopped, and whom to tell.
    qCritical().noquote() << location << procedure << codeWords;
    return u"A fault in the program stopped this step. Please tell your administrator what you were doing."_s;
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

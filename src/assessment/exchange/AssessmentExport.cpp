#include "assessment/exchange/AssessmentExport.h"

#include "assessment/exchange/AssessmentFileName.h"
#include "assessment/tables/AssessmentTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/db/SqlNames.h"
#include "platform/db/TableCopy.h"
#include "platform/db/Transaction.h"
#include "platform/files/PartFile.h"
#include "platform/files/WholeFile.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

// The tables of an assessment file in the order the export walks them.
const QStringList ExportTables{
    table::Assessor,     table::AssessmentScore,     table::Assessments,
    table::FinalScore,   table::Instructions,        table::Items,
    table::LearnerRegistration, table::AssessorInstruction, table::SchoolInfo,
};

const QString SchoolAlias = u"school"_s;

ExportOutcome failure(ExportOutcome::Status status, long number, const QString& description)
{
    ExportOutcome outcome;
    outcome.status = status;
    outcome.errorNumber = number;
    outcome.errorDescription = description;
    return outcome;
}

// A template the program cannot read is named as the template, not as the
// copy made of it.
void checkTemplate(const QString& templatePath, const QString& password)
{
    db::Connection connection;
    connection.open(templatePath, password, db::OpenMode::ReadOnly);
}

// Copies the template's bytes into the part file.
void copyTemplate(const QString& templatePath, const QString& finalPath, const files::PartFile& target)
{
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        throw db::DbError(db::ErrorNumber::FileNotFound,
                          u"The template '%1' cannot be read: %2"_s.arg(templatePath, source.errorString()));
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            throw db::DbError(db::ErrorNumber::FileNotFound, source.errorString());
        // Written past the file's buffer, so that the system's reason for a
        // failed write (a full disk) reaches the user.
        if (const int reason = files::writeAll(target.handle(), block.constData(), block.size()); reason != 0)
            throw db::DbError(db::ErrorNumber::DiskFull,
                              u"The new database '%1' cannot be written: %2"_s.arg(
                                  QDir::toNativeSeparators(finalPath), files::systemReason(reason)));
    }
}

// The new file opens with the password and its school details can be read.
void checkNewDatabase(const QString& path, const QString& password)
{
    db::Connection connection;
    connection.open(path, password);
    const db::Recordset school = connection.query(u"SELECT * FROM SchoolInfo"_s);
    if (school.eof())
        return;
    for (const QString& column : school.fieldNames()) {
        if (column.startsWith(u"SchoolName"_s) && school.field(column).isNull())
            throw db::DbError(db::ErrorNumber::InvalidUseOfNull, u"Invalid use of Null"_s);
    }
}

qint64 rowCount(const db::Connection& connection, const QString& name)
{
    return connection.query(u"SELECT count(*) FROM main."_s + db::quoteName(name)).field(0).toLongLong();
}

void fillNewDatabase(const QString& path, const ExportRequest& request)
{
    db::Connection connection;
    connection.open(path, request.password);
    connection.attach(request.schoolDbPath, SchoolAlias, request.password, db::OpenMode::ReadOnly);
    {
        db::Transaction transaction(connection);
        for (const QString& name : ExportTables) {
            if (!connection.tableExists(name))
                db::copyTableFromAttached(connection, SchoolAlias, name);
        }
        for (const QString& filled : {table::LearnerRegistration, table::SchoolInfo}) {
            if (rowCount(connection, filled) == 0)
                db::copyRowsFromAttached(connection, SchoolAlias, filled);
        }
        // The file leaves the school with the school's learners: it is
        // protected as the school database is.
        db::StorePasswordVerifier(connection, request.password, db::VerifierStrength::Interactive);
        transaction.commit();
    }
    connection.detach(SchoolAlias);
}

}  // namespace

ExportOutcome ExportAssessmentDatabase(const ExportRequest& request)
{
    const QString finalPath = AssessmentFilePath(request.dataFolder, request.name);
    if (!QDir().mkpath(request.dataFolder))
        return failure(ExportOutcome::Status::NotCreated, db::ErrorNumber::PathNotFound,
                       u"The folder '%1' cannot be made."_s.arg(request.dataFolder));
    if (QFileInfo::exists(finalPath))
        return {ExportOutcome::Status::NameExists, {}, 0, {}};

    try {
        checkTemplate(request.templatePath, request.password);
    } catch (const db::DbError& error) {
        return failure(ExportOutcome::Status::NotCreated, error.number(), error.description());
    }
    // Hidden while it is being made, held so that no other write takes it
    // for abandoned, and gone with this object unless placed.
    files::PartFile building(finalPath);
    if (!building.isOpen())
        return failure(ExportOutcome::Status::NotCreated, db::ErrorNumber::PathNotFound,
                       u"The new database '%1' cannot be made: %2"_s.arg(QDir::toNativeSeparators(finalPath),
                                                                        files::systemReason(building.error())));
    // What goes wrong with the part file is told of the file the user chose.
    const auto named = [&building, &finalPath](const db::DbError& error) {
        QString description = error.description();
        description.replace(building.path(), QDir::toNativeSeparators(finalPath));
        return description;
    };
    try {
        copyTemplate(request.templatePath, finalPath, building);
    } catch (const db::DbError& error) {
        const bool notWritten = error.number() == db::ErrorNumber::DiskFull;
        return failure(notWritten ? ExportOutcome::Status::NotWritten : ExportOutcome::Status::NotCreated,
                       error.number(), named(error));
    }
    try {
        checkNewDatabase(building.path(), request.password);
    } catch (const db::DbError& error) {
        return failure(ExportOutcome::Status::NotCreated, error.number(), named(error));
    }
    try {
        fillNewDatabase(building.path(), request);
    } catch (const db::DatabaseInUse& error) {
        return failure(ExportOutcome::Status::SchoolDatabaseInUse, error.number(), error.description());
    } catch (const db::DbError& error) {
        return failure(ExportOutcome::Status::NotFilled, error.number(), named(error));
    }
    // Never over a file: a file of the name made meanwhile wins.
    if (!building.placeAsNew())
        return errno == EEXIST ? ExportOutcome{ExportOutcome::Status::NameExists, {}, 0, {}}
                               : failure(ExportOutcome::Status::NotFilled, db::ErrorNumber::PathNotFound,
                                         files::systemReason(errno));
    return {ExportOutcome::Status::Exported, finalPath, 0, {}};
}

void SaveExportSettings(const QString& homeFolder, const QString& schoolDbPath, const QString& name)
{
    const QDir home(homeFolder);
    settings::SaveSetting(u"Orvan"_s, u"Startup"_s, u"Database"_s, home.filePath(u"department.mdb"_s));
    settings::SaveSetting(u"TandroEmis"_s, u"Startup"_s, u"database"_s, schoolDbPath);
    settings::SaveSetting(u"Orvan"_s, u"Startup"_s, u"LibraryDatabase"_s, home.filePath(u"library.mdb"_s));
    settings::SaveSetting(u"TandroEmis"_s, u"Startup"_s, u"LibraryDatabase"_s,
                          home.filePath(u"Library/"_s + name.trimmed() + u"library.mdb"_s));
}

}  // namespace assessment

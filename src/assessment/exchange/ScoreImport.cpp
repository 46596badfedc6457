#include "assessment/exchange/ScoreImport.h"

#include "assessment/tables/AssessmentTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/db/TableCopy.h"
#include "platform/db/Transaction.h"
#include "platform/files/SameFile.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

const QStringList ScoreTables{table::AssessmentScore, table::FinalScore};
const QString ReturnedAlias = u"returned"_s;

bool hasColumn(const std::vector<db::ColumnInfo>& columns, const QString& name)
{
    for (const db::ColumnInfo& column : columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Every column the school keeps must come back, so that no score column is
// silently emptied by a file whose columns were renamed.
void checkReturnedColumns(const db::Connection& school, const QString& name)
{
    const std::vector<db::ColumnInfo> returned = school.columns(name, ReturnedAlias);
    for (const db::ColumnInfo& column : school.columns(name)) {
        if (!hasColumn(returned, column.name))
            throw db::DbError(db::ErrorNumber::ItemNotFound,
                              u"The table '%1' of the selected database has no column '%2'."_s.arg(name, column.name));
    }
}

// A file damaged where no row is read yet would otherwise pass unnoticed.
void checkReturnedFileWhole(const db::Connection& school)
{
    const db::Recordset check = school.query(u"PRAGMA "_s + db::quoteName(ReturnedAlias) + u".quick_check(1)"_s);
    if (check.eof() || check.field(0).toString() != u"ok"_s)
        throw db::DbError(db::ErrorNumber::UnrecognizedFormat, u"The selected database is damaged."_s);
}

void replaceTable(db::Connection& school, const QString& name)
{
    if (!school.tableExists(name, ReturnedAlias))
        throw db::DbError(db::ErrorNumber::TableNotFound, u"The selected database has no table '%1'."_s.arg(name));
    if (!school.tableExists(name)) {
        db::copyTableFromAttached(school, ReturnedAlias, name);
        return;
    }
    checkReturnedColumns(school, name);
    school.execute(u"DELETE FROM main."_s + db::quoteName(name));
    db::copyRowsFromAttached(school, ReturnedAlias, name);
}

}  // namespace

void ImportAssessmentScores(const QString& schoolDbPath, const QString& returnedPath, const QString& password)
{
    if (returnedPath.trimmed().isEmpty())
        throw db::DbError(db::ErrorNumber::FileNotFound, u"No file selected."_s);
    if (files::sameFile(schoolDbPath, returnedPath))
        throw db::DbError(db::ErrorNumber::FileInUse,
                          u"The selected file is the school database itself. Select the assessment database "
                          u"returned by the assessor."_s);
    db::Connection school;
    school.open(schoolDbPath, password);
    school.attach(returnedPath, ReturnedAlias, password, db::OpenMode::ReadOnly);
    checkReturnedFileWhole(school);
    {
        db::Transaction transaction(school);
        for (const QString& name : ScoreTables)
            replaceTable(school, name);
        transaction.commit();
    }
    school.detach(ReturnedAlias);
}

}  // namespace assessment

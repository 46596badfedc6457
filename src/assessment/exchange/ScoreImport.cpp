/*
 * Imports an assessor's returned file into the school database. A reading copy of the file is
 * attached under the alias "returned", and the school's two score tables are replaced with its
 * rows. ImportAssessmentScores runs its steps in a fixed order: a file chosen and not the school
 * database, the password, the file's integrity, the tables and columns, the same school, and every
 * row acceptable. Only then does it ask confirmReplace and copy both tables. Helpers share the one
 * open school connection and name the attached schema by that alias or "main"; every refusal
 * returns before any write.
 */
#include "assessment/exchange/ScoreImport.h"

#include "assessment/exchange/ReturnedScoreRules.h"
#include "assessment/tables/AssessmentTables.h"
#include "common/GeneralInfo.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadingCopy.h"
#include "platform/db/RowReader.h"
#include "platform/db/SqlNames.h"
#include "platform/db/TableCopy.h"
#include "platform/db/Transaction.h"
#include "platform/files/SameFile.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

const QStringList ScoreTables{table::AssessmentScore, table::FinalScore};
const QString ReturnedAlias = u"returned"_s;

// Names compare ignoring case, as SQLite names do, so "lnid" matches "LNID".
bool hasColumn(const std::vector<db::ColumnInfo>& columns, const QString& name)
{
    for (const db::ColumnInfo& column : columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The returned file is read from a copy, so that its folder stays as the
// assessor left it; what is wrong with the file is told of the file chosen.
void attachReturned(db::Connection& school, const db::ReadingCopy& returned, const QString& returnedPath,
                    const QString& password)
{
    try {
        school.attach(returned.path(), ReturnedAlias, password, db::OpenMode::ReadOnly);
    } catch (const db::DbError& error) {
        // The attach error would name the temporary copy; the chosen path is put in its place so
        // the user recognises the file.
        throw db::DbError(error.number(), QString(error.description()).replace(returned.path(), returnedPath));
    }
}

void requireReturnedColumns(const db::Connection& school, const QString& name, const QStringList& needed)
{
    const std::vector<db::ColumnInfo> returned = school.columns(name, ReturnedAlias);
    for (const QString& column : needed) {
        if (!hasColumn(returned, column))
            throw db::DbError(db::ErrorNumber::ItemNotFound,
                              u"The table '%1' of the selected database has no column '%2'."_s.arg(name, column));
    }
}

void requireReturnedTable(const db::Connection& school, const QString& name)
{
    if (!school.tableExists(name, ReturnedAlias))
        throw db::DbError(db::ErrorNumber::TableNotFound, u"The selected database has no table '%1'."_s.arg(name));
}

// A file damaged where no row is read yet would otherwise pass unnoticed.
void checkReturnedFileWhole(const db::Connection& school)
{
    // quick_check(1) stops at the first problem and returns the single row "ok" when it finds
    // none; an empty result counts as damage too.
    const db::Recordset check = school.query(u"PRAGMA "_s + db::quoteName(ReturnedAlias) + u".quick_check(1)"_s);
    if (check.eof() || check.field(0).toString() != u"ok"_s)
        throw db::DbError(db::ErrorNumber::UnrecognizedFormat, u"The selected database is damaged."_s);
}

// Both score tables are there, with every column the school keeps (so that
// no score column is silently emptied by a file whose columns were renamed)
// and the columns the checks of the rows read.
void checkReturnedTables(const db::Connection& school)
{
    requireReturnedTable(school, table::SchoolInfo);
    requireReturnedColumns(school, table::SchoolInfo, {u"SchoolName"_s, u"EmisCode"_s});
    // checked[i] goes with ScoreTables[i]: the answer columns with Orvan_AssessmentScore, the
    // final-score columns with Orvan_FinalScore. Reordering one list without the other would check
    // the wrong columns.
    const QStringList checked[] = {{u"LNID"_s, u"keyquestion"_s, u"Score"_s},
                                   {u"LNID"_s, u"FinalScore"_s, u"MaxScore"_s}};
    for (int i = 0; i < ScoreTables.size(); ++i) {
        const QString& name = ScoreTables[i];
        requireReturnedTable(school, name);
        QStringList needed = checked[i];
        // When the school lacks the table, only the checked columns are required, as the table is
        // then created from the returned one.
        if (school.tableExists(name)) {
            for (const db::ColumnInfo& column : school.columns(name))
                needed << column.name;
        }
        requireReturnedColumns(school, name, needed);
    }
}

SchoolIdentity returnedSchool(const db::Connection& school)
{
    // Only the first row is read. An empty SchoolInfo gives an empty identity, which IsSameSchool
    // then compares by name.
    const db::Recordset rs =
        school.query(u"SELECT SchoolName, EmisCode FROM "_s + ReturnedAlias + u".SchoolInfo LIMIT 1"_s);
    if (rs.eof())
        return {};
    return {rs.text(u"SchoolName"_s), rs.text(u"EmisCode"_s)};
}

SchoolIdentity ownSchool(const db::Connection& school)
{
    const std::optional<GeneralInfo> info = ReadGeneralInfo(school);
    return info ? SchoolIdentity{info->schoolName, info->emisCode} : SchoolIdentity{};
}

QSet<qint64> registeredLearners(const db::Connection& school)
{
    QSet<qint64> learners;
    if (!school.tableExists(table::LearnerRegistration))
        return learners;
    // IDs that are not whole numbers are left out, so their learners' rows are refused. A school
    // without the registration table gets an empty set, and every row is refused.
    school.queryRows(u"SELECT DISTINCT ID FROM main.Orvan_LearnerRegistration"_s, {}, [&learners](const db::RowReader& row) {
        if (const std::optional<qint64> id = WholeNumber(row.value(0)))
            learners.insert(*id);
    });
    return learners;
}

// Counts every refused row but keeps only the first reason, which the message shows together with
// the total.
struct RowRefusals {
    qint64 count = 0;
    QString first;

    void add(const std::optional<QString>& refusal)
    {
        if (!refusal)
            return;
        if (count++ == 0)
            first = *refusal;
    }
};

RowRefusals refusedRows(const db::Connection& school)
{
    const QSet<qint64> registered = registeredLearners(school);
    RowRefusals refusals;
    // Both tables are read in full even after a refusal, so the count in the message covers every
    // row.
    school.queryRows(u"SELECT LNID, keyquestion, Score FROM "_s + ReturnedAlias + u".Orvan_AssessmentScore"_s, {},
                     [&](const db::RowReader& row) {
                         refusals.add(AnswerRefusal({row.value(0), row.value(1), row.value(2)}, registered));
                     });
    school.queryRows(u"SELECT LNID, FinalScore, MaxScore FROM "_s + ReturnedAlias + u".Orvan_FinalScore"_s, {},
                     [&](const db::RowReader& row) {
                         refusals.add(FinalScoreRefusal({row.value(0), row.value(1), row.value(2)}, registered));
                     });
    return refusals;
}

qint64 rowCount(const db::Connection& school, const QString& schema, const QString& name)
{
    // A missing table counts as empty, so a school without score tables is never asked to replace
    // anything.
    if (!school.tableExists(name, schema))
        return 0;
    return school.query(u"SELECT count(*) FROM "_s + db::quoteName(schema) + u"."_s + db::quoteName(name))
        .field(0)
        .toLongLong();
}

ScoreCounts scoreCounts(const db::Connection& school, const QString& schema)
{
    return {rowCount(school, schema, table::AssessmentScore), rowCount(school, schema, table::FinalScore)};
}

void replaceTable(db::Connection& school, const QString& name)
{
    // A table the school lacks is created with the returned table's columns instead of being
    // emptied.
    if (!school.tableExists(name)) {
        db::copyTableFromAttached(school, ReturnedAlias, name);
        return;
    }
    // The delete and the copy run inside the caller's transaction, so a failing copy brings the
    // deleted rows back.
    school.execute(u"DELETE FROM main."_s + db::quoteName(name));
    db::copyRowsFromAttached(school, ReturnedAlias, name);
}

ImportOutcome refused(const QString& refusal) { return {ImportOutcome::Status::Refused, refusal}; }

}  // namespace

// Everything other than a refusal or a decline — no file, the school database chosen, damage,
// missing tables or columns, database errors — leaves as a thrown db::DbError.
ImportOutcome ImportAssessmentScores(const QString& schoolDbPath, const QString& returnedPath,
                                     const QString& password, const ConfirmReplace& confirmReplace)
{
    if (returnedPath.trimmed().isEmpty())
        throw db::DbError(db::ErrorNumber::FileNotFound, u"No file selected."_s);
    if (files::sameFile(schoolDbPath, returnedPath))
        throw db::DbError(db::ErrorNumber::FileInUse,
                          u"The selected file is the school database itself. Select the assessment database "
                          u"returned by the assessor."_s);
    // The copy must outlive the attachment, which reads from it until the detach at the end.
    const db::ReadingCopy returned(returnedPath);
    db::Connection school;
    school.open(schoolDbPath, password);
    try {
        attachReturned(school, returned, returnedPath, password);
    } catch (const db::DbError& error) {
        // Only a wrong password becomes a refusal; any other attach error is rethrown as it came.
        if (error.number() != db::ErrorNumber::NotValidPassword)
            throw;
        return refused(db::otherInstallationNotice(u"This assessment file"_s));
    }
    checkReturnedFileWhole(school);
    checkReturnedTables(school);

    const SchoolIdentity fileSchool = returnedSchool(school);
    if (!IsSameSchool(fileSchool, ownSchool(school)))
        return refused(u"This assessment file belongs to another school (%1). It was not imported."_s.arg(
            DescribeSchool(fileSchool)));
    const RowRefusals rows = refusedRows(school);
    // With three bad answers and one bad final score, the message says the file has 4 answers that
    // cannot be imported, and it quotes the first reason found.
    if (rows.count > 0)
        return refused(u"The assessment file has %1 answers that cannot be imported (the first: %2). It was not "
                       u"imported."_s.arg(rows.count)
                           .arg(rows.first));
    // The question waits on the user: no lock is held while it is open.
    if (const ScoreCounts held = scoreCounts(school, u"main"_s);
        held != ScoreCounts{} && !confirmReplace(held, scoreCounts(school, ReturnedAlias)))
        return {ImportOutcome::Status::Declined, {}};

    {
        // The scope commits the transaction before the detach that follows it.
        db::Transaction transaction(school);
        for (const QString& name : ScoreTables)
            replaceTable(school, name);
        transaction.commit();
    }
    school.detach(ReturnedAlias);
    // A default ImportOutcome is Imported, with no refusal text.
    return {};
}

}  // namespace assessment

#include "assessment/registration/SampleRegistration.h"

#include "assessment/registration/SchoolInfoRow.h"
#include "assessment/sampling/LearnerSample.h"
#include "assessment/tables/AssessmentTables.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlNames.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

// Written from the cells; ID, RegistrationDate, DataYear and LOLT come from
// the slice's key.
const QStringList kColumns = {u"Name"_s,   u"IDNo"_s,        u"Gender"_s,     u"Grade"_s,
                              u"Class"_s,  u"DOB"_s,         u"Status"_s,     u"CitizenShip"_s,
                              u"LSENStatus"_s, u"GradeYears"_s, PlacementColumn};

QString cell(const QStringList& row, int col) { return row.value(col - 1); }

// The learner's ID, when the row has one.
std::optional<qint64> learnerId(const QStringList& row)
{
    bool isNumber = false;
    const qint64 id = cell(row, SampleCol::Id).trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional<qint64>(id) : std::nullopt;
}

SliceKey keyOf(qint64 id, const QStringList& row, const RegistrationDay& day)
{
    return {table::LearnerRegistration,
            {{u"ID"_s, id}, {u"RegistrationDate"_s, day.date}, {u"DataYear"_s, day.dataYear},
             {u"LOLT"_s, cell(row, SampleCol::Lolt)}}};
}

db::Params registrationValues(const QStringList& row)
{
    const QString idNo = cell(row, SampleCol::IdNumber);
    const QString placement = cell(row, SampleCol::PreGradeR);
    return {cell(row, SampleCol::Name),
            idNo.isEmpty() ? u"0"_s : idNo,
            cell(row, SampleCol::Gender),
            qlonglong{1},
            cell(row, SampleCol::Class),
            cell(row, SampleCol::BirthDate),
            cell(row, SampleCol::Status),
            cell(row, SampleCol::Citizenship),
            cell(row, SampleCol::Lsen),
            cell(row, SampleCol::GradeYears),
            placement.isEmpty() ? u" "_s : placement};
}

// One write per slice, in the order of the rows: a learner listed twice
// keeps what the later row says, as a delete and insert per row would.
std::vector<SliceRows> writesOf(const std::vector<QStringList>& rows, const RegistrationDay& day)
{
    std::vector<SliceRows> writes;
    for (const QStringList& row : rows) {
        const std::optional<qint64> id = learnerId(row);
        if (!id)
            continue;
        SliceRows write{keyOf(*id, row, day), kColumns, {}};
        if (cell(row, SampleCol::Status) == u"1"_s)
            write.rows.push_back(registrationValues(row));
        const auto same = std::find_if(writes.begin(), writes.end(),
                                       [&write](const SliceRows& other) { return other.slice == write.slice; });
        if (same == writes.end())
            writes.push_back(std::move(write));
        else
            *same = std::move(write);
    }
    return writes;
}

std::vector<SliceKey> keysOf(const std::vector<SliceRows>& writes)
{
    std::vector<SliceKey> keys;
    for (const SliceRows& write : writes)
        keys.push_back(write.slice);
    return keys;
}

void ensurePlacementColumn(db::Connection& connection)
{
    for (const db::ColumnInfo& column : connection.columns(table::LearnerRegistration)) {
        if (column.name.compare(PlacementColumn, Qt::CaseInsensitive) == 0)
            return;
    }
    connection.execute(u"ALTER TABLE %1 ADD COLUMN %2 %3"_s.arg(db::quoteName(table::LearnerRegistration),
                                                                db::quoteName(PlacementColumn),
                                                                db::sqliteColumnType(PlacementColumnType)));
}

}  // namespace

RegistrationDay RegistrationDay::of(const QDate& today)
{
    return {today.toString(u"yyyy/MM/dd"_s), today.year()};
}

void SampleRegistration::remember(const db::Connection& connection, const std::vector<QStringList>& rows,
                                  const RegistrationDay& day)
{
    m_remembered = keysOf(writesOf(rows, day));
    m_saved.remember(connection, m_remembered);
}

RegisterResult SampleRegistration::save(db::Connection& connection, const std::vector<QStringList>& rows,
                                        const RegistrationDay& day)
{
    ensurePlacementColumn(connection);
    const std::vector<SliceRows> writes = writesOf(rows, day);
    // Slices the sample did not show (a language typed over, a new day) were
    // never seen by the user: they are taken as they stand now.
    if (keysOf(writes) != m_remembered)
        remember(connection, rows, day);
    const std::optional<SchoolInfoRow> school = ReadSchoolInfo(connection);
    RegisterResult result;
    result.schoolInfoMissing = !school;
    result.outcome = m_saved.save(connection, writes, [&school](db::Connection& db) {
        if (school)
            WriteSchoolInfo(db, *school);
    });
    // The user has been told; a Register pressed again writes over what the
    // other user stored.
    if (result.outcome == SaveOutcome::ChangedByAnotherUser)
        remember(connection, rows, day);
    return result;
}

}  // namespace assessment

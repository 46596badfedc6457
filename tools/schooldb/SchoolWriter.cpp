/*
 * Turns a built school's rows into host tables on an open connection. writeSchool walks
 * hostTables() in its order and, for each table the variants keep, creates the table, feeds its
 * rows through a RowInserter and then creates its indexes. The row overloads map each kind of row
 * to positional parameters, and insertAll picks the overload from the element type, so insertRows
 * only chooses which collection of the school goes to which table. Passwords reach the account
 * table only in scrambled form.
 */
#include "schooldb/SchoolWriter.h"

#include "appraisal/shell/PasswordScrambler.h"
#include "platform/db/Connection.h"
#include "schooldb/HostSchema.h"
#include "schooldb/RowInserter.h"
#include "schooldb/SchoolData.h"

namespace schooldb {

namespace {

// An empty optional becomes a database Null, so absent link IDs, languages and official subjects
// are stored as Null rather than 0.
db::Value optional(const std::optional<int>& value) { return value ? db::Value(*value) : db::Null(); }

// The stored password: only ever the scrambled form. The scrambler advances
// its seed, so it gets a copy of the account's code.
QString scrambled(const Account& account)
{
    // Both are local copies: ScramblePassword changes the text and the seed in place, while the
    // account itself stays unchanged.
    QString text = account.password;
    qint32 seed = account.userCode;
    ScramblePassword(text, seed);
    return text;
}

db::Params row(const Account& a)
{
    // Values are passed by position, in this order, with the password last and already scrambled.
    return {a.userId, a.profile, optional(a.linkId), a.linkType, a.userName, a.userCode, scrambled(a)};
}

db::Params row(const EducatorRow& e)
{
    return {e.edId, e.key, e.title, e.sName, e.fName, e.initials, e.idNumber, e.persalNumber,
            e.sace, e.gender, e.birthDate, e.race, e.tel1, e.tel2, e.postLevel, e.qualification,
            e.professionalDiploma, e.academicDegree, e.professionalDegree, e.technicalCerDip,
            e.actual, e.acting, e.status, e.emailAddress, e.natureOfAppointment, e.remuneration};
}

db::Params row(const StaffRow& s)
{
    return {s.staffId, s.sName, s.fName, s.initials, s.status, s.personnelCategory};
}

db::Params row(const SchoolDetails& d)
{
    return {d.schoolName, d.district, d.circuit, d.emisCode, d.telCode1, d.telephone1};
}

db::Params row(const SubjectRow& s) { return {s.id, s.name, optional(s.officialSubjectId), s.grade}; }
db::Params row(const OfficialSubjectRow& o) { return {o.subjId, o.subjLocalId}; }
db::Params row(const std::pair<int, QString>& idAndName) { return {idAndName.first, idAndName.second}; }
db::Params row(const TaughtRow& t) { return {t.educatorId, t.subjectId, t.dataYear, t.confidenceLevel}; }
db::Params row(const SpecialisationRow& s) { return {s.educatorId, s.subjectId, s.trainingYears}; }
db::Params row(const QString& patchLevel) { return {patchLevel}; }

db::Params row(const LearnerRow& l)
{
    return {l.id, l.sName, l.fName, l.idNo, l.gender, l.race, optional(l.instructionLanguage),
            optional(l.homeLanguage), l.birthDate, l.status, l.lsenStatus, l.gradeYears, l.grade,
            l.classId, l.citizenship, optional(l.previousPlacement)};
}

db::Params row(const ClassRow& c) { return {c.classId, c.grade, c.className, c.edCode, c.room, c.type}; }

// Resolves row() from the element type at compile time, so a collection whose element has no
// overload fails to build.
template <typename Rows>
void insertAll(RowInserter& inserter, const Rows& rows)
{
    for (const auto& each : rows)
        inserter.insert(row(each));
}

// Patches is dropped only for the Missing variant, and LearnerInfo only when the variant turns its
// table off; every other table is always created.
bool keeps(const Variants& variants, const QString& table)
{
    if (table == table::Patches)
        return variants.patches != PatchesVariant::Missing;
    if (table == table::LearnerInfo)
        return variants.learnerInfoTable;
    return true;
}

// A table with no branch here is still created, only without rows. GeneralInfo gets its single row
// only when the school has details.
void insertRows(RowInserter& inserter, const QString& table, const SchoolData& school)
{
    if (table == table::GlobalSec)
        insertAll(inserter, school.accounts);
    else if (table == table::Patches)
        insertAll(inserter, school.patches);
    else if (table == table::Educators)
        insertAll(inserter, school.educators);
    else if (table == table::StaffMembers)
        insertAll(inserter, school.staff);
    else if (table == table::GeneralInfo && school.details)
        inserter.insert(row(*school.details));
    else if (table == table::Subjects)
        insertAll(inserter, school.subjects);
    else if (table == table::SubjectsOfficial)
        insertAll(inserter, school.officialSubjects);
    else if (table == table::SchoolGrades)
        insertAll(inserter, school.grades);
    else if (table == table::EducatorSubjectsTaught)
        insertAll(inserter, school.taught);
    else if (table == table::SubjectSpecialisation)
        insertAll(inserter, school.specialisations);
    else if (table == table::LearnerInfo)
        insertAll(inserter, school.learners);
    else if (table == table::Classes)
        insertAll(inserter, school.classes);
    else if (table == table::ReportLanguages)
        insertAll(inserter, school.languages);
}

}  // namespace

void writeSchool(db::Connection& connection, const SchoolData& school, const Variants& variants)
{
    for (const HostTable& table : hostTables()) {
        if (!keeps(variants, table.name))
            continue;
        connection.execute(createTableSql(table));
        {
            // The inserter lives in its own block, so it is destroyed, and whatever it finishes on
            // destruction is done, before the indexes are created.
            RowInserter inserter(connection, table);
            insertRows(inserter, table.name, school);
        }
        // Indexes are created only after the table's rows are in.
        for (const QString& statement : createIndexSql(table))
            connection.execute(statement);
    }
}

}  // namespace schooldb

/*
 * Describes, as data, the host tables that the programs read: each table's name, its columns in
 * stored order with their kinds, and whether its first column is the key. From that data it
 * produces the SQL that creates each table and its indexes. hostTables builds the list on its
 * first call and hands out the same vector after that. createTableSql and createIndexSql each take
 * one entry of that list and return statements for that table alone. columnType is the single
 * place where a column kind becomes an SQL type.
 */
#include "schooldb/HostSchema.h"

#include "platform/db/SqlNames.h"

#include <QStringList>

#include <stdexcept>

namespace schooldb {

namespace {

// One helper per column kind turns a UTF-16 literal into a column entry, so the table list below
// reads as plain name lists.
HostColumn text(const char16_t* name) { return {QString::fromUtf16(name), ColumnKind::Text}; }
HostColumn date(const char16_t* name) { return {QString::fromUtf16(name), ColumnKind::DateText}; }
HostColumn number(const char16_t* name) { return {QString::fromUtf16(name), ColumnKind::Integer}; }

// Text and Integer pass the host type names through db::sqliteColumnType, while DateText is plain
// TEXT. The throw after the switch is reached only for a value outside the three enumerators.
QString columnType(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Text: return db::sqliteColumnType(QStringLiteral("TEXT(255)"));
    case ColumnKind::DateText: return QStringLiteral("TEXT");
    case ColumnKind::Integer: return db::sqliteColumnType(QStringLiteral("LONG"));
    }
    throw std::logic_error("unknown column kind");
}

// The column order of each entry is the order in which a row must give its values. The tables
// built without the third element (__Patches, General_Info, EducatorSubjectsTaught,
// SubjectSpecialisation) get no primary key.
std::vector<HostTable> makeHostTables()
{
    return {
        {table::GlobalSec,
         {number(u"UserID"), number(u"ProfID"), number(u"LinkID"), number(u"LinkType"),
          text(u"UserName"), number(u"usercode"), text(u"userpassword")},
         true},
        {table::Patches, {text(u"Patch_Ver")}},
        {table::Educators,
         {number(u"EdID"), text(u"Key"), text(u"Title"), text(u"SName"), text(u"FName"),
          text(u"Initials"), text(u"IDNumber"), text(u"PersalNumber"), text(u"SACE"),
          text(u"Gender"), date(u"BirthDate"), text(u"Race"), text(u"Tel1"), text(u"Tel2"),
          text(u"PostLevel"), text(u"Qualification"), text(u"ProfessionalDiploma"),
          text(u"AcademicDegree"), text(u"ProfessionalDegree"), text(u"TechnicalCerDip"),
          text(u"Actual"), text(u"Acting"), text(u"Status"), text(u"EmailAddress"),
          text(u"NatureofApointment"), text(u"Remuneration")},
         true},
        {table::StaffMembers,
         {number(u"StaffID"), text(u"SName"), text(u"FName"), text(u"Initials"), text(u"Status"),
          text(u"PersonnelCategory")},
         true},
        {table::GeneralInfo,
         {text(u"SchoolName"), text(u"District"), text(u"Circuit"), text(u"EmisCode"),
          text(u"TelCode1"), text(u"Telephone1")}},
        {table::Subjects,
         {number(u"Id"), text(u"Name"), number(u"OfficialSubjectID"), number(u"SubjectGrade")},
         true},
        {table::SubjectsOfficial, {number(u"SubjID"), number(u"SubjLocalID")}, true},
        {table::SchoolGrades, {number(u"ID"), text(u"Name")}, true},
        {table::EducatorSubjectsTaught,
         {number(u"EducatorId"), number(u"SubjectId"), text(u"DataYear"),
          number(u"ConfidenceLevel")}},
        {table::SubjectSpecialisation,
         {number(u"Educatorid"), number(u"Subjectid"), number(u"TrainingYears")}},
        {table::LearnerInfo,
         {number(u"ID"), text(u"SName"), text(u"FName"), text(u"IDNo"), text(u"Gender"),
          text(u"Race"), number(u"InstructionLanguage"), number(u"HomeLanguage"),
          date(u"BirthDate"), text(u"Status"), number(u"LSENStatus"), number(u"GradeYears"),
          number(u"Grade"), number(u"Class"), text(u"Citizenship"),
          number(u"PreviousPlacementofSchool")},
         true},
        {table::Classes,
         {number(u"ClassId"), number(u"Grade"), text(u"ClassName"), text(u"EdCode"),
          text(u"Room"), text(u"Type")},
         true},
        {table::ReportLanguages, {number(u"id"), text(u"Name")}, true},
    };
}

}  // namespace

const std::vector<HostTable>& hostTables()
{
    // A function-local static is built once, on the first call, and C++ makes that first build
    // thread-safe. The returned reference stays valid for the rest of the program, so objects may
    // keep references into it.
    static const std::vector<HostTable> tables = makeHostTables();
    return tables;
}

QString createTableSql(const HostTable& table)
{
    QStringList columns;
    for (const HostColumn& column : table.columns) {
        // Each definition is the quoted name, a space and the column type.
        QString definition = db::quoteName(column.name) + QLatin1Char(' ') + columnType(column.kind);
        // columns is empty only while the first column is handled, so at most one column gets
        // PRIMARY KEY. For example, SchoolGrades gives CREATE TABLE with its quoted ID column
        // first, followed by PRIMARY KEY, and then its Name column.
        if (table.firstColumnIsKey && columns.isEmpty())
            definition += QStringLiteral(" PRIMARY KEY");
        columns << definition;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(db::quoteName(table.name), columns.join(QStringLiteral(", ")));
}

// A table missing from the list below gets an empty list. The index name joins the table and
// column with an underscore, e.g. Learner_Info_Class.
QStringList createIndexSql(const HostTable& table)
{
    // The lookups that the windows make by educator and by class.
    static const QList<std::pair<QString, QString>> indexed = {
        {table::EducatorSubjectsTaught, QStringLiteral("EducatorId")},
        {table::SubjectSpecialisation, QStringLiteral("Educatorid")},
        {table::LearnerInfo, QStringLiteral("Class")},
    };
    QStringList statements;
    // Each table appears once in the list, so each call returns at most one statement here.
    for (const auto& [tableName, column] : indexed) {
        if (tableName != table.name)
            continue;
        statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(db::quoteName(tableName + QLatin1Char('_') + column),
                               db::quoteName(tableName), db::quoteName(column));
    }
    return statements;
}

}  // namespace schooldb

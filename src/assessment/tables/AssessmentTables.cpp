/*
 * Defines the nine OrvanMain tables from compact schema strings and builds their CREATE TABLE
 * statements. toTable parses one kTables entry into an AssessmentTable. AssessmentTables parses
 * all entries once and keeps the result, which AssessmentTableNames reads. Host types such as LONG
 * or MEMO stay as written and are mapped through db::sqliteColumnType only when a statement is
 * built.
 */
#include "assessment/tables/AssessmentTables.h"

#include "platform/db/SqlNames.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

// One table in the compact form the schema is written in: columns as
// "Name TYPE" joined by ", ".
struct TableSource {
    // Refers to one of the table:: constants rather than holding its own copy.
    const QString& name;
    const char* columns;
};

const TableSource kTables[] = {
    {table::Assessments, "keyquestion LONG, SubjectGroup LONG, ItemID LONG, QuestionNo LONG, Question MEMO, "
                         "MaxScore LONG"},
    // LNID ties an answer to its learner (Learner_Info.ID).
    {table::AssessmentScore, "DataYear LONG, LNID LONG, SubjectGroup LONG, keyquestion LONG, Score LONG, "
                             "Assessor LONG, AssessmentDate TEXT(255)"},
    {table::Assessor, "DataYear LONG, LNID LONG, Assessor LONG"},
    {table::FinalScore, "DataYear LONG, LNID LONG, SubjectGroup LONG, FinalScore LONG, MaxScore LONG, "
                        "Assessor LONG"},
    {table::Instructions, "InstructionID LONG, SubjectGroup LONG, ItemID LONG, Instruction MEMO"},
    {table::Items, "ItemID LONG, SubjectGroup LONG, ItemNo LONG, Item TEXT(255), Description MEMO"},
    {table::LearnerRegistration,
     "ID LONG, Name TEXT(255), IDNo TEXT(255), RegistrationDate TEXT(255), Gender TEXT(255), Grade LONG, "
     "Class TEXT(255), LOLT TEXT(255), DOB TEXT(255), DataYear LONG, Status TEXT(255), CitizenShip TEXT(255), "
     "LSENStatus TEXT(255), GradeYears TEXT(255), PreviousPlacementofSchool TEXT(255)"},
    {table::AssessorInstruction, "InstructionID LONG, Heading TEXT(255), Instruction MEMO"},
    // The assessor list grows with the school's assessors, hence MEMO.
    {table::SchoolInfo, "SchoolName TEXT(255), District TEXT(255), Circuit TEXT(255), EmisCode TEXT(255), "
                        "TelNo TEXT(255), PrincipalName TEXT(255), Assessor MEMO"},
};

AssessmentTable toTable(const TableSource& source)
{
    AssessmentTable result{source.name, {}};
    // Splits on ", " and then at each column's first space. "Item TEXT(255)" gives the name Item
    // and the host type TEXT(255), so a type may not contain ", ".
    for (const QString& column : QString::fromLatin1(source.columns).split(u", "_s)) {
        const qsizetype blank = column.indexOf(u' ');
        result.columns.push_back({column.left(blank), column.mid(blank + 1)});
    }
    return result;
}

}  // namespace

const std::vector<AssessmentTable>& AssessmentTables()
{
    // Built on the first call from kTables in array order. That is the order in which
    // BuildOrvanTemplate creates the tables and AssessmentTableNames lists them.
    static const std::vector<AssessmentTable> tables = [] {
        std::vector<AssessmentTable> result;
        for (const TableSource& source : kTables)
            result.push_back(toTable(source));
        return result;
    }();
    return tables;
}

QStringList AssessmentTableNames()
{
    QStringList names;
    for (const AssessmentTable& t : AssessmentTables())
        names << t.name;
    return names;
}

QString CreateAssessmentTableStatement(const AssessmentTable& t)
{
    QStringList columns;
    for (const AssessmentColumn& column : t.columns)
        columns << db::quoteName(column.name) + u' ' + db::sqliteColumnType(column.hostType);
    // Each column becomes its quoted name, a space and its SQLite type, joined by ", ". Nothing
    // adds a key or constraint.
    return u"CREATE TABLE %1 (%2)"_s.arg(db::quoteName(t.name), columns.join(u", "_s));
}

}  // namespace assessment

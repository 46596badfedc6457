#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace assessment {

struct AssessmentColumn {
    QString name;
    QString hostType;  // the host engine's DDL type: "LONG", "TEXT(255)", "MEMO"
};

// One of the tables that OrvanMain keeps in the school database, in the
// template Orvan.mdb and in every assessment database file. No table has a
// key or an index: each writer upholds its logical key itself.
struct AssessmentTable {
    QString name;
    std::vector<AssessmentColumn> columns;
};

namespace table {
inline const QString Assessments = QStringLiteral("Orvan_Assessments");
inline const QString AssessmentScore = QStringLiteral("Orvan_AssessmentScore");
inline const QString Assessor = QStringLiteral("Orvan_Assessor");
inline const QString FinalScore = QStringLiteral("Orvan_FinalScore");
inline const QString Instructions = QStringLiteral("Orvan_Intructions");
inline const QString Items = QStringLiteral("Orvan_Items");
inline const QString LearnerRegistration = QStringLiteral("Orvan_LearnerRegistration");
inline const QString AssessorInstruction = QStringLiteral("Orvan_AssessorInstructionV1");
inline const QString SchoolInfo = QStringLiteral("SchoolInfo");
}  // namespace table

// The nine tables, in the order in which the start-up adds missing ones.
const std::vector<AssessmentTable>& AssessmentTables();
QStringList AssessmentTableNames();

// The CREATE TABLE statement of a table: columns in order, no key.
QString CreateAssessmentTableStatement(const AssessmentTable& table);

// The registration column that a table made from an older template may lack;
// the registration adds it before it writes.
inline const QString PlacementColumn = QStringLiteral("PreviousPlacementofSchool");
inline const QString PlacementColumnType = QStringLiteral("TEXT(255)");

}  // namespace assessment

#pragma once

#include <QString>

#include <vector>

namespace schooldb {

// What a host column holds. Text ignores letter case like the host engine;
// date text keeps its stored digits and sorts by them.
enum class ColumnKind { Text, DateText, Integer };

struct HostColumn {
    QString name;
    ColumnKind kind;
};

struct HostTable {
    QString name;
    std::vector<HostColumn> columns;
    // The first column is the table's id and becomes its INTEGER PRIMARY KEY.
    bool firstColumnIsKey = false;
};

namespace table {
inline const QString GlobalSec = QStringLiteral("GlobalSec");
inline const QString Patches = QStringLiteral("__Patches");
inline const QString Educators = QStringLiteral("Educators");
inline const QString StaffMembers = QStringLiteral("StaffMembers");
inline const QString GeneralInfo = QStringLiteral("General_Info");
inline const QString Subjects = QStringLiteral("Subjects");
inline const QString SubjectsOfficial = QStringLiteral("SubjectsOfficial");
inline const QString SchoolGrades = QStringLiteral("SchoolGrades");
inline const QString EducatorSubjectsTaught = QStringLiteral("EducatorSubjectsTaught");
inline const QString SubjectSpecialisation = QStringLiteral("SubjectSpecialisation");
inline const QString LearnerInfo = QStringLiteral("Learner_Info");
inline const QString Classes = QStringLiteral("Classes");
inline const QString ReportLanguages = QStringLiteral("ReportLanguages");
}  // namespace table

// The host product's tables that the programs read, columns in stored order.
const std::vector<HostTable>& hostTables();

// The CREATE TABLE statement of a host table.
QString createTableSql(const HostTable& table);
// The indexes the host database keeps on the lookup columns of the big tables.
QStringList createIndexSql(const HostTable& table);

}  // namespace schooldb

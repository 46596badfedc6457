#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace assessment {

// The learner list's columns.
namespace ListCol {
inline constexpr int Name = 1;
inline constexpr int IdNumber = 2;  // hidden
inline constexpr int Gender = 3;
inline constexpr int Class = 4;
inline constexpr int Lolt = 5;
inline constexpr int Citizenship = 6;  // hidden, headed "ID"
inline constexpr int Dob = 7;
inline constexpr int Lsen = 8;
inline constexpr int GradeYears = 9;
inline constexpr int Status = 10;
inline constexpr int Id = 11;  // the learner's key
inline constexpr int Count = 11;
}  // namespace ListCol

// Every registration of every year and language, in the order the database
// keeps them, as the list's eleven cell texts (index 0 is column 1); a
// Status "1" reads "Sampled". Throws db::DbError.
std::vector<QStringList> RegisteredLearnerCells(const db::Connection& connection);

// The assessor panel's cells for a learner and year: the staff members
// recorded as the learner's assessor, of any status, archived ones marked.
// Throws db::DbError.
std::vector<QString> LearnerAssessorCells(const db::Connection& connection, qint64 learnerId, qint64 year);

}  // namespace assessment

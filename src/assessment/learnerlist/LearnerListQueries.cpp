/*
 * Reads learner registrations and a learner's assessors from the database and turns each record
 * into the texts the list's grids show. Errors from the queries propagate to the caller.
 */
#include "assessment/learnerlist/LearnerListQueries.h"

#include "common/chooser/ChooserEntry.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace assessment {

std::vector<QStringList> RegisteredLearnerCells(const db::Connection& connection)
{
    const db::Recordset rs = connection.query(
        u"SELECT Name, IDNo, Gender, Class, LOLT, CitizenShip, DOB, LSENStatus, GradeYears, Status, ID "
        "FROM Orvan_LearnerRegistration"_s);
    std::vector<QStringList> rows;
    rows.reserve(rs.rows().size());
    for (const auto& record : rs.rows()) {
        QStringList cells;
        for (const db::Value& value : record)
            cells << value.toString();
        // The SELECT lists its columns in ListCol order, so Status is index 9. For example, "1"
        // becomes "Sampled" and any other value stays as stored.
        QString& status = cells[ListCol::Status - 1];
        if (status == u"1"_s)
            status = u"Sampled"_s;
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<QString> LearnerAssessorCells(const db::Connection& connection, qint64 learnerId, qint64 year)
{
    const db::Recordset rs = connection.query(
        u"SELECT s.StaffID, s.SName, s.FName, s.Initials, s.Status FROM Orvan_Assessor a "
        "INNER JOIN StaffMembers s ON a.Assessor = s.StaffID WHERE a.LNID = ? AND a.DataYear = ? "
        "ORDER BY s.Status, s.SName COLLATE NAMES, s.Initials COLLATE NAMES"_s,
        {learnerId, year});
    std::vector<QString> cells;
    for (const auto& row : rs.rows())
        cells.push_back(u" "_s + chooser::SelectedText(row[1].toString(), row[3].toString(), row[4].toString() == u"A"_s));
    return cells;
}

}  // namespace assessment

/*
 * Extends the register test school with helpers that insert descriptor choices and stored scores
 * straight into the appraisal tables, plus a helper that reads a count. Tests call these helpers
 * to seed rows before exercising the reading and saving code.
 */
#pragma once

#include "appraisal/register/RegisterTestSchool.h"

// The test school with its appraisal tables, and the rows that the
// appraisal windows read: chosen descriptors and stored scores.
class ScoringTestSchool : public RegisterTestSchool {
protected:
    // Adds one Telvo_Educator_Desc row whose Status defaults to "Yes" for the current Year.
    void choose(int edId, int standard, int criteriaId, const QString& status = QStringLiteral("Yes"), int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, "
                                        "Status) VALUES (?, ?, ?, ?, ?)"),
                         {year, edId, standard, criteriaId, status});
    }
    // Chooses "Yes" for every rated item of a post level 3 to 5 standard.
    void chooseAll(int edId, int standard, int year = Year)
    {
        // Copies every CriteriaID of the standard from Telvo_PerformanceCriteriasPL3to4 as a "Yes"
        // choice.
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, "
                                        "Status) SELECT ?, ?, StandardID, CriteriaID, 'Yes' FROM "
                                        "Telvo_PerformanceCriteriasPL3to4 WHERE StandardID = ?"),
                         {year, edId, standard});
    }
    // Single-space default comments match what the save code writes for empty comments, and
    // DateCompleted is fixed.
    void storeScore(const QString& table, int edId, int standard, int criteriaId, const db::Value& midYear,
                    const db::Value& annual, const QString& midComment = QStringLiteral(" "),
                    const QString& annualComment = QStringLiteral(" "), int year = Year)
    {
        // Only the self table names its score columns MidYearSelf and AnnualSelf; any other table
        // name gets the appraiser columns.
        const bool self = table == QStringLiteral("Telvo_Educator_SelfAppraisal");
        school().execute(QStringLiteral("INSERT INTO %1 (DataYear, EdID, StandardID, CriteriaID, %2, %3, "
                                        "DateCompleted, MidYearComments, AnnualComments) "
                                        "VALUES (?, ?, ?, ?, ?, ?, '01/02/2026', ?, ?)")
                             .arg(table, self ? QStringLiteral("MidYearSelf") : QStringLiteral("MidYearAppraiser"),
                                  self ? QStringLiteral("AnnualSelf") : QStringLiteral("AnnualAppraiser")),
                         {year, edId, standard, criteriaId, midYear, annual, midComment, annualComment});
    }
    // Returns the first field of the query's first row, so it is meant for COUNT queries.
    qint64 count(const QString& sql, const db::Params& params = {})
    {
        return school().query(sql, params).field(0).toLongLong();
    }
};

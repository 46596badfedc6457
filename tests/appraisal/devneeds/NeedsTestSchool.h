/*
 * Extends ScoringTestSchool with helpers that write annual scores, stored item and subject needs
 * and taught subjects straight into the school database. A reader renders the stored need rows as
 * comparable strings. SetUp sets the session year to Year after the base setup, so code reading
 * gCurrentYear uses the year the helpers default to.
 */
#pragma once

#include "appraisal/scoring/ScoringTestSchool.h"
#include "common/SessionState.h"

#include <QStringList>

// The test school with helpers to seed scores, taught subjects and stored
// needs.
class NeedsTestSchool : public ScoringTestSchool {
protected:
    void SetUp() override
    {
        ScoringTestSchool::SetUp();
        gCurrentYear = QString::number(Year);
    }

    void scoreAnnual(int edId, int standard, int criteriaId, const db::Value& score, int year = Year)
    {
        storeScore(QStringLiteral("Telvo_Educator_Appraisal"), edId, standard, criteriaId, 3, score,
                   QStringLiteral(" "), QStringLiteral(" "), year);
    }
    // The keys are db::Value so tests can store ids with no reference row. texts.value(i) gives a
    // null string past the list's end, so {"Old"} leaves three fields null.
    void storeItemNeed(int edId, const db::Value& standard, const db::Value& criteriaId, const QStringList& texts,
                       int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_DevNeeds (DataYear, EdID, StandardID, CriteriaID, "
                                        "Action, Responsibility, Timeframe, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {year, edId, standard, criteriaId, texts.value(0), texts.value(1), texts.value(2),
                          texts.value(3)});
    }
    void storeSubjectNeed(int edId, const db::Value& localId, const db::Value& officialId, const QStringList& texts,
                          int year = Year)
    {
        school().execute(QStringLiteral("INSERT INTO Telvo_Educator_DevNeeds_Subjects (DataYear, EdID, SubjLocalID, "
                                        "SubjOfficialID, Topic, Action, Responsibility, Timeframe, Remarks) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {year, edId, localId, officialId, texts.value(0), texts.value(1), texts.value(2),
                          texts.value(3), texts.value(4)});
    }
    // The year is text, so tests can store it padded with blanks.
    void teach(int edId, int subjectId, const db::Value& confidence, const QString& year = QString::number(Year))
    {
        school().execute(QStringLiteral("INSERT INTO EducatorSubjectsTaught (EducatorId, SubjectId, DataYear, "
                                        "ConfidenceLevel) VALUES (?, ?, ?, ?)"),
                         {edId, subjectId, year, confidence});
    }
    // The stored needs as "key1|key2: texts joined by /", in key order.
    QStringList storedNeeds(const QString& table)
    {
        // Any table name other than the item table reads the subject table.
        const bool items = table == QStringLiteral("Telvo_Educator_DevNeeds");
        // In SQL a NULL column makes the whole || concatenation NULL, so such a row renders as a
        // null string.
        const QString sql =
            items ? QStringLiteral("SELECT StandardID || '|' || CriteriaID || ': ' || Action || '/' || Responsibility "
                                   "|| '/' || Timeframe || '/' || Remarks FROM Telvo_Educator_DevNeeds "
                                   "ORDER BY EdID, StandardID, CriteriaID")
                  : QStringLiteral("SELECT SubjLocalID || '|' || SubjOfficialID || ': ' || Topic || '/' || Action "
                                   "|| '/' || Responsibility || '/' || Timeframe || '/' || Remarks "
                                   "FROM Telvo_Educator_DevNeeds_Subjects ORDER BY EdID, SubjLocalID, SubjOfficialID");
        // Rows come sorted by educator, then by key pair, which fixes the order the tests compare.
        QStringList rows;
        const db::Recordset rs = school().query(sql);
        for (const auto& row : rs.rows())
            rows << row[0].toString();
        return rows;
    }
};

/*
 * Holds one plain record per host-table row, filled before anything is written. Three states are
 * kept apart: a QString column is never Null, a db::Value column may be Null or "", and
 * std::optional marks integer fields that may be left empty. SchoolData gathers the rows of every
 * table along with the sign-in accounts and patch texts.
 */
#pragma once

#include "platform/db/Value.h"
#include "schooldb/SchoolBuilder.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace schooldb {

// The rows of one school before they are written. Columns that may hold Null
// are db::Value; a null Value is Null, an empty text is "".

struct EducatorRow {
    int edId = 0;
    QString key, title, sName, fName, initials, idNumber, persalNumber, sace, gender;
    // Educators' birth dates are QString and so never Null, unlike learners' db::Value birth
    // dates.
    QString birthDate, race, tel1, tel2;
    db::Value postLevel;
    QString qualification, professionalDiploma, academicDegree, professionalDegree,
        technicalCerDip;
    QString actual, acting, status;
    db::Value emailAddress;
    QString natureOfAppointment;
    db::Value remuneration;
};

struct StaffRow {
    int staffId = 0;
    QString sName, fName, initials, status, personnelCategory;
};

struct SchoolDetails {
    db::Value schoolName, district, circuit, emisCode, telCode1, telephone1;
};

struct SubjectRow {
    int id = 0;
    QString name;
    std::optional<int> officialSubjectId;
    int grade = 0;
};

struct OfficialSubjectRow {
    int subjId = 0;
    int subjLocalId = 0;
};

struct TaughtRow {
    int educatorId = 0;
    int subjectId = 0;
    // The DataYear column is declared as text in the host schema, hence a QString.
    QString dataYear;
    int confidenceLevel = 0;
};

struct SpecialisationRow {
    int educatorId = 0;
    int subjectId = 0;
    int trainingYears = 0;
};

struct ClassRow {
    int classId = 0;
    int grade = 0;
    QString className, edCode, room, type;
};

struct LearnerRow {
    int id = 0;
    QString sName, fName;
    db::Value idNo;
    QString gender, race;
    std::optional<int> instructionLanguage, homeLanguage;
    db::Value birthDate;
    QString status;
    // A default-built learner has 1 in these three fields and class 0.
    int lsenStatus = 1, gradeYears = 1, grade = 1, classId = 0;
    QString citizenship;
    std::optional<int> previousPlacement;
};

struct SchoolData {
    std::vector<Account> accounts;
    QStringList patches;
    std::vector<EducatorRow> educators;
    std::vector<StaffRow> staff;
    std::optional<SchoolDetails> details;  // empty: no General_Info row
    std::vector<SubjectRow> subjects;
    std::vector<OfficialSubjectRow> officialSubjects;
    // Pairs of id and name, matching the two columns of SchoolGrades; languages below match
    // ReportLanguages in the same way.
    std::vector<std::pair<int, QString>> grades;
    std::vector<TaughtRow> taught;
    std::vector<SpecialisationRow> specialisations;
    std::vector<LearnerRow> learners;
    std::vector<ClassRow> classes;
    std::vector<std::pair<int, QString>> languages;
};

}  // namespace schooldb

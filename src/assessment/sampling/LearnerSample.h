#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace assessment {

class SampleRandom;

// One learner read for the sample, the twelve values kept by name.
struct SampleRecord {
    db::Value id, sName, fName, idNo, gender, className, languageName, birthDate, citizenship, lsenStatus,
        gradeYears, previousPlacement;
};

// The sample grid's columns.
namespace SampleCol {
inline constexpr int Name = 1;
inline constexpr int IdNumber = 2;
inline constexpr int Gender = 3;
inline constexpr int Class = 4;
inline constexpr int Lolt = 5;
inline constexpr int Id = 6;
inline constexpr int Status = 7;  // a check box: "1" present, "0" not
inline constexpr int BirthDate = 8;
inline constexpr int Citizenship = 9;
inline constexpr int Lsen = 10;
inline constexpr int GradeYears = 11;
inline constexpr int PreGradeR = 12;
inline constexpr int Count = 12;
}  // namespace SampleCol

// The texts of a sample row, columns 1 to 12 (index 0 is column 1); the
// Status box starts unticked.
QStringList SampleRowCells(const SampleRecord& record);

// "Non LSEN" for the host's LSENStatus 1, "LSEN" otherwise.
QString LsenText(const db::Value& lsenStatus);
// The placement before Grade R: "None", "Non Formal", "Formal"; "" for
// anything else.
QString PreGradeRText(const db::Value& placement);

// The draw of one GO: the Grade 1 class drawn and its learners in the order
// shown, at most the sample size.
struct SampleDraw {
    qint64 classId = 0;  // 0: the school has no Grade 1 class
    std::vector<SampleRecord> learners;
};

// The sample's reads of the host tables. Every method throws db::DbError.
class LearnerSampler {
public:
    explicit LearnerSampler(const db::Connection& connection) : m_db(connection) {}

    // The names of the languages of the school's current Grade 1 learners, in
    // the order the database gives their codes; codes without a fixed name
    // add nothing.
    QStringList languageNames() const;

    // Draws one Grade 1 class at random, reads its current learners of the
    // language who fit the sample's conditions, shuffles them and keeps the
    // first sampleSize.
    SampleDraw draw(int languageCode, int sampleSize, SampleRandom& random) const;

    std::vector<qint64> grade1Classes() const;
    // The learners of the class who may be sampled, in the order read.
    std::vector<SampleRecord> classLearners(qint64 classId, int languageCode) const;

private:
    const db::Connection& m_db;
};

// Shuffles the records in place, each order equally likely.
void ShuffleSample(std::vector<SampleRecord>& records, SampleRandom& random);

}  // namespace assessment

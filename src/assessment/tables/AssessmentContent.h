#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace assessment {

// The two subject groups of the Grade 1 assessment, as SubjectGroup stores them.
namespace SubjectGroup {
inline constexpr int Mathematics = 0;
inline constexpr int Language = 1;
}  // namespace SubjectGroup

// The number of key questions of each subject group: a learner with an answer
// to each of them has completed that part of the assessment.
inline constexpr int MathematicsKeyQuestions = 39;
inline constexpr int LanguageKeyQuestions = 48;

// The fixed rows of one table of the assessment instrument, as stored.
struct ContentTable {
    QString name;
    QStringList columns;
    std::vector<db::Params> rows;
};

// The instrument that the template carries: the items, key questions,
// instructions per item and the assessor's instructions.
const std::vector<ContentTable>& AssessmentContent();

}  // namespace assessment

#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <unordered_map>
#include <vector>

namespace db {
class Connection;
}

namespace assessment {

// The two subject groups of the assessment, as Orvan_AssessmentScore numbers
// them, and the number of key questions answered that completes each.
enum class SubjectGroup { Mathematics = 0, Language = 1 };
inline constexpr int MathematicsComplete = 39;
inline constexpr int LanguageComplete = 48;

enum class ProgressState { Completed, Incompleted, NoAssessmentData };

ProgressState ProgressStateFor(SubjectGroup group, int answered);
QString ProgressStateText(ProgressState state);
QColor ProgressStateColour(ProgressState state);

// How many distinct key questions of the assessment each learner has
// answered per subject group. Answers to questions that are not among the
// assessment's key questions do not count.
class ProgressCounts {
public:
    static ProgressCounts read(const db::Connection& connection);

    // 0 for a learner without answers.
    int answered(qint64 learnerId, SubjectGroup group) const;

private:
    std::unordered_map<qint64, std::array<int, 2>> m_counts;
};

}  // namespace assessment

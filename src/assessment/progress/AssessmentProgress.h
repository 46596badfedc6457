#pragma once

#include <QString>

#include <array>
#include <unordered_map>

namespace db {
class Connection;
}

namespace assessment {

enum class ProgressState { Completed, Incompleted, NoAssessmentData };

// The state of a subject group (SubjectGroup::Mathematics, ::Language) after
// so many of its key questions were answered: complete at the number of the
// group's key questions.
ProgressState ProgressStateFor(int subjectGroup, int answered);
QString ProgressStateText(ProgressState state);

// How many distinct key questions of the assessment each learner has
// answered per subject group. Answers to questions that are not among the
// assessment's key questions do not count.
class ProgressCounts {
public:
    static ProgressCounts read(const db::Connection& connection);

    // 0 for a learner without answers.
    int answered(qint64 learnerId, int subjectGroup) const;

private:
    std::unordered_map<qint64, std::array<int, 2>> m_counts;
};

}  // namespace assessment

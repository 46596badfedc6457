/*
 * Turns stored answers into a progress state per learner and subject group. ProgressCounts::read
 * runs one grouped query. It counts the distinct key questions each learner answered per group,
 * counting only questions listed in Orvan_Assessments. answered then looks a count up,
 * ProgressStateFor compares it with the group's key-question total, and ProgressStateText gives
 * the word shown for the state.
 */
#include "assessment/progress/AssessmentProgress.h"

#include "assessment/tables/AssessmentContent.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace assessment {

ProgressState ProgressStateFor(int subjectGroup, int answered)
{
    // Any group other than Mathematics is measured against the language total. A count at or above
    // the total is Completed, a count from 1 up is Incompleted, and 0 or less is NoAssessmentData.
    const int complete = subjectGroup == SubjectGroup::Mathematics ? MathematicsKeyQuestions : LanguageKeyQuestions;
    if (answered >= complete)
        return ProgressState::Completed;
    return answered > 0 ? ProgressState::Incompleted : ProgressState::NoAssessmentData;
}

QString ProgressStateText(ProgressState state)
{
    switch (state) {
    case ProgressState::Completed:
        return u"Completed"_s;
    case ProgressState::Incompleted:
        return u"Incompleted"_s;
    case ProgressState::NoAssessmentData:
        // Falls through to the text after the switch, which also covers any value outside the
        // three named states.
        break;
    }
    return u"No Assessment Data"_s;
}

ProgressCounts ProgressCounts::read(const db::Connection& connection)
{
    // One pass over the answers for the whole list; a question answered
    // twice counts once.
    const db::Recordset rs = connection.query(
        u"SELECT s.LNID, s.SubjectGroup, count(DISTINCT s.keyquestion) FROM Orvan_AssessmentScore AS s "
        u"WHERE s.SubjectGroup IN (?, ?) AND s.LNID IS NOT NULL "
        u"AND s.keyquestion IN (SELECT a.keyquestion FROM Orvan_Assessments AS a) "
        u"GROUP BY s.LNID, s.SubjectGroup"_s,
        {SubjectGroup::Mathematics, SubjectGroup::Language});
    ProgressCounts counts;
    for (const auto& row : rs.rows()) {
        // The subject group value is the array index, so each learner's pair holds one count per
        // group.
        const auto group = static_cast<std::size_t>(row[1].toLongLong());
        // The first write for a learner value-initialises its array, so a group the learner never
        // answered stays 0.
        counts.m_counts[row[0].toLongLong()][group] = static_cast<int>(row[2].toLongLong());
    }
    return counts;
}

int ProgressCounts::answered(qint64 learnerId, int subjectGroup) const
{
    const auto found = m_counts.find(learnerId);
    // An unknown learner or a group outside 0..1 gives 0 rather than an index into the pair.
    if (found == m_counts.end() || subjectGroup < 0 || subjectGroup > 1)
        return 0;
    return found->second[static_cast<std::size_t>(subjectGroup)];
}

}  // namespace assessment

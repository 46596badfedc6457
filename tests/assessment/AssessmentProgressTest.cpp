/*
 * Checks how assessment progress is judged in two ways. The first is the plain mapping from a
 * subject group and a number of answered key questions to a state, its text and its colour. The
 * second is ProgressCounts, read from a school made with makeSchool. Each fixture test starts from
 * its own school, adds answers with addAnswers, and then reads the counts once.
 */
#include "AssessmentFiles.h"

#include "assessment/progress/AssessmentProgress.h"

using namespace assessment;

namespace {

class AssessmentProgressTest : public AssessmentFilesTest {
protected:
    // Built when each test's fixture is constructed, so each test gets its own school file.
    QString m_school = makeSchool();
};

TEST(AssessmentProgressStates, ThresholdsOfEachSubjectGroup)
{
    // The edges of each range: Mathematics turns Completed at 39 answered and Language at 48. One
    // below either threshold is Incompleted, and 0 answered (checked for Mathematics) is
    // NoAssessmentData.
    const struct {
        SubjectGroup group;
        int answered;
        ProgressState state;
    } cases[] = {
        {SubjectGroup::Mathematics, 0, ProgressState::NoAssessmentData},
        {SubjectGroup::Mathematics, 1, ProgressState::Incompleted},
        {SubjectGroup::Mathematics, 38, ProgressState::Incompleted},
        {SubjectGroup::Mathematics, 39, ProgressState::Completed},
        {SubjectGroup::Language, 39, ProgressState::Incompleted},
        {SubjectGroup::Language, 47, ProgressState::Incompleted},
        {SubjectGroup::Language, 48, ProgressState::Completed},
        {SubjectGroup::Language, 50, ProgressState::Completed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressStateFor(c.group, c.answered), c.state) << c.answered;
    EXPECT_EQ(ProgressStateText(ProgressState::Completed), QStringLiteral("Completed"));
    EXPECT_EQ(ProgressStateText(ProgressState::Incompleted), QStringLiteral("Incompleted"));
    EXPECT_EQ(ProgressStateText(ProgressState::NoAssessmentData), QStringLiteral("No Assessment Data"));
    EXPECT_EQ(ProgressStateColour(ProgressState::Completed), QColor(0, 255, 0));
    EXPECT_EQ(ProgressStateColour(ProgressState::Incompleted), QColor(255, 191, 0));
    EXPECT_EQ(ProgressStateColour(ProgressState::NoAssessmentData), QColor(255, 0, 0));
}

TEST_F(AssessmentProgressTest, EachLearnerCountsOwnDistinctKeyQuestions)
{
    EXPECT_EQ(ProgressCounts::read(*open(m_school)).answered(101, SubjectGroup::Mathematics), 0);

    // Learner 101 reaches exactly the Mathematics threshold (questions 1..39) and stays one short
    // of the Language one (questions 51..97).
    addAnswers(m_school, 101, 0, 1, 39);
    addAnswers(m_school, 101, 1, 51, 47);
    addAnswers(m_school, 102, 0, 1, 38);
    addAnswers(m_school, 102, 0, 1, 38);     // the same questions again count once
    addAnswers(m_school, 102, 1, 500, 60);   // questions the assessment does not have
    addAnswers(m_school, 102, 1, 51, 48);
    addAnswers(m_school, 103, 2, 1, 50);     // no such subject group
    // The counts are read once after every insert. answered looks them up per learner and group,
    // and gives 0 for a learner with no rows, such as 999.
    const ProgressCounts counts = ProgressCounts::read(*open(m_school));
    EXPECT_EQ(counts.answered(101, SubjectGroup::Mathematics), 39);
    EXPECT_EQ(counts.answered(101, SubjectGroup::Language), 47);
    EXPECT_EQ(counts.answered(102, SubjectGroup::Mathematics), 38);
    EXPECT_EQ(counts.answered(102, SubjectGroup::Language), 48);
    EXPECT_EQ(counts.answered(103, SubjectGroup::Mathematics), 0);
    EXPECT_EQ(counts.answered(999, SubjectGroup::Language), 0);
}

}  // namespace

/*
 * Checks how assessment progress is judged. It covers the state each count of answered key
 * questions gives in each subject group, the text and colour of each state, and how ProgressCounts
 * reads the counts from a school database. Answers are added with the fixture's addAnswers and
 * counted per learner and subject group.
 */
#include "assessment/exchange/AssessmentFiles.h"

#include "assessment/progress/AssessmentProgress.h"
#include "assessment/progress/ProgressSheet.h"
#include "assessment/tables/AssessmentContent.h"

using namespace assessment;

namespace {

class AssessmentProgressTest : public AssessmentFilesTest {};
// Plain ints, so the cases and addAnswers can take them alongside a raw group number such as 2.
constexpr int Maths = SubjectGroup::Mathematics;
constexpr int Language = SubjectGroup::Language;

// Mathematics is completed from 39 answered key questions and language from 48. Any count from 1
// up to the threshold is incompleted, and 0 means no assessment data.
TEST(AssessmentProgressStates, ThresholdsOfEachSubjectGroup)
{
    const struct {
        int group;
        int answered;
        ProgressState state;
    } cases[] = {
        {Maths, 0, ProgressState::NoAssessmentData},
        {Maths, 1, ProgressState::Incompleted},
        {Maths, 38, ProgressState::Incompleted},
        {Maths, 39, ProgressState::Completed},
        {Language, 39, ProgressState::Incompleted},
        {Language, 47, ProgressState::Incompleted},
        {Language, 48, ProgressState::Completed},
        {Language, 50, ProgressState::Completed},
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
    EXPECT_EQ(ProgressCounts::read(*openFile(m_school)).answered(101, Maths), 0);

    addAnswers(m_school, 101, Maths, FirstMathematicsKey, 39);
    addAnswers(m_school, 101, Language, FirstLanguageKey, 47);
    addAnswers(m_school, 102, Maths, FirstMathematicsKey, 38);
    addAnswers(m_school, 102, Maths, FirstMathematicsKey, 38);  // the same questions again count once
    addAnswers(m_school, 102, Language, 5001, 60);              // questions the assessment does not have
    addAnswers(m_school, 102, Language, FirstLanguageKey, 48);
    addAnswers(m_school, 103, 2, FirstMathematicsKey, 39);      // no such subject group
    const ProgressCounts counts = ProgressCounts::read(*openFile(m_school));
    EXPECT_EQ(counts.answered(101, Maths), 39);
    EXPECT_EQ(counts.answered(101, Language), 47);
    EXPECT_EQ(counts.answered(102, Maths), 38);
    // The count is 48, not 108, because the 60 answers from key 5001 are not counted.
    EXPECT_EQ(counts.answered(102, Language), 48);
    // Learner 103's answers use mathematics keys but are stored under group 2. The count goes by
    // the stored group, so maths shows 0.
    EXPECT_EQ(counts.answered(103, Maths), 0);
    // A learner with no answers at all also reads 0.
    EXPECT_EQ(counts.answered(999, Language), 0);
}

}  // namespace

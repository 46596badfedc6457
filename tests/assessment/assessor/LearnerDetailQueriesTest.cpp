/*
 * Checks that ReadLearnerDetails returns details only for a current learner whose language of
 * instruction has a name. For those learners it fills the instruction language, the class and the
 * home language as both a code and a name.
 */
#include "assessment/AssessmentFixture.h"

#include "assessment/assessor/LearnerDetailQueries.h"
#include "schooldb/TestSchool.h"

using namespace Qt::StringLiterals;
namespace fixture = schooldb::fixture;
namespace learner = schooldb::fixture::learner;

namespace {
class LearnerDetailQueriesTest : public AssessmentTest {};
}  // namespace

TEST_F(LearnerDetailQueriesTest, ReadOnlyACurrentLearnerWhoseLanguageOfInstructionHasAName)
{
    makeSchool({}, false);
    const std::unique_ptr<db::Connection> school = openSchool();
    const struct {
        qint64 learnerId;
        bool read;
        QString homeLanguage;
        QString homeLanguageName;
    } cases[] = {
        {learner::BornFirstDay, true, QString::number(fixture::language::IsiZulu), u"IsiZulu"_s},
        {learner::HomeLanguageNull, true, QString(), QString()},
        {learner::LanguageWithoutName, false, {}, {}},
        {learner::LanguageNull, false, {}, {}},
        {learner::Left, false, {}, {}},
        {999999, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.learnerId);
        const std::optional<assessment::LearnerDetails> details = assessment::ReadLearnerDetails(*school, c.learnerId);
        // ASSERT stops this case as soon as reading and expectation disagree. The continue below
        // skips field checks for learners that are not read.
        ASSERT_EQ(details.has_value(), c.read);
        if (!details)
            continue;
        EXPECT_EQ(details->instructionLanguageName, u"English"_s);
        EXPECT_EQ(details->className, u"1A"_s);
        EXPECT_EQ(details->homeLanguage, c.homeLanguage);
        EXPECT_EQ(details->homeLanguageName, c.homeLanguageName);
    }
}

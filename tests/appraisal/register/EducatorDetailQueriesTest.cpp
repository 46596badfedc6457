/*
 * Reads educator details from a freshly built test school and checks that an archived educator is
 * read only when any status is asked for.
 */
#include "appraisal/register/EducatorDetailQueries.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"
#include "schooldb/TestSchool.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;
namespace fixture = schooldb::fixture;
using appraisal::WhichEducators;

namespace {

class EducatorDetailQueriesTest : public HollinTest {
protected:
    // Builds a new school database in the test's temp folder and opens it with the configured
    // password, so each case reads the fixture rows unchanged.
    void SetUp() override
    {
        HollinTest::SetUp();
        const QString path = tempPath(u"school.mdb"_s);
        schooldb::makeTestSchool(path);
        m_school.open(path, settings::DatabasePassword());
    }

    db::Connection m_school;
};

}  // namespace

TEST_F(EducatorDetailQueriesTest, ReadsACurrentEducatorAndAnArchivedOneOnlyWhenAsked)
{
    const struct {
        qint64 edId;
        WhichEducators which;
        QString surname;  // "" when none is read
    } cases[] = {
        {fixture::DOliveira, WhichEducators::CurrentOnly, u"D'Oliveira"_s},
        {fixture::DOliveira, WhichEducators::AnyStatus, u"D'Oliveira"_s},
        {fixture::ArchivedPostLevel1, WhichEducators::CurrentOnly, QString()},
        {fixture::ArchivedPostLevel1, WhichEducators::AnyStatus, u"Zulu"_s},
        {9999, WhichEducators::AnyStatus, QString()},
    };
    for (const auto& c : cases) {
        const std::optional<appraisal::EducatorDetails> educator =
            appraisal::ReadEducatorDetails(m_school, c.edId, c.which);
        // An empty string means nothing was read, so the unknown ID 9999 and the archived educator
        // read as current-only both expect it.
        EXPECT_EQ(educator ? educator->surname : QString(), c.surname) << c.edId;
    }
}

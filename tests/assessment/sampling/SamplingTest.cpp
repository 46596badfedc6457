/*
 * Checks the learner sampler against a fixture school database that is rebuilt for each test. It
 * covers the Grade 1 language list, which learners of a class and language qualify, and the
 * birth-date window. It also covers the seeded one-class draw with its shuffle, and how a sample
 * row turns into text. SetUp builds the school and keeps an open connection in m_school, which
 * each test hands to a new LearnerSampler. idsOf reduces records to numeric ids so tests compare
 * membership without caring about order. One test closes that connection and rebuilds the school
 * without Grade 1 classes before opening it again.
 */
#include "assessment/AssessmentFixture.h"
#include "common/SessionState.h"

#include "assessment/sampling/LearnerSample.h"
#include "assessment/sampling/SampleAgeWindow.h"
#include "assessment/sampling/SampleRandom.h"
#include "schooldb/TestSchool.h"

#include <QSet>

#include <set>

using namespace Qt::StringLiterals;
using namespace assessment;
namespace fx = schooldb::fixture;

namespace {

class SamplingTest : public AssessmentTest {
protected:
    void SetUp() override
    {
        AssessmentTest::SetUp();
        // Builds the school with default fixture options; it has to exist before openSchool can
        // connect to it.
        makeSchool({}, false);
        m_school = openSchool();
    }

    // A std::set drops order and duplicates, so when its size equals the record count no learner
    // appears twice; the draw test relies on this.
    std::set<qint64> idsOf(const std::vector<SampleRecord>& records)
    {
        std::set<qint64> ids;
        for (const SampleRecord& record : records)
            ids.insert(record.id.toLongLong());
        return ids;
    }

    // Owns the open school connection; it is reset before the database file is removed and
    // rebuilt.
    std::unique_ptr<db::Connection> m_school;
};

TEST_F(SamplingTest, TheLanguageListNamesTheCurrentGrade1LanguagesWithAFixedName)
{
    QStringList names = LearnerSampler(*m_school).languageNames();
    // Sorted first so the test does not depend on the order languageNames returns.
    names.sort();
    // Learner_Info.Grade decides: the Grade 1 learner in class 2A adds IsiNdebele;
    // codes 12 and 13 and a Null code add nothing.
    EXPECT_EQ(names, (QStringList{u"Afrikaans"_s, u"English"_s, u"IsiNdebele"_s, u"IsiZulu"_s, u"SeSotho"_s}));
}

TEST_F(SamplingTest, AClassGivesItsLearnersOfTheLanguageWhoFitTheAgeWindowAndStatus)
{
    const std::set<qint64> ids = idsOf(LearnerSampler(*m_school).classLearners(fx::Class1A, fx::language::English));
    // The count check, together with the explicit in and out lists below, pins down exactly who
    // qualifies in 1A for English.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(fx::learner::Qualifying1ACount));
    for (int id : {fx::learner::BornFirstDay, fx::learner::BornLastDay, fx::learner::IdNoNull,
                   fx::learner::PlacementNull})
        EXPECT_TRUE(ids.count(id)) << id;
    for (int id : {fx::learner::BornDayBefore, fx::learner::BornDayAfter, fx::learner::Lsen, fx::learner::Repeater,
                   fx::learner::Left, fx::learner::BirthDateYearOnly, fx::learner::BirthDateEmpty,
                   fx::learner::BirthDateNull, fx::learner::LanguageOther, fx::learner::LanguageNull})
        EXPECT_FALSE(ids.count(id)) << id;
}

TEST_F(SamplingTest, TheAgeWindowKeepsItsEdgesAndSkipsWhatIsNoDate)
{
    // Each birth date is paired with whether it falls inside the sample window.
    const struct {
        db::Value birthDate;
        bool qualifies;
    } cases[] = {
        {u"20171210"_s, true},  {u"20190810"_s, true},  {u"20180615"_s, true},  {u"20171209"_s, false},
        {u"20190811"_s, false}, {u"2018"_s, false},     {u""_s, false},         {db::Null(), false},
        {u"20180230"_s, false}, {u"2018061x"_s, false}, {u" 2018061"_s, false}, {u"201806150"_s, false},
        {u"２０１８０６１５"_s, false}, {qlonglong{20180615}, true},
    };
    // The birth date is streamed as text so a failure names the case that broke.
    for (const auto& c : cases)
        EXPECT_EQ(BornInSampleWindow(c.birthDate), c.qualifies) << c.birthDate.toString().toStdString();
}

// Across sizes 12, 24 and 36 with seeds 1 to 12, only 1A has English learners, so any draw that
// lands on 1B or 1C must come back empty. Because every 1A draw must hold exactly size learners,
// 1A needs at least 36 qualifying English learners.
TEST_F(SamplingTest, EachSampleSizeDrawsOneGrade1ClassAndShowsAtMostThatManyShuffledLearners)
{
    const LearnerSampler sampler(*m_school);
    const std::vector<qint64> classes = sampler.grade1Classes();
    EXPECT_EQ(classes, (std::vector<qint64>{fx::Class1A, fx::Class1B, fx::Class1C}));
    std::set<qint64> drawnClasses;
    QSet<QString> orders;
    for (int size : {12, 24, 36}) {
        for (quint64 seed = 1; seed <= 12; ++seed) {
            SampleRandom random(seed);
            const SampleDraw draw = sampler.draw(fx::language::English, size, random);
            drawnClasses.insert(draw.classId);
            if (draw.classId != fx::Class1A) {
                // The drawn class has no English learners: nothing, even though 1A has some.
                EXPECT_TRUE(draw.learners.empty());
                continue;
            }
            // An exact size, not at most, because 1A has enough learners for every size tried.
            ASSERT_EQ(draw.learners.size(), static_cast<std::size_t>(size));
            EXPECT_EQ(idsOf(draw.learners).size(), static_cast<std::size_t>(size)) << "no learner twice";
            QStringList order;
            for (const SampleRecord& record : draw.learners)
                order << record.id.toString();
            // Joining the ids into one string lets identical orders collapse in the QSet, so
            // orders counts distinct shuffles.
            orders.insert(order.join(u','));
        }
    }
    // Over the 36 draws, each of the three classes is chosen at least once.
    EXPECT_EQ(drawnClasses, (std::set<qint64>{fx::Class1A, fx::Class1B, fx::Class1C}));
    EXPECT_GT(orders.size(), 3) << "the draws differ from seed to seed";

    // The same seed draws the same sample again.
    SampleRandom first(7);
    // Two separate generators with the same seed must give the same class and the same order, so a
    // draw depends only on the seed and the data.
    SampleRandom second(7);
    const SampleDraw a = sampler.draw(fx::language::Afrikaans, 12, first);
    const SampleDraw b = sampler.draw(fx::language::Afrikaans, 12, second);
    EXPECT_EQ(a.classId, b.classId);
    ASSERT_EQ(a.learners.size(), b.learners.size());
    for (std::size_t i = 0; i < a.learners.size(); ++i)
        EXPECT_EQ(a.learners[i].id, b.learners[i].id);
}

TEST_F(SamplingTest, AShortClassGivesAllItsLearnersAndAShuffleKeepsEveryOne)
{
    // SeSotho in 1C has fewer learners than a sample would ask for, and all of them come back.
    std::vector<SampleRecord> learners = LearnerSampler(*m_school).classLearners(fx::Class1C, fx::language::SeSotho);
    ASSERT_EQ(learners.size(), static_cast<std::size_t>(fx::learner::SeSotho1CCount));
    const std::set<qint64> before = idsOf(learners);
    SampleRandom random(3);
    ShuffleSample(learners, random);
    EXPECT_EQ(idsOf(learners), before);
    std::vector<SampleRecord> none;
    // Shuffling an empty vector with a generator that has already been used leaves it empty.
    ShuffleSample(none, random);
    EXPECT_TRUE(none.empty());
}

TEST_F(SamplingTest, ASchoolWithoutGrade1ClassesDrawsNothing)
{
    // Closes the connection before the file is deleted and the school is rebuilt without Grade 1
    // classes.
    m_school.reset();
    QFile::remove(gSchoolDbPath);
    schooldb::FixtureOptions options;
    options.variants.grade1Classes = false;
    makeSchool(options, false);
    SampleRandom random(1);
    const SampleDraw draw = LearnerSampler(*openSchool()).draw(fx::language::English, 12, random);
    // With no Grade 1 class to draw, the class id is 0 and the sample is empty.
    EXPECT_EQ(draw.classId, 0);
    EXPECT_TRUE(draw.learners.empty());
}

TEST_F(SamplingTest, ASampleRowShowsEveryValueAsText)
{
    // Re-reads 1A's English learners on each call and returns the matching row's cells, or an
    // empty list when the id is absent.
    const auto cellsOf = [&](int id) {
        for (const SampleRecord& record : LearnerSampler(*m_school).classLearners(fx::Class1A, fx::language::English)) {
            if (record.id.toLongLong() == id)
                return SampleRowCells(record);
        }
        return QStringList();
    };
    const QStringList cells = cellsOf(fx::learner::IdNoNull);
    // SampleCol values are 1-based, so each index below subtracts 1.
    ASSERT_EQ(cells.size(), SampleCol::Count);
    // A Null ID number shows as empty text.
    EXPECT_EQ(cells[SampleCol::IdNumber - 1], u""_s);
    EXPECT_EQ(cells[SampleCol::Class - 1], u"1A"_s);
    EXPECT_EQ(cells[SampleCol::Lolt - 1], u"English"_s);
    EXPECT_EQ(cells[SampleCol::Id - 1], QString::number(fx::learner::IdNoNull));
    EXPECT_EQ(cells[SampleCol::Status - 1], u"0"_s);
    EXPECT_EQ(cells[SampleCol::Lsen - 1], u"Non LSEN"_s);
    EXPECT_EQ(cells[SampleCol::GradeYears - 1], u"1"_s);
    EXPECT_EQ(cellsOf(fx::learner::BornFirstDay)[SampleCol::BirthDate - 1], u"20171210"_s);
    EXPECT_EQ(cellsOf(fx::learner::PlacementNone)[SampleCol::PreGradeR - 1], u"None"_s);
    EXPECT_EQ(cellsOf(fx::learner::PlacementNonFormal)[SampleCol::PreGradeR - 1], u"Non Formal"_s);
    EXPECT_EQ(cellsOf(fx::learner::PlacementFormal)[SampleCol::PreGradeR - 1], u"Formal"_s);
    // Placement codes turn into words; a Null placement shows as empty text.
    EXPECT_EQ(cellsOf(fx::learner::PlacementNull)[SampleCol::PreGradeR - 1], u""_s);
    // An unknown code such as 3, or a non-numeric value, also gives empty text.
    for (const auto& [value, text] : {std::pair{db::Value(qlonglong{3}), u""_s}, {db::Value(u"x"_s), u""_s}})
        EXPECT_EQ(PreGradeRText(value), text);
    EXPECT_EQ(LsenText(qlonglong{2}), u"LSEN"_s);
    // A Null status does not read as Non LSEN; it reads LSEN, the same as code 2.
    EXPECT_EQ(LsenText(db::Null()), u"LSEN"_s);
}

}  // namespace

/*
 * Reads the Grade 1 sample from the host tables and turns learners into grid texts. draw picks one
 * class from grade1Classes, reads its qualifying learners through classLearners, shuffles them
 * with ShuffleSample and cuts the list to the sample size. The random source is used in that
 * order: one number for the class, then one per shuffle step. A source seeded alike therefore
 * repeats the draw on the same data.
 */
#include "assessment/sampling/LearnerSample.h"

#include "assessment/sampling/LanguageCodes.h"
#include "assessment/sampling/SampleAgeWindow.h"
#include "assessment/sampling/SampleRandom.h"
#include "platform/db/Connection.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace assessment {

QString LsenText(const db::Value& lsenStatus)
{
    // Null, "0", an empty text or any text other than "1" all read as LSEN.
    return !lsenStatus.isNull() && lsenStatus.toString() == u"1"_s ? u"Non LSEN"_s : u"LSEN"_s;
}

QString PreGradeRText(const db::Value& placement)
{
    if (placement.isNull())
        return {};
    const QString text = placement.toString();
    if (text == u"0"_s)
        return u"None"_s;
    if (text == u"1"_s)
        return u"Non Formal"_s;
    if (text == u"2"_s)
        return u"Formal"_s;
    return {};
}

QStringList SampleRowCells(const SampleRecord& r)
{
    return {r.sName.toString() + u' ' + r.fName.toString(),
            r.idNo.toString(),
            r.gender.toString(),
            r.className.toString(),
            r.languageName.toString(),
            r.id.toString(),
            u"0"_s,
            r.birthDate.toString(),
            r.citizenship.toString(),
            LsenText(r.lsenStatus),
            r.gradeYears.toString(),
            PreGradeRText(r.previousPlacement)};
}

QStringList LearnerSampler::languageNames() const
{
    const db::Recordset rs = m_db.query(
        u"SELECT DISTINCT InstructionLanguage FROM Learner_Info WHERE Grade = 1 AND Status = 'C'"_s);
    QStringList names;
    for (const auto& row : rs.rows()) {
        bool isNumber = false;
        const qint64 code = row[0].toLongLong(&isNumber);
        // Skips nulls, texts that do not parse as a number, and codes that LanguageName has no
        // name for.
        if (!row[0].isNull() && isNumber) {
            if (const auto name = LanguageName(code))
                names << *name;
        }
    }
    return names;
}

std::vector<qint64> LearnerSampler::grade1Classes() const
{
    const db::Recordset rs =
        m_db.query(u"SELECT ClassId, Grade, ClassName, EdCode, Room, [Type] FROM Classes WHERE Grade = 1"_s);
    std::vector<qint64> classes;
    classes.reserve(rs.rows().size());
    for (const auto& row : rs.rows())
        classes.push_back(row[0].toLongLong());
    return classes;
}

std::vector<SampleRecord> LearnerSampler::classLearners(qint64 classId, int languageCode) const
{
    // The inner joins drop a learner whose class or language code has no row in Classes or
    // ReportLanguages. The two parameters bind in marker order: language first, then class.
    const db::Recordset rs = m_db.query(
        u"SELECT l.ID, l.SName, l.FName, l.IDNo, l.Gender, c.ClassName, r.Name, l.BirthDate, l.Citizenship, "
        "l.LSENStatus, l.GradeYears, l.PreviousPlacementofSchool FROM Learner_Info l "
        "INNER JOIN Classes c ON c.ClassId = l.Class "
        "INNER JOIN ReportLanguages r ON r.id = l.InstructionLanguage "
        "WHERE l.InstructionLanguage = ? AND l.Status = 'C' AND l.LSENStatus = 1 AND l.Class = ? "
        "AND l.GradeYears = 1"_s,
        {languageCode, classId});
    std::vector<SampleRecord> records;
    for (const auto& row : rs.rows()) {
        // The birth date is checked as a date here, so that a text that is no
        // date leaves that learner out rather than failing the draw.
        if (!BornInSampleWindow(row[7]))
            continue;
        records.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9], row[10],
                           row[11]});
    }
    return records;
}

void ShuffleSample(std::vector<SampleRecord>& records, SampleRandom& random)
{
    // Fisher-Yates from the end: slot i-1 takes a record drawn from the first i. With three
    // records and draws 0.5 then 0.9, j = floor(3*0.5) = 1 swaps records 2 and 1, then j =
    // floor(2*0.9) = 1 swaps record 1 with itself. Fewer than two records leave the loop unrun.
    for (std::size_t i = records.size(); i >= 2; --i) {
        const auto j = static_cast<std::size_t>(std::floor(static_cast<double>(i) * random.next()));
        std::swap(records[i - 1], records[std::min(j, i - 1)]);
    }
}

SampleDraw LearnerSampler::draw(int languageCode, int sampleSize, SampleRandom& random) const
{
    SampleDraw result;
    const std::vector<qint64> classes = grade1Classes();
    if (classes.empty())
        return result;
    // With 4 classes, a draw of 0.6 gives floor(2.4), so index 2. The min only bounds the top end.
    const auto index = static_cast<std::size_t>(std::floor(random.next() * static_cast<double>(classes.size())));
    result.classId = classes[std::min(index, classes.size() - 1)];
    result.learners = classLearners(result.classId, languageCode);
    ShuffleSample(result.learners, random);
    // A negative sample size counts as 0 and empties the list. A drawn class without qualifying
    // learners gives a nonzero classId and no learners.
    if (result.learners.size() > static_cast<std::size_t>(std::max(sampleSize, 0)))
        result.learners.resize(static_cast<std::size_t>(std::max(sampleSize, 0)));
    return result;
}

}  // namespace assessment

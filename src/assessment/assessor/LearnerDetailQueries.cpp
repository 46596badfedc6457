/*
 * Reads one learner's particulars for the detail sheet in a single query, turning the instruction
 * and home language codes into their names and the class key into the class name.
 */
#include "assessment/assessor/LearnerDetailQueries.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace assessment {

std::optional<LearnerDetails> ReadLearnerDetails(const db::Connection& connection, qint64 learnerId)
{
    // Only learners with Status 'C' match; the INNER JOIN leaves out a learner whose instruction
    // language has no ReportLanguages row, while the LEFT JOINs keep one whose home language or
    // class is missing, leaving those names Null.
    const db::Recordset learner = connection.query(
        u"SELECT l.SName, l.FName, l.BirthDate, l.IDNo, l.Gender, l.InstructionLanguage, l.HomeLanguage,"
        u" l.Race, l.LSENStatus, l.Grade, l.Citizenship, r.Name AS LanguageName,"
        u" h.Name AS HomeLanguageName, c.ClassName"
        u" FROM Learner_Info AS l INNER JOIN ReportLanguages AS r ON r.id = l.InstructionLanguage"
        u" LEFT JOIN ReportLanguages AS h ON h.id = l.HomeLanguage"
        u" LEFT JOIN Classes AS c ON c.ClassId = l.Class"
        u" WHERE l.Status = 'C' AND l.ID = ?"_s,
        {learnerId});
    // No row: the learner is missing, not current, or has no named language of instruction.
    if (learner.eof())
        return std::nullopt;
    // Every column is read as text, the stored codes and the joined names alike.
    return LearnerDetails{
        .firstName = learner.text(u"FName"_s),
        .surname = learner.text(u"SName"_s),
        .birthDate = learner.text(u"BirthDate"_s),
        .citizenship = learner.text(u"Citizenship"_s),
        .homeLanguage = learner.text(u"HomeLanguage"_s),
        .homeLanguageName = learner.text(u"HomeLanguageName"_s),
        .idNumber = learner.text(u"IDNo"_s),
        .instructionLanguage = learner.text(u"InstructionLanguage"_s),
        .instructionLanguageName = learner.text(u"LanguageName"_s),
        .gender = learner.text(u"Gender"_s),
        .grade = learner.text(u"Grade"_s),
        .race = learner.text(u"Race"_s),
        .className = learner.text(u"ClassName"_s),
        .lsenStatus = learner.text(u"LSENStatus"_s),
    };
}

}  // namespace assessment
